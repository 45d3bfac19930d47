/*
 * Supplies collision with a capsule built from two editable sizes, read afresh on each
 * GetCollisionShape call.
 */
#pragma once

#include "CoreMinimal.h"
#include "Components/ShapeComponent.h"
#include "CapsuleComponent.generated.h"

/** An upright capsule around its location: HalfHeight from the centre to either end, Radius around. */
UCLASS(BlueprintType)
class ENGINE_API UCapsuleComponent : public UShapeComponent
{
	GENERATED_BODY()

public:
	void InitCapsuleSize(float InRadius, float InHalfHeight);
	void SetCapsuleSize(float InRadius, float InHalfHeight) { InitCapsuleSize(InRadius, InHalfHeight); }
	/* No scale is applied: the scaled and unscaled getters return the same stored value. */
	float GetScaledCapsuleRadius() const { return CapsuleRadius; }
	float GetScaledCapsuleHalfHeight() const { return CapsuleHalfHeight; }
	float GetUnscaledCapsuleRadius() const { return CapsuleRadius; }
	float GetUnscaledCapsuleHalfHeight() const { return CapsuleHalfHeight; }
	/* MakeCapsule lifts the half-height to at least the radius: stored values of radius 40 and
	   half-height 22 yield a half-height of 40. */
	FCollisionShape GetCollisionShape() const override { return FCollisionShape::MakeCapsule(CapsuleRadius, CapsuleHalfHeight); }

private:
	UPROPERTY(EditAnywhere)
	float CapsuleHalfHeight = 22.0f;

	UPROPERTY(EditAnywhere)
	float CapsuleRadius = 22.0f;
};
