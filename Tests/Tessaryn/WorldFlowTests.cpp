/*
 * Starts whole game sessions from small written configs and checks what start-up does: the order
 * of spawning, possession and begin play, the pawn's place, the input classes, and the errors that
 * stop it. The content registered here logs from its own events, so the order can be read from the
 * session's log. Tests write their config files before Start, because start-up reads them, and
 * then advance the game with console commands passed to Run. Actor names are taken from the
 * running game and put into the expected lines.
 */
#include "GameSession.h"

#include "Components/InputComponent.h"
#include "Engine/GameInstance.h"
#include "Engine/MapAsset.h"
#include "Engine/World.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/PlayerInput.h"
#include "HAL/PlatformMisc.h"
#include "UObject/ContentClass.h"
#include "UObject/UnrealType.h"
#include "framework/Quorvane_GameInstance.h"
#include "gameplay/Master_Character.h"

#include <gtest/gtest.h>

// StartLines picks out the content's messages by this category's name.
DEFINE_LOG_CATEGORY_STATIC(LogContent, Log, All);

namespace
{
	// Finds the variable by name through reflection and returns a reference into the controller
	// itself, so a test can set what the content's tick reads. The name must be that of an
	// existing int32 variable, and the reference is good only while the controller lives.
	int32& ControllerVariable(APlayerController* PC, const TCHAR* Name)
	{
		FProperty* Property = PC->GetClass()->FindPropertyByName(FName(Name));
		return *Property->ContainerPtrToValuePtr<int32>(PC);
	}

	// A game mode whose controller and hero say when they begin play and tick, and a map without a player start.
	FContentRegistration GStartContent([](FContentLibrary& Content)
									   {
		// Nothing is placed in this map, so the game finds no player start in it.
		Content.Asset<UMapAsset>(TEXT("/Game/Maps/OpenTestMap.OpenTestMap"), [](UMapAsset* Map)
								 {
									 Map->AddStreamingLevel(FName(TEXT("Level_A")));
									 Map->AddStreamingLevel(FName(TEXT("Level_B"))); });
		// The map can be registered although the class does not exist. The error appears when a
		// session starts on it, and names this first placed actor as actor 0.
		Content.Asset<UMapAsset>(TEXT("/Game/Maps/BadTestMap.BadTestMap"), [](UMapAsset* Map)
								 { Map->PlaceActor(TEXT("/Script/Engine.NoSuchActor")); });
		// The game's own input and controller classes, which its start-up checks ask for.
		Content.Class(TEXT("/Game/Tests/BP_TestPlayerInput.BP_TestPlayerInput_C"), TEXT("/Script/EnhancedInput.EnhancedPlayerInput"));
		// The default of -1 matches no frame, because the counter does not go below zero, so the
		// controller quits only where a test sets QuitAtFrame.
		Content.Class(TEXT("/Game/Tests/BP_StartController.BP_StartController_C"), TEXT("/Game/Blueprints/BP_PlayerController.BP_PlayerController_C"))
			.Variable<int32>(TEXT("QuitAtFrame"), -1)
			.Event(TEXT("ReceiveBeginPlay"), [](APlayerController* Self)
				   {
					   // All three must exist by begin play for the log to say "ready": the player
					   // input, the input component and the local player.
					   const bool bInputReady = Self->PlayerInput && Self->InputComponent && Self->GetLocalPlayer();
					   UE_LOG(LogContent, Log, TEXT("%s begins play, input %s, possessing %s"), *Self->GetName(), bInputReady ? TEXT("ready") : TEXT("missing"),
						   Self->GetPawn() ? *Self->GetPawn()->GetName() : TEXT("nothing")); })
			.Event(TEXT("ReceiveTick"), [](APlayerController* Self, float DeltaSeconds)
				   {
					   // The counter is unsigned, so it is cast to compare it with a variable that
					   // can be -1.
					   if ((int64)GFrameCounter == ControllerVariable(Self, TEXT("QuitAtFrame")))
					   {
						   Self->ConsoleCommand(TEXT("quit"));
					   } });
		// The tick line lets a test see whether the hero still ticked in the frame in which the
		// controller quit.
		Content.Class(TEXT("/Game/Tests/BP_StartHero.BP_StartHero_C"), TEXT("/Game/Tests/BP_TestHero.BP_TestHero_C"))
			.Event(TEXT("ReceiveBeginPlay"), [](AMaster_Character* Self)
				   { UE_LOG(LogContent, Log, TEXT("%s begins play"), *Self->GetName()); })
			.Event(TEXT("ReceiveTick"), [](AMaster_Character* Self, float DeltaSeconds)
				   { UE_LOG(LogContent, Log, TEXT("%s ticks"), *Self->GetName()); });
		// The controller and hero are named by path, so choosing this game mode in the config
		// brings in both logging classes.
		Content.Class(TEXT("/Game/Tests/BP_StartGameMode.BP_StartGameMode_C"), TEXT("/Script/Tessaryn.Game_GameModeBase"))
			.Default(TEXT("PlayerControllerClass"), TEXT("/Game/Tests/BP_StartController.BP_StartController_C"))
			.Default(TEXT("DefaultPawnClass"), TEXT("/Game/Tests/BP_StartHero.BP_StartHero_C"))
			.Event(TEXT("ReceiveBeginPlay"), [](AGameModeBase* Self)
				   { UE_LOG(LogContent, Log, TEXT("%s begins play"), *Self->GetName()); }); });

	FString StartConfig(const TCHAR* Map)
	{
		return FString::Printf(TEXT("[/Script/EngineSettings.GameMapsSettings]\nGameInstanceClass=/Game/Tests/BP_TestGameInstance.BP_TestGameInstance_C\nGameDefaultMap=%s\nGlobalDefaultGameMode=/Game/Tests/BP_StartGameMode.BP_StartGameMode_C\n"), Map);
	}

	/** The lines of the start that tell its order, without the frame numbers. */
	TArray<FString> StartLines(FLogCapture& Log)
	{
		TArray<FString> Lines;
		for (const FString& Line : Log.GetLines())
		{
			// Cuts the frame prefix: "[3]LogContent: x" becomes "LogContent: x". Where there is no
			// bracket, Find gives -1, the cut starts at 0 and the line is kept whole.
			const FString Message = Line.Mid(Line.Find(TEXT("]")) + 1, Line.Len());
			// From LogInit only the map line is taken, so other messages of that category do not
			// disturb the comparison.
			if (Message.StartsWith(TEXT("LogInit: Map")) || Message.StartsWith(TEXT("LogSpawn")) || Message.StartsWith(TEXT("LogController")) || Message.StartsWith(TEXT("LogContent")))
			{
				Lines.Add(Message);
			}
		}
		return Lines;
	}

	// Start stays empty when the map has no player start.
	struct FStartNames
	{
		FString Start, GameMode, Controller, Hero;
	};

	// Needs a started session whose first local player has a controller with a pawn. The class
	// name must be exactly PlayerStart, and with several of them the last one found is kept.
	FStartNames NamesOf(FGameSession& Session)
	{
		APlayerController* PC = Session.GameInstance()->GetFirstLocalPlayerController();
		FStartNames Names;
		Names.Controller = PC->GetName();
		Names.Hero = PC->GetPawn()->GetName();
		Names.GameMode = PC->GetWorld()->GetAuthGameMode()->GetName();
		for (AActor* Actor : PC->GetWorld()->GetAllActors())
		{
			if (Actor->GetClass()->GetName() == TEXT("PlayerStart"))
			{
				Names.Start = Actor->GetName();
			}
		}
		return Names;
	}
} // namespace

TEST(GameStart, MapGameModeControllerPawnPossessionThenBeginPlayForEveryActor)
{
	FGameSession Session;
	Session.WriteConfig(StartConfig(TEXT("/Game/Maps/TestMap")));
	ASSERT_EQ(Session.Start(), 0) << *Session.GetStartError();
	const FStartNames N = NamesOf(Session);
	// The full list is compared, so an extra, absent or swapped line among the selected ones
	// fails. The hero is spawned at the player start's place, and possession comes before any
	// begin play, which is why the controller can already name its pawn.
	EXPECT_EQ(StartLines(Session.Log()), TArray<FString>({
											 TEXT("LogInit: Map TestMap"),
											 TEXT("LogSpawn: Spawn ") + N.Start + TEXT(" (PlayerStart) at (0, 0, 92) rotation (0, 0, 0)"),
											 TEXT("LogSpawn: Spawn ") + N.GameMode + TEXT(" (BP_StartGameMode_C) at (0, 0, 0) rotation (0, 0, 0)"),
											 TEXT("LogSpawn: Spawn ") + N.Controller + TEXT(" (BP_StartController_C) at (0, 0, 0) rotation (0, 0, 0)"),
											 TEXT("LogSpawn: Spawn ") + N.Hero + TEXT(" (BP_StartHero_C) at (0, 0, 92) rotation (0, 0, 0)"),
											 TEXT("LogController: Possess ") + N.Hero,
											 TEXT("LogContent: ") + N.GameMode + TEXT(" begins play"),
											 TEXT("LogContent: ") + N.Controller + TEXT(" begins play, input ready, possessing ") + N.Hero,
											 TEXT("LogContent: ") + N.Hero + TEXT(" begins play"),
										 }))
		<< *Session.Log().GetText();
}

TEST(GameStart, WithoutAPlayerStartThePawnStartsAtTheOrigin)
{
	FGameSession Session;
	Session.WriteConfig(StartConfig(TEXT("/Game/Maps/OpenTestMap")));
	ASSERT_EQ(Session.Start(), 0) << *Session.GetStartError();
	APawn* Pawn = Session.GameInstance()->GetFirstLocalPlayerController()->GetPawn();
	ASSERT_NE(Pawn, nullptr);
	// The spawn line is checked in the log because the pawn's location changes with the first
	// frame, from height 0 to 88.
	EXPECT_TRUE(Session.Log().Contains(*(TEXT("LogSpawn: Spawn ") + Pawn->GetName() + TEXT(" (BP_StartHero_C) at (0, 0, 0) rotation (0, 0, 0)"))));
	// Then it stands on the floor.
	ASSERT_TRUE(Session.Run(TEXT("tick")));
	EXPECT_EQ(Pawn->GetActorLocation(), FVector(0.0, 0.0, 88.0));
}

TEST(GameStart, ScriptsNameThePlayersControllerAndPawn)
{
	FGameSession Session;
	Session.WriteConfig(StartConfig(TEXT("/Game/Maps/TestMap")));
	ASSERT_EQ(Session.Start(), 0) << *Session.GetStartError();
	const FStartNames N = NamesOf(Session);
	// The game's controller turns to its Rotator as it begins play.
	ASSERT_TRUE(Session.Run(TEXT("ke Pawn K2_GetActorLocation\nke PlayerController GetControlRotation\nke PlayerController K2_GetPawn")));
	const TArray<FString> Console = Session.Log().MessagesOf(FName(TEXT("LogConsole")));
	EXPECT_EQ(Console, TArray<FString>({N.Hero + TEXT(".K2_GetActorLocation() = (X=0,Y=0,Z=92)"), N.Controller + TEXT(".GetControlRotation() = (Pitch=0,Yaw=90,Roll=0)"),
										N.Controller + TEXT(".K2_GetPawn() = ") + N.Hero}))
		<< *Session.Log().GetText();
}

TEST(GameStart, QuitFromTheGameEndsTheProgramOnceTheFrameIsOver)
{
	FGameSession Session;
	Session.WriteConfig(StartConfig(TEXT("/Game/Maps/TestMap")));
	ASSERT_EQ(Session.Start(), 0) << *Session.GetStartError();
	APlayerController* PC = Session.GameInstance()->GetFirstLocalPlayerController();
	// Set after the start but before the first tick, so frames 1 and 2 pass normally and frame 3
	// asks to quit.
	ControllerVariable(PC, TEXT("QuitAtFrame")) = 3;
	const FString Hero = PC->GetPawn()->GetName();
	// Of the ten frames three are run, and the echo after them is dropped. Run still returns true,
	// as quitting is not a failed command.
	ASSERT_TRUE(Session.Run(TEXT("tick 10\necho not reached")));
	EXPECT_EQ(GFrameCounter, 3u);
	// The hero ticks after the controller: the frame in which the game quits is finished.
	EXPECT_TRUE(Session.Log().Contains(*(TEXT("[3]LogContent: ") + Hero + TEXT(" ticks"))));
	EXPECT_TRUE(Session.Log().Contains(TEXT("[3]LogExit: Quit")));
	EXPECT_FALSE(Session.Log().Contains(TEXT("not reached")));
}

TEST(GameStart, KeysQueuedForThePlayerArriveAtTheNextFrame)
{
	FGameSession Session;
	ASSERT_EQ(Session.Start(), 0) << *Session.GetStartError();
	UPlayerInput* Input = Session.GameInstance()->GetFirstLocalPlayerController()->PlayerInput;
	Session.GetLoop()->InputKey(EKeys::W, IE_Pressed);
	// The key is only queued at this point. The player's input sees it once a frame has run, and
	// the release below takes the same path.
	EXPECT_FALSE(Input->IsPressed(EKeys::W));
	ASSERT_TRUE(Session.Run(TEXT("tick")));
	EXPECT_TRUE(Input->IsPressed(EKeys::W));
	Session.GetLoop()->InputKey(EKeys::W, IE_Released);
	ASSERT_TRUE(Session.Run(TEXT("tick")));
	EXPECT_FALSE(Input->IsPressed(EKeys::W));
}

TEST(GameStart, TheProjectsInputClassesMakeThePlayersInput)
{
	FGameSession Session;
	// The two settings are separate: the first makes the controller's PlayerInput, the second the
	// input components of both the controller and the pawn.
	Session.WriteFile(TEXT("Config/DefaultInput.ini"), TEXT("[/Script/Engine.InputSettings]\nDefaultPlayerInputClass=/Game/Tests/BP_TestPlayerInput.BP_TestPlayerInput_C\nDefaultInputComponentClass=/Script/EnhancedInput.EnhancedInputComponent\n"));
	ASSERT_EQ(Session.Start(), 0) << *Session.GetStartError();
	APlayerController* PC = Session.GameInstance()->GetFirstLocalPlayerController();
	EXPECT_EQ(PC->PlayerInput->GetClass()->GetName(), TEXT("BP_TestPlayerInput_C"));
	EXPECT_EQ(PC->InputComponent->GetClass()->GetName(), TEXT("EnhancedInputComponent"));
	EXPECT_EQ(PC->GetPawn()->InputComponent->GetClass()->GetName(), TEXT("EnhancedInputComponent"));
}

TEST(GameStart, MistakesInTheMapOrTheInputClassesStopStartUp)
{
	// Each case has one mistake, either in the map or in the input line. An empty input line
	// leaves the settings section without entries, so the map is what fails.
	const struct
	{
		const TCHAR* Map;
		const TCHAR* Input;
		const TCHAR* Message;
	} Cases[] = {
		{TEXT("/Game/Maps/Nowhere"), TEXT(""), TEXT("DefaultEngine.ini:3: GameDefaultMap: no map '/Game/Maps/Nowhere'")},
		{TEXT("/Game/Maps/BadTestMap"), TEXT(""), TEXT("Content: /Game/Maps/BadTestMap.BadTestMap: actor 0: no class '/Script/Engine.NoSuchActor'")},
		{TEXT("/Game/Maps/TestMap"), TEXT("DefaultPlayerInputClass=/Script/Engine.Actor"), TEXT("DefaultInput.ini:2: DefaultPlayerInputClass: '/Script/Engine.Actor' is not a class derived from PlayerInput")},
		{TEXT("/Game/Maps/TestMap"), TEXT("DefaultInputComponentClass=/Script/Nowhere.Thing"), TEXT("DefaultInput.ini:2: DefaultInputComponentClass: '/Script/Nowhere.Thing' is not a class derived from InputComponent")},
	};
	for (const auto& Case : Cases)
	{
		// A fresh session for each case, destroyed at the end of the pass, so no files or errors
		// carry over to the next.
		FGameSession Session;
		Session.WriteConfig(StartConfig(Case.Map));
		Session.WriteFile(TEXT("Config/DefaultInput.ini"), *(FString(TEXT("[/Script/Engine.InputSettings]\n")) + Case.Input + TEXT("\n")));
		// Start returns 2 for these mistakes and 0 for success. The checks are not fatal, so the
		// remaining cases still run after a failure.
		EXPECT_EQ(Session.Start(), 2) << Case.Message;
		EXPECT_TRUE(Session.GetStartError().Contains(Case.Message)) << *Session.GetStartError();
	}
}
