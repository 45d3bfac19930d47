#include "framework/Game_PlayerController.h"

#include "EnhancedInputComponent.h"
#include "EnhancedInputSubsystems.h"
#include "Engine/LocalPlayer.h"
#include "Engine/World.h"
#include "GameFramework/Character.h"
#include "InputAction.h"
#include "InputMappingContext.h"
#include "Kismet/GameplayStatics.h"
#include "framework/Quorvane_GameInstance.h"
#include "gameplay/Master_Character.h"

namespace
{
	// The square of 1e-4 taken in single precision and widened, not 1e-8.
	constexpr double PressedThreshold = 9.99999905104687e-9;
	static_assert(PressedThreshold == (double)(1.e-4f * 1.e-4f));

	/** Whether a digital action's value counts as pressed; a squared magnitude that is not a number does not. */
	bool IsPressed(const FInputActionValue& Value)
	{
		const double SquaredMagnitude = Value[0] * Value[0] + Value[1] * Value[1] + Value[2] * Value[2];
		return SquaredMagnitude >= PressedThreshold;
	}

	/** The options of every context change the controller makes, which are the engine's defaults. */
	FModifyContextOptions ContextOptions()
	{
		FModifyContextOptions Options;
		Options.bIgnoreAllPressedKeysUntilRelease = true;
		Options.bForceImmediately = false;
		Options.bNotifyUserSettings = false;
		return Options;
	}

	constexpr int32 MenuContextPriority = 2;
	// One above the menu's, so the hero's keys win where both map one.
	constexpr int32 HeroContextPriority = 3;
} // namespace

void AGame_PlayerController::BeginPlay()
{
	Quorvane_GameInstance = Cast<UQuorvane_GameInstance>(GetGameInstance());
	if (Quorvane_GameInstance && Quorvane_GameInstance->IsGameState_state(EGameState::GS_Starting))
	{
		Quorvane_GameInstance->PlayerController = this;
		if (Quorvane_GameInstance->MasterSoundMix)
		{
			UGameplayStatics::SetBaseSoundMix(Quorvane_GameInstance, Quorvane_GameInstance->MasterSoundMix);
		}
		// The splash screen comes second so that it lies over the menu.
		Quorvane_GameInstance->CreateMainMenu_Widget();
		Quorvane_GameInstance->CreateSplashScreen_Widget();
		bShowMouseCursor = true;
	}
	MCharacter = Cast<AMaster_Character>(GetCharacter());
	SetControlRotation(Rotator);
	// A game mode that gives the player no pawn leaves nothing to turn.
	if (APawn* ControlledPawn = GetPawn())
	{
		ControlledPawn->SetActorRotation(Rotator, ETeleportType::None);
	}
	Super::BeginPlay();
}

void AGame_PlayerController::ActivationController()
{
	SetPause(false);
	// Without a local player there is no input to give the hero.
	if (!SubsystemInput)
	{
		return;
	}
	SubsystemInput->AddMappingContext(MappingContext_Char_Hero_2, HeroContextPriority, ContextOptions());
	SubsystemInput->AddMappingContext(MappingContext_Char_Hero_1, HeroContextPriority, ContextOptions());
	SubsystemInput->AddMappingContext(MappingContext_Char, HeroContextPriority, ContextOptions());
}

void AGame_PlayerController::DeactivationController()
{
	SetPause(true);
	if (!SubsystemInput)
	{
		return;
	}
	// The reverse of the order ActivationController adds them in.
	SubsystemInput->RemoveMappingContext(MappingContext_Char, ContextOptions());
	SubsystemInput->RemoveMappingContext(MappingContext_Char_Hero_1, ContextOptions());
	SubsystemInput->RemoveMappingContext(MappingContext_Char_Hero_2, ContextOptions());
}

void AGame_PlayerController::ReplaceCharacter()
{
	const TSubclassOf<AMaster_Character> HeroClass = Quorvane_GameInstance->ListClassHero[Quorvane_GameInstance->CurrentClassHero];
	const FVector SpawnLocation = MCharacter ? MCharacter->GetActorLocation() + FVector(0.0, 0.0, 2000.0) : FVector(0.0, 0.0, 2000.0);
	UnPossess();
	if (MCharacter)
	{
		MCharacter->Destroy();
	}
	// A class that is no hero class reads as none, and nothing is spawned.
	MCharacter = GetWorld()->SpawnActor<AMaster_Character>(HeroClass, SpawnLocation, Rotator, FActorSpawnParameters());
	// The world logs why a spawn failed; the controller is then left without a pawn.
	if (MCharacter)
	{
		MCharacter->SetActorRotation(Rotator, ETeleportType::None);
		Possess(MCharacter);
	}
}

void AGame_PlayerController::CreateNew_Mission()
{
}

// Missions: each call goes on, unchanged, to the hero of this moment. The hero class implements the
// interface natively, so only an empty MCharacter ends the call here.

void AGame_PlayerController::CreateNewMission_Implementation(EMissionID ID)
{
	if (MCharacter && Cast<IManagment_Missions>(MCharacter))
	{
		IManagment_Missions::Execute_CreateNewMission(MCharacter, ID);
	}
}

void AGame_PlayerController::CreateQuest_GoTo_Implementation(EMissionID ID, AEvent_Initiator_atMap* InitiatorActor)
{
	if (MCharacter && Cast<IManagment_Missions>(MCharacter))
	{
		IManagment_Missions::Execute_CreateQuest_GoTo(MCharacter, ID, InitiatorActor);
	}
}

void AGame_PlayerController::CreateQuest_KillAll_Implementation(EMissionID ID, int32 CountLiveEnemy)
{
	if (MCharacter && Cast<IManagment_Missions>(MCharacter))
	{
		IManagment_Missions::Execute_CreateQuest_KillAll(MCharacter, ID, CountLiveEnemy);
	}
}

void AGame_PlayerController::UpdateQuest_KillAll_Implementation(EMissionID ID, int32 CountLiveEnemy)
{
	if (MCharacter && Cast<IManagment_Missions>(MCharacter))
	{
		IManagment_Missions::Execute_UpdateQuest_KillAll(MCharacter, ID, CountLiveEnemy);
	}
}

void AGame_PlayerController::SetupInputComponent()
{
	Super::SetupInputComponent();
	ULocalPlayer* LocalPlayer = GetLocalPlayer();
	SubsystemInput = LocalPlayer ? LocalPlayer->GetSubsystem<UEnhancedInputLocalPlayerSubsystem>() : nullptr;
	if (SubsystemInput)
	{
		// Never removed: the pause and skip keys work in every state of the game.
		SubsystemInput->AddMappingContext(MappingContext_Menu, MenuContextPriority, ContextOptions());
	}
	if (!InputComponent)
	{
		return;
	}
	// The project's input component class is the Enhanced one; any other stops the game with a message.
	UEnhancedInputComponent* EnhancedInputComponent = CastChecked<UEnhancedInputComponent>(InputComponent);
	EnhancedInputComponent->BindAction(IA_Move, ETriggerEvent::Triggered, this, &AGame_PlayerController::Move);
	EnhancedInputComponent->BindAction(IA_Attack, ETriggerEvent::Completed, this, &AGame_PlayerController::Attacks);
	EnhancedInputComponent->BindAction(IA_BlockAttack, ETriggerEvent::Triggered, this, &AGame_PlayerController::BlockAttack);
	EnhancedInputComponent->BindAction(IA_BlockAttack, ETriggerEvent::Completed, this, &AGame_PlayerController::BlockAttack);
	EnhancedInputComponent->BindAction(IA_AltAttack, ETriggerEvent::Triggered, this, &AGame_PlayerController::AltAttack);
	EnhancedInputComponent->BindAction(IA_Jump, ETriggerEvent::Triggered, this, &AGame_PlayerController::Jump);
	EnhancedInputComponent->BindAction(IA_AltJump, ETriggerEvent::Triggered, this, &AGame_PlayerController::AltJump);
	EnhancedInputComponent->BindAction(IA_Pause, ETriggerEvent::Triggered, this, &AGame_PlayerController::TogglePauseMenu);
	EnhancedInputComponent->BindAction(IA_Skip_All, ETriggerEvent::Triggered, this, &AGame_PlayerController::SkipAllCutscenes);
	EnhancedInputComponent->BindAction(IA_Skip_One, ETriggerEvent::Triggered, this, &AGame_PlayerController::SkipOneCutscene);
}

// A hero key mapped in a context that is on before any hero exists reaches no one.
void AGame_PlayerController::Move(const FInputActionValue& Value)
{
	if (MCharacter)
	{
		MCharacter->Move_Character(FVector2D(Value[0], Value[1]));
	}
}

void AGame_PlayerController::Attacks(const FInputActionValue& Value)
{
	if (MCharacter)
	{
		MCharacter->Attack_Character(IsPressed(Value));
	}
}

void AGame_PlayerController::BlockAttack(const FInputActionValue& Value)
{
	if (MCharacter)
	{
		MCharacter->Block_Character(IsPressed(Value));
	}
}

void AGame_PlayerController::AltAttack(const FInputActionValue& Value)
{
	if (MCharacter)
	{
		MCharacter->AltAttack_Character(IsPressed(Value));
	}
}

void AGame_PlayerController::Jump(const FInputActionValue& Value)
{
	if (MCharacter)
	{
		MCharacter->Jump_Character(IsPressed(Value));
	}
}

void AGame_PlayerController::AltJump(const FInputActionValue& Value)
{
	if (MCharacter)
	{
		MCharacter->AltJump_Character(IsPressed(Value));
	}
}

void AGame_PlayerController::TogglePauseMenu()
{
	Quorvane_GameInstance = Cast<UQuorvane_GameInstance>(GetGameInstance());
	if (Quorvane_GameInstance)
	{
		Quorvane_GameInstance->OpenClosePauseMenu();
	}
}

void AGame_PlayerController::SkipAllCutscenes()
{
	OnSkipCutsceneEvent.Broadcast(true);
}

void AGame_PlayerController::SkipOneCutscene()
{
	OnSkipCutsceneEvent.Broadcast(false);
}
