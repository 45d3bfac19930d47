/*
 * Gives a movement component access to the pawn that owns it. Input is added to, read from and
 * taken out of the pawn's pending vector, so no second copy has to be kept in step. If the owner
 * is missing or not a pawn, adding does nothing and reading gives zero.
 */
#include "GameFramework/PawnMovementComponent.h"

#include "Components/SceneComponent.h"
#include "GameFramework/Pawn.h"

UPawnMovementComponent::UPawnMovementComponent()
{
	PrimaryComponentTick.bCanEverTick = true;
}

APawn* UPawnMovementComponent::GetPawnOwner() const
{
	return Cast<APawn>(GetOwner());
}

USceneComponent* UPawnMovementComponent::GetUpdatedComponent() const
{
	AActor* Owner = GetOwner();
	return Owner ? Owner->GetRootComponent() : nullptr;
}

void UPawnMovementComponent::AddInputVector(FVector WorldVector, bool bForce)
{
	if (APawn* Pawn = GetPawnOwner())
	{
		Pawn->AddMovementInput(WorldVector, 1.0f, bForce);
	}
}

FVector UPawnMovementComponent::GetPendingInputVector() const
{
	APawn* Pawn = GetPawnOwner();
	return Pawn ? Pawn->GetPendingMovementInputVector() : FVector::ZeroVector;
}

FVector UPawnMovementComponent::ConsumeInputVector()
{
	APawn* Pawn = GetPawnOwner();
	return Pawn ? Pawn->ConsumeMovementInputVector() : FVector::ZeroVector;
}
