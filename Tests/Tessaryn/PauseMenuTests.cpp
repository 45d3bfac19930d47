// The pause menu's question before a new game, its volume slider and its close, driven as the player drives them.
#include "GameSession.h"
#include "ScreenTestContent.h"

#include "Blueprint/UserWidget.h"
#include "Components/Button.h"
#include "Components/Slider.h"
#include "Engine/GameViewportClient.h"
#include "Engine/World.h"
#include "UObject/ContentClass.h"
#include "UObject/UnrealType.h"
#include "framework/Quorvane_GameInstance.h"
#include "ui/UW_DialogFrame.h"
#include "ui/UW_PauseMenu.h"

#include <gtest/gtest.h>

namespace
{
	using FNames = TArray<FString>;

	class PauseMenuTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			ASSERT_EQ(Session.Start(), 0) << *Session.GetStartError();
			Game = Session.GameInstance();
			FScreenTestContent::TakeOffStartUpScreens(Game);
		}

		void Run(const TCHAR* Script)
		{
			FString Error;
			ASSERT_TRUE(Session.Run(Script, &Error)) << *Error;
		}

		/** The game instance's pause-menu class is protected, so tests set it as the content's defaults do. */
		void UsePauseMenuClass(const TCHAR* ClassPath)
		{
			FProperty* Property = Game->GetClass()->FindPropertyByName(FName(TEXT("WidgetType_PauseMenu")));
			FString Error;
			ASSERT_TRUE(Property->ImportText(ClassPath, Property->ContainerPtrToValuePtr<void>(Game), Error)) << *Error;
		}

		/** Opens the pause menu with the pause switch, or as the script says; what its opening recorded stays in OpeningEvents. */
		void Open(const TCHAR* How = TEXT("ke GameInstance OpenClosePauseMenu\n"))
		{
			Run(How);
			const TArray<UObject*> Shown = Game->GetGameViewportClient()->GetWidgetObjectsTopFirst();
			ASSERT_GT(Shown.Num(), 0);
			Menu = Cast<UUW_PauseMenu>(Shown[0]);
			ASSERT_NE(Menu, nullptr);
			OpeningEvents = FScreenTestContent::Events;
			FScreenTestContent::Reset();
		}

		/** A click on the menu's start button or on the dialog's Okay or Cancel, shown or not. */
		void Click(TCHAR Control)
		{
			UUserWidget* Owner = Control == 'S' ? static_cast<UUserWidget*>(Menu) : Menu->DialogFrame.Get();
			const TCHAR* Name = Control == 'S' ? TEXT("StartNewGameButton") : Control == 'O' ? TEXT("OkayButton")
																							 : TEXT("CancelButton");
			UButton* Button = Cast<UButton>(Owner->GetWidgetFromName(FName(Name)));
			ASSERT_NE(Button, nullptr) << *FString(Name);
			Button->HandleClicked();
		}

		/** The question's content events recorded since the opening, without the widgets' names. */
		FNames QuestionEvents() const
		{
			FNames Kinds;
			for (const FString& Event : FScreenTestContent::Events)
			{
				for (const TCHAR* Kind : {TEXT("ShowDialog"), TEXT("HiddenDialog"), TEXT("Pre_ClosePauseMenu")})
				{
					if (Event.StartsWith(FString(Kind) + TEXT(" ")))
					{
						Kinds.Add(Kind);
					}
				}
			}
			return Kinds;
		}

		int32 AnswerBindings() const { return Menu->DialogFrame->OnReceivedAnswerEvent.NumBindings(); }

		FString Flags() const { return FScreenTestContent::Flags(Game); }

		/** A yes then starts no new game: there is no level to start it with. */
		void ListNoLevel() { FindPropertyValue<TArray<FName>>(Game, TEXT("Levels_is_Linkage"))->Reset(); }

		FGameSession Session;
		UQuorvane_GameInstance* Game = nullptr;
		UUW_PauseMenu* Menu = nullptr;
		FNames OpeningEvents;
	};

	struct FQuestionCase
	{
		const char* Name;
		const TCHAR* Clicks;
		FNames Events;
		int32 BindingsLeft;
		bool bMenuShown;
	};

	void PrintTo(const FQuestionCase& Case, std::ostream* Out)
	{
		*Out << Case.Name;
	}

	class QuestionTest : public PauseMenuTest, public ::testing::WithParamInterface<FQuestionCase>
	{
	};

	const FString Show = TEXT("ShowDialog");
	const FString Hide = TEXT("HiddenDialog");
	const FString Close = TEXT("Pre_ClosePauseMenu");
} // namespace

TEST_P(QuestionTest, EachAnswerRunsOncePerQuestionAskedAndEndsTheQuestion)
{
	Open();
	for (const TCHAR* Control = GetParam().Clicks; *Control; ++Control)
	{
		Click(*Control);
	}
	EXPECT_EQ(QuestionEvents(), GetParam().Events);
	EXPECT_EQ(AnswerBindings(), GetParam().BindingsLeft);
	EXPECT_EQ(Menu->IsInViewport(), GetParam().bMenuShown);
}

// S: the start button, O: Okay, C: Cancel.
INSTANTIATE_TEST_SUITE_P(Clicks, QuestionTest,
						 ::testing::Values(FQuestionCase{"AnswersWithNoQuestion", TEXT("OCO"), {}, 0, true},
										   FQuestionCase{"Asked", TEXT("S"), {Show}, 1, true},
										   FQuestionCase{"AskedTwice", TEXT("SS"), {Show, Show}, 2, true},
										   FQuestionCase{"Yes", TEXT("SO"), {Show, Close}, 0, false},
										   FQuestionCase{"YesThenOkayAgain", TEXT("SOO"), {Show, Close}, 0, false},
										   FQuestionCase{"No", TEXT("SC"), {Show, Hide}, 0, true},
										   FQuestionCase{"NoThenOkay", TEXT("SCO"), {Show, Hide}, 0, true},
										   FQuestionCase{"NoThenAskedAgain", TEXT("SCS"), {Show, Hide, Show}, 1, true},
										   FQuestionCase{"AskedTwiceThenYes", TEXT("SSO"), {Show, Show, Close, Close}, 0, false},
										   FQuestionCase{"AskedTwiceThenNo", TEXT("SSC"), {Show, Show, Hide, Hide}, 0, true}),
						 [](const ::testing::TestParamInfo<FQuestionCase>& Info)
						 { return std::string(Info.param.Name); });

TEST_F(PauseMenuTest, TheMenuRunsItsContentConstructAndTheDialogNeverDoes)
{
	Open();
	const auto Constructs = [this](const TCHAR* Start)
	{
		return OpeningEvents.FilterByPredicate([Start](const FString& Event)
											   { return Event.StartsWith(Start); })
			.Num();
	};
	EXPECT_EQ(Constructs(TEXT("Construct WBP_TestPause_C_")), 1) << *FString::Join(OpeningEvents, TEXT("\n"));
	EXPECT_EQ(Constructs(TEXT("Construct DialogFrame")), 0) << *FString::Join(OpeningEvents, TEXT("\n"));
	// Its native construction still binds its buttons.
	Click('S');
	Click('C');
	EXPECT_EQ(QuestionEvents(), (FNames{Show, Hide}));
}

TEST_F(PauseMenuTest, TheQuestionIsAskedWithTheScreensControlsAndTheDialogHidesAgain)
{
	Open();
	Run(TEXT("click PauseMenu.StartNewGameButton\n"));
	EXPECT_TRUE(Menu->DialogFrame->IsVisible());
	Run(TEXT("click PauseMenu.DialogFrame.CancelButton\n"));
	EXPECT_FALSE(Menu->DialogFrame->IsVisible());
	FString Error;
	EXPECT_FALSE(Session.Run(TEXT("click PauseMenu.DialogFrame.OkayButton\n"), &Error));
	EXPECT_TRUE(Error.Contains(TEXT("DialogFrame is hidden"))) << *Error;
	EXPECT_EQ(QuestionEvents(), (FNames{Show, Hide}));
}

TEST_F(PauseMenuTest, AContentCloseThatKeepsTheMenuLeavesItOnTheScreenAlsoWhenTheGameClosesIt)
{
	UsePauseMenuClass(TEXT("/Game/Tests/WBP_TestPauseStaysOpen.WBP_TestPauseStaysOpen_C"));
	ListNoLevel();
	Open();
	Click('S');
	Click('O');
	EXPECT_TRUE(Menu->IsInViewport());
	EXPECT_EQ(FScreenTestContent::Events.Last().StartsWith(TEXT("Pre_ClosePauseMenu kept ")), true) << *FScreenTestContent::Events.Last();

	// The pause switch raises the same close on the menu it holds, then forgets the menu.
	FScreenTestContent::Reset();
	Run(TEXT("ke GameInstance OpenClosePauseMenu\n"));
	ASSERT_EQ(FScreenTestContent::Events.Num(), 1) << *FString::Join(FScreenTestContent::Events, TEXT("\n"));
	EXPECT_TRUE(FScreenTestContent::Events[0].StartsWith(TEXT("Pre_ClosePauseMenu kept ") + Menu->GetName())) << *FScreenTestContent::Events[0];
	EXPECT_TRUE(Menu->IsInViewport());
	EXPECT_EQ(Flags(), TEXT("[Starting]"));
	Run(TEXT("ke GameInstance OpenClosePauseMenu\n"));
	EXPECT_EQ(FScreenTestContent::Screen(Game).Num(), 2);
}

TEST_F(PauseMenuTest, AYesStartsANewGameWithTheFirstLevelAndHeroAndTheGameStaysPaused)
{
	Game->CurrentClassHero = 1;
	Open();
	Click('S');
	Click('S');
	Click('O');
	// Asked twice, the one yes launches twice; the second stream request waits for the first.
	EXPECT_EQ(Session.Log().MessagesOf(FName(TEXT("LogStreaming"))), (FNames{TEXT("Load Level_A linkage 0"), TEXT("Dropped Level_A")}));
	EXPECT_EQ(Game->CurrentClassHero, 0);
	EXPECT_EQ(Flags(), TEXT("[Starting,Loading,Paused,LoadingLevel]"));
	EXPECT_FALSE(Menu->IsInViewport());
}

TEST_F(PauseMenuTest, AfterAYesTheNewGameWaitsPausedBehindTheLoadingScreenUntilTheNextPauseAction)
{
	// In play on Level_B, with the splash screen gone.
	Run(TEXT("ke GameInstance RemoveSplashScreen_Widget\n"
			 "ke GameInstance Launch_NewLevel Level_B 0\n"
			 "tick 2\n"));
	ASSERT_TRUE(Game->bIsGameplayMod) << *Flags();
	UWorld* World = Game->GetWorld();
	Open(TEXT("tap Escape\n"));
	Session.Log().Clear();
	const auto Streaming = [this]
	{ return Session.Log().MessagesOf(FName(TEXT("LogStreaming"))); };

	Click('S');
	Click('O');
	// The yes changes no flag of its own and does not unpause: only the launch's flags are added.
	EXPECT_EQ(Flags(), TEXT("[Loading,Paused,LoadingLevel]"));
	EXPECT_TRUE(World->IsPaused());
	EXPECT_FALSE(Game->bIsGameplayMod);
	EXPECT_FALSE(Menu->IsInViewport());
	Run(TEXT("tick 30\n"));
	// The old level streams out meanwhile, but its callback waits for the game to run.
	EXPECT_EQ(Streaming(), (FNames{TEXT("Unload Level_B linkage 0"), TEXT("Hidden Level_B"), TEXT("Unloaded Level_B")}));
	EXPECT_EQ(FScreenTestContent::Screen(Game).Num(), 1);
	EXPECT_TRUE(FScreenTestContent::Screen(Game)[0].StartsWith(TEXT("WBP_TestLoading_C_")));
	EXPECT_EQ(Flags(), TEXT("[Loading,Paused,LoadingLevel]"));

	// The next pause action takes the closing branch: it closes the held menu once more and shows none.
	FScreenTestContent::Reset();
	Run(TEXT("tap Escape\n"));
	EXPECT_FALSE(World->IsPaused());
	EXPECT_EQ(QuestionEvents(), (FNames{Close}));
	EXPECT_TRUE(FScreenTestContent::Events[0].Contains(Menu->GetName())) << *FScreenTestContent::Events[0];
	EXPECT_FALSE(Menu->IsInViewport());
	EXPECT_EQ(Streaming().Last(), TEXT("Load Level_A linkage 0"));
	Run(*FString::Printf(TEXT("tick %d\n"), FTestContent::LevelALoadFrames));
	EXPECT_EQ(*FindPropertyValue<FName>(Game, TEXT("Current_UseStreamingLevel")), FName(TEXT("Level_A")));
	EXPECT_EQ(Flags(), TEXT("[]"));
	EXPECT_TRUE(Game->bIsGameplayMod);
	EXPECT_FALSE(World->IsPaused());
	EXPECT_EQ(FScreenTestContent::Screen(Game), FNames{});
}

TEST_F(PauseMenuTest, ClosePauseMenuTakesTheMenuOffAndLeavesTheGamePaused)
{
	Open();
	Run(TEXT("ke UW_PauseMenu ClosePauseMenu\n"));
	EXPECT_FALSE(Menu->IsInViewport());
	EXPECT_EQ(Flags(), TEXT("[Starting,Paused]"));
	EXPECT_EQ(QuestionEvents(), FNames{});
}

TEST_F(PauseMenuTest, TheSliderShowsTheStoredVolumeAndOpeningTheMenuWritesNothing)
{
	Run(TEXT("ke GameInstance SetMasterVolume 0.6\n"));
	const int32 Saves = Session.Log().Count(TEXT("LogSaveGame: Save "));
	Open();
	EXPECT_FLOAT_EQ(Menu->SoundVolumeSlider->GetValue(), 0.6f);
	EXPECT_EQ(Session.Log().Count(TEXT("LogSaveGame: Save ")), Saves);
}

TEST_F(PauseMenuTest, MovingTheSliderStoresItsValueWithinTheVolumesBounds)
{
	Open();
	// The test slider reaches from 0 to 2.
	const TPair<const TCHAR*, float> Cases[] = {{TEXT("0.5"), 0.5f}, {TEXT("0"), 0.001f}, {TEXT("2"), 1.0f}, {TEXT("1.5"), 1.0f}, {TEXT("-3"), 0.001f}};
	for (const TPair<const TCHAR*, float>& Case : Cases)
	{
		const int32 Saves = Session.Log().Count(TEXT("LogSaveGame: Save Settings"));
		Run(*FString::Printf(TEXT("slide PauseMenu.SoundVolumeSlider %s\n"), Case.Key));
		EXPECT_FLOAT_EQ(Game->GetMasterVolume(), Case.Value) << Case.Key;
		EXPECT_EQ(Session.Log().Count(TEXT("LogSaveGame: Save Settings")), Saves + 1) << Case.Key;
	}
}

TEST_F(PauseMenuTest, AYesWithoutAGameInstanceOrALevelLaunchesNothingAndStillCloses)
{
	ListNoLevel();
	Open();
	Click('S');
	Click('O');
	EXPECT_FALSE(Menu->IsInViewport());
	EXPECT_EQ(Flags(), TEXT("[Starting,Paused]"));

	// The game still holds the menu it took off: one switch forgets it, the next opens a new one.
	Run(TEXT("ke GameInstance OpenClosePauseMenu\n"));
	Open();
	Menu->Quorvane_GameInstance = nullptr;
	Click('S');
	Click('O');
	EXPECT_FALSE(Menu->IsInViewport());
	EXPECT_EQ(Flags(), TEXT("[Starting,Paused]"));
	EXPECT_EQ(QuestionEvents(), (FNames{Show, Close}));
}

TEST_F(PauseMenuTest, AMenuWithoutItsNamedWidgetsOpensAndEveryHandlerIsHarmless)
{
	UsePauseMenuClass(TEXT("/Game/Tests/WBP_TestPauseBare.WBP_TestPauseBare_C"));
	const float Volume = Game->GetMasterVolume();
	Open();
	Run(TEXT("ke UW_PauseMenu OnStartNewGameButtonClicked\n"
			 "ke UW_PauseMenu OnMasterVolumeChanged 0.9\n"
			 "ke UW_PauseMenu ReceivedAnswer_NewGame false\n"
			 "ke UW_PauseMenu ReceivedAnswer_NewGame true\n"));
	EXPECT_EQ(QuestionEvents(), (FNames{Show, Hide, Close}));
	EXPECT_FLOAT_EQ(Game->GetMasterVolume(), Volume);
	EXPECT_FALSE(Menu->IsInViewport());
}

TEST_F(PauseMenuTest, ADialogWithoutAnOkayButtonStillAnswersNo)
{
	UsePauseMenuClass(TEXT("/Game/Tests/WBP_TestPauseCancelOnly.WBP_TestPauseCancelOnly_C"));
	Open();
	Run(TEXT("click PauseMenu.StartNewGameButton\n"
			 "click PauseMenu.DialogFrame.CancelButton\n"));
	EXPECT_EQ(QuestionEvents(), (FNames{Show, Hide}));
	EXPECT_EQ(AnswerBindings(), 0);
}

TEST_F(PauseMenuTest, TheExitButtonQuitsTheGameThroughThePlayersController)
{
	Open();
	ASSERT_NE(Menu->GetOwningPlayer(), nullptr);
	EXPECT_FALSE(Session.Log().Contains(TEXT("LogExit: Quit")));
	Run(TEXT("click PauseMenu.ExitGameButton\n"));
	EXPECT_TRUE(Session.Log().Contains(TEXT("LogExit: Quit")));
}
