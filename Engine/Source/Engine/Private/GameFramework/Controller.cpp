/*
 * Links a controller to one pawn at a time. Possess and UnPossess filter out calls with nothing to
 * do and hand on to OnPossess and OnUnPossess; the former releases the links of both sides before
 * making the new one. SetPawn sets Pawn and Character together so that they agree.
 */
#include "GameFramework/Controller.h"

#include "GameFramework/Character.h"
#include "GameFramework/Pawn.h"

DEFINE_LOG_CATEGORY_STATIC(LogController, Log, All);

void AController::Possess(APawn* InPawn)
{
	if (!InPawn || InPawn->IsActorBeingDestroyed() || InPawn == Pawn)
	{
		return;
	}
	OnPossess(InPawn);
}

void AController::UnPossess()
{
	if (Pawn)
	{
		OnUnPossess();
	}
}

void AController::OnPossess(APawn* InPawn)
{
	if (AController* OldController = InPawn->GetController())
	{
		OldController->UnPossess();
	}
	UnPossess();
	SetPawn(InPawn);
	UE_LOG(LogController, Log, TEXT("Possess %s"), *InPawn->GetName());
	InPawn->PossessedBy(this);
}

void AController::OnUnPossess()
{
	// Kept because SetPawn clears the member, and the pawn is told only after the link is gone.
	APawn* OldPawn = Pawn;
	SetPawn(nullptr);
	UE_LOG(LogController, Log, TEXT("UnPossess %s"), *OldPawn->GetName());
	OldPawn->UnPossessed();
}

void AController::SetPawn(APawn* InPawn)
{
	Pawn = InPawn;
	Character = Cast<ACharacter>(InPawn);
}

void AController::SetControlRotation(const FRotator& NewRotation)
{
	ControlRotation = NewRotation;
}

FRotator AController::GetControlRotation() const
{
	return ControlRotation;
}

APawn* AController::K2_GetPawn() const
{
	return Pawn;
}

void AController::PawnPendingDestroy(APawn* InPawn)
{
	if (InPawn == Pawn)
	{
		UnPossess();
	}
}
