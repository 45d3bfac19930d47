/*
 * Runs cutscenes in a real game session and checks who holds control, what is on the screen and
 * which events are bound at each stage. Test content defined here supplies the widgets, heroes,
 * event tables and a game instance whose functions write into the global Record. The fixture
 * starts the session, brings it to plain gameplay and zeroes the count; tests then launch
 * cutscenes, broadcast their opening, tap keys or end them, and compare Record, the log and the
 * game's state. Several tests pin down overlapping or repeated ends, where one cutscene's end
 * affects what another has set up.
 */
#include "GameSession.h"

#include "Blueprint/UserWidget.h"
#include "Engine/LocalPlayer.h"
#include "Engine/World.h"
#include "EnhancedInputSubsystems.h"
#include "GameFramework/Character.h"
#include "InputMappingContext.h"
#include "UObject/ContentClass.h"
#include "UObject/UnrealType.h"
#include "framework/Game_PlayerController.h"
#include "framework/Quorvane_GameInstance.h"
#include "gameplay/Master_Character.h"
#include "gameplay/PDA_Character_Events.h"
#include "ui/UW_Cutscene.h"

#include <gtest/gtest.h>

namespace
{
	const TCHAR* TestHero = TEXT("/Game/Tests/Cutscenes/BP_CutsceneHero.BP_CutsceneHero_C");
	const TCHAR* HeroWithoutEvents = TEXT("/Game/Tests/Cutscenes/BP_HeroWithoutEvents.BP_HeroWithoutEvents_C");

	/** What the test content saw; reset before each test. */
	struct FCutsceneRecord
	{
		// Names of the widgets asked to skip a frame, in order. The eager cutscene also writes its
		// "constructed as" line here.
		TArray<FString> FramesSkipped;
		// Keeps order and repeats, so a cutscene that ends twice appears twice.
		TArray<ECutsceneID> Ended;
		/** For each end the game instance reported: whether the cutscene was still shown, GS_Cutscene still set and the game still paused. */
		TArray<FString> StateAtEnd;
		// Makes RecordEnd launch this cutscene from inside the end event; used once, then emptied.
		TOptional<ECutsceneID> LaunchOnEnd;
		int32 GameplayChanges = 0;
	};
	// Global because the content functions below capture nothing and so have no way to reach the
	// fixture.
	FCutsceneRecord Record;

	// Declared early because RecordEnd, inside DefineContent, calls it before its definition.
	UUW_Cutscene* LatestCutscene(UQuorvane_GameInstance* Game);

	void DefineContent(FContentLibrary& Content)
	{
		Content.Class(TEXT("/Game/Tests/Cutscenes/WBP_TestCutscene.WBP_TestCutscene_C"), TEXT("/Script/Tessaryn.UW_Cutscene"))
			.Default(TEXT("bCanBeSkip"), true)
			.Event(TEXT("SkipCutsceneFrame"), [](UUW_Cutscene* Self)
				   { Record.FramesSkipped.Add(Self->GetName()); });
		// Inherits the frame recorder from its parent, so an empty FramesSkipped shows that the
		// skip was refused, not that nobody was listening.
		Content.Class(TEXT("/Game/Tests/Cutscenes/WBP_LockedCutscene.WBP_LockedCutscene_C"), TEXT("/Game/Tests/Cutscenes/WBP_TestCutscene.WBP_TestCutscene_C"))
			.Default(TEXT("bCanBeSkip"), false);
		// Lvl_2_Cut_1 names the abstract base and Lvl_2_Cut_2 no class: neither makes a widget. Lvl_2_Cut_3 has no entry.
		Content.Asset(TEXT("/Game/Tests/Cutscenes/DA_TestEvents.DA_TestEvents"), TEXT("/Script/Tessaryn.PDA_Character_Events"))
			.Default(TEXT("ListCutscenes"), TEXT("((Lvl_1_Cut_1,/Game/Tests/Cutscenes/WBP_TestCutscene.WBP_TestCutscene_C),"
												 "(Lvl_1_Cut_2,/Game/Tests/Cutscenes/WBP_TestCutscene.WBP_TestCutscene_C),"
												 "(Lvl_1_Cut_3,/Game/Tests/Cutscenes/WBP_LockedCutscene.WBP_LockedCutscene_C),"
												 "(Lvl_2_Cut_1,/Script/Tessaryn.UW_Cutscene),"
												 "(Lvl_2_Cut_2,None))"));
		// One whose content, once shown, at once reads its ID and reports its opening shown.
		Content.Class(TEXT("/Game/Tests/Cutscenes/WBP_EagerCutscene.WBP_EagerCutscene_C"), TEXT("/Game/Tests/Cutscenes/WBP_TestCutscene.WBP_TestCutscene_C"))
			.Event(TEXT("Construct"), [](UUW_Cutscene* Self)
				   {
				Record.FramesSkipped.Add(FString::Printf(TEXT("constructed as %s"), *StaticEnum<ECutsceneID>()->GetNameStringByValue((int64)Self->ID)));
				Self->OnShownOpeningEvent.Broadcast(); });
		Content.Asset(TEXT("/Game/Tests/Cutscenes/DA_EagerEvents.DA_EagerEvents"), TEXT("/Script/Tessaryn.PDA_Character_Events"))
			.Default(TEXT("ListCutscenes"), TEXT("((Lvl_1_Cut_1,/Game/Tests/Cutscenes/WBP_EagerCutscene.WBP_EagerCutscene_C))"));
		Content.Class(TEXT("/Game/Tests/Cutscenes/BP_HeroWithoutEvents.BP_HeroWithoutEvents_C"), TEXT("/Script/Tessaryn.Master_Character"));
		// Differs from the hero without events only in its table, which maps Lvl_1_Cut_1 to the
		// eager widget.
		Content.Class(TEXT("/Game/Tests/Cutscenes/BP_EagerHero.BP_EagerHero_C"), TEXT("/Game/Tests/Cutscenes/BP_HeroWithoutEvents.BP_HeroWithoutEvents_C"))
			.Default(TEXT("DA_events"), TEXT("/Game/Tests/Cutscenes/DA_EagerEvents.DA_EagerEvents"));
		Content.Class(TestHero, HeroWithoutEvents)
			.Default(TEXT("DA_events"), TEXT("/Game/Tests/Cutscenes/DA_TestEvents.DA_TestEvents"));
		// The session therefore starts with TestHero as the default pawn, so launches find
		// DA_TestEvents without a test possessing anything.
		Content.Class(TEXT("/Game/Tests/Cutscenes/BP_CutsceneGameMode.BP_CutsceneGameMode_C"), TEXT("/Script/Tessaryn.Game_GameModeBase"))
			.Default(TEXT("PlayerControllerClass"), TEXT("/Game/Blueprints/BP_PlayerController.BP_PlayerController_C"))
			.Default(TEXT("DefaultPawnClass"), TestHero);
		// The game's own game instance, with its screens, heroes and levels, and what the tests listen with.
		Content.Class(TEXT("/Game/Tests/Cutscenes/BP_CutsceneGameInstance.BP_CutsceneGameInstance_C"), TEXT("/Game/Blueprints/BP_GameInstance.BP_GameInstance_C"))
			.Function(TEXT("CountGameplayChange"), [](UQuorvane_GameInstance* Self)
					  { ++Record.GameplayChanges; })
			.Function(TEXT("RecordEnd"), [](UQuorvane_GameInstance* Self, ECutsceneID ID)
					  {
				Record.Ended.Add(ID);
				// This is the latest launched widget, not always the one that ended. With two
				// cutscenes open, the "shown" part of StateAtEnd describes the later one.
				UUW_Cutscene* Ending = LatestCutscene(Self);
				Record.StateAtEnd.Add(FString::Printf(TEXT("shown %d cutscene %d paused %d"), Ending && Ending->IsInViewport(),
													  Self->IsGameState_state(EGameState::GS_Cutscene), Self->GetWorld()->IsPaused()));
				if (Record.LaunchOnEnd)
				{
					const ECutsceneID Next = *Record.LaunchOnEnd;
					// Emptied before the launch, so an end that arrived during it could not launch
					// the same cutscene again. The ID is copied out first because Reset discards
					// it.
					Record.LaunchOnEnd.Reset();
					Self->LaunchCutscene(Next);
				} });
	}
	FContentRegistration GCutsceneContent(&DefineContent);

	UUW_Cutscene* LatestCutscene(UQuorvane_GameInstance* Game)
	{
		// Read through reflection by property name. The property keeps its widget after the
		// cutscene has ended, so a result that is not null does not mean that a cutscene is
		// running.
		FObjectProperty* Property = CastField<FObjectProperty>(Game->GetClass()->FindPropertyByName(TEXT("Cutscene_Widget")));
		return Cast<UUW_Cutscene>(Property->GetObjectPropertyValue(Property->ContainerPtrToValuePtr<void>(Game)));
	}

	bool IsBoundTo(const FMulticastScriptDelegate& Event, const UObject* Object, const TCHAR* FunctionName)
	{
		int32 Count = 0;
		for (const FMulticastScriptDelegate::FEntry& Entry : Event.GetInvocationList())
		{
			Count += Entry.Object.Get() == Object && Entry.FunctionName == FName(FunctionName) ? 1 : 0;
		}
		// Exactly one: a function bound twice fails this check just as an unbound one does.
		return Count == 1;
	}

	class CutsceneTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			// Record outlives the fixture, so what the previous test left is dropped before the
			// session can write to it.
			Record = FCutsceneRecord();
			// Written before Start, which has to come up with the test's game instance and game
			// mode.
			Session.WriteConfig(TEXT("[/Script/EngineSettings.GameMapsSettings]\n"
									 "GameInstanceClass=/Game/Tests/Cutscenes/BP_CutsceneGameInstance.BP_CutsceneGameInstance_C\n"
									 "GameDefaultMap=/Game/Maps/MainMap\n"
									 "GlobalDefaultGameMode=/Game/Tests/Cutscenes/BP_CutsceneGameMode.BP_CutsceneGameMode_C\n"));
			ASSERT_EQ(Session.Start(), 0) << *Session.GetStartError();
			Game = Session.GameInstance();
			Controller = Game->PlayerController;
			// A fatal failure in SetUp makes gtest skip the test body, so tests can use Controller
			// without checking it.
			ASSERT_NE(Controller, nullptr);
			// Bound by name because both functions exist only in the content class above, not as
			// C++ members.
			Game->OnChangedGameStateEvent.AddDynamicInternal(Game, TEXT("CountGameplayChange"));
			Game->OnEndCutsceneEvent.AddDynamicInternal(Game, TEXT("RecordEnd"));
			// Play as on a level that has finished loading: no screen in the way, the hero in control.
			Game->RemoveSplashScreen_Widget();
			Game->RemoveMainMenu_Widget();
			Controller->ActivationController();
			ASSERT_TRUE(Game->bIsGameplayMod);
			// Reaching gameplay may itself have fired the event. Counting from here, a launch
			// brings the count to 1 and its end to 2.
			Record.GameplayChanges = 0;
		}

		UEnhancedInputLocalPlayerSubsystem* Input() const
		{
			return Controller->GetLocalPlayer()->GetSubsystem<UEnhancedInputLocalPlayerSubsystem>();
		}

		/** Which of the hero's three contexts are applied: "" for none, "Char Hero_1 Hero_2" for all. */
		FString HeroContexts() const
		{
			FString Applied;
			// The fixed order makes the result comparable as plain text, whatever order the
			// contexts were applied in.
			const TPair<const TCHAR*, UInputMappingContext*> Contexts[] = {
				{TEXT("Char"), Controller->MappingContext_Char},
				{TEXT("Hero_1"), Controller->MappingContext_Char_Hero_1},
				{TEXT("Hero_2"), Controller->MappingContext_Char_Hero_2},
			};
			for (const TPair<const TCHAR*, UInputMappingContext*>& Context : Contexts)
			{
				if (Input()->HasMappingContext(Context.Value))
				{
					Applied += (Applied.IsEmpty() ? TEXT("") : TEXT(" ")) + FString(Context.Key);
				}
			}
			return Applied;
		}

		bool IsPaused() const { return Game->GetWorld()->IsPaused(); }
		bool InCutscene() const { return Game->IsGameState_state(EGameState::GS_Cutscene); }

		// Returns whatever the game instance holds afterwards. A launch that makes no widget
		// therefore returns the earlier cutscene, not null, so tests of failed launches compare
		// with the widget they had before.
		UUW_Cutscene* Launch(ECutsceneID ID)
		{
			Game->LaunchCutscene(ID);
			return LatestCutscene(Game);
		}

		// Spawns a new pawn for the controller. A failed ASSERT leaves only this helper, and the
		// test continues with the old pawn.
		void Possess(const TCHAR* PawnClassPath)
		{
			APawn* Pawn = Cast<APawn>(Game->GetWorld()->SpawnActor(FindClassByPath(PawnClassPath)));
			ASSERT_NE(Pawn, nullptr);
			Controller->Possess(Pawn);
		}

		// Goes through the session's tap command, so the key passes through the input mappings
		// instead of calling the controller directly.
		void Tap(const TCHAR* Key)
		{
			FString Error;
			ASSERT_TRUE(Session.Run(*FString::Printf(TEXT("tap %s"), Key), &Error)) << *Error;
		}

		FGameSession Session;
		UQuorvane_GameInstance* Game = nullptr;
		AGame_PlayerController* Controller = nullptr;
	};
} // namespace

TEST_F(CutsceneTest, OneCutsceneTakesControlOnceItsOpeningIsShownAndGivesItBackAtItsEnd)
{
	UUW_Cutscene* Cutscene = Launch(ECutsceneID::Lvl_1_Cut_2);

	// Launched: shown at layer 0 and wired, but the hero keeps control until the opening is shown.
	ASSERT_NE(Cutscene, nullptr);
	EXPECT_EQ(Cutscene->GetClass()->GetName(), TEXT("WBP_TestCutscene_C"));
	EXPECT_EQ(Cutscene->ID, ECutsceneID::Lvl_1_Cut_2);
	EXPECT_TRUE(Cutscene->IsInViewport());
	EXPECT_TRUE(Session.Log().Contains(*FString::Printf(TEXT("LogViewport: Add %s (WBP_TestCutscene_C) layer 0"), *Cutscene->GetName())));
	// Three links make up the wiring: the widget's end goes to the game instance, its opening to
	// the controller, and the controller's skip event back to the widget.
	EXPECT_TRUE(IsBoundTo(Cutscene->OnEndCutsceneEvent, Game, TEXT("EndLaunchCutscene")));
	EXPECT_TRUE(IsBoundTo(Cutscene->OnShownOpeningEvent, Controller, TEXT("DeactivationController")));
	EXPECT_TRUE(IsBoundTo(Controller->OnSkipCutsceneEvent, Cutscene, TEXT("SkipCutscene")));
	EXPECT_TRUE(InCutscene());
	EXPECT_FALSE(Game->bIsGameplayMod);
	// The launch turned gameplay off, which is one change. The pause comes later, with the
	// opening.
	EXPECT_EQ(Record.GameplayChanges, 1);
	EXPECT_FALSE(IsPaused());
	EXPECT_EQ(HeroContexts(), TEXT("Char Hero_1 Hero_2"));

	// Opening shown: the game stops and the hero loses its keys.
	Cutscene->OnShownOpeningEvent.Broadcast();
	EXPECT_TRUE(IsPaused());
	EXPECT_EQ(HeroContexts(), TEXT(""));

	// Playing: Enter skips a frame, while the game stays paused.
	Tap(TEXT("Enter"));
	EXPECT_EQ(Record.FramesSkipped, TArray<FString>({Cutscene->GetName()}));
	EXPECT_TRUE(Cutscene->IsInViewport());
	EXPECT_TRUE(Record.Ended.IsEmpty());

	// Ended by BackSpace: the content hears of it first, while everything still stands.
	Tap(TEXT("BackSpace"));
	EXPECT_EQ(Record.Ended, TArray<ECutsceneID>({ECutsceneID::Lvl_1_Cut_2}));
	// All three are still 1, so the content's listener runs before the widget is removed, the flag
	// cleared and the pause lifted.
	EXPECT_EQ(Record.StateAtEnd, TArray<FString>({TEXT("shown 1 cutscene 1 paused 1")}));
	EXPECT_FALSE(Cutscene->IsInViewport());
	EXPECT_FALSE(InCutscene());
	EXPECT_TRUE(Game->bIsGameplayMod);
	// One change at the launch and one at the end; skipping a frame and pausing added none.
	EXPECT_EQ(Record.GameplayChanges, 2);
	EXPECT_FALSE(IsPaused());
	EXPECT_EQ(HeroContexts(), TEXT("Char Hero_1 Hero_2"));
	// Only the controller's link to the widget is cut at the end, so later skip keys no longer
	// reach it.
	EXPECT_EQ(Controller->OnSkipCutsceneEvent.NumBindings(), 0);

	// Afterwards the game instance still holds the widget, whose own bindings stay.
	EXPECT_EQ(LatestCutscene(Game), Cutscene);
	// Because these two links remain, a later broadcast from the finished widget still has
	// effects: a second end runs again, and a late opening takes control.
	EXPECT_TRUE(IsBoundTo(Cutscene->OnEndCutsceneEvent, Game, TEXT("EndLaunchCutscene")));
	EXPECT_TRUE(IsBoundTo(Cutscene->OnShownOpeningEvent, Controller, TEXT("DeactivationController")));
}

namespace
{
	struct FLaunchWithoutCutscene
	{
		// Becomes part of the test's name, so it has to be unique and made of letters and digits.
		const char* Name;
		/** The pawn the controller possesses at the launch; null for none. */
		const TCHAR* PawnClass;
		ECutsceneID ID;
	};

	// gtest finds this overload by argument type and prints the name in reports; without it, the
	// struct would be shown as raw bytes.
	void PrintTo(const FLaunchWithoutCutscene& Case, std::ostream* Out)
	{
		*Out << Case.Name;
	}

	class LaunchWithoutCutsceneTest : public CutsceneTest, public ::testing::WithParamInterface<FLaunchWithoutCutscene>
	{
	};
} // namespace

TEST_P(LaunchWithoutCutsceneTest, OnlySetsTheCutsceneFlagWhichStays)
{
	// A cutscene that has come and gone, which the failed launch must leave as it is.
	UUW_Cutscene* Earlier = Launch(ECutsceneID::Lvl_1_Cut_1);
	Earlier->EndCutscene();
	// The earlier cutscene logged its own "Add" line and filled Record. Both are cleared so that
	// the checks below see only the failed launch.
	Session.Log().Clear();
	Record = FCutsceneRecord();

	const FLaunchWithoutCutscene& Case = GetParam();
	if (Case.PawnClass)
	{
		Possess(Case.PawnClass);
	}
	else
	{
		// With no pawn there is no hero to take an event table from.
		Controller->UnPossess();
	}
	// Called directly because the Launch helper would return the earlier widget here.
	Game->LaunchCutscene(Case.ID);

	EXPECT_TRUE(InCutscene());
	EXPECT_FALSE(Game->bIsGameplayMod);
	// The property still points to the earlier widget; a failed launch does not reset it to null.
	EXPECT_EQ(LatestCutscene(Game), Earlier);
	EXPECT_FALSE(Session.Log().Contains(TEXT("LogViewport: Add"))) << *Session.Log().GetText();
	EXPECT_EQ(Controller->OnSkipCutsceneEvent.NumBindings(), 0);
	EXPECT_FALSE(IsPaused());

	// Nothing ends it: the flag holds gameplay off until some cutscene's end.
	Tap(TEXT("BackSpace"));
	// Time does not clear the flag either: after 600 more ticks it is still set and no end has
	// been reported.
	ASSERT_TRUE(Session.Run(TEXT("tick 600")));
	EXPECT_TRUE(InCutscene());
	EXPECT_TRUE(Record.Ended.IsEmpty());
}

// The first three cases fail for want of a table: no pawn, a character of another class, a hero
// whose DA_events is empty. The last three possess TestHero, so the table is there but the ID has
// no entry, names the abstract base or names no class. The lambda turns each case's Name into the
// test's suffix.
INSTANTIATE_TEST_SUITE_P(Cutscenes, LaunchWithoutCutsceneTest,
						 ::testing::Values(FLaunchWithoutCutscene{"NoPossessedCharacter", nullptr, ECutsceneID::Lvl_1_Cut_1},
										   FLaunchWithoutCutscene{"ACharacterThatIsNoHero", TEXT("/Script/Engine.Character"), ECutsceneID::Lvl_1_Cut_1},
										   FLaunchWithoutCutscene{"AHeroWithoutEvents", HeroWithoutEvents, ECutsceneID::Lvl_1_Cut_1},
										   FLaunchWithoutCutscene{"NoEntryForTheID", TestHero, ECutsceneID::Lvl_2_Cut_3},
										   FLaunchWithoutCutscene{"AnAbstractClass", TestHero, ECutsceneID::Lvl_2_Cut_1},
										   FLaunchWithoutCutscene{"NoClass", TestHero, ECutsceneID::Lvl_2_Cut_2}),
						 [](const ::testing::TestParamInfo<FLaunchWithoutCutscene>& Info)
						 { return std::string(Info.param.Name); });

TEST_F(CutsceneTest, TwoCutscenesAtOnceAreBothShownAndSkippedAndEachEndsAlone)
{
	UUW_Cutscene* First = Launch(ECutsceneID::Lvl_1_Cut_1);
	// The first is playing and the game is paused when the second is launched; the second's
	// opening is never broadcast in this test.
	First->OnShownOpeningEvent.Broadcast();
	UUW_Cutscene* Second = Launch(ECutsceneID::Lvl_1_Cut_2);
	ASSERT_NE(First, Second);
	EXPECT_EQ(LatestCutscene(Game), Second);
	EXPECT_TRUE(First->IsInViewport());
	EXPECT_TRUE(Second->IsInViewport());
	EXPECT_TRUE(Session.Log().Contains(*FString::Printf(TEXT("LogViewport: Add %s (WBP_TestCutscene_C) layer 0"), *Second->GetName())));
	for (UUW_Cutscene* Cutscene : {First, Second})
	{
		EXPECT_TRUE(IsBoundTo(Cutscene->OnEndCutsceneEvent, Game, TEXT("EndLaunchCutscene")));
		EXPECT_TRUE(IsBoundTo(Cutscene->OnShownOpeningEvent, Controller, TEXT("DeactivationController")));
	}

	// One skip reaches both.
	Tap(TEXT("Enter"));
	// Both widgets are bound to the same skip event and hear it in the order they were launched.
	EXPECT_EQ(Record.FramesSkipped, TArray<FString>({First->GetName(), Second->GetName()}));

	// The first ends: only it goes, and the game runs again under the second; its ID is the first's.
	First->EndCutscene();
	EXPECT_EQ(Record.Ended, TArray<ECutsceneID>({ECutsceneID::Lvl_1_Cut_1}));
	EXPECT_FALSE(First->IsInViewport());
	EXPECT_TRUE(Second->IsInViewport());
	// The cutscene flag is a single bit, not a count, so the first end clears it although the
	// second is still on the screen.
	EXPECT_FALSE(InCutscene());
	EXPECT_FALSE(IsPaused());
	EXPECT_EQ(HeroContexts(), TEXT("Char Hero_1 Hero_2"));
	EXPECT_TRUE(IsBoundTo(Controller->OnSkipCutsceneEvent, Second, TEXT("SkipCutscene")));
	// The end removed the first widget's binding and left the second's, so the next BackSpace ends
	// only the second.
	EXPECT_EQ(Controller->OnSkipCutsceneEvent.NumBindings(), 1);

	Tap(TEXT("BackSpace"));
	EXPECT_EQ(Record.Ended, TArray<ECutsceneID>({ECutsceneID::Lvl_1_Cut_1, ECutsceneID::Lvl_1_Cut_2}));
	EXPECT_FALSE(Second->IsInViewport());
}

TEST_F(CutsceneTest, ACutsceneLaunchedWhenOneEndsIsShownBeforeTheFirstHasFinishedEnding)
{
	UUW_Cutscene* First = Launch(ECutsceneID::Lvl_1_Cut_1);
	First->OnShownOpeningEvent.Broadcast();
	// Launched by RecordEnd, in the middle of the first cutscene's end.
	Record.LaunchOnEnd = ECutsceneID::Lvl_1_Cut_2;

	Tap(TEXT("BackSpace"));

	UUW_Cutscene* Next = LatestCutscene(Game);
	ASSERT_NE(Next, First);
	EXPECT_EQ(Next->ID, ECutsceneID::Lvl_1_Cut_2);
	EXPECT_TRUE(Next->IsInViewport());
	// The end removes the widget that ended, not the latest one. By now the game instance's
	// property already points to the next cutscene, so removing by that property would take the
	// wrong one off.
	EXPECT_FALSE(First->IsInViewport());
	// The first's end goes on after the chained launch: the flag is cleared and control given back
	// although the next cutscene is on the screen.
	EXPECT_EQ(Record.Ended, TArray<ECutsceneID>({ECutsceneID::Lvl_1_Cut_1}));
	EXPECT_FALSE(InCutscene());
	EXPECT_FALSE(IsPaused());
	EXPECT_EQ(HeroContexts(), TEXT("Char Hero_1 Hero_2"));
	EXPECT_TRUE(IsBoundTo(Controller->OnSkipCutsceneEvent, Next, TEXT("SkipCutscene")));
	// The chained launch added its binding before the first's was removed; only the first's went.
	EXPECT_EQ(Controller->OnSkipCutsceneEvent.NumBindings(), 1);
}

TEST_F(CutsceneTest, ACutsceneThatCannotBeSkippedIgnoresBothSkipsButStillEnds)
{
	UUW_Cutscene* Cutscene = Launch(ECutsceneID::Lvl_1_Cut_3);
	Cutscene->OnShownOpeningEvent.Broadcast();
	ASSERT_FALSE(Cutscene->bCanBeSkip);

	Tap(TEXT("Enter"));
	Tap(TEXT("BackSpace"));
	// Called on the widget itself, past the keys and the controller's event, to show that the
	// refusal lies in the widget.
	Cutscene->SkipCutscene(true);
	EXPECT_TRUE(Record.FramesSkipped.IsEmpty());
	EXPECT_TRUE(Record.Ended.IsEmpty());
	EXPECT_TRUE(Cutscene->IsInViewport());
	EXPECT_TRUE(IsPaused());

	// The content may allow skipping while it plays.
	Cutscene->bCanBeSkip = true;
	// bCanBeSkip is read at each skip, not fixed at the launch, so the same key now works.
	Tap(TEXT("Enter"));
	EXPECT_EQ(Record.FramesSkipped.Num(), 1);
	Cutscene->bCanBeSkip = false;

	// Ending does not ask bCanBeSkip; only the skips do.
	Cutscene->EndCutscene();
	EXPECT_EQ(Record.Ended, TArray<ECutsceneID>({ECutsceneID::Lvl_1_Cut_3}));
	EXPECT_FALSE(Cutscene->IsInViewport());
	EXPECT_FALSE(InCutscene());
}

TEST_F(CutsceneTest, ASecondWholeSkipNoLongerReachesTheCutsceneThatEnded)
{
	UUW_Cutscene* Cutscene = Launch(ECutsceneID::Lvl_1_Cut_1);
	Cutscene->OnShownOpeningEvent.Broadcast();

	Tap(TEXT("BackSpace"));
	// The first BackSpace unbound the widget from the skip event, so this one finds no listener
	// and nothing is ended or removed again.
	Tap(TEXT("BackSpace"));

	EXPECT_EQ(Record.Ended, TArray<ECutsceneID>({ECutsceneID::Lvl_1_Cut_1}));
	EXPECT_EQ(Session.Log().Count(*FString::Printf(TEXT("LogViewport: Remove %s"), *Cutscene->GetName())), 1);
}

TEST_F(CutsceneTest, AnEndBroadcastTwiceEndsTwiceWithoutASecondGameplayChange)
{
	UUW_Cutscene* Cutscene = Launch(ECutsceneID::Lvl_1_Cut_1);
	Cutscene->OnShownOpeningEvent.Broadcast();
	Tap(TEXT("BackSpace"));
	ASSERT_EQ(Record.GameplayChanges, 2);
	// Taken after the first end, so the comparison below counts only what the second end adds.
	const int32 ContextsAdded = Session.Log().Count(TEXT("LogInput: AddMappingContext"));

	// The content ends it once more after the whole skip: everything runs again, harmlessly.
	Controller->SetPause(true);
	// The game was paused by hand just before, so that this end has a pause to lift and its effect
	// can be seen.
	Cutscene->EndCutscene();

	EXPECT_EQ(Record.Ended, TArray<ECutsceneID>({ECutsceneID::Lvl_1_Cut_1, ECutsceneID::Lvl_1_Cut_1}));
	// The widget is off the screen and the flag clear already; "paused 1" is the pause set by
	// hand, not yet lifted when the listener runs.
	EXPECT_EQ(Record.StateAtEnd.Last(), TEXT("shown 0 cutscene 0 paused 1"));
	EXPECT_FALSE(Cutscene->IsInViewport());
	EXPECT_FALSE(InCutscene());
	EXPECT_EQ(Record.GameplayChanges, 2) << "the flag was clear already";
	EXPECT_FALSE(IsPaused()) << "control is given back again";
	// The hero's three contexts are added again although they were still applied.
	EXPECT_EQ(Session.Log().Count(TEXT("LogInput: AddMappingContext")), ContextsAdded + 3);
	EXPECT_EQ(HeroContexts(), TEXT("Char Hero_1 Hero_2"));
}

TEST_F(CutsceneTest, AnOpeningShownAfterTheEndTakesControlWithNoCutsceneShown)
{
	UUW_Cutscene* Cutscene = Launch(ECutsceneID::Lvl_1_Cut_1);
	Cutscene->OnShownOpeningEvent.Broadcast();
	Cutscene->EndCutscene();
	ASSERT_FALSE(IsPaused());

	// The finished widget is still bound to the controller's DeactivationController, so this
	// pauses the game and takes the keys as it would during a cutscene.
	Cutscene->OnShownOpeningEvent.Broadcast();

	EXPECT_TRUE(IsPaused());
	EXPECT_EQ(HeroContexts(), TEXT(""));
	EXPECT_FALSE(Cutscene->IsInViewport());
	EXPECT_FALSE(InCutscene());

	// Only another cutscene's end gives control back.
	Launch(ECutsceneID::Lvl_1_Cut_2)->EndCutscene();
	// The second cutscene ended without showing its opening, and its end gave control back all the
	// same: an end does not check who took it.
	EXPECT_FALSE(IsPaused());
	EXPECT_EQ(HeroContexts(), TEXT("Char Hero_1 Hero_2"));
}

TEST_F(CutsceneTest, ClosingThePauseMenuDuringACutsceneUnpausesWithTheHeroStillWithoutKeys)
{
	UUW_Cutscene* Cutscene = Launch(ECutsceneID::Lvl_1_Cut_1);
	Cutscene->OnShownOpeningEvent.Broadcast();

	// The same call opens and closes the menu. The game is already paused here, so opening changes
	// the flag but not the pause.
	Game->OpenClosePauseMenu();
	EXPECT_TRUE(IsPaused());
	EXPECT_TRUE(Game->IsGameState_state(EGameState::GS_Paused));

	Game->OpenClosePauseMenu();
	// The pause is shared, not counted: closing the menu lifts the cutscene's pause too, while the
	// widget, the flag and the missing keys stay as they were.
	EXPECT_FALSE(IsPaused());
	EXPECT_FALSE(Game->IsGameState_state(EGameState::GS_Paused));
	EXPECT_TRUE(Cutscene->IsInViewport());
	EXPECT_TRUE(InCutscene());
	EXPECT_EQ(HeroContexts(), TEXT(""));
}

TEST_F(CutsceneTest, ACutsceneEndingUnderTheOpenPauseMenuUnpausesTheGameButLeavesTheMenuOpen)
{
	UUW_Cutscene* Cutscene = Launch(ECutsceneID::Lvl_1_Cut_1);
	Cutscene->OnShownOpeningEvent.Broadcast();
	Game->OpenClosePauseMenu();
	ASSERT_TRUE(IsPaused());

	Cutscene->EndCutscene();

	// The end lifts the same shared pause from under the menu, whose own flag remains set.
	EXPECT_FALSE(IsPaused());
	EXPECT_TRUE(Game->IsGameState_state(EGameState::GS_Paused));
	EXPECT_FALSE(InCutscene());
	// Gameplay needs both flags clear; the end cleared GS_Cutscene, but GS_Paused is still set.
	EXPECT_FALSE(Game->bIsGameplayMod) << "the pause menu still holds gameplay off";
	EXPECT_EQ(HeroContexts(), TEXT("Char Hero_1 Hero_2"));
}

TEST_F(CutsceneTest, TheEndReportsTheIDOfTheCutsceneThatEndedNotOfTheLatest)
{
	UUW_Cutscene* First = Launch(ECutsceneID::Lvl_1_Cut_3);
	UUW_Cutscene* Second = Launch(ECutsceneID::Lvl_1_Cut_1);
	ASSERT_EQ(LatestCutscene(Game), Second);

	First->EndCutscene();
	Second->EndCutscene();
	// Ends the first once more while the latest is the second: the third entry is again
	// Lvl_1_Cut_3, so the ID comes from the widget that broadcast, not from the game instance's
	// property.
	First->EndCutscene();

	EXPECT_EQ(Record.Ended, TArray<ECutsceneID>({ECutsceneID::Lvl_1_Cut_3, ECutsceneID::Lvl_1_Cut_1, ECutsceneID::Lvl_1_Cut_3}));
}

TEST_F(CutsceneTest, ACutsceneIsCompleteBeforeItIsShown)
{
	// Its content stops the game and reads its ID the moment it is put on the screen.
	Launch(ECutsceneID::Lvl_1_Cut_1)->EndCutscene();
	Record = FCutsceneRecord();
	// This hero's table maps the same ID to the eager widget, which broadcasts its opening from
	// Construct.
	Possess(TEXT("/Game/Tests/Cutscenes/BP_EagerHero.BP_EagerHero_C"));

	UUW_Cutscene* Cutscene = Launch(ECutsceneID::Lvl_1_Cut_1);

	ASSERT_NE(Cutscene, nullptr);
	// The real ID in this text shows that it was set before the widget went on the screen.
	EXPECT_EQ(Record.FramesSkipped, TArray<FString>({TEXT("constructed as Lvl_1_Cut_1")}));
	// Paused without any broadcast from the test: the opening was already bound to the controller
	// when Construct ran.
	EXPECT_TRUE(IsPaused());
	EXPECT_EQ(HeroContexts(), TEXT(""));
	EXPECT_EQ(Controller->OnSkipCutsceneEvent.NumBindings(), 1);
}

TEST_F(CutsceneTest, AFreshHeroHasNoCutsceneTable)
{
	AMaster_Character* Hero = Cast<AMaster_Character>(Game->GetWorld()->SpawnActor(FindClassByPath(HeroWithoutEvents)));
	ASSERT_NE(Hero, nullptr);
	EXPECT_EQ(Hero->DA_events, nullptr);
	// The class default object is checked as well, since a table set there would reach heroes that
	// do not set their own.
	EXPECT_EQ(GetDefault<AMaster_Character>()->DA_events, nullptr);
}

TEST_F(CutsceneTest, BeforeTheControllerHasRegisteredALaunchOnlySetsTheFlagAndAnEndStillTakesItsCutsceneOff)
{
	UUW_Cutscene* Cutscene = Launch(ECutsceneID::Lvl_1_Cut_1);
	// Stands in for the time before registration. The test's own Controller pointer still refers
	// to the live controller, whose bindings are checked below.
	Game->PlayerController = nullptr;

	Game->LaunchCutscene(ECutsceneID::Lvl_1_Cut_2);
	EXPECT_EQ(LatestCutscene(Game), Cutscene);
	// The search text is the start of a widget's name, so it would match either launch; a count of
	// 1 is the first launch alone.
	EXPECT_EQ(Session.Log().Count(TEXT("LogViewport: Add WBP_TestCutscene_C")), 1);

	// With no controller to tell, the end has no skip to unbind and no control to give back.
	Cutscene->EndCutscene();
	EXPECT_EQ(Record.Ended, TArray<ECutsceneID>({ECutsceneID::Lvl_1_Cut_1}));
	EXPECT_FALSE(Cutscene->IsInViewport());
	EXPECT_FALSE(InCutscene());
	// The end reaches the controller through the game instance's pointer. With that null, the skip
	// binding stays although the widget is gone from the screen.
	EXPECT_TRUE(IsBoundTo(Controller->OnSkipCutsceneEvent, Cutscene, TEXT("SkipCutscene")));
	Game->PlayerController = Controller;
}

TEST_F(CutsceneTest, AnEndCalledByNameWithoutACutsceneChangesNothing)
{
	Launch(ECutsceneID::Lvl_1_Cut_1);
	FString Error;
	// Calls the function through the session's console with None as the cutscene. The command
	// itself succeeds, but no end is reported and the running cutscene keeps its flag, its place
	// on the screen and its skip binding.
	ASSERT_TRUE(Session.Run(TEXT("ke GameInstance EndLaunchCutscene None"), &Error)) << *Error;
	EXPECT_TRUE(Record.Ended.IsEmpty());
	EXPECT_TRUE(InCutscene());
	EXPECT_TRUE(LatestCutscene(Game)->IsInViewport());
	EXPECT_EQ(Controller->OnSkipCutsceneEvent.NumBindings(), 1);
}
