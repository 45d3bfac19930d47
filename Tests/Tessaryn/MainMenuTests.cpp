// The main menu as the player uses it: the volume slider, the exit, a new game.
#include "GameSession.h"
#include "ScreenTestContent.h"

#include "Blueprint/UserWidget.h"
#include "Components/Slider.h"
#include "Engine/GameViewportClient.h"
#include "Engine/LocalPlayer.h"
#include "GameFramework/PlayerController.h"
#include "UObject/ContentClass.h"
#include "framework/Quorvane_GameInstance.h"
#include "ui/UW_MainMenu.h"

#include <gtest/gtest.h>

namespace
{
	FContentLayout Root(TArray<FContentLayout> Children)
	{
		return FContentLayout(TEXT("Root"), TEXT("/Script/UMG.CanvasPanel"), MoveTemp(Children));
	}

	FContentLayout Button(const TCHAR* Name)
	{
		return FContentLayout(Name, TEXT("/Script/UMG.Button"));
	}

	// Menus that lack one of the controls the native menu looks for.
	void DefineMainMenuContent(FContentLibrary& Content)
	{
		Content.Class(TEXT("/Game/Tests/WBP_TestMenuNoExit.WBP_TestMenuNoExit_C"), TEXT("/Script/Tessaryn.UW_MainMenu"))
			.Layout({Root({Button(TEXT("StartNewGameButton")), FContentLayout(TEXT("SoundVolumeSlider"), TEXT("/Script/UMG.Slider"))})});
		Content.Class(TEXT("/Game/Tests/WBP_TestMenuNoSlider.WBP_TestMenuNoSlider_C"), TEXT("/Script/Tessaryn.UW_MainMenu"))
			.Layout({Root({Button(TEXT("StartNewGameButton")), Button(TEXT("ExitGameButton"))})});
	}
	// A global, so the menus are registered during static initialisation, before a test body
	// starts a session.
	FContentRegistration GMainMenuContent(&DefineMainMenuContent);

	class MainMenuTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			ASSERT_EQ(Session.Start(), 0) << *Session.GetStartError();
			Game = Session.GameInstance();
		}

		void Run(const TCHAR* Script)
		{
			FString Error;
			ASSERT_TRUE(Session.Run(Script, &Error)) << *Error;
		}

		/** The main menu the game showed at its start. */
		UUW_MainMenu* GameMenu() const
		{
			// Searched from the top layer down, so with several main menus on the screen the
			// topmost is returned. Null means that none is shown.
			for (UObject* Widget : Game->GetGameViewportClient()->GetWidgetObjectsTopFirst())
			{
				if (UUW_MainMenu* Menu = Cast<UUW_MainMenu>(Widget))
				{
					return Menu;
				}
			}
			return nullptr;
		}

		/** Another menu of the class put on the screen, owned by the game instance given (the game's by default). */
		UUW_MainMenu* Show(const TCHAR* ClassPath, UGameInstance* Owner = nullptr)
		{
			// The owner decides which game instance the menu works with, and one test passes an
			// instance of another class for that reason.
			UUW_MainMenu* Menu = CreateWidget<UUW_MainMenu>(Owner ? Owner : Game, FindClassByPath(ClassPath));
			Menu->AddToViewport(0);
			return Menu;
		}

		/** Runs a script line on a menu: %s stands for its name. */
		void RunOn(UUW_MainMenu* Menu, const TCHAR* Line) { Run(*FString(Line).Replace(TEXT("%s"), *Menu->GetName())); }

		// Null for a menu whose layout has no slider, so it is dereferenced only for menus that
		// have one.
		static USlider* SliderOf(UUW_MainMenu* Menu) { return Cast<USlider>(Menu->GetWidgetFromName(FName(TEXT("SoundVolumeSlider")))); }
		// Counts since the session started, as the log is not cleared here. Tests therefore
		// compare with a count taken just before the step.
		int32 Saves() { return Session.Log().Count(TEXT("LogSaveGame: Save Settings")); }
		int32 LevelRequests() { return Session.Log().Count(TEXT("LogStreaming: Load ")); }

		FGameSession Session;
		UQuorvane_GameInstance* Game = nullptr;
	};
} // namespace

TEST_F(MainMenuTest, ShowingTheMenuSetsTheSliderToTheStoredVolumeAndWritesNothing)
{
	// The volume is changed while the game's own menu is already up, so a second menu is shown
	// below to see what a fresh one reads.
	Run(TEXT("ke GameInstance SetMasterVolume 0.6"));
	const int32 SavesBefore = Saves();
	UUW_MainMenu* Menu = Show(TEXT("/Game/Tests/WBP_TestMainMenu.WBP_TestMainMenu_C"));
	EXPECT_FLOAT_EQ(SliderOf(Menu)->GetValue(), 0.6f);
	// Setting the slider from code must not pass for a move by the player, or showing the menu
	// would write the settings each time.
	EXPECT_EQ(Saves(), SavesBefore);
	EXPECT_FLOAT_EQ(Game->GetMasterVolume(), 0.6f);
}

TEST_F(MainMenuTest, MovingTheSliderStoresItsValueWithinTheVolumesBoundsAndSavesIt)
{
	UUW_MainMenu* Menu = GameMenu();
	// The test slider reaches from 0 to 2.
	const TPair<const TCHAR*, float> Cases[] = {{TEXT("0.5"), 0.5f}, {TEXT("0"), 0.001f}, {TEXT("1.5"), 1.0f}, {TEXT("2"), 1.0f}, {TEXT("1"), 1.0f}};
	// The stored volume is held between 0.001 and 1: 0 becomes 0.001, while 1.5 and 2 both become
	// 1.
	for (const TPair<const TCHAR*, float>& Case : Cases)
	{
		const int32 SavesBefore = Saves();
		RunOn(Menu, *(FString(TEXT("slide %s.SoundVolumeSlider ")) + Case.Key));
		EXPECT_FLOAT_EQ(Game->GetMasterVolume(), Case.Value) << Case.Key;
		// A move saves once even when the stored value stays the same, as in the last three cases,
		// which all store 1.
		EXPECT_EQ(Saves(), SavesBefore + 1) << Case.Key;
	}
}

TEST_F(MainMenuTest, TheExitButtonQuitsTheGame)
{
	RunOn(GameMenu(), TEXT("click %s.ExitGameButton"));
	EXPECT_TRUE(IsEngineExitRequested());
	EXPECT_TRUE(Session.Log().Contains(TEXT("LogExit: Quit"))) << *Session.Log().GetText();
}

TEST_F(MainMenuTest, StartNewGameLaunchesTheFirstLevelWithTheFirstHero)
{
	// Starts from the second hero, so that the 0 checked below can only come from the new game.
	Game->CurrentClassHero = 1;
	RunOn(GameMenu(), TEXT("ke %s StartNewGame"));
	EXPECT_TRUE(Session.Log().Contains(TEXT("LogStreaming: Load Level_A linkage 0")));
	EXPECT_EQ(Game->CurrentClassHero, 0);
	EXPECT_TRUE(Game->IsGameState_state(EGameState::GS_LoadingLevel));
}

TEST_F(MainMenuTest, WithNoLevelListedStartNewGameDoesNothing)
{
	// Emptied while the game runs, since start-up does not accept an empty list.
	FindPropertyValue<TArray<FName>>(Game, TEXT("Levels_is_Linkage"))->Reset();
	RunOn(GameMenu(), TEXT("ke %s StartNewGame"));
	EXPECT_EQ(LevelRequests(), 0);
	EXPECT_FALSE(Game->IsGameState_state(EGameState::GS_LoadingLevel));
}

TEST_F(MainMenuTest, AMenuWithoutAnExitButtonOrASliderStillShowsTheVolumeOrStartsAGame)
{
	Run(TEXT("ke GameInstance SetMasterVolume 0.4"));
	UUW_MainMenu* NoExit = Show(TEXT("/Game/Tests/WBP_TestMenuNoExit.WBP_TestMenuNoExit_C"));
	EXPECT_FLOAT_EQ(SliderOf(NoExit)->GetValue(), 0.4f);
	NoExit->RemoveFromParent();

	UUW_MainMenu* NoSlider = Show(TEXT("/Game/Tests/WBP_TestMenuNoSlider.WBP_TestMenuNoSlider_C"));
	const int32 SavesBefore = Saves();
	// The handler is called by name, as there is no slider to move. Without one it neither stores
	// 0.9 nor saves, and the volume stays at 0.4.
	RunOn(NoSlider, TEXT("ke %s OnMasterVolumeChanged 0.9"));
	RunOn(NoSlider, TEXT("ke %s StartNewGame"));
	EXPECT_EQ(Saves(), SavesBefore);
	EXPECT_FLOAT_EQ(Game->GetMasterVolume(), 0.4f);
	// The missing slider does not keep the other control from working: the new game still asks for
	// its one level.
	EXPECT_EQ(LevelRequests(), 1);
}

TEST_F(MainMenuTest, UnderAnotherGameInstanceClassTheSliderAndANewGameDoNothingButTheExitQuits)
{
	// An engine game instance that shares the game's screen and its player.
	UGameInstance* Other = NewObject<UGameInstance>(GetTransientPackage());
	// World, screen and player controller are borrowed from the running game, so the menu can be
	// shown and clicked as usual and only the class of its game instance differs.
	Other->SetWorld(Game->GetWorld());
	Other->SetGameViewportClient(Game->GetGameViewportClient());
	Other->CreateLocalPlayer()->PlayerController = Game->GetFirstLocalPlayerController();
	UUW_MainMenu* Menu = Show(TEXT("/Game/Tests/WBP_TestMainMenu.WBP_TestMainMenu_C"), Other);
	// The slider keeps the layout's value.
	EXPECT_FLOAT_EQ(SliderOf(Menu)->GetValue(), 0.0f);

	const int32 SavesBefore = Saves();
	RunOn(Menu, TEXT("slide %s.SoundVolumeSlider 0.8"));
	RunOn(Menu, TEXT("ke %s StartNewGame"));
	EXPECT_EQ(Saves(), SavesBefore);
	// 0.25 is the volume the session started with, as nothing in this test sets another.
	EXPECT_FLOAT_EQ(Game->GetMasterVolume(), 0.25f);
	EXPECT_EQ(LevelRequests(), 0);

	// Quitting needs no game instance of the game's own class, so it works where the slider and
	// the new game do nothing.
	RunOn(Menu, TEXT("click %s.ExitGameButton"));
	EXPECT_TRUE(IsEngineExitRequested());
}
