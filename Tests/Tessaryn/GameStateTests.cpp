/*
 * Checks how the game instance's seven state flags drive its gameplay switch, its change broadcast
 * and what scripts may touch. Gameplay is on while none of the six blocking flags is set,
 * GS_InGame having no say, and the broadcast fires when that result flips. Most tests boot a
 * headless session, take the running game instance from it, and compare its flags with counters
 * the test content keeps in static members. Those counters run on through a test, so expected
 * numbers are totals. The two tests of defaults and reflection start no session and build the
 * classes themselves.
 */
#include "GameSession.h"

#include "UObject/UnrealType.h"
#include "framework/Quorvane_GameInstance.h"
#include "framework/Settings_SaveGame.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

namespace
{
	// One SetGameState_state call and what must hold right after it. {GS_Paused, true, false, 2}
	// sets the paused flag, expects gameplay off and two broadcasts so far.
	struct FFlagStep
	{
		EGameState State;
		bool bValue;
		bool bExpectGameplay;
		// A running total since the session started, not a count for this step; a step that leaves
		// gameplay as it was repeats the number of the step before.
		int32 ExpectedBroadcasts;
	};

	struct FFlagScenario
	{
		// Also becomes the last part of the test's name, so it must be unique in the suite and
		// made of letters, digits and underscores, or GoogleTest rejects it.
		const char* Name;
		TArray<FFlagStep> Steps;
	};

	// Must list each enumerator that stands for a real state: a state missing here would go
	// unchecked at start-up.
	const EGameState AllStates[] = {EGameState::GS_Starting, EGameState::GS_MainMenu, EGameState::GS_Loading, EGameState::GS_InGame,
									EGameState::GS_Paused, EGameState::GS_Cutscene, EGameState::GS_LoadingLevel};

	// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
	// FFlagScenario; otherwise a failing case prints as raw bytes.
	void PrintTo(const FFlagScenario& Scenario, std::ostream* Out)
	{
		*Out << Scenario.Name;
	}

	class GameStateFlagsTest : public ::testing::TestWithParam<FFlagScenario>
	{
	};
} // namespace

TEST(GameInstance, StartUpSetsStartingAndTheMainMenuOnlyAndBroadcastsNothing)
{
	FGameSession Session;
	ASSERT_EQ(Session.Start(), 0) << *Session.GetStartError();
	UQuorvane_GameInstance* Game = Session.GameInstance();
	ASSERT_NE(Game, nullptr);
	EXPECT_EQ(Game->GameStateFlags.Num(), 7);
	// Init sets GS_Starting; the controller's begin play then shows the main menu.
	for (EGameState State : AllStates)
	{
		EXPECT_EQ(Game->IsGameState_state(State), State == EGameState::GS_Starting || State == EGameState::GS_MainMenu) << (int32)State;
	}
	// Both flags that are set block gameplay, so it has been off since before the first flag was
	// set and there was no change to broadcast.
	EXPECT_FALSE(Game->bIsGameplayMod);
	EXPECT_EQ(FTestContent::GameStateBroadcasts, 0);
}

TEST(GameInstance, TheContentsInitEventSeesEveryFlagFalseAndNoSettings)
{
	FGameSession Session;
	ASSERT_EQ(Session.Start(), 0) << *Session.GetStartError();
	EXPECT_EQ(FTestContent::InitEventCount, 1);
	EXPECT_TRUE(FTestContent::bFlagsAllFalseDuringInit);
	EXPECT_FALSE(FTestContent::bGameplayModDuringInit);
	EXPECT_TRUE(FTestContent::bSettingsEmptyDuringInit);
}

TEST_P(GameStateFlagsTest, GameplayModFollowsTheBlockingFlagsWithOneBroadcastPerChange)
{
	FGameSession Session;
	ASSERT_EQ(Session.Start(), 0) << *Session.GetStartError();
	UQuorvane_GameInstance* Game = Session.GameInstance();
	// Back to where Init leaves the flags, before begin play showed the main menu.
	Game->SetGameState_state(EGameState::GS_MainMenu, false);
	// GS_Starting still blocks, so clearing the menu flag flips nothing. The totals in the
	// scenarios count from this zero.
	ASSERT_EQ(FTestContent::GameStateBroadcasts, 0);
	int32 StepIndex = 0;
	for (const FFlagStep& Step : GetParam().Steps)
	{
		// In LastBlockingFlagCleared, setting GS_LoadingLevel and then clearing GS_Starting leaves
		// one blocker, so the total stays 0; clearing GS_LoadingLevel turns gameplay on and makes
		// it 1.
		Game->SetGameState_state(Step.State, Step.bValue);
		EXPECT_EQ(Game->IsGameState_state(Step.State), Step.bValue) << "step " << StepIndex;
		EXPECT_EQ(Game->bIsGameplayMod, Step.bExpectGameplay) << "step " << StepIndex;
		EXPECT_EQ(FTestContent::GameStateBroadcasts, Step.ExpectedBroadcasts) << "step " << StepIndex;
		++StepIndex;
	}
}

// Every scenario starts where Init leaves the flags: GS_Starting set, gameplay off, nothing broadcast.
INSTANTIATE_TEST_SUITE_P(Scenarios, GameStateFlagsTest,
						 ::testing::Values(
							 FFlagScenario{"LastBlockingFlagCleared", {{EGameState::GS_LoadingLevel, true, false, 0}, {EGameState::GS_Starting, false, false, 0}, {EGameState::GS_LoadingLevel, false, true, 1}}},
							 FFlagScenario{"PausedThenCutsceneBlocksUntilBothClear", {{EGameState::GS_Starting, false, true, 1}, {EGameState::GS_Paused, true, false, 2}, {EGameState::GS_Cutscene, true, false, 2}, {EGameState::GS_Paused, false, false, 2}, {EGameState::GS_Cutscene, false, true, 3}}},
							 FFlagScenario{"InGamePlaysNoPart", {{EGameState::GS_InGame, true, false, 0}, {EGameState::GS_Starting, false, true, 1}, {EGameState::GS_InGame, true, true, 1}, {EGameState::GS_InGame, false, true, 1}}},
							 FFlagScenario{"SettingTheSameValueFiresNothing", {{EGameState::GS_Starting, true, false, 0}, {EGameState::GS_Starting, false, true, 1}, {EGameState::GS_Starting, false, true, 1}, {EGameState::GS_MainMenu, false, true, 1}}},
							 FFlagScenario{"EachBlockingFlagTurnsGameplayOffAndOn", {{EGameState::GS_Starting, false, true, 1}, {EGameState::GS_MainMenu, true, false, 2}, {EGameState::GS_MainMenu, false, true, 3}, {EGameState::GS_Loading, true, false, 4}, {EGameState::GS_Loading, false, true, 5}, {EGameState::GS_Paused, true, false, 6}, {EGameState::GS_Paused, false, true, 7}, {EGameState::GS_Cutscene, true, false, 8}, {EGameState::GS_Cutscene, false, true, 9}, {EGameState::GS_LoadingLevel, true, false, 10}, {EGameState::GS_LoadingLevel, false, true, 11}, {EGameState::GS_Starting, true, false, 12}, {EGameState::GS_Starting, false, true, 13}}},
							 FFlagScenario{"TwoBlockersNeedBothCleared", {{EGameState::GS_MainMenu, true, false, 0}, {EGameState::GS_Starting, false, false, 0}, {EGameState::GS_Loading, true, false, 0}, {EGameState::GS_MainMenu, false, false, 0}, {EGameState::GS_Loading, false, true, 1}}}),
						 [](const ::testing::TestParamInfo<FFlagScenario>& Info)
						 { return std::string(Info.param.Name); });

TEST(GameInstance, DefaultsAreThoseOfAFreshGame)
{
	UObjectBuildAll();
	UQuorvane_GameInstance* Defaults = GetMutableDefault<UQuorvane_GameInstance>();
	UClass* Class = UQuorvane_GameInstance::StaticClass();
	// Gives the untyped address of a property inside the default object. The name must exist, as
	// the lookup is not checked, and the caller must cast to the property's real type.
	auto Value = [&](const TCHAR* Name)
	{ return Class->FindPropertyByName(FName(Name))->ContainerPtrToValuePtr<void>(Defaults); };
	EXPECT_FLOAT_EQ(*static_cast<float*>(Value(TEXT("MinLifeTime_LoadingScreen"))), 2.0f);
	EXPECT_EQ(*static_cast<FString*>(Value(TEXT("SaveSlotProgress"))), TEXT("Progress"));
	EXPECT_EQ(*static_cast<FString*>(Value(TEXT("SaveSlotSettings"))), TEXT("Settings"));
	EXPECT_EQ(Defaults->CurrentClassHero, 0);
	EXPECT_EQ(Defaults->InheritanceFather, EInheritance::Death);
	EXPECT_FALSE(Defaults->bIsGameplayMod);
	EXPECT_TRUE(Defaults->GameStateFlags.IsEmpty());
	// Sweeps the property list instead of naming members, so an object, array or delegate property
	// added later is held to the same empty default. Properties of other kinds pass through
	// unchecked.
	for (FProperty* Property : Class->GetPropertyLink())
	{
		const void* Member = Property->ContainerPtrToValuePtr<void>(Defaults);
		if (FObjectProperty* Object = CastField<FObjectProperty>(Property))
		{
			EXPECT_EQ(Object->GetObjectPropertyValue(Member), nullptr) << *Property->GetName();
		}
		else if (FArrayProperty* Array = CastField<FArrayProperty>(Property))
		{
			EXPECT_EQ(Array->Num(Member), 0) << *Property->GetName();
		}
		else if (CastField<FMulticastDelegateProperty>(Property))
		{
			EXPECT_FALSE(static_cast<const FMulticastScriptDelegate*>(Member)->IsBound()) << *Property->GetName();
		}
	}
}

TEST(GameInstance, ReflectionShowsWhatTheContentMayUse)
{
	UObjectBuildAll();
	UClass* Class = UQuorvane_GameInstance::StaticClass();
	EXPECT_EQ(Class->GetPathName(), TEXT("/Script/Tessaryn.Quorvane_GameInstance"));
	EXPECT_TRUE(Class->HasAnyClassFlags(CLASS_Transient)) << "handed down by the engine's game instance";
	EXPECT_EQ(Class->GetConfigName(), FName(TEXT("Game")));
	EXPECT_FALSE(Class->HasAnyClassFlags(CLASS_Config | CLASS_Abstract));
	EXPECT_EQ(Class->FindPropertyByName(FName(TEXT("GameStateFlags"))), nullptr) << "the flags are native only";
	FProperty* GameplayMod = Class->FindPropertyByName(FName(TEXT("bIsGameplayMod")));
	ASSERT_NE(GameplayMod, nullptr);
	// Scripts can read the switch but not write it, since its value has to follow from the flags.
	EXPECT_TRUE(GameplayMod->HasAllPropertyFlags(CPF_BlueprintVisible | CPF_BlueprintReadOnly));
	UFunction* SetState = Class->FindFunctionByName(FName(TEXT("SetGameState_state")));
	ASSERT_NE(SetState, nullptr);
	EXPECT_FALSE(SetState->HasAnyFunctionFlags(FUNC_BlueprintCallable)) << "reflected, but not offered to scripts";
	UFunction* IsState = Class->FindFunctionByName(FName(TEXT("IsGameState_state")));
	EXPECT_TRUE(IsState->HasAllFunctionFlags(FUNC_BlueprintCallable | FUNC_BlueprintPure | FUNC_Const));
	for (const TCHAR* Name : {TEXT("ApplySettings"), TEXT("GetMasterVolume"), TEXT("IsGameState_state"), TEXT("LoadSettings"), TEXT("SaveSettings"), TEXT("SetGameState_state"), TEXT("SetMasterVolume")})
	{
		// ExcludeSuper makes the lookup fail for a function that is merely inherited; these seven
		// must be declared on this class.
		UFunction* Function = Class->FindFunctionByName(FName(Name), EIncludeSuperFlag::ExcludeSuper);
		ASSERT_NE(Function, nullptr) << Name;
		EXPECT_NE(Function->Func, nullptr) << Name << " has a native entry";
	}
	FProperty* Volume = USettings_SaveGame::StaticClass()->FindPropertyByName(FName(TEXT("MasterVolume")));
	ASSERT_NE(Volume, nullptr);
	// CPF_SaveGame marks the volume for archives that write just save-game properties; without the
	// edit and Blueprint flags it stays out of the editor and of scripts.
	EXPECT_TRUE(Volume->HasAnyPropertyFlags(CPF_SaveGame));
	EXPECT_FALSE(Volume->HasAnyPropertyFlags(CPF_Edit | CPF_BlueprintVisible));
	EXPECT_FLOAT_EQ(GetDefault<USettings_SaveGame>()->MasterVolume, 0.5f);
}

TEST(GameInstance, ScriptsPassOnlyRealEnumeratorsOfTheGameState)
{
	FGameSession Session;
	ASSERT_EQ(Session.Start(), 0) << *Session.GetStartError();
	UQuorvane_GameInstance* Game = Session.GameInstance();
	// The list quoted in the error text: the enumerators in order, without EGameState_MAX. A new
	// state changes this string as well as AllStates and the counts of 7.
	const TCHAR* const Valid = TEXT("(one of GS_Starting, GS_MainMenu, GS_Loading, GS_InGame, GS_Paused, GS_Cutscene, GS_LoadingLevel)");
	struct FCase
	{
		const TCHAR* Argument;
		bool bAccepted;
	};
	// Numbers are refused even when they lie within the seven states, as 4 does. A name passes
	// bare or qualified with the enum's name, and the MAX entry fails in both forms.
	const FCase Cases[] = {
		{TEXT("EGameState_MAX"), false},
		{TEXT("EGameState::EGameState_MAX"), false},
		{TEXT("7"), false},
		{TEXT("4"), false},
		{TEXT("-1"), false},
		{TEXT(""), false},
		{TEXT("GS_Flying"), false},
		{TEXT("GS_Paused"), true},
		{TEXT("EGameState::GS_Cutscene"), true},
	};
	for (const FCase& Case : Cases)
	{
		FString Error;
		// The quotes keep the empty argument in place; without them "true" would move up into its
		// position.
		const FString Line = FString::Printf(TEXT("ke GameInstance SetGameState_state \"%s\" true"), Case.Argument);
		EXPECT_EQ(Session.Run(*Line, &Error), Case.bAccepted) << Case.Argument;
		if (!Case.bAccepted)
		{
			const FString Expected = FString::Printf(TEXT("test.script:1: SetGameState_state, argument state: '%s' is not an enumerator of EGameState %s"), Case.Argument, Valid);
			EXPECT_EQ(Error, Expected) << Case.Argument;
		}
		// Checked after accepted and refused cases alike: a bad value must not slip in as an
		// eighth entry.
		EXPECT_EQ(Game->GameStateFlags.Num(), 7) << "no flag is added for " << Case.Argument;
	}
	// The cases share one session, so both accepted names have left their flag set by now.
	EXPECT_TRUE(Game->IsGameState_state(EGameState::GS_Paused));
	EXPECT_TRUE(Game->IsGameState_state(EGameState::GS_Cutscene));
	EXPECT_FALSE(Game->bIsGameplayMod);
}
