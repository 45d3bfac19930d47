/*
 * Follows key presses and input values through the player controller to the hero, the pause menu
 * and the skip event. Most tests boot a session, and those about the hero first spawn one and
 * switch its input contexts on; scripts then tap keys over a number of frames. The test content
 * records each event it receives in static arrays, which the tests join into one string and
 * compare. Cases that need an unusual setup, such as another game instance class or no local
 * player, use a hand-built controller world, and the threshold test calls the handlers directly by
 * name.
 */
#include "ControllerWorld.h"
#include "GameSession.h"

#include "EnhancedInputComponent.h"
#include "Engine/World.h"
#include "GameFramework/Pawn.h"
#include "InputAction.h"
#include "UObject/UnrealType.h"
#include "framework/Game_PlayerController.h"
#include "framework/Quorvane_GameInstance.h"
#include "gameplay/Master_Character.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
	// Null when the player's controller is of another class.
	AGame_PlayerController* ControllerOf(FGameSession& Session)
	{
		return Cast<AGame_PlayerController>(Session.GameInstance()->GetFirstLocalPlayerController());
	}

	/** The hero spawned and in control, as after a level launch. */
	AGame_PlayerController* StartPlaying(FGameSession& Session)
	{
		// EXPECT rather than ASSERT, because GoogleTest's fatal assertions cannot be used in a
		// function that returns a value.
		EXPECT_EQ(Session.Start(), 0) << *Session.GetStartError();
		AGame_PlayerController* Controller = ControllerOf(Session);
		// The hero has to exist before its keys can reach anyone. The event list is emptied last,
		// so tests count from after this setup.
		Controller->ReplaceCharacter();
		Controller->ActivationController();
		FTestContent::HeroEvents.Reset();
		return Controller;
	}

	/** Calls one of the controller's reflected handlers by name, as a binding or the content would. */
	void CallHandler(AGame_PlayerController* Controller, const TCHAR* Handler, const FInputActionValue& Value)
	{
		UFunction* Function = Controller->FindFunctionChecked(FName(Handler));
		TArray<uint8> Parms;
		// Room for the function's whole parameter block. The value inside must be a constructed
		// object before it is assigned, which InitializeStruct takes care of.
		Parms.SetNumZeroed(Function->GetPropertiesSize());
		Function->InitializeStruct(Parms.GetData());
		// Takes the first property to be the input value, so this helper suits only handlers that
		// begin with an FInputActionValue parameter.
		FProperty* Param = Function->GetOwnProperties()[0];
		*Param->ContainerPtrToValuePtr<FInputActionValue>(Parms.GetData()) = Value;
		Controller->ProcessEvent(Function, Parms.GetData());
		// The byte array frees its memory without running destructors, so this has to pair with
		// InitializeStruct.
		Function->DestroyStruct(Parms.GetData());
	}

	FString Events()
	{
		return FString::Join(FTestContent::HeroEvents, TEXT(" "));
	}
} // namespace

TEST(InputBindings, TenBindingsInTheirOrderWithTheirTriggerEvents)
{
	FGameSession Session;
	ASSERT_EQ(Session.Start(), 0) << *Session.GetStartError();
	AGame_PlayerController* Controller = ControllerOf(Session);
	UEnhancedInputComponent* Component = Cast<UEnhancedInputComponent>(Controller->InputComponent);
	ASSERT_NE(Component, nullptr);
	struct FRow
	{
		UInputAction* Action;
		ETriggerEvent Event;
	};
	// Order counts, as the bindings are compared by index. Blocking appears twice because it needs
	// both the hold and the release, while the attack is bound to the release alone.
	const FRow Expected[] = {
		{Controller->IA_Move, ETriggerEvent::Triggered},
		{Controller->IA_Attack, ETriggerEvent::Completed},
		{Controller->IA_BlockAttack, ETriggerEvent::Triggered},
		{Controller->IA_BlockAttack, ETriggerEvent::Completed},
		{Controller->IA_AltAttack, ETriggerEvent::Triggered},
		{Controller->IA_Jump, ETriggerEvent::Triggered},
		{Controller->IA_AltJump, ETriggerEvent::Triggered},
		{Controller->IA_Pause, ETriggerEvent::Triggered},
		{Controller->IA_Skip_All, ETriggerEvent::Triggered},
		{Controller->IA_Skip_One, ETriggerEvent::Triggered},
	};
	const TArray<TUniquePtr<FEnhancedInputActionEventBinding>>& Bindings = Component->GetActionEventBindings();
	// Fatal, since the loop below reads ten entries.
	ASSERT_EQ(Bindings.Num(), 10);
	for (int32 Index = 0; Index < 10; ++Index)
	{
		EXPECT_EQ(Bindings[Index]->GetAction(), Expected[Index].Action) << "binding " << Index + 1;
		EXPECT_EQ(Bindings[Index]->GetTriggerEvent(), Expected[Index].Event) << "binding " << Index + 1;
		EXPECT_EQ(Bindings[Index]->GetObject(), Controller) << "binding " << Index + 1;
	}
}

// Keys held over frames reach the hero only on the trigger events bound for them.
TEST(InputBindings, MoveOnTriggeredOnlyAttackOnCompletedOnlyBlockOnBoth)
{
	struct FCase
	{
		const TCHAR* Script;
		const TCHAR* Expected;
	};
	// W held for 3 frames gives three moves, and W with D merges into one (1, 1). J gives a single
	// false on release, and K held for 2 frames gives true twice, then false. L, SpaceBar and
	// LeftShift fire once however long they are held, although bound to Triggered.
	const FCase Cases[] = {
		{TEXT("tap W 3"), TEXT("Move_Character(0, 1) Move_Character(0, 1) Move_Character(0, 1)")},
		{TEXT("press W\npress D\ntick\nrelease W\nrelease D\ntick"), TEXT("Move_Character(1, 1)")},
		{TEXT("tap A\ntap S"), TEXT("Move_Character(-1, 0) Move_Character(0, -1)")},
		{TEXT("tap J 3"), TEXT("Attack_Character(false)")},
		{TEXT("tap K 2"), TEXT("Block_Character(true) Block_Character(true) Block_Character(false)")},
		{TEXT("tap L 3"), TEXT("AltAttack_Character(true)")},
		{TEXT("tap SpaceBar 3"), TEXT("Jump_Character(true)")},
		{TEXT("tap LeftShift 3"), TEXT("AltJump_Character(true)")},
	};
	for (const FCase& Case : Cases)
	{
		// A new session for each case, so no key state or hero is carried into the next one.
		FGameSession Session;
		StartPlaying(Session);
		ASSERT_TRUE(Session.Run(Case.Script)) << *FString(Case.Script);
		EXPECT_EQ(Events(), Case.Expected) << *FString(Case.Script);
	}
}

TEST(InputBindings, TheHerosActionsNeedItsContexts)
{
	FGameSession Session;
	AGame_PlayerController* Controller = StartPlaying(Session);
	Controller->DeactivationController();
	// Paused and without the hero's contexts: nothing reaches the hero, now or once the game goes on.
	ASSERT_TRUE(Session.Run(TEXT("tap W\ntap J")));
	// Lifts the pause but not the missing contexts, which shows that the contexts alone are enough
	// to keep the keys from the hero.
	Controller->SetPause(false);
	ASSERT_TRUE(Session.Run(TEXT("tap W\ntap J")));
	EXPECT_EQ(Events(), TEXT(""));
	Controller->ActivationController();
	ASSERT_TRUE(Session.Run(TEXT("tap W")));
	EXPECT_EQ(Events(), TEXT("Move_Character(0, 1)"));
}

TEST(InputBindings, HeroKeysBeforeThereIsAHeroReachNoOne)
{
	FGameSession Session;
	ASSERT_EQ(Session.Start(), 0) << *Session.GetStartError();
	// Switches the hero's contexts on without ReplaceCharacter, so the handlers run with no hero
	// to pass the event to.
	ControllerOf(Session)->ActivationController();
	ASSERT_TRUE(Session.Run(TEXT("tap W\ntap J\ntap K\ntap SpaceBar")));
	EXPECT_EQ(Events(), TEXT(""));
}

TEST(InputBindings, APressedTestWithTheSingleSquaredThresholdAndNaNAsNotPressed)
{
	FGameSession Session;
	AGame_PlayerController* Controller = StartPlaying(Session);
	struct FCase
	{
		FVector Value;
		const TCHAR* Expected;
	};
	const double NaN = std::numeric_limits<double>::quiet_NaN();
	// The two small values sit on either side of the limit. Their squares are about 9.9999995e-9
	// and 9.999999e-9; in single precision the first rounds to the float nearest 1e-8 and counts
	// as pressed, the second to the float just below and does not. Compared in double precision,
	// the first would fall short too. The -1 on Z shows that length decides, not sign or axis.
	const FCase Cases[] = {
		{FVector(0.0, 0.0, 0.0), TEXT("false")},
		{FVector(0.0, 0.0, -1.0), TEXT("true")},
		{FVector(0.0000999999975, 0.0, 0.0), TEXT("true")},
		{FVector(0.000099999995, 0.0, 0.0), TEXT("false")},
		{FVector(NaN, 0.0, 0.0), TEXT("false")},
	};
	// Pairs of controller handler and the hero event it must raise.
	const TCHAR* Handlers[][2] = {{TEXT("Attacks"), TEXT("Attack_Character")}, {TEXT("BlockAttack"), TEXT("Block_Character")}, {TEXT("AltAttack"), TEXT("AltAttack_Character")}, {TEXT("Jump"), TEXT("Jump_Character")}, {TEXT("AltJump"), TEXT("AltJump_Character")}};
	for (const auto& Handler : Handlers)
	{
		for (const FCase& Case : Cases)
		{
			FTestContent::HeroEvents.Reset();
			// Skips keys, contexts and triggers, so the handler sees exactly this value.
			CallHandler(Controller, Handler[0], FInputActionValue(EInputActionValueType::Axis3D, Case.Value));
			EXPECT_EQ(Events(), FString::Printf(TEXT("%s(%s)"), Handler[1], Case.Expected)) << *Case.Value.ToString();
		}
	}
	FTestContent::HeroEvents.Reset();
	CallHandler(Controller, TEXT("Move"), FInputActionValue(FVector(0.5, -1.0, 0.7)));
	EXPECT_EQ(Events(), TEXT("Move_Character(0.5, -1)")) << "Z is dropped";
}

TEST(InputBindings, ThePauseActionOpensAndClosesThePauseMenuEvenWhilePaused)
{
	FGameSession Session;
	ASSERT_EQ(Session.Start(), 0) << *Session.GetStartError();
	UQuorvane_GameInstance* Game = Session.GameInstance();
	UWorld* World = Game->GetWorld();
	// Five toggles would also end in the paused state, so the state checks alone cannot prove a
	// single firing; the exact log list at the end does.
	ASSERT_TRUE(Session.Run(TEXT("tap Escape 5")));
	EXPECT_TRUE(Game->IsGameState_state(EGameState::GS_Paused));
	EXPECT_TRUE(World->IsPaused()) << "once per press, however long it is held";
	// This press arrives while the world is paused, so the pause action has to keep working then,
	// or the menu could not be closed by key.
	ASSERT_TRUE(Session.Run(TEXT("tap Escape")));
	EXPECT_FALSE(Game->IsGameState_state(EGameState::GS_Paused));
	EXPECT_FALSE(World->IsPaused());
	EXPECT_EQ(Session.Log().MessagesOf(TEXT("LogPause")), TArray<FString>({TEXT("Paused"), TEXT("Unpaused")}));
}

TEST(InputBindings, ThePauseActionWithAGameInstanceOfAnotherClassDoesNothing)
{
	FControllerWorld Setup(TEXT("/Script/Engine.GameInstance"));
	AGame_PlayerController* Controller = Setup.SpawnController();
	Controller->Possess(Setup.World->SpawnActor<APawn>());
	Setup.SetUpInput(Controller, true);
	Setup.BeginPlay();
	// As if it had been a game instance of the class before.
	SetObjectProperty(Controller, TEXT("Quorvane_GameInstance"), NewObject<UQuorvane_GameInstance>());
	// The key press is handled during the tick that follows.
	Controller->InputKey(EKeys::Escape, IE_Pressed);
	Setup.Tick();
	// The pointer was planted after begin play, so finding it null shows that it was looked up
	// afresh and not reused.
	EXPECT_EQ(GetObjectProperty(Controller, TEXT("Quorvane_GameInstance")), nullptr);
	EXPECT_FALSE(Setup.World->IsPaused());
}

TEST(InputBindings, TheSkipActionsBroadcastToWhateverIsBound)
{
	FGameSession Session;
	ASSERT_EQ(Session.Start(), 0) << *Session.GetStartError();
	AGame_PlayerController* Controller = ControllerOf(Session);
	// With nothing bound, a skip does nothing.
	ASSERT_TRUE(Session.Run(TEXT("tap Enter\ntap BackSpace")));
	EXPECT_EQ(FTestContent::SkipBroadcasts.Num(), 0);

	// Bound twice on purpose: this call does not filter duplicates, so one skip must be recorded
	// twice.
	Controller->OnSkipCutsceneEvent.AddDynamicInternal(Session.GameInstance(), FName(TEXT("RecordSkip")));
	Controller->OnSkipCutsceneEvent.AddDynamicInternal(Session.GameInstance(), FName(TEXT("RecordSkip")));
	ASSERT_TRUE(Session.Run(TEXT("tap Enter 3")));
	EXPECT_EQ(FTestContent::SkipBroadcasts, TArray<bool>({false, false})) << "one press, both bindings";
	Controller->DeactivationController();
	ASSERT_TRUE(Session.Run(TEXT("tap BackSpace")));
	// The array still holds the two entries from Enter, which skips one; BackSpace skips all and
	// adds true for both bindings.
	EXPECT_EQ(FTestContent::SkipBroadcasts, TArray<bool>({false, false, true, true})) << "also while paused";
}

TEST(InputBindings, InputSetUpWithoutALocalPlayerStillBinds)
{
	FControllerWorld Setup(TEXT("/Game/Tests/BP_TestGameInstance.BP_TestGameInstance_C"));
	AGame_PlayerController* Controller = Setup.SpawnController();
	// Created after the controller is spawned, so it captures the messages of the input setup.
	FLogCapture Capture;
	// False leaves out the local player, and with it the input subsystem the menu context would be
	// added to.
	Setup.SetUpInput(Controller, false);
	EXPECT_EQ(GetObjectProperty(Controller, TEXT("SubsystemInput")), nullptr);
	EXPECT_EQ(Capture.MessagesOf(TEXT("LogInput")).Num(), 0) << "no menu context";
	EXPECT_EQ(Cast<UEnhancedInputComponent>(Controller->InputComponent)->GetActionEventBindings().Num(), 10);
}

TEST(InputBindings, InputSetUpWithoutAnInputComponentStillAddsTheMenuContext)
{
	FGameSession Session;
	ASSERT_EQ(Session.Start(), 0) << *Session.GetStartError();
	AGame_PlayerController* Controller = ControllerOf(Session);
	// Kept so that the setup below can be shown to find this same subsystem again.
	UObject* Subsystem = GetObjectProperty(Controller, TEXT("SubsystemInput"));
	ASSERT_NE(Subsystem, nullptr);
	SetObjectProperty(Controller, TEXT("SubsystemInput"), nullptr);
	Controller->InputComponent = nullptr;
	Session.Log().Clear();
	// The call goes through the base type but is virtual, so the controller's own override runs.
	static_cast<APlayerController*>(Controller)->SetupInputComponent();
	EXPECT_EQ(GetObjectProperty(Controller, TEXT("SubsystemInput")), Subsystem);
	// One exact entry: with no input component the bindings are left out, yet the menu context is
	// added, and added once.
	EXPECT_EQ(Session.Log().MessagesOf(TEXT("LogInput")), TArray<FString>({TEXT("AddMappingContext MappingContext_Menu priority 2")}));
}
