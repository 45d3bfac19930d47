/*
 * Brings players into the world and governs pausing. Login spawns a controller and binds it to the
 * local player; RestartPlayer picks a start, spawns the default pawn there and has the controller
 * possess it. Each granted pause adds a delegate to Pausers, and ClearPause resumes the world once
 * that list is empty.
 */
#include "GameFramework/GameModeBase.h"

#include "Engine/LocalPlayer.h"
#include "Engine/World.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/PlayerStart.h"

AGameModeBase::AGameModeBase()
{
	PlayerControllerClass = APlayerController::StaticClass();
	DefaultPawnClass = APawn::StaticClass();
}

APlayerController* AGameModeBase::Login(ULocalPlayer* NewPlayer)
{
	APlayerController* PC = SpawnPlayerController();
	if (PC && NewPlayer)
	{
		PC->SetPlayer(NewPlayer);
	}
	return PC;
}

APlayerController* AGameModeBase::SpawnPlayerController()
{
	FActorSpawnParameters Parameters;
	Parameters.Instigator = GetInstigator();
	return GetWorld()->SpawnActor<APlayerController>(PlayerControllerClass.Get(), FVector::ZeroVector, FRotator::ZeroRotator, Parameters);
}

AActor* AGameModeBase::ChoosePlayerStart(AController* Player)
{
	for (AActor* Actor : GetWorld()->GetAllActors())
	{
		if (APlayerStart* Start = Cast<APlayerStart>(Actor))
		{
			// The first start in the world's actor list is taken, whoever the player is.
			return Start;
		}
	}
	return nullptr;
}

APawn* AGameModeBase::SpawnDefaultPawnFor(AController* NewPlayer, AActor* StartSpot)
{
	// Without a start spot the pawn is spawned at the world origin, unrotated.
	const FVector Location = StartSpot ? StartSpot->GetActorLocation() : FVector::ZeroVector;
	const FRotator Rotation = StartSpot ? StartSpot->GetActorRotation() : FRotator::ZeroRotator;
	FActorSpawnParameters Parameters;
	Parameters.Instigator = GetInstigator();
	return GetWorld()->SpawnActor<APawn>(DefaultPawnClass.Get(), Location, Rotation, Parameters);
}

void AGameModeBase::RestartPlayer(AController* NewPlayer)
{
	if (!NewPlayer || !DefaultPawnClass)
	{
		return;
	}
	if (APawn* Pawn = SpawnDefaultPawnFor(NewPlayer, ChoosePlayerStart(NewPlayer)))
	{
		NewPlayer->Possess(Pawn);
	}
}

bool AGameModeBase::SetPause(APlayerController* PC, FCanUnpause CanUnpauseDelegate)
{
	if (!AllowPausing(PC))
	{
		return false;
	}
	Pausers.Add(MoveTemp(CanUnpauseDelegate));
	GetWorld()->SetPaused(true);
	return true;
}

bool AGameModeBase::ClearPause()
{
	// Runs backwards so that a removal does not shift the entries still to be visited. An unbound
	// delegate counts as consent. If only the middle one of three refuses, it alone stays and the
	// world remains paused.
	for (int32 Index = Pausers.Num() - 1; Index >= 0; --Index)
	{
		if (!Pausers[Index].IsBound() || Pausers[Index].Execute())
		{
			Pausers.RemoveAt(Index);
		}
	}
	if (Pausers.Num() == 0)
	{
		GetWorld()->SetPaused(false);
	}
	return !IsPaused();
}

bool AGameModeBase::AllowPausing(APlayerController* PC)
{
	return bPauseable;
}

bool AGameModeBase::IsPaused() const
{
	UWorld* World = GetWorld();
	return World && World->IsPaused();
}
