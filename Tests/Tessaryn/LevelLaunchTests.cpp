// A level change as the menus and the content start it: the stream requests, their callbacks, the
// loading screen and the game-state flags, on the test map's Level_A (three frames to load) and Level_B.
#include "GameSession.h"
#include "ScreenTestContent.h"

#include "Engine/GameViewportClient.h"
#include "Engine/Level.h"
#include "GameFramework/Actor.h"
#include "Engine/LevelStreaming.h"
#include "Engine/World.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "Kismet/GameplayStatics.h"
#include "UObject/ContentClass.h"
#include "GameStatusText.h"
#include "WorldText.h"
#include "framework/Game_PlayerController.h"
#include "framework/Quorvane_GameInstance.h"
#include "gameplay/Master_Character.h"

#include <gtest/gtest.h>

// Lines print as lines when a comparison fails.
void PrintTo(const TArray<FString>& Lines, std::ostream* Out)
{
	*Out << "[" << *FString::Join(Lines, TEXT(" | ")) << "]";
}

namespace
{
	using FLines = TArray<FString>;

	/** What the content's listener of OnLevelLoadedEvent heard. */
	FLines LevelLoadedHeard;

	void DefineLevelLaunchContent(FContentLibrary& Content)
	{
		// A second hero, and a controller that records the level change it is told of.
		Content.Class(TEXT("/Game/Tests/BP_TestHeroTwo.BP_TestHeroTwo_C"), TEXT("/Game/Tests/BP_TestHero.BP_TestHero_C"));
		// The event also records the game-state flags of that moment, which lets a test tell at
		// which step of the launch the controller was told.
		Content.Class(TEXT("/Game/Tests/BP_LevelTestController.BP_LevelTestController_C"), TEXT("/Game/Blueprints/BP_PlayerController.BP_PlayerController_C"))
			.Event(TEXT("ChangeLevel"), [](APlayerController* Self)
				   { FScreenTestContent::Record(TEXT("ChangeLevel"), Self->GetGameInstance()); });
		Content.Class(TEXT("/Game/Tests/BP_LevelTestGameMode.BP_LevelTestGameMode_C"), TEXT("/Game/Tests/BP_TestGameMode.BP_TestGameMode_C"))
			.Default(TEXT("PlayerControllerClass"), TEXT("/Game/Tests/BP_LevelTestController.BP_LevelTestController_C"));
		// Two heroes are listed, so the valid hero indexes are 0 for BP_TestHero and 1 for
		// BP_TestHeroTwo.
		Content.Class(TEXT("/Game/Tests/BP_LevelListenerGameInstance.BP_LevelListenerGameInstance_C"), TEXT("/Game/Tests/BP_TestGameInstance.BP_TestGameInstance_C"))
			.Default(TEXT("ListClassHero"), TEXT("(/Game/Tests/BP_TestHero.BP_TestHero_C,/Game/Tests/BP_TestHeroTwo.BP_TestHeroTwo_C)"))
			.Function(TEXT("RecordLevelLoaded"), [](UQuorvane_GameInstance* Self, FName LevelName)
					  { LevelLoadedHeard.Add(LevelName.ToString()); })
			.Event(TEXT("ReceiveInit"), [](FContentCall& Call, UQuorvane_GameInstance* Self)
				   {
				// The parent's own init runs first, and the listener is added to the event after
				// it.
				Call.Parent();
				Self->OnLevelLoadedEvent.AddDynamicInternal(Self, FName(TEXT("RecordLevelLoaded"))); });
		// Level_A stands at places 0 and 2 here and Level_B at 1. The heroes and the listener come
		// from the parent class.
		Content.Class(TEXT("/Game/Tests/BP_TwiceListedGameInstance.BP_TwiceListedGameInstance_C"), TEXT("/Game/Tests/BP_LevelListenerGameInstance.BP_LevelListenerGameInstance_C"))
			.Default(TEXT("Levels_is_Linkage"), TEXT("(Level_A,Level_B,Level_A)"));
	}
	FContentRegistration GLevelLaunchContent(&DefineLevelLaunchContent);

	class LevelLaunchTest : public ::testing::Test
	{
	protected:
		/** The game past its splash screen, in the main menu. */
		void Start(const TCHAR* GameInstanceClass = TEXT("/Game/Tests/BP_LevelListenerGameInstance.BP_LevelListenerGameInstance_C"))
		{
			// The list is a global that outlives a test, so what an earlier test heard has to go
			// before the new session starts.
			LevelLoadedHeard.Reset();
			Session = MakeUnique<FGameSession>(GameInstanceClass);
			// The config must be written before Start, which reads the map, the game mode and the
			// game instance class for this run.
			Session->WriteConfig(FString::Printf(TEXT("[/Script/EngineSettings.GameMapsSettings]\nGameInstanceClass=%s\nGameDefaultMap=/Game/Maps/TestMap\n"
													  "GlobalDefaultGameMode=/Game/Tests/BP_LevelTestGameMode.BP_LevelTestGameMode_C\n"),
												 GameInstanceClass));
			ASSERT_EQ(Session->Start(), 0) << *Session->GetStartError();
			Game = Session->GameInstance();
			Run(TEXT("ke GameInstance RemoveSplashScreen_Widget"));
			// The menu is created by hand only if removing the splash screen has not already
			// brought it up, so that there is one menu and not two.
			if (!Screen().Contains(TEXT("WBP_TestMainMenu_C")))
			{
				Run(TEXT("ke GameInstance CreateMainMenu_Widget"));
			}
			// Starting up leaves events, broadcasts and log lines of its own. They are dropped
			// here so that the counts in a test begin at zero with the main menu on the screen.
			FScreenTestContent::Reset();
			FTestContent::GameStateBroadcasts = 0;
			Session->Log().Clear();
		}

		void Run(const TCHAR* Script)
		{
			FString Error;
			ASSERT_TRUE(Session->Run(Script, &Error)) << *Error;
		}

		void Launch(const TCHAR* Level, int32 Hero)
		{
			Run(*FString::Printf(TEXT("ke GameInstance Launch_NewLevel %s %d"), Level, Hero));
		}

		void Tick(int32 Frames = 1) { Run(*FString::Printf(TEXT("tick %d"), Frames)); }

		/** Launches a level and waits until it is shown; the log starts afresh after. */
		void Show(const TCHAR* Level)
		{
			Launch(Level, 0);
			// With three frames for Level_A this is 2 * 3 + 2 = 8 frames, enough for an unload, a
			// load and the frame that shows the level.
			Tick(2 * FTestContent::LevelALoadFrames + 2);
			ASSERT_EQ(Current(), FName(Level));
			Session->Log().Clear();
			FScreenTestContent::Reset();
			FTestContent::GameStateBroadcasts = 0;
			LevelLoadedHeard.Reset();
		}

		// Read by property name and dereferenced at once, so the property has to exist under
		// exactly this name. NAME_None means that no level is current, as during a change.
		FName Current() const { return *FindPropertyValue<FName>(Game, TEXT("Current_UseStreamingLevel")); }
		FString Flags() const { return FScreenTestContent::Flags(Game); }
		/** The classes of the widgets on the screen, top layer first. */
		FLines Screen() const
		{
			FLines Classes;
			for (UObject* Widget : Game->GetGameViewportClient()->GetWidgetObjectsTopFirst())
			{
				Classes.Add(Widget->GetClass()->GetName());
			}
			return Classes;
		}
		FLines Streaming() const { return Session->Log().MessagesOf(FName(TEXT("LogStreaming"))); }
		/** How many times StartPlay_NewLevel is bound: once per load asked, whatever the content binds. */
		int32 Bindings() const
		{
			int32 Found = 0;
			for (const FMulticastScriptDelegate::FEntry& Entry : Game->OnLevelLoadedEvent.GetInvocationList())
			{
				// Entries are matched by function name, so the content's RecordLevelLoaded on the
				// same event is not counted, while the same function bound twice counts as 2.
				Found += Entry.FunctionName == FName(TEXT("StartPlay_NewLevel")) ? 1 : 0;
			}
			return Found;
		}
		ULevelStreaming* Level(const TCHAR* Name) const { return UGameplayStatics::GetStreamingLevel(Game, FName(Name)); }

		// The tests use this with an actor placed in a streamed level, such as Level_B_Point, to
		// see whether that level's actors are in the world.
		bool IsInPlay(const TCHAR* ActorName) const
		{
			for (AActor* Actor : Game->GetWorld()->GetAllActors())
			{
				if (Actor->GetName() == ActorName)
				{
					return true;
				}
			}
			return false;
		}

		// Matches the start of a recorded line, since the object's name and the flags follow the
		// event's name.
		int32 Count(const TCHAR* Event) const
		{
			int32 Found = 0;
			for (const FString& Line : FScreenTestContent::Events)
			{
				Found += Line.StartsWith(Event) ? 1 : 0;
			}
			return Found;
		}

		TUniquePtr<FGameSession> Session;
		// Belongs to the session above and is set by Start, so it is valid only as long as that
		// session lives.
		UQuorvane_GameInstance* Game = nullptr;
	};
} // namespace

TEST_F(LevelLaunchTest, TheFirstLaunchLoadsAtOnceAndEndsWithTheLevelShownAndGameplayOn)
{
	Start();
	Launch(TEXT("Level_B"), 1);
	EXPECT_EQ(Game->CurrentClassHero, 1);
	// The new hero stands 2000 above the origin while no hero was there, and is the player's.
	EXPECT_TRUE(Session->Log().Contains(TEXT("(BP_TestHeroTwo_C) at (0, 0, 2000)"))) << *Session->Log().GetText();
	ASSERT_NE(Game->PlayerController->MCharacter, nullptr);
	EXPECT_EQ(Game->PlayerController->GetPawn(), Game->PlayerController->MCharacter);
	EXPECT_EQ(Game->PlayerController->MCharacter->GetClass()->GetName(), TEXT("BP_TestHeroTwo_C"));
	// The controller hears of the change before the loading screen comes up.
	ASSERT_GE(FScreenTestContent::Events.Num(), 2);
	EXPECT_TRUE(FScreenTestContent::Events[0].StartsWith(TEXT("ChangeLevel "))) << *FScreenTestContent::Events[0];
	// MainMenu is still set beside LoadingLevel: the controller is told after the new flag is
	// raised and before the menu's flag gives way to Loading.
	EXPECT_TRUE(FScreenTestContent::Events[0].EndsWith(TEXT(" [MainMenu,LoadingLevel]"))) << *FScreenTestContent::Events[0];
	EXPECT_TRUE(FScreenTestContent::Events[1].StartsWith(TEXT("Construct WBP_TestLoading_C_"))) << *FScreenTestContent::Events[1];
	EXPECT_EQ(Flags(), TEXT("[Loading,LoadingLevel]"));
	EXPECT_EQ(Screen(), FLines({TEXT("WBP_TestLoading_C")}));
	EXPECT_EQ(Bindings(), 1);
	EXPECT_EQ(Current(), NAME_None);
	// The linkage is the level's place in Levels_is_Linkage: Level_A is 0 and Level_B is 1. The
	// request carries it so that the callback can find the level again.
	EXPECT_EQ(Streaming(), FLines({TEXT("Load Level_B linkage 1")}));
	EXPECT_FALSE(Game->bIsGameplayMod);
	// Gameplay was already off in the main menu, so going from one stopping flag to another
	// broadcasts nothing. The single broadcast comes when the last flag clears.
	EXPECT_EQ(FTestContent::GameStateBroadcasts, 0);

	// A count of zero before the tick proves that the three contexts found after it were added by
	// the load callback and not by the spawn.
	EXPECT_EQ(Session->Log().Count(TEXT("priority 3")), 0);
	Tick();
	EXPECT_EQ(Current(), FName(TEXT("Level_B")));
	EXPECT_EQ(LevelLoadedHeard, FLines({TEXT("Level_B")}));
	// The hero gets the player's control: its three mapping contexts.
	EXPECT_EQ(Session->Log().Count(TEXT("priority 3")), 3);
	EXPECT_EQ(Count(TEXT("Deferred_RemoveFromParent")), 1);
	EXPECT_EQ(Screen(), FLines());
	EXPECT_EQ(Flags(), TEXT("[]"));
	// The callback unbinds itself once it has run. A binding left behind would run again at the
	// next level change.
	EXPECT_EQ(Bindings(), 0);
	EXPECT_TRUE(Game->bIsGameplayMod);
	EXPECT_EQ(FTestContent::GameStateBroadcasts, 1);
	// Asked to be shown by the callback, the level shows at the next streaming update.
	EXPECT_FALSE(Level(TEXT("Level_B"))->IsLevelVisible());

	Tick();
	EXPECT_TRUE(IsInPlay(TEXT("Level_B_Point")));
	// The full order of a load: the request, the level in memory, the game's callback, and only
	// then the level visible, one frame later.
	EXPECT_EQ(Streaming(), FLines({TEXT("Load Level_B linkage 1"), TEXT("Loaded Level_B"), TEXT("Callback LoadedLevel(1)"), TEXT("Visible Level_B")}));
	EXPECT_EQ(FTestContent::GameStateBroadcasts, 1);
}

TEST_F(LevelLaunchTest, ALaunchWithALevelShownUnloadsItWithTheNewLevelsLinkageThenLoads)
{
	Start();
	Show(TEXT("Level_B"));
	Launch(TEXT("Level_A"), 0);
	EXPECT_EQ(Current(), NAME_None);
	EXPECT_EQ(Flags(), TEXT("[Loading,LoadingLevel]"));
	// The level being unloaded is Level_B, but the linkage is 0, the place of Level_A. The unload
	// callback gets that number and so knows which level to load next.
	EXPECT_EQ(Streaming(), FLines({TEXT("Unload Level_B linkage 0")}));

	Tick();
	EXPECT_FALSE(IsInPlay(TEXT("Level_B_Point")));
	// One frame carries the whole chain from hiding the old level to asking for the new one,
	// because the load is requested from inside OnUnloadLevel.
	EXPECT_EQ(Streaming(), FLines({TEXT("Unload Level_B linkage 0"), TEXT("Hidden Level_B"), TEXT("Unloaded Level_B"), TEXT("Callback OnUnloadLevel(0)"), TEXT("Load Level_A linkage 0")}));
	EXPECT_EQ(Bindings(), 1);

	// The load was asked for in the frame before, so after 3 - 1 = 2 more frames it is still under
	// way, and the third one ends it.
	Tick(FTestContent::LevelALoadFrames - 1);
	EXPECT_EQ(Flags(), TEXT("[Loading,LoadingLevel]"));
	Tick();
	EXPECT_EQ(Current(), FName(TEXT("Level_A")));
	EXPECT_EQ(Flags(), TEXT("[]"));
	EXPECT_EQ(LevelLoadedHeard, FLines({TEXT("Level_A")}));
	// One broadcast when the launch stopped gameplay and one when it came back. The launch from
	// the main menu gives only the second.
	EXPECT_EQ(FTestContent::GameStateBroadcasts, 2);
	Tick();
	EXPECT_TRUE(IsInPlay(TEXT("Level_A_Point")));
}

TEST_F(LevelLaunchTest, RelaunchingTheCurrentLevelUnloadsItAndLoadsItAgain)
{
	Start();
	Show(TEXT("Level_B"));
	// A weak pointer remembers the first ULevel without keeping it alive, so the test itself does
	// not hold up the unload.
	const TWeakObjectPtr<ULevel> FirstLoad = Level(TEXT("Level_B"))->GetLoadedLevel();
	Launch(TEXT("Level_B"), 0);
	// The first frame unloads the level and asks for it again, the second loads it and runs the
	// callback, the third shows it.
	Tick(3);
	EXPECT_EQ(Streaming(), FLines({TEXT("Unload Level_B linkage 1"), TEXT("Hidden Level_B"), TEXT("Unloaded Level_B"), TEXT("Callback OnUnloadLevel(1)"), TEXT("Load Level_B linkage 1"),
								   TEXT("Loaded Level_B"), TEXT("Callback LoadedLevel(1)"), TEXT("Visible Level_B")}));
	EXPECT_EQ(Current(), FName(TEXT("Level_B")));
	// The name is the same but the ULevel object is not, so the level was really loaded anew and
	// not just hidden and shown.
	EXPECT_NE(Level(TEXT("Level_B"))->GetLoadedLevel(), FirstLoad.Get());
	EXPECT_TRUE(IsInPlay(TEXT("Level_B_Point")));
}

TEST_F(LevelLaunchTest, ACurrentLevelThatIsNoLongerLoadedIsNotUnloadedAndTheNewOneLoadsAtOnce)
{
	Start();
	Show(TEXT("Level_B"));
	// This goes past the game instance, which still has Level_B as its current level although the
	// level is gone after the next tick.
	UGameplayStatics::UnloadStreamLevel(Game, FName(TEXT("Level_B")), FLatentActionInfo(), false);
	Tick();
	Session->Log().Clear();
	Launch(TEXT("Level_A"), 0);
	EXPECT_EQ(Current(), NAME_None);
	// No unload comes first. Waiting for the callback of a level that is not loaded would be
	// needless, so the load is asked for in the launch itself.
	EXPECT_EQ(Streaming(), FLines({TEXT("Load Level_A linkage 0")}));
	Tick(FTestContent::LevelALoadFrames);
	EXPECT_EQ(Current(), FName(TEXT("Level_A")));
}

TEST_F(LevelLaunchTest, ANameListedTwiceHasTheLinkageOfItsFirstPlace)
{
	Start(TEXT("/Game/Tests/BP_TwiceListedGameInstance.BP_TwiceListedGameInstance_C"));
	Launch(TEXT("Level_A"), 0);
	// Level_A is listed at places 0 and 2, and the first match wins.
	EXPECT_EQ(Streaming(), FLines({TEXT("Load Level_A linkage 0")}));
	Tick(FTestContent::LevelALoadFrames + 1);
	EXPECT_EQ(Current(), FName(TEXT("Level_A")));
	Session->Log().Clear();
	Launch(TEXT("Level_B"), 0);
	// Two frames are enough to unload Level_A and load Level_B, which makes Level_B current for
	// the launch that follows.
	Tick(2);
	Session->Log().Clear();
	Launch(TEXT("Level_A"), 0);
	// The lookup gives 0 again on the way back, this time through the unload request.
	EXPECT_EQ(Streaming(), FLines({TEXT("Unload Level_B linkage 0")}));
}

TEST_F(LevelLaunchTest, ASecondLaunchInFlightIsDroppedAndEachOfItsBindingsEndsTheChangeOnce)
{
	Start();
	Launch(TEXT("Level_A"), 0);
	Launch(TEXT("Level_B"), 1);
	// Only one stream request can be in flight here, so the one for Level_B is dropped and Level_A
	// goes on loading.
	EXPECT_EQ(Streaming(), FLines({TEXT("Load Level_A linkage 0"), TEXT("Dropped Level_B")}));
	// The second launch binds its callback although its request was dropped, so the event now
	// holds StartPlay_NewLevel twice.
	EXPECT_EQ(Bindings(), 2);
	EXPECT_EQ(Game->CurrentClassHero, 1);
	// Each launch replaces the hero and tells the controller; the last one stays.
	EXPECT_EQ(Count(TEXT("ChangeLevel ")), 2);
	EXPECT_TRUE(Session->Log().Contains(TEXT("(BP_TestHero_C) at (0, 0, 2000)")));
	// A new hero stands 2000 above the one it replaces. No frame has run since the first launch,
	// so that one is still at 2000 and this one starts at 2000 + 2000 = 4000.
	EXPECT_TRUE(Session->Log().Contains(TEXT("(BP_TestHeroTwo_C) at (0, 0, 4000)"))) << *Session->Log().GetText();
	EXPECT_EQ(Game->PlayerController->MCharacter->GetClass()->GetName(), TEXT("BP_TestHeroTwo_C"));
	EXPECT_EQ(Screen(), FLines({TEXT("WBP_TestLoading_C")}));

	Tick(FTestContent::LevelALoadFrames);
	EXPECT_EQ(Current(), FName(TEXT("Level_A")));
	// The dropped level is not kept for later: nothing asks for it once Level_A has arrived.
	EXPECT_FALSE(Level(TEXT("Level_B"))->ShouldBeLoaded());
	EXPECT_EQ(Bindings(), 0);
	// The event fires once, and that one call runs both bindings and clears them.
	EXPECT_EQ(LevelLoadedHeard, FLines({TEXT("Level_A")}));
	// The second run finds no loading screen to remove, and gameplay was already on.
	EXPECT_EQ(Count(TEXT("Deferred_RemoveFromParent")), 1);
	EXPECT_EQ(Flags(), TEXT("[]"));
	EXPECT_EQ(FTestContent::GameStateBroadcasts, 1);
}

TEST_F(LevelLaunchTest, ALaunchWhilePausedWaitsBehindTheLoadingScreenUntilTheGameRuns)
{
	Start();
	Run(TEXT("ke GameInstance OpenClosePauseMenu"));
	ASSERT_TRUE(Game->GetWorld()->IsPaused());
	Launch(TEXT("Level_A"), 0);
	// Far more than the three frames Level_A needs, so a callback that has not run by now is held
	// back by the pause and not by the load.
	Tick(20);
	// The level has streamed in meanwhile; only the game's callback waits.
	EXPECT_TRUE(Level(TEXT("Level_A"))->IsLevelLoaded());
	EXPECT_EQ(Current(), NAME_None);
	EXPECT_EQ(Flags(), TEXT("[Loading,Paused,LoadingLevel]"));
	// The pause menu lies above the loading screen, so the player can still reach it to let the
	// game run again.
	EXPECT_EQ(Screen(), FLines({TEXT("WBP_TestPause_C"), TEXT("WBP_TestLoading_C")}));

	// Closing the pause menu lets the game run, and the change ends.
	Run(TEXT("ke GameInstance OpenClosePauseMenu"));
	Tick();
	EXPECT_EQ(Current(), FName(TEXT("Level_A")));
	EXPECT_EQ(Flags(), TEXT("[]"));
	EXPECT_FALSE(Game->GetWorld()->IsPaused());
}

TEST_F(LevelLaunchTest, ANameThatIsNotOnTheListOrAHeroThatIsNotChangesNothing)
{
	Start();
	Launch(TEXT("Level_Z"), 1);
	// Nor does a hero index that names no hero.
	Launch(TEXT("Level_A"), 2);
	// With two heroes listed, 2 is just past the end and -1 just before the start.
	Launch(TEXT("Level_A"), -1);
	Tick(5);
	EXPECT_EQ(Count(TEXT("ChangeLevel ")), 0);
	// The names and indexes are checked before anything is changed, so a refused launch spawns no
	// hero and leaves the old one, the menu and the flags alone.
	EXPECT_EQ(Session->Log().Count(TEXT("LogSpawn: Spawn ")), 0);
	EXPECT_EQ(Game->CurrentClassHero, 0);
	EXPECT_EQ(Flags(), TEXT("[MainMenu]"));
	EXPECT_EQ(Screen(), FLines({TEXT("WBP_TestMainMenu_C")}));
	EXPECT_EQ(Bindings(), 0);
	EXPECT_EQ(Streaming(), FLines());
	EXPECT_EQ(Session->Log().MessagesOf(FName(TEXT("LogTessaryn"))),
			  FLines({TEXT("Launch_NewLevel: Level_Z is not in Levels_is_Linkage; nothing is launched"), TEXT("Launch_NewLevel: hero 2 is not in ListClassHero; nothing is launched"),
					  TEXT("Launch_NewLevel: hero -1 is not in ListClassHero; nothing is launched")}));
}

TEST_F(LevelLaunchTest, ANewSessionLaunchesTheFirstLevelWithTheFirstHero)
{
	Start();
	// Set to the second hero first, so that the 0 below shows a real reset and not the starting
	// value.
	Game->CurrentClassHero = 1;
	Run(TEXT("ke GameInstance StartNewSession"));
	EXPECT_EQ(Game->CurrentClassHero, 0);
	EXPECT_EQ(Streaming(), FLines({TEXT("Load Level_A linkage 0")}));
}

TEST_F(LevelLaunchTest, WithNoLevelListedANewSessionDoesNothing)
{
	Start();
	// The list is emptied only after the start, because a game instance that lists no level is
	// refused at start-up.
	FindPropertyValue<TArray<FName>>(Game, TEXT("Levels_is_Linkage"))->Reset();
	Run(TEXT("ke GameInstance StartNewSession"));
	EXPECT_EQ(Flags(), TEXT("[MainMenu]"));
	EXPECT_EQ(Streaming(), FLines());
}

TEST_F(LevelLaunchTest, CallbacksByNameWithALinkageOffTheListDoNothing)
{
	Start();
	// One linkage past the end of the list and two below zero, called with no level change under
	// way.
	Run(TEXT("ke GameInstance LoadedLevel 7\nke GameInstance OnUnloadLevel -2\nke GameInstance LoadedLevel -1"));
	EXPECT_EQ(Current(), NAME_None);
	EXPECT_EQ(Bindings(), 0);
	EXPECT_EQ(Streaming(), FLines());
}

TEST_F(LevelLaunchTest, TheStatusLineNamesTheShownLevelAndWhereThePlayerStands)
{
	Start();
	UWorld* World = Game->GetWorld();
	const FString Pawn = World->GetFirstPlayerController()->GetPawn()->GetName();
	const FVector At = World->GetFirstPlayerController()->GetPawn()->GetActorLocation();
	// No streamed level is current yet, so the map's own name is shown in its place.
	EXPECT_EQ(FWorldText::DescribeWhere(World), FString::Printf(TEXT("TestMap | %s at (%.0f, %.0f, %.0f)"), *Pawn, At.X, At.Y, At.Z));
	Show(TEXT("Level_B"));
	EXPECT_TRUE(FWorldText::DescribeWhere(World).StartsWith(TEXT("Level_B | "))) << *FWorldText::DescribeWhere(World);
	// Whole units, and never a "-0" for a hero a hair below zero.
	APawn* Hero = World->GetFirstPlayerController()->GetPawn();
	Hero->SetActorLocation(FVector(-0.3, 1.5, -0.2));
	// -0.3 and -0.2 round to zero and 1.5 rounds to 2. Plain %.0f formatting would print the first
	// and the last as "-0".
	EXPECT_EQ(FWorldText::DescribeWhere(World), FString::Printf(TEXT("Level_B | %s at (0, 2, 0)"), *Hero->GetName()));
	EXPECT_EQ(FWorldText::DescribeWhere(nullptr), TEXT("no map"));
}

TEST_F(LevelLaunchTest, TheStatusLineNamesTheFlagsThatStopGameplayAndTheVolume)
{
	Start();
	Game->SetMasterVolume(0.6f);
	EXPECT_EQ(FGameStatusText::Describe(Game), TEXT("GS_MainMenu | volume 0.6"));
	Launch(TEXT("Level_B"), 0);
	EXPECT_EQ(FGameStatusText::Describe(Game), TEXT("GS_Loading, GS_LoadingLevel | volume 0.6"));
	Tick(2 * FTestContent::LevelALoadFrames + 2);
	// With no flag left that stops gameplay, the word "playing" takes the place of the flag names.
	EXPECT_EQ(FGameStatusText::Describe(Game), TEXT("playing | volume 0.6"));
	// Something that is not this game's instance has nothing to say.
	EXPECT_EQ(FGameStatusText::Describe(Game->GetWorld()), TEXT(""));
	EXPECT_EQ(FGameStatusText::Describe(nullptr), TEXT(""));
}
