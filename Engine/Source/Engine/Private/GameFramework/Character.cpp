/*
 * Sets up a character with a capsule as its root and a movement component beside it. Jump only
 * raises a flag; the movement component's tick calls CheckJumpInput, which lowers it and starts
 * the jump if the character is on the ground.
 */
#include "GameFramework/Character.h"

#include "Components/CapsuleComponent.h"
#include "GameFramework/CharacterMovementComponent.h"

ACharacter::ACharacter()
{
	PrimaryActorTick.bCanEverTick = true;
	CapsuleComponent = CreateDefaultSubobject<UCapsuleComponent>(TEXT("CollisionCylinder"));
	CapsuleComponent->InitCapsuleSize(34.0f, 88.0f);
	SetRootComponent(CapsuleComponent);
	CharacterMovement = CreateDefaultSubobject<UCharacterMovementComponent>(TEXT("CharMoveComp"));
}

void ACharacter::Jump()
{
	bPressedJump = true;
}

void ACharacter::StopJumping()
{
	bPressedJump = false;
}

bool ACharacter::CanJump() const
{
	return CharacterMovement && CharacterMovement->IsMovingOnGround();
}

void ACharacter::CheckJumpInput(float DeltaTime)
{
	if (bPressedJump)
	{
		// One jump per request: holding the button does not bounce the character.
		bPressedJump = false;
		// A request made in mid-air is dropped, not saved for the landing.
		if (CanJump())
		{
			CharacterMovement->DoJump();
		}
	}
}

void ACharacter::Landed()
{
	ReceiveLanded();
}

UPawnMovementComponent* ACharacter::GetMovementComponent() const
{
	return CharacterMovement;
}
