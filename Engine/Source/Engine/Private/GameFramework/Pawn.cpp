/*
 * Ties a pawn to its controller and carries movement input to whatever moves the pawn. PossessedBy
 * stores the controller and, for a player controller, creates an input component and hands it to
 * SetupPlayerInputComponent for binding; UnPossessed undoes both. AddMovementInput sums into
 * ControlInputVector until ConsumeMovementInputVector takes the sum out.
 */
#include "GameFramework/Pawn.h"

#include "Components/InputComponent.h"
#include "GameFramework/Controller.h"
#include "GameFramework/InputSettings.h"
#include "GameFramework/PawnMovementComponent.h"
#include "GameFramework/PlayerController.h"

bool APawn::IsPlayerControlled() const
{
	// A player controller that is not local gives false too.
	APlayerController* PC = Cast<APlayerController>(Controller.Get());
	return PC && PC->IsLocalController();
}

void APawn::SetupPlayerInputComponent(UInputComponent* PlayerInputComponent)
{
}

void APawn::PossessedBy(AController* NewController)
{
	Controller = NewController;
	// An input component already present is kept, so setup does not bind twice on the same one.
	if (Cast<APlayerController>(NewController) && !InputComponent)
	{
		InputComponent = CreatePlayerInputComponent();
		if (InputComponent)
		{
			SetupPlayerInputComponent(InputComponent);
		}
	}
}

void APawn::UnPossessed()
{
	DestroyPlayerInputComponent();
	Controller = nullptr;
	// Input still pending from the old controller must not move the pawn later.
	ControlInputVector = FVector::ZeroVector;
}

UInputComponent* APawn::CreatePlayerInputComponent()
{
	UInputComponent* Component = NewObject<UInputComponent>(this, UInputSettings::GetDefaultInputComponentClass().Get(), FName(TEXT("PawnInputComponent0")));
	Component->RegisterComponent();
	return Component;
}

void APawn::DestroyPlayerInputComponent()
{
	if (InputComponent)
	{
		InputComponent->DestroyComponent();
		InputComponent = nullptr;
	}
}

void APawn::AddMovementInput(FVector WorldDirection, float ScaleValue, bool bForce)
{
	if (ScaleValue != 0.0f)
	{
		// Calls add up without a clamp: (1,0,0) at scale 1, then (0,1,0) at 0.5, leaves (1,0.5,0).
		ControlInputVector += WorldDirection * ScaleValue;
	}
}

FVector APawn::ConsumeMovementInputVector()
{
	const FVector Input = ControlInputVector;
	ControlInputVector = FVector::ZeroVector;
	return Input;
}

UPawnMovementComponent* APawn::GetMovementComponent() const
{
	return FindComponentByClass<UPawnMovementComponent>();
}

FRotator APawn::GetControlRotation() const
{
	return Controller ? Controller->GetControlRotation() : GetActorRotation();
}

FVector APawn::GetVelocity() const
{
	UPawnMovementComponent* Movement = GetMovementComponent();
	return Movement ? Movement->Velocity : FVector::ZeroVector;
}

void APawn::Destroyed()
{
	if (Controller)
	{
		// The controller is told before the base class does its own teardown.
		Controller->PawnPendingDestroy(this);
	}
	Super::Destroyed();
}
