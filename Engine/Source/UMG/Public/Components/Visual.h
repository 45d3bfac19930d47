#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Visual.generated.h"

/** The base of widgets and of the slots that place them in panels. */
UCLASS(Abstract)
class UMG_API UVisual : public UObject
{
	GENERATED_BODY()
};
