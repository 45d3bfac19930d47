#pragma once

#include "CoreMinimal.h"
#include "HitResult.generated.h"

/** What a move or an overlap ran into. */
USTRUCT(BlueprintType)
struct ENGINE_API FHitResult
{
	GENERATED_BODY()

	UPROPERTY(BlueprintReadOnly)
	bool bBlockingHit = false;

	UPROPERTY(BlueprintReadOnly)
	FVector Location;

	UPROPERTY(BlueprintReadOnly)
	FVector ImpactPoint;

	UPROPERTY(BlueprintReadOnly)
	FVector ImpactNormal;
};
