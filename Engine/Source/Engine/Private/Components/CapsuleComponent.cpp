#include "Components/CapsuleComponent.h"

void UCapsuleComponent::InitCapsuleSize(float InRadius, float InHalfHeight)
{
	CapsuleRadius = FMath::Max(0.0f, InRadius);
	// A capsule is at least a sphere.
	CapsuleHalfHeight = FMath::Max(CapsuleRadius, InHalfHeight);
	OnCollisionShapeChanged();
}
