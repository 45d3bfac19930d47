/*
 * Routes a player's input and passes pause and console requests on. SetPlayer links the controller
 * with its local player and creates the input objects; until PlayerInput exists, InputKey refuses
 * keys and PlayerTick does nothing. Key events go into PlayerInput as they arrive, and PlayerTick
 * then hands it the current stack of input components to process.
 */
#include "GameFramework/PlayerController.h"

#include "Components/InputComponent.h"
#include "ConsoleCommands.h"
#include "Engine/LocalPlayer.h"
#include "Engine/World.h"
#include "GameFramework/InputSettings.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerInput.h"

DEFINE_LOG_CATEGORY_STATIC(LogPlayerController, Log, All);

APlayerController::APlayerController()
{
	// Input is read every frame, and the pause menu must still open and close while paused.
	PrimaryActorTick.bCanEverTick = true;
	PrimaryActorTick.bTickEvenWhenPaused = true;
}

void APlayerController::SetPlayer(ULocalPlayer* InPlayer)
{
	Player = InPlayer;
	// The link runs both ways, and InPlayer must not be null.
	InPlayer->PlayerController = this;
	InitInputSystem();
}

ULocalPlayer* APlayerController::GetLocalPlayer() const
{
	return Player;
}

void APlayerController::InitInputSystem()
{
	// Objects that exist are kept when this runs again, so keys held in PlayerInput are not lost;
	// SetupInputComponent still runs on each call.
	if (!PlayerInput)
	{
		PlayerInput = NewObject<UPlayerInput>(this, UInputSettings::GetDefaultPlayerInputClass().Get());
	}
	if (!InputComponent)
	{
		InputComponent = NewObject<UInputComponent>(this, UInputSettings::GetDefaultInputComponentClass().Get(), FName(TEXT("PC_InputComponent0")));
		InputComponent->RegisterComponent();
	}
	SetupInputComponent();
}

void APlayerController::SetupInputComponent()
{
}

bool APlayerController::InputKey(const FKey& Key, EInputEvent Event)
{
	return PlayerInput ? PlayerInput->InputKey(Key, Event) : false;
}

void APlayerController::PlayerTick(float DeltaTime)
{
	if (!PlayerInput)
	{
		return;
	}
	TArray<UInputComponent*> InputStack;
	BuildInputStack(InputStack);
	UWorld* World = GetWorld();
	// A paused world does not stop input here; the pause state is passed along so that PlayerInput
	// can take it into account.
	PlayerInput->ProcessInputStack(InputStack, DeltaTime, World && World->IsPaused());
}

void APlayerController::BuildInputStack(TArray<UInputComponent*>& OutInputStack)
{
	// The stack is built afresh each tick because the pawn and its input component come and go
	// with possession. The controller's component goes in before the pawn's.
	OutInputStack.Reset();
	if (InputComponent)
	{
		OutInputStack.Add(InputComponent);
	}
	APawn* ControlledPawn = GetPawn();
	if (ControlledPawn && ControlledPawn->InputComponent)
	{
		OutInputStack.Add(ControlledPawn->InputComponent);
	}
}

bool APlayerController::SetPause(bool bPause, FCanUnpause CanUnpauseDelegate)
{
	UWorld* World = GetWorld();
	AGameModeBase* GameMode = World ? World->GetAuthGameMode() : nullptr;
	// Without a world or a game mode, neither pausing nor unpausing can be done.
	if (!GameMode)
	{
		return false;
	}
	if (bPause)
	{
		// The delegate matters only when pausing; ClearPause does not receive it.
		return GameMode->SetPause(this, MoveTemp(CanUnpauseDelegate));
	}
	return GameMode->ClearPause();
}

bool APlayerController::IsPaused() const
{
	UWorld* World = GetWorld();
	return World && World->IsPaused();
}

void APlayerController::ConsoleCommand(const FString& Cmd, bool bWriteToLog)
{
	FString Error;
	// A failed command shows up as a warning in the log only; the caller gets no result.
	if (!FConsoleCommands::Exec(GetWorld(), Cmd, Error))
	{
		UE_LOG(LogPlayerController, Warning, TEXT("%s"), *Error);
	}
}

void APlayerController::OnPossess(APawn* InPawn)
{
	Super::OnPossess(InPawn);
	// The player looks the way the pawn faces until something turns the view.
	SetControlRotation(InPawn->GetActorRotation());
}
