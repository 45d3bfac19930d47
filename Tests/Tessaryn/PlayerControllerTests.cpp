/*
 * Tests the player controller both in a started game and in a bare world. Tests that need start-up
 * run an FGameSession, whose Start must return 0 before its game instance and controller are used.
 * Tests of BeginPlay outside start-up build an FControllerWorld, spawn and possess by hand, and
 * call BeginPlay last. Results are read from the objects and from the captured log, where the text
 * and order of the messages stand for the calls made. The reflection test starts no game and looks
 * at the flags of the class instead.
 */
#include "ControllerWorld.h"
#include "GameSession.h"

#include "Engine/World.h"
#include "EnhancedPlayerInput.h"
#include "GameFramework/Pawn.h"
#include "InputMappingContext.h"
#include "UObject/UnrealType.h"
#include "framework/Game_PlayerController.h"
#include "framework/Quorvane_GameInstance.h"
#include "gameplay/Master_Character.h"

#include <gtest/gtest.h>

namespace
{
	// Pitch, yaw and roll as the test content sets them in the controller's Rotator. The native
	// default is zero, as the reflection test checks, so a match with yaw 90 shows that the
	// content's value was applied.
	const FRotator ContentRotator(0.0, 90.0, 0.0);

	// Needs a started session, because the game instance is dereferenced. The cast gives null for
	// a controller of another class, which a caller can assert on before going further.
	AGame_PlayerController* ControllerOf(FGameSession& Session)
	{
		return Cast<AGame_PlayerController>(Session.GameInstance()->GetFirstLocalPlayerController());
	}

	// Writes each applied context as its name and priority, for example "MappingContext_Menu 2",
	// and joins them in the order the player input holds them. One string comparison therefore
	// covers which contexts are applied, their priorities, their order and the absence of
	// duplicates.
	FString NamesOfAppliedContexts(AGame_PlayerController* Controller)
	{
		TArray<FString> Names;
		for (const FAppliedInputContext& Applied : Cast<UEnhancedPlayerInput>(Controller->PlayerInput)->GetAppliedContexts())
		{
			Names.Add(FString::Printf(TEXT("%s %d"), *Applied.Context->GetName(), Applied.Priority));
		}
		return FString::Join(Names, TEXT(", "));
	}

	// Selects a game mode whose pawn is already a hero when play begins. It has to be written
	// before Start, since the settings decide which classes start-up creates.
	const TCHAR* TestHeroGameMode = TEXT("[/Script/EngineSettings.GameMapsSettings]\nGameInstanceClass=/Game/Tests/BP_TestGameInstance.BP_TestGameInstance_C\nGameDefaultMap=/Game/Maps/TestMap\nGlobalDefaultGameMode=/Game/Tests/BP_TestHeroGameMode.BP_TestHeroGameMode_C\n");
} // namespace

TEST(PlayerController, BeginPlayDuringStartUpRegistersItselfShowsTheMenusAndTurnsToItsRotator)
{
	FGameSession Session;
	// A failed start ends the test here with the start error as its message, before the lines
	// below dereference objects that start-up creates.
	ASSERT_EQ(Session.Start(), 0) << *Session.GetStartError();
	UQuorvane_GameInstance* Game = Session.GameInstance();
	AGame_PlayerController* Controller = ControllerOf(Session);
	ASSERT_NE(Controller, nullptr);
	EXPECT_EQ(Game->PlayerController, Controller);
	EXPECT_EQ(GetObjectProperty(Controller, TEXT("Quorvane_GameInstance")), Game);
	EXPECT_TRUE(Session.Log().Contains(TEXT("LogAudio: BaseSoundMix TestMix"))) << *Session.Log().GetText();
	EXPECT_TRUE(Game->IsGameState_state(EGameState::GS_MainMenu));
	EXPECT_TRUE(Controller->bShowMouseCursor);
	EXPECT_EQ(Controller->MCharacter, nullptr) << "the start map's pawn is no hero";
	EXPECT_EQ(Controller->GetControlRotation(), ContentRotator);
}

TEST(PlayerController, BeginPlayTakesAHeroPawnAsItsHero)
{
	FGameSession Session;
	Session.WriteConfig(TestHeroGameMode);
	ASSERT_EQ(Session.Start(), 0) << *Session.GetStartError();
	AGame_PlayerController* Controller = ControllerOf(Session);
	ASSERT_NE(Controller->MCharacter, nullptr);
	// The hero must be the very pawn the controller possesses, not a second one spawned by
	// BeginPlay.
	EXPECT_EQ(Controller->MCharacter.Get(), Controller->GetPawn());
	EXPECT_EQ(Controller->MCharacter->GetActorRotation(), ContentRotator);
}

// The world is built directly, without the game's start-up, so BeginPlay has to leave out the
// registration, the menu and the cursor. The hero and the rotation do not depend on start-up and
// are still expected.
TEST(PlayerController, BeginPlayAfterStartUpOnlyTakesTheHeroAndTurns)
{
	FControllerWorld Setup(TEXT("/Game/Tests/BP_TestGameInstance.BP_TestGameInstance_C"));
	UQuorvane_GameInstance* Game = Cast<UQuorvane_GameInstance>(Setup.GameInstance);
	AGame_PlayerController* Controller = Setup.SpawnController();
	APawn* Hero = Cast<APawn>(Setup.World->SpawnActor(FindClassByPath(TEXT("/Game/Tests/BP_TestHero.BP_TestHero_C"))));
	// Possession comes before BeginPlay, because BeginPlay takes its hero from the pawn the
	// controller has at that moment.
	Controller->Possess(Hero);
	Setup.BeginPlay();
	EXPECT_EQ(Game->PlayerController, nullptr) << "not registered";
	EXPECT_FALSE(Game->IsGameState_state(EGameState::GS_MainMenu)) << "no menu";
	EXPECT_FALSE(Controller->bShowMouseCursor) << "the cursor is left as it was";
	EXPECT_EQ(GetObjectProperty(Controller, TEXT("Quorvane_GameInstance")), Game);
	EXPECT_EQ(Controller->MCharacter.Get(), Hero);
	EXPECT_EQ(Controller->GetControlRotation(), ContentRotator);
	EXPECT_EQ(Hero->GetActorRotation(), ContentRotator);
}

TEST(PlayerController, BeginPlayWithAGameInstanceOfAnotherClassSkipsTheStartUp)
{
	// The engine's own game instance class is not a UQuorvane_GameInstance, so the controller's
	// property must stay null. The turn to the Rotator still has to happen.
	FControllerWorld Setup(TEXT("/Script/Engine.GameInstance"));
	AGame_PlayerController* Controller = Setup.SpawnController();
	Controller->Possess(Setup.World->SpawnActor<APawn>());
	Setup.BeginPlay();
	EXPECT_EQ(GetObjectProperty(Controller, TEXT("Quorvane_GameInstance")), nullptr);
	EXPECT_FALSE(Controller->bShowMouseCursor);
	EXPECT_EQ(Controller->GetControlRotation(), ContentRotator);
}

// Three replacements in a row cover the spawn point: no old hero, an old hero that was moved, and
// an old hero without a root. The new hero appears 2000 units above the old one's location, or
// above the origin when there is none.
TEST(PlayerController, ReplaceCharacterSpawnsTheChosenHeroAboveTheOldOne)
{
	FGameSession Session;
	ASSERT_EQ(Session.Start(), 0) << *Session.GetStartError();
	AGame_PlayerController* Controller = ControllerOf(Session);
	APawn* StartPawn = Controller->GetPawn();

	// No hero yet: above the origin, and the start map's pawn is released but stays.
	Controller->ReplaceCharacter();
	AMaster_Character* First = Controller->MCharacter;
	ASSERT_NE(First, nullptr);
	EXPECT_EQ(First->GetClass()->GetName(), TEXT("BP_TestHero_C"));
	EXPECT_EQ(First->GetActorLocation(), FVector(0.0, 0.0, 2000.0));
	EXPECT_EQ(First->GetActorRotation(), ContentRotator);
	EXPECT_EQ(Controller->GetPawn(), First);
	EXPECT_TRUE(IsValid(StartPawn));
	EXPECT_FALSE(StartPawn->IsActorBeingDestroyed());
	EXPECT_EQ(StartPawn->GetController(), nullptr);

	// An old hero where it stands, whatever way it faces.
	First->SetActorLocation(FVector(100.0, -50.0, 30.0));
	First->SetActorRotation(FRotator(10.0, -45.0, 5.0), ETeleportType::None);
	Controller->ReplaceCharacter();
	AMaster_Character* Second = Controller->MCharacter;
	ASSERT_NE(Second, nullptr);
	EXPECT_NE(Second, First);
	EXPECT_EQ(Second->GetActorLocation(), FVector(100.0, -50.0, 2030.0));
	EXPECT_EQ(Second->GetActorRotation(), ContentRotator);
	EXPECT_EQ(Controller->GetPawn(), Second);
	// Accepts an actor that is still being torn down as well as one that is no longer valid, so
	// the check does not depend on when the destruction finishes.
	EXPECT_TRUE(First->IsActorBeingDestroyed() || !IsValid(First)) << "the old hero is destroyed";

	// An old hero without a root component stands at the origin.
	Second->SetRootComponent(nullptr);
	// Confirms the precondition of this step. If the location still read (100, -50, 2030), the
	// expected height of 2000 would test something else.
	ASSERT_EQ(Second->GetActorLocation(), FVector::ZeroVector);
	Controller->ReplaceCharacter();
	EXPECT_EQ(Controller->MCharacter->GetActorLocation(), FVector(0.0, 0.0, 2000.0));

	// The predicate matches the start and the end of the line and leaves out the instance number
	// between them, so the check does not depend on how many heroes were spawned before.
	const TArray<FString> Spawns = Session.Log().MessagesOf(TEXT("LogSpawn"));
	EXPECT_TRUE(Spawns.ContainsByPredicate([](const FString& Line)
										   { return Line.StartsWith(TEXT("Spawn BP_TestHero_C_")) && Line.EndsWith(TEXT("at (100, -50, 2030) rotation (0, 90, 0)")); }))
		<< *Session.Log().GetText();
}

TEST(PlayerController, AHeroThatCannotBeSpawnedLeavesTheControllerWithoutAPawn)
{
	FGameSession Session;
	ASSERT_EQ(Session.Start(), 0) << *Session.GetStartError();
	UQuorvane_GameInstance* Game = Session.GameInstance();
	AGame_PlayerController* Controller = ControllerOf(Session);
	// The added class lands at index 1, after the test hero at index 0, and CurrentClassHero picks
	// it. Being abstract, it makes the spawn fail after the controller has already let go of its
	// old pawn, so both the hero and the pawn end up null.
	Game->ListClassHero.Add(AMaster_Character::StaticClass());
	Game->CurrentClassHero = 1;
	Controller->ReplaceCharacter();
	EXPECT_EQ(Controller->MCharacter, nullptr);
	EXPECT_EQ(Controller->GetPawn(), nullptr);
	EXPECT_TRUE(Session.Log().Contains(TEXT("SpawnActor failed: Master_Character is abstract"))) << *Session.Log().GetText();
	// The next launch spawns a hero again.
	Game->CurrentClassHero = 0;
	Controller->ReplaceCharacter();
	ASSERT_NE(Controller->MCharacter, nullptr);
	EXPECT_EQ(Controller->MCharacter->GetActorLocation(), FVector(0.0, 0.0, 2000.0));
}

// The controller has input but no local player, so there is nowhere to apply mapping contexts.
// Pausing must work regardless, and the empty LogInput list shows that no context call was
// attempted.
TEST(PlayerController, ActivationAndDeactivationWithoutALocalPlayerOnlyPauseAndUnpause)
{
	FControllerWorld Setup(TEXT("/Game/Tests/BP_TestGameInstance.BP_TestGameInstance_C"));
	AGame_PlayerController* Controller = Setup.SpawnController();
	Setup.SetUpInput(Controller, false);
	FLogCapture Capture;
	Controller->DeactivationController();
	EXPECT_TRUE(Setup.World->IsPaused());
	Controller->ActivationController();
	EXPECT_FALSE(Setup.World->IsPaused());
	EXPECT_EQ(Capture.MessagesOf(TEXT("LogInput")).Num(), 0);
}

TEST(PlayerController, ActivationAndDeactivationTwiceSwitchThePauseAndTheHerosContexts)
{
	FGameSession Session;
	ASSERT_EQ(Session.Start(), 0) << *Session.GetStartError();
	AGame_PlayerController* Controller = ControllerOf(Session);
	UWorld* World = Controller->GetWorld();
	EXPECT_EQ(NamesOfAppliedContexts(Controller), TEXT("MappingContext_Menu 2"));

	// Clearing the log drops the messages of start-up, so the lists compared at the end hold just
	// what the calls below produce.
	Session.Log().Clear();
	Controller->DeactivationController();
	EXPECT_TRUE(World->IsPaused());
	Controller->DeactivationController();
	EXPECT_EQ(NamesOfAppliedContexts(Controller), TEXT("MappingContext_Menu 2"));
	Controller->ActivationController();
	EXPECT_FALSE(World->IsPaused());
	Controller->ActivationController();
	EXPECT_FALSE(World->IsPaused());
	// Priority 3 stands before priority 2, and contexts of equal priority keep the order in which
	// they were added. The second activation repeats the calls yet leaves one entry for each
	// context.
	EXPECT_EQ(NamesOfAppliedContexts(Controller), TEXT("MappingContext_Char_Hero_2 3, MappingContext_Char_Hero_1 3, MappingContext_Char 3, MappingContext_Menu 2"));
	Controller->DeactivationController();
	EXPECT_EQ(NamesOfAppliedContexts(Controller), TEXT("MappingContext_Menu 2"));

	const TArray<FString> Removes = {TEXT("RemoveMappingContext MappingContext_Char"), TEXT("RemoveMappingContext MappingContext_Char_Hero_1"), TEXT("RemoveMappingContext MappingContext_Char_Hero_2")};
	const TArray<FString> Adds = {TEXT("AddMappingContext MappingContext_Char_Hero_2 priority 3"), TEXT("AddMappingContext MappingContext_Char_Hero_1 priority 3"), TEXT("AddMappingContext MappingContext_Char priority 3")};
	// The five calls run off, off, on, on, off, with three messages each, which makes fifteen. The
	// repeated calls still reach the input system, so they appear here although they change
	// nothing.
	TArray<FString> Expected;
	Expected.Append(Removes);
	Expected.Append(Removes);
	Expected.Append(Adds);
	Expected.Append(Adds);
	Expected.Append(Removes);
	EXPECT_EQ(Session.Log().MessagesOf(TEXT("LogInput")), Expected);
	// Pausing logs a change of state and not a request: five calls give three messages, because
	// the second call of each pair finds the world already in that state.
	EXPECT_EQ(Session.Log().MessagesOf(TEXT("LogPause")), TArray<FString>({TEXT("Paused"), TEXT("Unpaused"), TEXT("Paused")}));
}

TEST(PlayerController, CreateNewMissionDoesNothing)
{
	FGameSession Session;
	ASSERT_EQ(Session.Start(), 0) << *Session.GetStartError();
	Session.Log().Clear();
	// The function is called by name through a script command, and a frame follows so that an
	// effect delayed to the next tick would also show up in the emptied log.
	ASSERT_TRUE(Session.Run(TEXT("ke PlayerController CreateNew_Mission\ntick")));
	EXPECT_EQ(Session.Log().Num(), 0) << *Session.Log().GetText();
}

TEST(PlayerController, ReflectionShowsWhatTheContentMayUse)
{
	// No session runs in this test, so the reflected classes are built here before they are looked
	// up by name and flag.
	UObjectBuildAll();
	UClass* Class = AGame_PlayerController::StaticClass();
	EXPECT_EQ(Class->GetPathName(), TEXT("/Script/Tessaryn.Game_PlayerController"));
	EXPECT_EQ(Class->GetConfigName(), FName(TEXT("Game")));
	EXPECT_FALSE(Class->HasAnyClassFlags(CLASS_Abstract | CLASS_Transient));
	EXPECT_TRUE(Class->HasAnyClassFlags(CLASS_NotPlaceable)) << "as every controller";
	EXPECT_EQ(Class->FindPropertyByName(FName(TEXT("OnSkipCutsceneEvent"))), nullptr) << "native only";
	// The skip event's type is the package's all the same, so a cutscene's SkipCutscene can be bound to it by name.
	UFunction* Skip = FOnSkipCutscene::StaticSignature();
	EXPECT_EQ(Skip->GetName(), TEXT("OnSkipCutscene__DelegateSignature"));
	EXPECT_EQ(Skip->GetPackage(), Class->GetPackage());
	ASSERT_EQ(Skip->GetOwnProperties().Num(), 1);
	// Names compare as the engine compares them, whatever case another parameter of that name was first spelt in.
	EXPECT_EQ(Skip->GetOwnProperties()[0]->GetFName(), FName(TEXT("skipAll")));
	EXPECT_NE(CastField<FBoolProperty>(Skip->GetOwnProperties()[0]), nullptr);
	for (const TCHAR* Callable : {TEXT("ActivationController"), TEXT("DeactivationController"), TEXT("CreateNew_Mission")})
	{
		EXPECT_TRUE(Class->FindFunctionByName(FName(Callable))->HasAnyFunctionFlags(FUNC_BlueprintCallable)) << *FString(Callable);
	}
	for (const TCHAR* Hidden : {TEXT("ReplaceCharacter"), TEXT("Move"), TEXT("Attacks"), TEXT("BlockAttack"), TEXT("AltAttack"), TEXT("Jump"), TEXT("AltJump")})
	{
		UFunction* Function = Class->FindFunctionByName(FName(Hidden));
		// A function that is missing altogether must fail here; the flag check below would
		// otherwise dereference null. Hidden from scripts still means known to reflection.
		ASSERT_NE(Function, nullptr) << *FString(Hidden);
		EXPECT_FALSE(Function->HasAnyFunctionFlags(FUNC_BlueprintCallable)) << *FString(Hidden);
	}
	EXPECT_TRUE(Class->FindFunctionByName(FName(TEXT("ChangeLevel")))->HasAnyFunctionFlags(FUNC_BlueprintEvent));
	// HasAllPropertyFlags demands both flags together, while the HasAny checks below, expected
	// false, demand that not one of the given flags is set.
	EXPECT_TRUE(Class->FindPropertyByName(FName(TEXT("Rotator")))->HasAllPropertyFlags(CPF_Edit | CPF_BlueprintVisible));
	EXPECT_TRUE(Class->FindPropertyByName(FName(TEXT("MCharacter")))->HasAllPropertyFlags(CPF_BlueprintVisible | CPF_BlueprintReadOnly));
	EXPECT_FALSE(Class->FindPropertyByName(FName(TEXT("IA_Move")))->HasAnyPropertyFlags(CPF_BlueprintVisible)) << "edited, not seen by scripts";
	EXPECT_FALSE(Class->FindPropertyByName(FName(TEXT("SubsystemInput")))->HasAnyPropertyFlags(CPF_Edit | CPF_BlueprintVisible));
	// Without the content's defaults the controller and every hero it spawns face pitch, yaw and roll 0.
	EXPECT_EQ(GetDefault<AGame_PlayerController>()->Rotator, FRotator::ZeroRotator);
	EXPECT_EQ(GetDefault<AGame_PlayerController>()->IA_Move, nullptr);
}

// Each case breaks one part of the set-up and lists the complete errors in order. Start-up has to
// collect them before it stops: the broken controller reports two unset properties and a wrongly
// typed action in one go.
TEST(PlayerController, StartUpStopsAtAControllerClassThatIsNotTheGamesOrLacksItsInput)
{
	struct FCase
	{
		const TCHAR* GameMode;
		const TCHAR* InputConfig;
		TArray<FString> Errors;
	};
	const TCHAR* EnhancedInput = TEXT("[/Script/Engine.InputSettings]\nDefaultPlayerInputClass=/Script/EnhancedInput.EnhancedPlayerInput\nDefaultInputComponentClass=/Script/EnhancedInput.EnhancedInputComponent\n");
	// The first two cases pass valid input settings so that only the controller class is at fault.
	// The last one uses a good game mode with an empty input file, which leaves the engine's plain
	// input classes in force.
	const FCase Cases[] = {
		{TEXT("/Game/Tests/BP_PlainControllerGameMode.BP_PlainControllerGameMode_C"), EnhancedInput, {TEXT("BP_PlainControllerGameMode_C.PlayerControllerClass: PlayerController does not derive from Game_PlayerController")}},
		{TEXT("/Game/Tests/BP_BrokenControllerGameMode.BP_BrokenControllerGameMode_C"), EnhancedInput, {TEXT("BP_BrokenController_C.IA_Jump: not set"), TEXT("BP_BrokenController_C.MappingContext_Menu: not set"), TEXT("BP_BrokenController_C.IA_Move: IA_Jump is not a 2D action")}},
		{TEXT("/Game/Tests/BP_TestGameMode.BP_TestGameMode_C"), TEXT(""), {TEXT("Config/DefaultInput.ini: [/Script/Engine.InputSettings] DefaultPlayerInputClass: PlayerInput does not derive from EnhancedPlayerInput"), TEXT("Config/DefaultInput.ini: [/Script/Engine.InputSettings] DefaultInputComponentClass: InputComponent does not derive from EnhancedInputComponent")}},
	};
	for (const FCase& Case : Cases)
	{
		FGameSession Session;
		Session.WriteConfig(FString::Printf(TEXT("[/Script/EngineSettings.GameMapsSettings]\nGameInstanceClass=/Game/Tests/BP_TestGameInstance.BP_TestGameInstance_C\nGameDefaultMap=/Game/Maps/TestMap\nGlobalDefaultGameMode=%s\n"), Case.GameMode));
		Session.WriteFile(TEXT("Config/DefaultInput.ini"), Case.InputConfig);
		EXPECT_EQ(Session.Start(), 2) << *FString(Case.GameMode);
		TArray<FString> Errors;
		// Splitting the text into lines lets the whole list be compared, so a surplus error or a
		// changed order fails as well as a missing one.
		Session.GetStartError().ParseIntoArray(Errors, TEXT("\n"));
		EXPECT_EQ(Errors, Case.Errors) << *Session.GetStartError();
	}
}
