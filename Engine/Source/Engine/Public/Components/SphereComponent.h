/*
 * Supplies collision with a sphere built from one editable radius, read afresh on each
 * GetCollisionShape call.
 */
#pragma once

#include "CoreMinimal.h"
#include "Components/ShapeComponent.h"
#include "SphereComponent.generated.h"

/** A sphere of SphereRadius around the component's location. */
UCLASS(BlueprintType)
class ENGINE_API USphereComponent : public UShapeComponent
{
	GENERATED_BODY()

public:
	void InitSphereRadius(float InSphereRadius);

	UFUNCTION(BlueprintCallable)
	void SetSphereRadius(float InSphereRadius);

	UFUNCTION(BlueprintCallable)
	float GetScaledSphereRadius() const { return SphereRadius; }

	UFUNCTION(BlueprintCallable)
	float GetUnscaledSphereRadius() const { return SphereRadius; }

	/* The radius also becomes the shape's half-height, so 32 gives 32 for both; at zero or below,
	   the shape's HasVolume is false. */
	FCollisionShape GetCollisionShape() const override { return FCollisionShape::MakeSphere(SphereRadius); }

private:
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	float SphereRadius = 32.0f;
};
