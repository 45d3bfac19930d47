/*
 * Moves a character over a flat floor at the world's floor height, switching between walking and
 * falling. Each tick takes the pending input, lets the character start a jump, works out the
 * velocity for the current mode and moves the component, stopping it at standing height.
 */
#include "GameFramework/CharacterMovementComponent.h"

#include "Components/CapsuleComponent.h"
#include "Engine/World.h"
#include "GameFramework/Character.h"

namespace
{
	// Within this of the floor counts as standing on it.
	constexpr double FloorTolerance = 0.01;
} // namespace

ACharacter* UCharacterMovementComponent::GetCharacterOwner() const
{
	return Cast<ACharacter>(GetOwner());
}

double UCharacterMovementComponent::GetStandingZ() const
{
	UWorld* World = GetWorld();
	const double FloorZ = World ? World->GetFloorZ() : 0.0;
	ACharacter* Character = GetCharacterOwner();
	UCapsuleComponent* Capsule = Character ? Character->GetCapsuleComponent() : nullptr;
	// The capsule's location is its center, so with a half-height of 88 over a floor at 0 it
	// stands at Z 88.
	return FloorZ + (Capsule ? Capsule->GetScaledCapsuleHalfHeight() : 0.0);
}

bool UCharacterMovementComponent::DoJump()
{
	if (MovementMode != MOVE_Walking)
	{
		return false;
	}
	Velocity.Z = JumpZVelocity;
	MovementMode = MOVE_Falling;
	return true;
}

void UCharacterMovementComponent::TickComponent(float DeltaTime)
{
	Super::TickComponent(DeltaTime);
	USceneComponent* Updated = GetUpdatedComponent();
	if (!Updated || MovementMode == MOVE_None)
	{
		return;
	}
	const FVector Input = ConsumeInputVector();
	// Clamped so that a diagonal input of (1, 1), of length 1.41, walks no faster than a straight
	// one.
	const FVector Planar = FVector(Input.X, Input.Y, 0.0).GetClampedToMaxSize(1.0);
	const double StandingZ = GetStandingZ();
	FVector Location = Updated->GetComponentLocation();

	if (MovementMode == MOVE_Walking && Location.Z > StandingZ + FloorTolerance)
	{
		MovementMode = MOVE_Falling;
	}
	// This comes before the velocity is set: a jump changes the mode to falling, so the walking
	// branch below does not wipe out its upward speed.
	if (ACharacter* Character = GetCharacterOwner())
	{
		Character->CheckJumpInput(DeltaTime);
	}

	if (MovementMode == MOVE_Walking)
	{
		Velocity = Planar * MaxWalkSpeed;
	}
	else
	{
		// Input steers in the air as on the floor; without it the fall keeps its course.
		if (!Planar.IsNearlyZero())
		{
			Velocity.X = Planar.X * MaxWalkSpeed;
			Velocity.Y = Planar.Y * MaxWalkSpeed;
		}
		Velocity.Z -= DefaultGravityZ * GravityScale * DeltaTime;
	}

	Location += Velocity * DeltaTime;
	if (Location.Z <= StandingZ)
	{
		Location.Z = StandingZ;
		if (MovementMode == MOVE_Falling && Velocity.Z <= 0.0)
		{
			MovementMode = MOVE_Walking;
			Velocity.Z = 0.0;
			if (ACharacter* Character = GetCharacterOwner())
			{
				Character->Landed();
			}
		}
	}
	Updated->SetWorldLocation(Location);
}
