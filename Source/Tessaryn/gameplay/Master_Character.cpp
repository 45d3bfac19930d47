/*
 * Native base of the hero: its overrides only forward to ACharacter, and ticking is enabled so
 * content can use Tick.
 */
#include "gameplay/Master_Character.h"

AMaster_Character::AMaster_Character()
{
	PrimaryActorTick.bCanEverTick = true;
}

void AMaster_Character::BeginPlay()
{
	Super::BeginPlay();
}

void AMaster_Character::Tick(float DeltaTime)
{
	Super::Tick(DeltaTime);
}

void AMaster_Character::SetupPlayerInputComponent(UInputComponent* PlayerInputComponent)
{
	Super::SetupPlayerInputComponent(PlayerInputComponent);
}
