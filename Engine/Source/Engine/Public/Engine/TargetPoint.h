#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "TargetPoint.generated.h"

/** A marked place in a level, for the content to find by tag. */
UCLASS(BlueprintType, Blueprintable)
class ENGINE_API ATargetPoint : public AActor
{
	GENERATED_BODY()

public:
	ATargetPoint();
};
