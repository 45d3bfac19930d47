/*
 * Gives a player start a root capsule of radius 40 and half-height 92, so 184 units tall.
 */
#include "GameFramework/PlayerStart.h"

#include "Components/CapsuleComponent.h"

APlayerStart::APlayerStart()
{
	CapsuleComponent = CreateDefaultSubobject<UCapsuleComponent>(TEXT("CollisionCapsule"));
	CapsuleComponent->InitCapsuleSize(40.0f, 92.0f);
	SetRootComponent(CapsuleComponent);
}
