#pragma once

#include "CoreMinimal.h"

namespace ECollisionShape
{
	enum Type : uint8
	{
		/** No volume: collision does not see it. */
		Line,
		Sphere,
		/** Upright along the component's up axis. */
		Capsule
	};
} // namespace ECollisionShape

/** The shape collision sees of a primitive, around the primitive's place in the world. */
struct FCollisionShape
{
	ECollisionShape::Type ShapeType = ECollisionShape::Line;
	float Radius = 0.0f;
	/** From the centre to either end; a sphere's is its radius. */
	float HalfHeight = 0.0f;

	static FCollisionShape MakeSphere(float InRadius)
	{
		return FCollisionShape{ECollisionShape::Sphere, InRadius, InRadius};
	}
	static FCollisionShape MakeCapsule(float InRadius, float InHalfHeight)
	{
		return FCollisionShape{ECollisionShape::Capsule, InRadius, FMath::Max(InRadius, InHalfHeight)};
	}
	bool HasVolume() const { return ShapeType != ECollisionShape::Line && Radius > 0.0f; }
};
