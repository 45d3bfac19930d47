/*
 * Sets a sphere's radius, clamped to at least zero, and announces the new shape.
 */
#include "Components/SphereComponent.h"

void USphereComponent::InitSphereRadius(float InSphereRadius)
{
	SetSphereRadius(InSphereRadius);
}

void USphereComponent::SetSphereRadius(float InSphereRadius)
{
	SphereRadius = FMath::Max(0.0f, InSphereRadius);
	OnCollisionShapeChanged();
}
