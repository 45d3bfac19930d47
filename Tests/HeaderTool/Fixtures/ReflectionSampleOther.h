#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "ReflectionSampleOther.generated.h"

// Kept apart from ReflectionSample.h, which only forward-declares it.
UCLASS(Abstract)
class USampleOther : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY()
	int32 Level = 1;
};
