// The game instance's screens, driven as the controller, the content and the player drive them.
#include "GameSession.h"
#include "ScreenTestContent.h"

#include "Blueprint/UserWidget.h"
#include "Engine/GameViewportClient.h"
#include "Components/TextBlock.h"
#include "Engine/LevelStreaming.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "framework/Quorvane_GameInstance.h"
#include "ui/UW_SplashScreen.h"

#include <gtest/gtest.h>

namespace
{
	using FNames = TArray<FString>;

	// Each test starts one game with Start or StartSample, drives it with Run, and reads the
	// result through Screen, Flags and Events. Game stays null until one of the two start helpers
	// has succeeded, so the other helpers must not be called before.
	class ScreensTest : public ::testing::Test
	{
	protected:
		void Start(const TCHAR* GameInstanceClass = TEXT("/Game/Tests/BP_TestGameInstance.BP_TestGameInstance_C"))
		{
			Session = MakeUnique<FGameSession>(GameInstanceClass);
			ASSERT_EQ(Session->Start(), 0) << *Session->GetStartError();
			Game = Session->GameInstance();
			// Tests count events from zero right after this call, so the list has to be empty
			// here. GS_Starting stays set, which is why many expected flag lists begin with
			// Starting.
			FScreenTestContent::TakeOffStartUpScreens(Game);
		}

		/** The game's own game instance and start map, with the sample screens. */
		void StartSample()
		{
			Session = MakeUnique<FGameSession>(TEXT("/Game/Blueprints/BP_GameInstance.BP_GameInstance_C"));
			// The configuration goes in before Start, so that start-up finds the sample's map and
			// game mode as well as its game instance class.
			Session->WriteConfig(TEXT("[/Script/EngineSettings.GameMapsSettings]\nGameInstanceClass=/Game/Blueprints/BP_GameInstance.BP_GameInstance_C\n"
									  "GameDefaultMap=/Game/Maps/MainMap\nGlobalDefaultGameMode=/Game/Blueprints/BP_GameMode.BP_GameMode_C\n"));
			ASSERT_EQ(Session->Start(), 0) << *Session->GetStartError();
			Game = Session->GameInstance();
			FScreenTestContent::TakeOffStartUpScreens(Game);
		}

		// A script holds one command per line, each ended by a newline: "ke GameInstance" calls a
		// function of the game instance by name, "tick 10" advances the game, "gc" collects
		// garbage. A script that fails ends this helper with the session's error text.
		void Run(const TCHAR* Script)
		{
			FString Error;
			ASSERT_TRUE(Session->Run(Script, &Error)) << *Error;
		}

		FNames Screen() const { return FScreenTestContent::Screen(Game); }
		FString Flags() const { return FScreenTestContent::Flags(Game); }
		const TArray<FString>& Events() const { return FScreenTestContent::Events; }

		// The name must match the whole object name, number included, so callers pass entries of
		// Screen(). The result is null when no widget on the screen has that name, or when the one
		// found is not a UUserWidget.
		UUserWidget* Shown(const TCHAR* Name) const
		{
			for (UObject* Object : Game->GetGameViewportClient()->GetWidgetObjectsTopFirst())
			{
				if (Object->GetName() == Name)
				{
					return Cast<UUserWidget>(Object);
				}
			}
			return nullptr;
		}

		// The event is found by reflection and its storage is cast without a check, so EventName
		// must name a multicast delegate property of the game instance's class. Function is looked
		// up on the game instance itself, which is both the source of the event and its listener.
		void Bind(const TCHAR* EventName, const TCHAR* Function)
		{
			FProperty* Property = Game->GetClass()->FindPropertyByName(FName(EventName));
			static_cast<FMulticastScriptDelegate*>(Property->ContainerPtrToValuePtr<void>(Game))->AddDynamicInternal(Game, FName(Function));
		}

		/** The events recorded, each starting as given, in this order. */
		void ExpectEvents(std::initializer_list<const TCHAR*> Starts) const
		{
			// The count is asserted first, since the loop below indexes Events() by position. A
			// mismatch prints the whole list.
			ASSERT_EQ(Events().Num(), (int32)Starts.size()) << *FString::Join(Events(), TEXT("\n"));
			int32 Index = 0;
			for (const TCHAR* Start : Starts)
			{
				// Only the start is compared, because widget names end in a number that varies:
				// "Construct WBP_TestPause_C_" matches whichever number follows.
				EXPECT_TRUE(Events()[Index].StartsWith(Start)) << *Events()[Index];
				++Index;
			}
		}

		/** Every flag that keeps gameplay off cleared, as in a running level. */
		void StartPlaying() { Run(TEXT("ke GameInstance SetGameState_state GS_Starting false\n")); }

		// The session owns the game and Game only points into it, so Game is valid no longer than
		// Session is. Every test has its own fixture and therefore its own session.
		TUniquePtr<FGameSession> Session;
		UQuorvane_GameInstance* Game = nullptr;
	};

	/** The widget names made so far differ between tests; a screen is read by its class's prefix. */
	FNames Classes(const FNames& Names)
	{
		FNames Result;
		for (const FString& Name : Names)
		{
			// Cuts the name before "_C_": "WBP_TestPause_C_3" becomes "WBP_TestPause".
			Result.Add(Name.Left(Name.Find(TEXT("_C_"))));
		}
		return Result;
	}
} // namespace

// The screens are shown in the order pause, splash, loading, main menu, but read back by layer
// from the top: 10, 6, 5, 0. The order of the calls must not matter between different layers.
TEST_F(ScreensTest, EachScreenHasItsLayerWhateverTheOrderOfShowing)
{
	Start();
	Run(TEXT("ke GameInstance OpenClosePauseMenu\n"
			 "ke GameInstance CreateSplashScreen_Widget\n"
			 "ke GameInstance CreateLoadingScreen_Widget\n"
			 "ke GameInstance CreateMainMenu_Widget\n"));
	EXPECT_EQ(Classes(Screen()), (FNames{TEXT("WBP_TestSplash"), TEXT("WBP_TestPause"), TEXT("WBP_TestLoading"), TEXT("WBP_TestMainMenu")}));
	EXPECT_TRUE(Session->Log().Contains(TEXT("LogViewport: Add WBP_TestSplash_C_")));
	EXPECT_TRUE(Session->Log().Contains(TEXT("(WBP_TestSplash_C) layer 10")));
	EXPECT_TRUE(Session->Log().Contains(TEXT("(WBP_TestPause_C) layer 6")));
	EXPECT_TRUE(Session->Log().Contains(TEXT("(WBP_TestLoading_C) layer 5")));
	EXPECT_TRUE(Session->Log().Contains(TEXT("(WBP_TestMainMenu_C) layer 0")));
}

TEST_F(ScreensTest, FlagsAreSetBeforeAScreenIsShownAndClearedAfterItWasTakenOffOrToldToGo)
{
	Start();
	// Starting is cleared first, so that the flag lists hold only what the screens set and
	// gameplay can come on at the end.
	Run(TEXT("ke GameInstance SetGameState_state GS_Starting false\n"
			 "ke GameInstance CreateMainMenu_Widget\n"
			 "ke GameInstance CreateLoadingScreen_Widget\n"
			 "ke GameInstance RemoveLoadingScreen_Widget\n"
			 "ke GameInstance RemoveMainMenu_Widget\n"));
	// Five events: a Construct for each of the two screens, the call telling the loading screen to
	// go, and a Destruct for each.
	ASSERT_EQ(Events().Num(), 5) << *FString::Join(Events(), TEXT("\n"));
	EXPECT_TRUE(Events()[0].StartsWith(TEXT("Construct WBP_TestMainMenu_C_"))) << *Events()[0];
	EXPECT_TRUE(Events()[0].EndsWith(TEXT("[MainMenu]")));
	EXPECT_TRUE(Events()[1].EndsWith(TEXT("[MainMenu,Loading]"))) << *Events()[1];
	EXPECT_TRUE(Events()[2].StartsWith(TEXT("Deferred_RemoveFromParent WBP_TestLoading_C_")));
	// The loading screen is told to go while its flag is still set. By the last event the list has
	// shrunk to MainMenu, so Loading was cleared in between, and MainMenu goes only after its own
	// Destruct.
	EXPECT_TRUE(Events()[2].EndsWith(TEXT("[MainMenu,Loading]"))) << *Events()[2];
	EXPECT_TRUE(Events()[3].StartsWith(TEXT("Destruct WBP_TestLoading_C_")));
	EXPECT_TRUE(Events()[4].StartsWith(TEXT("Destruct WBP_TestMainMenu_C_")));
	EXPECT_TRUE(Events()[4].EndsWith(TEXT("[MainMenu]"))) << *Events()[4];
	EXPECT_EQ(Flags(), TEXT("[]"));
	// No flag is left, and that is the state in which gameplay is on.
	EXPECT_TRUE(Game->bIsGameplayMod);
	EXPECT_TRUE(Screen().IsEmpty());
}

TEST_F(ScreensTest, RemovingAScreenThatWasNeverShownOnlyClearsItsFlag)
{
	Start();
	Run(TEXT("ke GameInstance CreateLoadingScreen_Widget\n"
			 "ke GameInstance RemoveLoadingScreen_Widget\n"
			 "ke GameInstance RemoveLoadingScreen_Widget\n"
			 "ke GameInstance RemoveMainMenu_Widget\n"));
	// Starting survives, because each removal clears no flag but its own.
	EXPECT_EQ(Flags(), TEXT("[Starting]"));
	EXPECT_TRUE(Screen().IsEmpty());
	// The second removal finds no loading screen to tell.
	EXPECT_EQ(Events().FilterByPredicate([](const FString& Event)
										 { return Event.StartsWith(TEXT("Deferred_RemoveFromParent")); })
				  .Num(),
			  1);
}

TEST_F(ScreensTest, ASecondMainMenuCoversTheFirstAndOnlyTheNewerIsTakenOff)
{
	Start();
	Run(TEXT("ke GameInstance CreateMainMenu_Widget\n"
			 "ke GameInstance CreateMainMenu_Widget\n"));
	const FNames BothMenus = Screen();
	ASSERT_EQ(BothMenus.Num(), 2);
	// Both menus share a layer, where the later one lies on top: index 0 is the newer, index 1 the
	// older.
	EXPECT_NE(BothMenus[0], BothMenus[1]);
	Run(TEXT("ke GameInstance RemoveMainMenu_Widget\n"));
	EXPECT_EQ(Screen(), FNames{BothMenus[1]});
	// The flag follows the call and not the screen: MainMenu is cleared although the older menu
	// can still be seen.
	EXPECT_EQ(Flags(), TEXT("[Starting]"));
	// The game instance still holds the newer one: removing again leaves the older on the screen.
	Run(TEXT("ke GameInstance RemoveMainMenu_Widget\n"));
	EXPECT_EQ(Screen(), FNames{BothMenus[1]});
}

TEST_F(ScreensTest, ASplashScreenClosesTheNewestWhicheverOneRaisesItsCloseEvent)
{
	Start();
	Run(TEXT("ke GameInstance CreateMainMenu_Widget\n"
			 "ke GameInstance CreateSplashScreen_Widget\n"
			 "ke GameInstance CreateSplashScreen_Widget\n"));
	const FNames Shown3 = Screen();
	ASSERT_EQ(Shown3.Num(), 3);
	// Screen() lists the top first, so index 0 is the newer splash screen, 1 the older and 2 the
	// main menu on its lower layer.
	UUW_SplashScreen* Older = Cast<UUW_SplashScreen>(Shown(*Shown3[1]));
	UUW_SplashScreen* Newer = Cast<UUW_SplashScreen>(Shown(*Shown3[0]));
	ASSERT_TRUE(Older && Newer);
	// Each creation binds exactly one handler to the close event of the screen it makes.
	EXPECT_EQ(Older->OnCloseSplashScreenEvent.NumBindings(), 1);
	EXPECT_EQ(Newer->OnCloseSplashScreenEvent.NumBindings(), 1);

	// The older one raises the event, yet the newer leaves: the handler closes the screen the game
	// instance holds now, whoever called.
	Older->OnCloseSplashScreenEvent.Broadcast();
	EXPECT_EQ(Screen(), (FNames{Shown3[1], Shown3[2]}));
	// Closing the splash screen also clears GS_Starting, which was still set when the test began.
	EXPECT_EQ(Flags(), TEXT("[MainMenu]"));
	// The older screen keeps its binding, as it was not the one closed.
	EXPECT_EQ(Older->OnCloseSplashScreenEvent.NumBindings(), 1);

	// Closing again: the newest is off the screen already and nothing else changes.
	Newer->OnCloseSplashScreenEvent.Broadcast();
	Newer->OnCloseSplashScreenEvent.Broadcast();
	EXPECT_EQ(Screen(), (FNames{Shown3[1], Shown3[2]}));
	EXPECT_EQ(Flags(), TEXT("[MainMenu]"));
}

TEST_F(ScreensTest, ALoadingScreenToldToGoIsReplacedAtOnceByANewOne)
{
	Start(TEXT("/Game/Tests/BP_StubbornLoadingGameInstance.BP_StubbornLoadingGameInstance_C"));
	Run(TEXT("ke GameInstance CreateLoadingScreen_Widget\n"));
	const FNames First = Screen();
	// The ticks give the loading screen time to go, so that its staying is its own doing and not a
	// matter of too few frames.
	Run(TEXT("ke GameInstance RemoveLoadingScreen_Widget\n"
			 "tick 10\n"));
	// A loading screen that does not take itself off stays, although the game no longer holds it.
	EXPECT_EQ(Screen(), First);
	// Loading is cleared as soon as the screen is told to go, whether or not it leaves.
	EXPECT_EQ(Flags(), TEXT("[Starting]"));
	Run(TEXT("ke GameInstance CreateLoadingScreen_Widget\n"
			 "ke GameInstance CreateLoadingScreen_Widget\n"));
	const FNames Now = Screen();
	// Two creations leave only one more widget on the screen: the stubborn one below and a single
	// new one above it.
	ASSERT_EQ(Now.Num(), 2);
	EXPECT_EQ(Now[1], First[0]);
	EXPECT_NE(Now[0], First[0]);
	EXPECT_EQ(Flags(), TEXT("[Starting,Loading]"));
}

TEST_F(ScreensTest, ThePauseSwitchOpensANewMenuAtEachOpeningAndClosesIt)
{
	Start();
	Run(TEXT("ke GameInstance CreateMainMenu_Widget\n"
			 "ke GameInstance OpenClosePauseMenu\n"));
	const FNames Opened = Screen();
	ASSERT_EQ(Classes(Opened), (FNames{TEXT("WBP_TestPause"), TEXT("WBP_TestMainMenu")}));
	EXPECT_EQ(Flags(), TEXT("[Starting,MainMenu,Paused]"));
	Run(TEXT("ke GameInstance OpenClosePauseMenu\n"));
	EXPECT_EQ(Classes(Screen()), FNames{TEXT("WBP_TestMainMenu")});
	EXPECT_EQ(Flags(), TEXT("[Starting,MainMenu]"));
	Run(TEXT("ke GameInstance OpenClosePauseMenu\n"));
	EXPECT_EQ(Classes(Screen())[0], TEXT("WBP_TestPause"));
	// A different name at the second opening shows that the menu was made anew and the closed one
	// not reused.
	EXPECT_NE(Screen()[0], Opened[0]);
}

TEST_F(ScreensTest, TheSwitchChangesTheFlagThenBroadcastsThenShowsOrClosesTheMenu)
{
	Start();
	StartPlaying();
	// The three listeners write into the same list as the widgets do, which makes the order of
	// flags, broadcasts and screen events comparable.
	Bind(TEXT("OnChangedGameStateEvent"), TEXT("RecordGameState"));
	Bind(TEXT("OnShowPauseMenuEvent"), TEXT("RecordShowPauseMenu"));
	Bind(TEXT("OnHiddenPauseMenuEvent"), TEXT("RecordHiddenPauseMenu"));
	Run(TEXT("ke GameInstance OpenClosePauseMenu\n"));
	// The dialog inside the menu is built with it, yet only the menu's layout gets a Construct event.
	ExpectEvents({TEXT("GameState BP_TestGameInstance_C_"), TEXT("ShowPauseMenuEvent"), TEXT("Construct WBP_TestPause_C_")});
	EXPECT_TRUE(Events()[0].EndsWith(TEXT("[Paused]")));
	EXPECT_FALSE(Game->bIsGameplayMod);

	// Drops the events of the opening, so that those of the closing are counted from zero.
	FScreenTestContent::Reset();
	Run(TEXT("ke GameInstance OpenClosePauseMenu\n"));
	// Closing runs in the same order: the flag is already cleared in the first event, then comes
	// the broadcast, then the menu is told, and only then are the menu and the dialog inside it
	// destructed.
	ExpectEvents({TEXT("GameState"), TEXT("HiddenPauseMenuEvent"), TEXT("Pre_ClosePauseMenu WBP_TestPause_C_"), TEXT("Destruct WBP_TestPause_C_"), TEXT("Destruct DialogFrame")});
	EXPECT_TRUE(Events()[0].EndsWith(TEXT("[]")));
	EXPECT_TRUE(Game->bIsGameplayMod);
}

TEST_F(ScreensTest, ListenersRunBeforeTheMenuIsMadeAndWhileItIsStillShown)
{
	Start();
	Bind(TEXT("OnShowPauseMenuEvent"), TEXT("RecordShowPauseMenu"));
	Bind(TEXT("OnHiddenPauseMenuEvent"), TEXT("RecordHiddenPauseMenu"));
	Run(TEXT("ke GameInstance OpenClosePauseMenu\n"));
	const FNames Menu = Screen();
	ASSERT_EQ(Menu.Num(), 1);
	Run(TEXT("ke GameInstance OpenClosePauseMenu\n"));
	const TArray<FString> Broadcasts = Events().FilterByPredicate([](const FString& Event)
																  { return Event.Contains(TEXT("PauseMenuEvent")); });
	ASSERT_EQ(Broadcasts.Num(), 2);
	// Nothing stands between "screen=" and the space, so the screen was still empty when the
	// opening was broadcast.
	EXPECT_TRUE(Broadcasts[0].StartsWith(TEXT("ShowPauseMenuEvent screen= "))) << *Broadcasts[0];
	// The menu's name after "screen=" means it was still shown when the closing was broadcast. The
	// space after it ends the name, so that a number 1 cannot pass for 10.
	EXPECT_TRUE(Broadcasts[1].StartsWith(TEXT("HiddenPauseMenuEvent screen=") + Menu[0] + TEXT(" "))) << *Broadcasts[1];
}

TEST_F(ScreensTest, AnEmptyPauseMenuClassPausesWithoutAMenu)
{
	Start(TEXT("/Game/Tests/BP_NoPauseMenuGameInstance.BP_NoPauseMenuGameInstance_C"));
	Bind(TEXT("OnShowPauseMenuEvent"), TEXT("RecordShowPauseMenu"));
	Bind(TEXT("OnHiddenPauseMenuEvent"), TEXT("RecordHiddenPauseMenu"));
	Run(TEXT("ke GameInstance OpenClosePauseMenu\n"));
	EXPECT_EQ(Flags(), TEXT("[Starting,Paused]"));
	EXPECT_TRUE(Screen().IsEmpty());
	Run(TEXT("ke GameInstance OpenClosePauseMenu\n"));
	EXPECT_EQ(Flags(), TEXT("[Starting]"));
	// The two broadcasts are the only events: without a menu there is no Construct on opening and
	// no Pre_ClosePauseMenu on closing.
	ASSERT_EQ(Events().Num(), 2);
	EXPECT_TRUE(Events()[0].StartsWith(TEXT("ShowPauseMenuEvent")));
	EXPECT_TRUE(Events()[1].StartsWith(TEXT("HiddenPauseMenuEvent")));
}

TEST_F(ScreensTest, AMenuThatClosedItselfIsClosedAgainByTheNextSwitchWhichShowsNothing)
{
	Start();
	Run(TEXT("ke GameInstance OpenClosePauseMenu\n"));
	const FNames Menu = Screen();
	ASSERT_EQ(Menu.Num(), 1);
	// Takes the widget off directly, past the game instance, which therefore stays paused and goes
	// on holding the menu.
	Shown(*Menu[0])->RemoveFromParent();
	EXPECT_EQ(Flags(), TEXT("[Starting,Paused]"));

	FScreenTestContent::Reset();
	Run(TEXT("ke GameInstance OpenClosePauseMenu\n"));
	EXPECT_EQ(Flags(), TEXT("[Starting]"));
	EXPECT_TRUE(Screen().IsEmpty());
	// Pre_ClosePauseMenu is still called on the held menu, but no second Destruct follows, since
	// the widget is off the screen already.
	ASSERT_EQ(Events().Num(), 1) << *FString::Join(Events(), TEXT("\n"));
	EXPECT_TRUE(Events()[0].StartsWith(TEXT("Pre_ClosePauseMenu ") + Menu[0]));

	Run(TEXT("ke GameInstance OpenClosePauseMenu\n"));
	ASSERT_EQ(Screen().Num(), 1);
	EXPECT_NE(Screen()[0], Menu[0]);
}

TEST_F(ScreensTest, AScreenTheGameNoLongerHoldsIsKeptByTheScreenThroughACollection)
{
	Start();
	Run(TEXT("ke GameInstance CreateSplashScreen_Widget\n"));
	const FNames Splash = Screen();
	// The second creation makes the game instance hold the newer splash screen, so only the screen
	// itself still keeps the older one when the collection runs.
	Run(TEXT("ke GameInstance CreateSplashScreen_Widget\n"
			 "gc\n"
			 "tick 2\n"));
	EXPECT_EQ(Screen().Num(), 2);
	EXPECT_TRUE(Screen().Contains(Splash[0]));
}

TEST_F(ScreensTest, TheSampleSplashScreenGoesAfterThreeSecondsAlsoWhileTheWorldIsPaused)
{
	StartSample();
	Run(TEXT("ke GameInstance CreateMainMenu_Widget\n"
			 "ke GameInstance CreateSplashScreen_Widget\n"));
	Game->GetWorld()->SetPaused(true);
	// Still there after 170 ticks, gone after 182: that fits three seconds at sixty ticks a
	// second, where 180 ticks are needed. The two checks lie close around that point.
	Run(TEXT("tick 170\n"));
	EXPECT_EQ(Classes(Screen()), (FNames{TEXT("WBP_SplashScreen"), TEXT("WBP_MainMenu")}));
	Run(TEXT("tick 12\n"));
	EXPECT_EQ(Classes(Screen()), FNames{TEXT("WBP_MainMenu")});
	EXPECT_EQ(Flags(), TEXT("[MainMenu]"));
}

TEST_F(ScreensTest, TheSampleLoadingScreenStaysForItsMinimumTimeOnceToldToGo)
{
	StartSample();
	// Told to go after 60 ticks, it is still shown at 115 and gone by 125. The time counts from
	// its showing, not from the call, as the second half of the test proves with a screen shown
	// for 130 ticks.
	Run(TEXT("ke GameInstance CreateLoadingScreen_Widget\n"
			 "tick 60\n"
			 "ke GameInstance RemoveLoadingScreen_Widget\n"
			 "tick 55\n"));
	EXPECT_EQ(Classes(Screen()), FNames{TEXT("WBP_LoadingScreen")});
	EXPECT_EQ(Flags(), TEXT("[Starting]"));
	Run(TEXT("tick 10\n"));
	EXPECT_TRUE(Screen().IsEmpty());
	// Shown long enough already, the next one goes as soon as it is told to.
	Run(TEXT("ke GameInstance CreateLoadingScreen_Widget\n"
			 "tick 130\n"
			 "ke GameInstance RemoveLoadingScreen_Widget\n"));
	EXPECT_TRUE(Screen().IsEmpty());
}

// Works without the fixture, whose Start expects success. Each case pairs a game instance class
// with the exact error, and start-up must end with the code 2.
TEST(ScreenStartupChecks, ScreenClassesThatCannotBeShownStopStartUpNamingTheSetting)
{
	const TCHAR* const Cases[][2] = {
		{TEXT("BP_NoMainMenuGameInstance"), TEXT("BP_NoMainMenuGameInstance_C.WidgetType_MainMenu: no screen class is set (it needs a UserWidget)")},
		{TEXT("BP_AbstractMainMenuGameInstance"), TEXT("BP_AbstractMainMenuGameInstance_C.WidgetType_MainMenu: UW_MainMenu is abstract, so no screen can be made of it")},
		{TEXT("BP_MenuAsLoadingGameInstance"), TEXT("BP_MenuAsLoadingGameInstance_C.WidgetType_LoadingScreen: WBP_TestMainMenu_C does not derive from UW_LoadingScreen")},
		{TEXT("BP_MenuAsPauseGameInstance"), TEXT("BP_MenuAsPauseGameInstance_C.WidgetType_PauseMenu: WBP_TestMainMenu_C does not derive from UW_PauseMenu")},
	};
	for (const auto& Case : Cases)
	{
		// The name fills both halves of the path:
		// "/Game/Tests/BP_NoMainMenuGameInstance.BP_NoMainMenuGameInstance_C".
		FGameSession Session(FString::Printf(TEXT("/Game/Tests/%s.%s_C"), Case[0], Case[0]));
		EXPECT_EQ(Session.Start(), 2) << *FString(Case[0]);
		EXPECT_EQ(Session.GetStartError(), FString(Case[1]));
	}
}

TEST_F(ScreensTest, AScreensOwningPlayerIsTheFirstLocalPlayersController)
{
	Start();
	Run(TEXT("ke GameInstance CreateMainMenu_Widget\n"));
	UUserWidget* Menu = Shown(*Screen()[0]);
	ASSERT_NE(Menu, nullptr);
	// Rules out null first, because two null pointers would also compare equal below.
	ASSERT_NE(Game->GetFirstLocalPlayerController(), nullptr);
	EXPECT_EQ(Menu->GetOwningPlayer(), Game->GetFirstLocalPlayerController());
	EXPECT_EQ(Menu->GetGameInstance(), Game);
}

TEST_F(ScreensTest, TheSampleLoadingScreenNamesTheLevelBeingStreamedIn)
{
	StartSample();
	Run(TEXT("ke GameInstance CreateLoadingScreen_Widget\n"));
	UUserWidget* Loading = Shown(*Screen()[0]);
	UTextBlock* LevelName = Cast<UTextBlock>(Loading->GetWidgetFromName(FName(TEXT("LevelName"))));
	ASSERT_NE(LevelName, nullptr);
	// The ticks let the widget update its text, which must stay empty while no level is being
	// streamed in.
	Run(TEXT("tick 2\n"));
	EXPECT_EQ(LevelName->GetText().ToString(), TEXT(""));
	// The start map must have at least two streaming levels for this index.
	ULevelStreaming* Level = Game->GetWorld()->GetStreamingLevels()[1];
	// This only asks for the level; the ticks that follow let the streaming begin and the loading
	// screen pick up the name.
	Level->SetShouldBeLoaded(true);
	Run(TEXT("tick 2\n"));
	EXPECT_EQ(LevelName->GetText().ToString(), Level->GetWorldAssetPackageFName().ToString());
}
