// The cutscene widget on its own (its defaults, its skips and its end, with no game instance bound to
// it), the sample cutscenes, and the intro that a new game of the sample game plays.
#include "GameSession.h"
#include "ScreenTestContent.h"

#include "Blueprint/UserWidget.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "UObject/ContentClass.h"
#include "UObject/UnrealType.h"
#include "framework/Quorvane_GameInstance.h"
#include "gameplay/Master_Character.h"
#include "gameplay/PDA_Character_Events.h"
#include "ui/UW_Cutscene.h"

#include <gtest/gtest.h>

namespace
{
	/** What the test content heard from the cutscenes, in order: "End WBP_X_C_0", "Opening", "Frame WBP_X_C_0". */
	TArray<FString> Heard;

	void DefineContent(FContentLibrary& Content)
	{
		Content.Class(TEXT("/Game/Tests/Cutscenes/WBP_FrameCounter.WBP_FrameCounter_C"), TEXT("/Script/Tessaryn.UW_Cutscene"))
			.Event(TEXT("SkipCutsceneFrame"), [](UUW_Cutscene* Self)
				   { Heard.Add(TEXT("Frame ") + Self->GetName()); });
		Content.Class(TEXT("/Game/Tests/Cutscenes/BP_CutsceneListener.BP_CutsceneListener_C"), TEXT("/Script/CoreUObject.Object"))
			.Function(TEXT("OnEnd"), [](UObject* Self, UUW_Cutscene* CutscenePtr)
					  { Heard.Add(TEXT("End ") + (CutscenePtr ? CutscenePtr->GetName() : FString(TEXT("None")))); })
			.Function(TEXT("OnOpening"), [](UObject* Self)
					  { Heard.Add(TEXT("Opening")); });
	}
	FContentRegistration GCutsceneWidgetContent(&DefineContent);

	class CutsceneWidgetTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			Heard.Reset();
			StartGame();
		}

		/** The test game; the sample game's fixture writes its own configuration. */
		virtual void Configure() {}

		void StartGame()
		{
			Configure();
			ASSERT_EQ(Session.Start(), 0) << *Session.GetStartError();
			Game = Session.GameInstance();
			Listener = NewObject<UObject>(Game, FindClassByPath(TEXT("/Game/Tests/Cutscenes/BP_CutsceneListener.BP_CutsceneListener_C")));
		}

		/** A cutscene of the class, shown as the game instance shows one, with the listener bound to its events. */
		UUW_Cutscene* Show(const TCHAR* ClassPath)
		{
			UUW_Cutscene* Cutscene = Cast<UUW_Cutscene>(CreateWidget(Game, FindClassByPath(ClassPath)));
			if (Cutscene)
			{
				Cutscene->OnEndCutsceneEvent.AddDynamicInternal(Listener, TEXT("OnEnd"));
				Cutscene->OnShownOpeningEvent.AddDynamicInternal(Listener, TEXT("OnOpening"));
				Cutscene->AddToViewport(0);
			}
			return Cutscene;
		}

		void Run(const TCHAR* Script)
		{
			FString Error;
			ASSERT_TRUE(Session.Run(Script, &Error)) << *Error;
		}

		FGameSession Session;
		UQuorvane_GameInstance* Game = nullptr;
		UObject* Listener = nullptr;
	};
} // namespace

TEST_F(CutsceneWidgetTest, ANewCutsceneHasIDZeroCannotBeSkippedAndTheBaseMakesNoWidget)
{
	const UUW_Cutscene* Defaults = GetDefault<UUW_Cutscene>();
	EXPECT_EQ(Defaults->ID, ECutsceneID::Lvl_1_Cut_1);
	EXPECT_FALSE(Defaults->bCanBeSkip);
	EXPECT_TRUE(UUW_Cutscene::StaticClass()->HasAnyClassFlags(CLASS_Abstract));
	EXPECT_EQ(CreateWidget(Game, UUW_Cutscene::StaticClass()), nullptr);

	UUW_Cutscene* Cutscene = Show(TEXT("/Game/Tests/Cutscenes/WBP_FrameCounter.WBP_FrameCounter_C"));
	ASSERT_NE(Cutscene, nullptr);
	EXPECT_EQ(Cutscene->ID, ECutsceneID::Lvl_1_Cut_1);
	EXPECT_FALSE(Cutscene->bCanBeSkip);
}

TEST_F(CutsceneWidgetTest, SkipsDoNothingUntilTheCutsceneMayBeSkippedWhileItsEndAlwaysEnds)
{
	UUW_Cutscene* Cutscene = Show(TEXT("/Game/Tests/Cutscenes/WBP_FrameCounter.WBP_FrameCounter_C"));
	ASSERT_NE(Cutscene, nullptr);
	const FString Name = Cutscene->GetName();

	Cutscene->SkipCutscene(false);
	Cutscene->SkipCutscene(true);
	EXPECT_TRUE(Heard.IsEmpty());

	Cutscene->bCanBeSkip = true;
	Cutscene->SkipCutscene(false);
	EXPECT_EQ(Heard, TArray<FString>({TEXT("Frame ") + Name}));
	Cutscene->SkipCutscene(true);
	EXPECT_EQ(Heard, TArray<FString>({TEXT("Frame ") + Name, TEXT("End ") + Name}));

	Cutscene->bCanBeSkip = false;
	Cutscene->EndCutscene();
	EXPECT_EQ(Heard.Last(), TEXT("End ") + Name);
	EXPECT_EQ(Heard.Num(), 3);
	// The widget only reports its end: taking it off the screen is its owner's.
	EXPECT_TRUE(Cutscene->IsInViewport());
}

TEST_F(CutsceneWidgetTest, TheContentCallsTheCutscenesFunctionsByName)
{
	UUW_Cutscene* Cutscene = Show(TEXT("/Game/Tests/Cutscenes/WBP_FrameCounter.WBP_FrameCounter_C"));
	ASSERT_NE(Cutscene, nullptr);
	Run(*FString::Printf(TEXT("ke %s SkipCutscene true\nke %s EndCutscene\n"), *Cutscene->GetName(), *Cutscene->GetName()));
	EXPECT_EQ(Heard, TArray<FString>({TEXT("End ") + Cutscene->GetName()}));
}

namespace
{
	const TCHAR* Intro = TEXT("/Game/Cutscenes/WBP_Cutscene_Intro.WBP_Cutscene_Intro_C");
	const TCHAR* Goal = TEXT("/Game/Cutscenes/WBP_Cutscene_Goal.WBP_Cutscene_Goal_C");
	const TCHAR* Outro = TEXT("/Game/Cutscenes/WBP_Cutscene_Outro.WBP_Cutscene_Outro_C");

	/** The game as it ships: its game instance, game mode, start map and content. */
	class SampleCutsceneTest : public CutsceneWidgetTest
	{
	protected:
		void Configure() override
		{
			Session.WriteConfig(TEXT("[/Script/EngineSettings.GameMapsSettings]\nGameInstanceClass=/Game/Blueprints/BP_GameInstance.BP_GameInstance_C\n"
									 "GameDefaultMap=/Game/Maps/MainMap\nGlobalDefaultGameMode=/Game/Blueprints/BP_GameMode.BP_GameMode_C\n"));
		}

		/** A sample cutscene on a screen of its own, with the splash screen and the main menu gone. */
		UUW_Cutscene* ShowAlone(const TCHAR* ClassPath)
		{
			FScreenTestContent::TakeOffStartUpScreens(Game);
			return Show(ClassPath);
		}

		/** The frames the sample content logged for the widget, as "frame N at tick T" counted from its first. */
		TArray<FString> Frames(UUW_Cutscene* Cutscene)
		{
			TArray<FString> Result;
			int32 FirstTick = -1;
			const FString Marker = FString::Printf(TEXT("]LogContent: %s frame "), *Cutscene->GetName());
			for (const FString& Line : Session.Log().GetLines())
			{
				const int32 At = Line.Find(*Marker);
				if (At == INDEX_NONE)
				{
					continue;
				}
				const int32 Tick = FCString::Atoi(*Line.Mid(1, At - 1));
				FirstTick = FirstTick < 0 ? Tick : FirstTick;
				Result.Add(FString::Printf(TEXT("frame %s at tick %d"), *Line.Mid(At + Marker.Len()), Tick - FirstTick));
			}
			return Result;
		}

		int32 IntrosShown() { return Session.Log().Count(TEXT("(WBP_Cutscene_Intro_C) layer 0")); }

		/** How often the intro logged this frame, whichever intro widget it was. */
		int32 IntroFrameShown(int32 Frame)
		{
			int32 Count = 0;
			for (const FString& Line : Session.Log().GetLines())
			{
				Count += Line.Contains(TEXT("LogContent: WBP_Cutscene_Intro_C_")) && Line.EndsWith(FString::Printf(TEXT(" frame %d"), Frame)) ? 1 : 0;
			}
			return Count;
		}
	};
} // namespace

TEST_F(SampleCutsceneTest, TheIntroShowsAFrameEveryTwoSecondsAlsoWhilePausedThenEnds)
{
	UUW_Cutscene* Cutscene = ShowAlone(Intro);
	ASSERT_NE(Cutscene, nullptr);
	EXPECT_TRUE(Cutscene->bCanBeSkip);
	EXPECT_TRUE(Session.Log().Contains(*FString::Printf(TEXT("LogViewport: Add %s (WBP_Cutscene_Intro_C) layer 0"), *Cutscene->GetName())));
	EXPECT_EQ(Frames(Cutscene), TArray<FString>({TEXT("frame 1 at tick 0")}));
	EXPECT_TRUE(Heard.IsEmpty()) << "the opening is shown once it has been drawn";

	// Its first frame drawn, it reports the opening, once; the game is paused as the controller would.
	Run(TEXT("tick"));
	EXPECT_EQ(Heard, TArray<FString>({TEXT("Opening")}));
	Game->GetFirstLocalPlayerController()->SetPause(true);
	Run(TEXT("screen"));
	EXPECT_TRUE(Session.Log().Contains(TEXT("The border fort of Tessaryn has been silent for nine days."))) << *Session.Log().GetText();
	EXPECT_TRUE(Session.Log().Contains(TEXT("Enter: next   BackSpace: skip")));

	Run(TEXT("tick 478"));
	EXPECT_EQ(Frames(Cutscene), TArray<FString>({TEXT("frame 1 at tick 0"), TEXT("frame 2 at tick 120"), TEXT("frame 3 at tick 240"), TEXT("frame 4 at tick 360")}));
	EXPECT_EQ(Heard, TArray<FString>({TEXT("Opening")}));
	Run(TEXT("tick"));
	EXPECT_EQ(Heard, TArray<FString>({TEXT("Opening"), TEXT("End ") + Cutscene->GetName()}));
}

TEST_F(SampleCutsceneTest, ASkippedFrameShowsTheNextAtOnceAndTheLastEndsTheCutscene)
{
	UUW_Cutscene* Cutscene = ShowAlone(Goal);
	ASSERT_NE(Cutscene, nullptr);
	Run(TEXT("tick 60"));

	Cutscene->SkipCutscene(false);
	Cutscene->SkipCutscene(false);
	EXPECT_EQ(Frames(Cutscene).Num(), 3);
	// The next frame gets its two seconds afresh.
	Run(TEXT("tick 119"));
	EXPECT_EQ(Frames(Cutscene).Num(), 3);
	Run(TEXT("tick"));
	EXPECT_EQ(Frames(Cutscene).Last(), TEXT("frame 4 at tick 180"));
	EXPECT_EQ(Heard, TArray<FString>({TEXT("Opening")}));

	Cutscene->SkipCutscene(false);
	EXPECT_EQ(Heard, TArray<FString>({TEXT("Opening"), TEXT("End ") + Cutscene->GetName()}));
	EXPECT_EQ(Frames(Cutscene).Num(), 4);
	// Ended, it plays no further even while it is still shown.
	Cutscene->SkipCutscene(false);
	Run(TEXT("tick 600"));
	EXPECT_EQ(Frames(Cutscene).Num(), 4);
	EXPECT_EQ(Heard.Num(), 2);
}

TEST_F(SampleCutsceneTest, AWholeSkipEndsTheOutroAtOnce)
{
	UUW_Cutscene* Cutscene = ShowAlone(Outro);
	ASSERT_NE(Cutscene, nullptr);
	Run(TEXT("tick 10"));
	Cutscene->SkipCutscene(true);
	EXPECT_EQ(Heard, TArray<FString>({TEXT("Opening"), TEXT("End ") + Cutscene->GetName()}));
	EXPECT_EQ(Frames(Cutscene).Num(), 1);
}

TEST_F(SampleCutsceneTest, ACutsceneWaitsAndCannotBeSkippedWhileAnotherScreenIsDrawnOverIt)
{
	UUW_Cutscene* Cutscene = ShowAlone(Intro);
	ASSERT_NE(Cutscene, nullptr);
	Run(TEXT("tick 60"));
	Game->OpenClosePauseMenu();
	Run(TEXT("tick 300"));
	EXPECT_EQ(Frames(Cutscene).Num(), 1);
	// The pause menu's keys skip nothing of the cutscene under it.
	Cutscene->SkipCutscene(false);
	Cutscene->SkipCutscene(true);
	EXPECT_EQ(Frames(Cutscene).Num(), 1);
	EXPECT_EQ(Heard, TArray<FString>({TEXT("Opening")}));

	// Uncovered, the frame has the rest of its two seconds.
	Game->OpenClosePauseMenu();
	Run(TEXT("tick 59"));
	EXPECT_EQ(Frames(Cutscene).Num(), 1);
	Run(TEXT("tick"));
	EXPECT_EQ(Frames(Cutscene), TArray<FString>({TEXT("frame 1 at tick 0"), TEXT("frame 2 at tick 420")}));
}

TEST_F(SampleCutsceneTest, EachHeroNamesItsTableWhichNamesTheThreeCutscenes)
{
	const TPair<const TCHAR*, const TCHAR*> Heroes[] = {
		{TEXT("/Game/Blueprints/BP_Hero_Knight.BP_Hero_Knight_C"), TEXT("/Game/Cutscenes/DA_Knight_Events.DA_Knight_Events")},
		{TEXT("/Game/Blueprints/BP_Hero_Ranger.BP_Hero_Ranger_C"), TEXT("/Game/Cutscenes/DA_Ranger_Events.DA_Ranger_Events")},
	};
	for (const TPair<const TCHAR*, const TCHAR*>& Hero : Heroes)
	{
		UPDA_Character_Events* Events = FindObject<UPDA_Character_Events>(nullptr, Hero.Value);
		ASSERT_NE(Events, nullptr) << Hero.Value;
		EXPECT_EQ(Cast<AMaster_Character>(FindClassByPath(Hero.Key)->GetDefaultObject())->DA_events, Events) << Hero.Key;
		EXPECT_EQ(Events->ListCutscenes.Num(), 3);
		EXPECT_EQ(Events->ListCutscenes.FindRef(ECutsceneID::Lvl_1_Cut_1).Get(), FindClassByPath(Intro));
		EXPECT_EQ(Events->ListCutscenes.FindRef(ECutsceneID::Lvl_1_Cut_2).Get(), FindClassByPath(Goal));
		EXPECT_EQ(Events->ListCutscenes.FindRef(ECutsceneID::Lvl_2_Cut_1).Get(), FindClassByPath(Outro));
	}
}

TEST_F(SampleCutsceneTest, ANewGamePlaysTheIntroOnceTheFirstLevelIsReady)
{
	Run(TEXT("tick 200\nclick WBP_MainMenu_C.StartNewGameButton\n"));
	EXPECT_EQ(IntrosShown(), 0) << "not while the level loads";
	Run(TEXT("tick 60"));
	ASSERT_EQ(IntrosShown(), 1) << *Session.Log().GetText();
	EXPECT_TRUE(Game->IsGameState_state(EGameState::GS_Cutscene));
	EXPECT_EQ(IntroFrameShown(1), 1);
	EXPECT_FALSE(Game->GetWorld()->IsPaused()) << "its opening is not shown under the loading screen";

	// The loading screen stays its two seconds; then the intro is seen, and the game stops.
	Run(TEXT("tick 70"));
	EXPECT_TRUE(Game->GetWorld()->IsPaused());
	EXPECT_EQ(IntroFrameShown(2), 0);

	// The hero cannot walk while it plays, and walks again once it is over.
	APawn* Hero = Game->GetFirstLocalPlayerController()->GetPawn();
	ASSERT_NE(Cast<AMaster_Character>(Hero), nullptr);
	const FVector Before = Hero->GetActorLocation();
	Run(TEXT("tap W 30"));
	EXPECT_EQ(Hero->GetActorLocation(), Before);

	Run(TEXT("tap Enter\ntap BackSpace\n"));
	EXPECT_EQ(IntroFrameShown(2), 1);
	EXPECT_FALSE(Game->IsGameState_state(EGameState::GS_Cutscene));
	EXPECT_TRUE(Game->bIsGameplayMod);
	EXPECT_FALSE(Game->GetWorld()->IsPaused());
	const FVector Stopped = Hero->GetActorLocation();
	Run(TEXT("tap W 30"));
	EXPECT_GT(FVector::Dist2D(Hero->GetActorLocation(), Stopped), 100.0);

	// Gameplay stopping and going on again on the same level plays no second intro.
	Run(TEXT("tap Escape\ntap Escape\ntick 10\n"));
	EXPECT_TRUE(Game->bIsGameplayMod);
	EXPECT_EQ(IntrosShown(), 1);
}

TEST_F(SampleCutsceneTest, TheIntroPlaysOnEachLoadOfTheFirstLevelWithEitherHeroAndOnNoOtherLevel)
{
	Run(TEXT("ke GameInstance Launch_NewLevel Level_02 1\ntick 300\n"));
	EXPECT_TRUE(Game->bIsGameplayMod);
	EXPECT_EQ(IntrosShown(), 0);

	// The ranger's table gives the same intro as the knight's.
	Run(TEXT("ke GameInstance Launch_NewLevel Level_01 1\ntick 300\n"));
	EXPECT_EQ(IntrosShown(), 1);
	Run(TEXT("tap BackSpace\nke GameInstance Launch_NewLevel Level_01 0\ntick 300\n"));
	EXPECT_EQ(IntrosShown(), 2);
}

TEST_F(SampleCutsceneTest, ACutsceneOnTheScreenWhenALevelChangeStartsEndsOnceTheNewLevelIsReady)
{
	Run(TEXT("tick 200\nclick WBP_MainMenu_C.StartNewGameButton\ntick 130\n"));
	ASSERT_EQ(IntrosShown(), 1);

	// A new game from the pause menu while the intro plays: the intro waits behind the loading screen
	// until the game goes on, ends once the level is ready, and the new level plays its own intro.
	Run(TEXT("tap Escape\nclick WBP_PauseMenu_C.StartNewGameButton\nclick WBP_PauseMenu_C.DialogFrame.OkayButton\ntick 60\n"));
	EXPECT_EQ(Session.Log().Count(TEXT("LogViewport: Remove WBP_Cutscene_Intro_C_")), 0);
	Run(TEXT("tap Escape\ntick 100\n"));
	EXPECT_EQ(Session.Log().Count(TEXT("LogViewport: Remove WBP_Cutscene_Intro_C_")), 1);
	EXPECT_EQ(IntroFrameShown(2), 0);
	EXPECT_EQ(IntrosShown(), 2);
	EXPECT_TRUE(Game->IsGameState_state(EGameState::GS_Cutscene));
	EXPECT_TRUE(Game->GetWorld()->IsPaused()) << "the new intro has been seen";
}

TEST_F(SampleCutsceneTest, ACutsceneLaunchedWhileALevelLoadsOutlivesThatLoad)
{
	Run(TEXT("tick 200\nke GameInstance Launch_NewLevel Level_02 0\nke GameInstance LaunchCutscene Lvl_1_Cut_2\ntick 150\n"));
	EXPECT_TRUE(Session.Log().Contains(TEXT("LogStreaming: Visible Level_02")));
	EXPECT_EQ(Session.Log().Count(TEXT("(WBP_Cutscene_Goal_C) layer 0")), 1);
	EXPECT_EQ(Session.Log().Count(TEXT("LogViewport: Remove WBP_Cutscene_Goal_C_")), 0);
	EXPECT_TRUE(Game->IsGameState_state(EGameState::GS_Cutscene));
	EXPECT_TRUE(Game->GetWorld()->IsPaused()) << "seen once the loading screen has gone";
}
