/*
 * Starts the game from its options and project files, steps it one frame at a time and shuts it
 * down. PreInit has to return 0 before Init is called: it sets the paths, loads modules and
 * content, and settles the classes and the map that Init and StartPlay then use unchecked. A
 * start-up step returns 0 to go on, or 2 with the reason in OutError. Keys wait in QueuedInput
 * until Tick delivers them, and the global frame counter that Tick raises also decides when the
 * frame limit is reached.
 */
#include "EngineLoop.h"

#include "ConfigFile.h"
#include "Components/InputComponent.h"
#include "MessageText.h"
#include "ProjectDescriptor.h"
#include "Engine/GameInstance.h"
#include "Engine/LocalPlayer.h"
#include "Engine/MapAsset.h"
#include "Engine/GameViewportClient.h"
#include "Engine/World.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/InputSettings.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/PlayerInput.h"
#include "HAL/PlatformMisc.h"
#include "Misc/App.h"
#include "Misc/Paths.h"
#include "Modules/ModuleManager.h"
#include "StartupChecks.h"
#include "UObject/ContentClass.h"
#include "UObject/UObjectGlobals.h"

#include <cstring>
#include <filesystem>

void UObjectShutdown();

namespace
{
	const TCHAR* MapsSection = TEXT("/Script/EngineSettings.GameMapsSettings");
	const TCHAR* InputSection = TEXT("/Script/Engine.InputSettings");
} // namespace

const TCHAR* FLaunchOptions::Usage()
{
	return TEXT("usage: tessaryn [--project DIR] [--saved DIR] [--script FILE|-] [--log] [--log-events]\n"
				"                [--max-frames N] [--help]\n"
				"\n"
				"  --project DIR   the project folder (Tessaryn.uproject, Config/)\n"
				"  --saved DIR     where SaveGames/ is kept (default <project>/Saved)\n"
				"  --script FILE   run headless from a script ('-' for standard input)\n"
				"  --log           print the log (always on when headless)\n"
				"  --log-events    also log every event raised into the content\n"
				"  --max-frames N  stop after N frames (status 2 when that cuts the script short)\n"
				"\n"
				"script commands, one a line ('#' starts a comment):\n"
				"  tick [N]                      run N frames (default 1)\n"
				"  press KEY / release KEY       a key goes down / up at the next frame\n"
				"  tap KEY [N]                   press, run N frames (default 1), release, run 1 frame\n"
				"  ke TARGET FUNCTION [ARG ...]  call a function on every live object TARGET names\n"
				"  get TARGET PROPERTY           log a property\n"
				"  console COMMAND               run a console command ('quit' ends the game)\n"
				"  screen                        log the screen as text, top layer first\n"
				"  click PATH                    click a button on the screen (WIDGET.CHILD[.CHILD...])\n"
				"  slide PATH VALUE              move a slider on the screen to VALUE\n"
				"  gc                            collect garbage now\n"
				"  echo TEXT                     log TEXT\n"
				"TARGET is an object name, a class name, GameInstance, PlayerController or Pawn.\n");
}

// Options are written into Out as they are met, so the last of two equal options wins and a failed
// parse may leave Out partly filled. Help does not end the loop: an unknown option after --help is
// still an error.
bool FLaunchOptions::Parse(int32 ArgC, const char* const* ArgV, FLaunchOptions& Out, FString& OutError)
{
	for (int32 Index = 1; Index < ArgC; ++Index)
	{
		const char* Arg = ArgV[Index];
		// Moves Index on to the value, so the loop does not read it again as an option. An empty
		// argument counts as a missing value.
		auto NeedValue = [&](const char* Name) -> const char*
		{
			if (Index + 1 >= ArgC || !ArgV[Index + 1][0])
			{
				OutError = FString::Printf(TEXT("%s needs a value"), Name);
				return nullptr;
			}
			return ArgV[++Index];
		};
		if (!std::strcmp(Arg, "--project"))
		{
			const char* Value = NeedValue(Arg);
			if (!Value)
			{
				return false;
			}
			Out.ProjectDir = Value;
		}
		else if (!std::strcmp(Arg, "--saved"))
		{
			const char* Value = NeedValue(Arg);
			if (!Value)
			{
				return false;
			}
			Out.SavedDir = Value;
		}
		else if (!std::strcmp(Arg, "--script"))
		{
			const char* Value = NeedValue(Arg);
			if (!Value)
			{
				return false;
			}
			// With an error code the check returns false instead of throwing, so a missing file
			// passes here and is reported when main opens it.
			std::error_code Ignored;
			if (std::filesystem::is_directory(Value, Ignored))
			{
				OutError = FString::Printf(TEXT("--script %s: that is a folder, not a script"), Value);
				return false;
			}
			Out.ScriptPath = Value;
			Out.bScript = true;
		}
		else if (!std::strcmp(Arg, "--max-frames"))
		{
			const char* Value = NeedValue(Arg);
			if (!Value || !FCString::ParseDecimal(Value, 0, MAX_int64, Out.MaxFrames))
			{
				// Replaces the message NeedValue may have set, so a missing number and a malformed
				// one read the same.
				OutError = TEXT("--max-frames needs a number of frames");
				return false;
			}
		}
		else if (!std::strcmp(Arg, "--log"))
		{
			Out.bLog = true;
		}
		else if (!std::strcmp(Arg, "--log-events"))
		{
			Out.bLogEvents = true;
		}
		else if (!std::strcmp(Arg, "--help") || !std::strcmp(Arg, "-h"))
		{
			Out.bHelp = true;
		}
		else
		{
			OutError = FString::Printf(TEXT("unknown option '%s'"), Arg);
			return false;
		}
	}
	return true;
}

FEngineLoop::FEngineLoop(const FLaunchOptions& InOptions)
	: Options(InOptions)
{
}

FEngineLoop::~FEngineLoop()
{
	// Covers a loop that was initialised but never told to exit. When start-up stopped before that
	// point, nothing is shut down here.
	if (bInitialized && !bExited)
	{
		Exit();
	}
}

uint64 FEngineLoop::GetFrameCount() const
{
	return GFrameCounter;
}

int32 FEngineLoop::PreInit(FString& OutError)
{
	FString ProjectDir = Options.ProjectDir;
	if (ProjectDir.IsEmpty())
	{
		// Without --project, the current folder is used if it holds the project file, otherwise
		// the source folder fixed when the program was built.
		ProjectDir = FPaths::FileExists(TEXT("Tessaryn.uproject")) ? FString(TEXT(".")) : FString(TEXT(TESSARYN_SOURCE_DIR));
	}
	// Later paths are made by plain joining: "Game" becomes "Game/" and then "Game/Saved/", where
	// without the slash it would be "GameSaved/".
	if (!ProjectDir.EndsWith(TEXT("/")))
	{
		ProjectDir += TEXT("/");
	}
	FPaths::SetProjectDir(ProjectDir);
	FPaths::SetProjectSavedDir(Options.SavedDir.IsEmpty() ? ProjectDir + TEXT("Saved/") : Options.SavedDir);
	GLogScriptEvents = Options.bLogEvents;
	// The request is global, so one left by an earlier loop in this process would make ShouldExit
	// true before the first frame.
	ResetEngineExitRequest();
	// Frame 0 is start-up, so the same script gives the same log every time.
	GFrameCounter = 0;

	TArray<FModuleDescriptor> Modules;
	// Every module name is checked before any module is loaded, so an unknown one stops start-up
	// early. The paths must be set by now, since the project file is found through them.
	if (const int32 Status = ReadProjectFile(Modules, OutError))
	{
		return Status;
	}
	UObjectBuildAll();
	for (const FModuleDescriptor& Module : Modules)
	{
		FModuleManager::Get().LoadModule(FName(Module.Name));
	}

	TArray<FString> ContentErrors;
	if (!FContentLibrary::Get().Build(ContentErrors))
	{
		// The first error takes its prefix from the literal and the others from the separator: A
		// and B give "Content: A", then "Content: B" on a line of its own.
		OutError = TEXT("Content: ") + FString::Join(ContentErrors, TEXT("\nContent: "));
		return 2;
	}
	// Comes last because the settings name classes and a map by path, and these must be loaded
	// before they can be found.
	return ReadProjectSettings(OutError);
}

int32 FEngineLoop::ReadProjectFile(TArray<FModuleDescriptor>& OutModules, FString& OutError)
{
	const FString ProjectFile = FPaths::ProjectDir() + FApp::GetProjectName() + TEXT(".uproject");
	FProjectDescriptor Descriptor;
	if (!Descriptor.Read(ProjectFile, OutError))
	{
		return 2;
	}
	for (const FModuleDescriptor& Module : Descriptor.Modules)
	{
		if (!FModuleManager::Get().IsModuleRegistered(FName(Module.Name)))
		{
			OutError = EscapeForMessage(FString::Printf(TEXT("%s:%d: this program has no module '%s'"), *ProjectFile, Module.Line, *Module.Name));
			return 2;
		}
	}
	// Reached only when all modules are registered, so a failure leaves OutModules as the caller
	// passed it.
	OutModules = Descriptor.Modules;
	return 0;
}

// Stops at the first bad setting, but lists the map's errors together, and likewise those of the
// start-up checks.
int32 FEngineLoop::ReadProjectSettings(FString& OutError)
{
	const FString ConfigPath = FPaths::ProjectConfigDir() + TEXT("DefaultEngine.ini");
	FConfigFile Config;
	if (!Config.Read(ConfigPath, OutError))
	{
		return 2;
	}
	FStartupSettings Settings;
	// Finds the class a key names and makes sure an object can be made from it: it must derive
	// from BaseClass and not be abstract. On false OutClass may already hold null or an unfit
	// class, so the caller has to stop.
	auto ReadClass = [&](const TCHAR* Key, UClass* BaseClass, UClass*& OutClass, FString& OutLocation) -> bool
	{
		const FConfigFile::FValue* Value = Config.Find(MapsSection, Key);
		if (!Value)
		{
			OutError = FString::Printf(TEXT("%s: [%s] has no %s"), *ConfigPath, MapsSection, Key);
			return false;
		}
		// Set before the class is looked up, so that the messages below, and later the start-up
		// checks, can point to the line in the file.
		OutLocation = FString::Printf(TEXT("%s:%d"), *ConfigPath, Value->Line);
		OutClass = FindClassByPath(Value->Value);
		if (!OutClass)
		{
			OutError = EscapeForMessage(FString::Printf(TEXT("%s: %s: no class '%s'"), *OutLocation, Key, *Value->Value));
			return false;
		}
		if (!OutClass->IsChildOf(BaseClass))
		{
			OutError = FString::Printf(TEXT("%s: %s: %s is not a %s"), *OutLocation, Key, *OutClass->GetName(), *BaseClass->GetName());
			return false;
		}
		if (OutClass->HasAnyClassFlags(CLASS_Abstract))
		{
			OutError = FString::Printf(TEXT("%s: %s: %s is abstract"), *OutLocation, Key, *OutClass->GetName());
			return false;
		}
		return true;
	};
	// The second class is read only if the first was good, so OutError keeps the first failure.
	if (!ReadClass(TEXT("GameInstanceClass"), UGameInstance::StaticClass(), GameInstanceClass, Settings.GameInstanceClassLocation) || !ReadClass(TEXT("GlobalDefaultGameMode"), AGameModeBase::StaticClass(), GameModeClass, Settings.GameModeClassLocation))
	{
		return 2;
	}
	const FConfigFile::FValue* Map = Config.Find(MapsSection, TEXT("GameDefaultMap"));
	if (!Map || Map->Value.IsEmpty())
	{
		OutError = FString::Printf(TEXT("%s: [%s] has no GameDefaultMap"), *ConfigPath, MapsSection);
		return 2;
	}
	DefaultMap = Map->Value;
	// The local Map is the configured value and hides the member of the same name, hence the
	// explicit this.
	this->Map = UMapAsset::FindMap(DefaultMap);
	if (!this->Map)
	{
		OutError = FString::Printf(TEXT("%s:%d: GameDefaultMap: no map '%s'"), *ConfigPath, Map->Line, *DefaultMap);
		return 2;
	}
	TArray<FString> MapErrors;
	this->Map->Validate(MapErrors);
	if (MapErrors.Num() > 0)
	{
		OutError = TEXT("Content: ") + FString::Join(MapErrors, TEXT("\nContent: "));
		return 2;
	}
	if (const int32 InputStatus = ReadInputSettings(OutError))
	{
		return InputStatus;
	}

	// The checks get the classes only after each has passed on its own, so neither is null here.
	Settings.GameInstanceClass = GameInstanceClass;
	Settings.GameModeClass = GameModeClass;
	Settings.DefaultMap = DefaultMap;
	TArray<FString> Errors;
	FStartupChecks::Run(Settings, Errors);
	if (Errors.Num() > 0)
	{
		OutError = FString::Join(Errors, TEXT("\n"));
		return 2;
	}
	return 0;
}

int32 FEngineLoop::ReadInputSettings(FString& OutError)
{
	// The engine's own classes go in first. A missing file or a missing key then counts as success
	// and leaves them standing.
	UInputSettings* InputSettings = UInputSettings::GetInputSettings();
	InputSettings->DefaultPlayerInputClass = UPlayerInput::StaticClass();
	InputSettings->DefaultInputComponentClass = UInputComponent::StaticClass();
	const FString ConfigPath = FPaths::ProjectConfigDir() + TEXT("DefaultInput.ini");
	if (!FPaths::FileExists(ConfigPath))
	{
		return 0;
	}
	FConfigFile Config;
	// Only the absence of the file is accepted; one that exists but cannot be read or parsed stops
	// start-up.
	if (!Config.Read(ConfigPath, OutError))
	{
		return 2;
	}
	// Found by path: the engine cannot name the input plugin's classes itself.
	auto ReadClass = [&](const TCHAR* Key, UClass* BaseClass, auto& OutClass) -> bool
	{
		const FConfigFile::FValue* Value = Config.Find(InputSection, Key);
		if (!Value)
		{
			return true;
		}
		UClass* Class = FindClassByPath(Value->Value);
		// An unknown class, one of the wrong kind and an abstract one share a single message, and
		// the default in OutClass stays untouched.
		if (!Class || !Class->IsChildOf(BaseClass) || Class->HasAnyClassFlags(CLASS_Abstract))
		{
			OutError = FString::Printf(TEXT("%s:%d: %s: '%s' is not a class derived from %s"), *ConfigPath, Value->Line, Key, *Value->Value, *BaseClass->GetName());
			return false;
		}
		OutClass = Class;
		return true;
	};
	if (!ReadClass(TEXT("DefaultPlayerInputClass"), UPlayerInput::StaticClass(), InputSettings->DefaultPlayerInputClass) || !ReadClass(TEXT("DefaultInputComponentClass"), UInputComponent::StaticClass(), InputSettings->DefaultInputComponentClass))
	{
		return 2;
	}
	return 0;
}

int32 FEngineLoop::Init(FString& OutError)
{
	UE_LOG(LogInit, Log, TEXT("Project %s"), FApp::GetProjectName());
	GameInstance = NewObject<UGameInstance>(GetTransientPackage(), GameInstanceClass);
	UE_LOG(LogInit, Log, TEXT("Game instance %s (%s)"), *GameInstance->GetName(), *GameInstanceClass->GetName());

	// The world and its audio exist before Init, so what the game instance sets up there is kept.
	const FString MapName = FPaths::GetBaseFilename(DefaultMap);
	World = UWorld::CreateWorld(GameInstance, FName(MapName), true);
	GameInstance->SetWorld(World);
	// The viewport client is set before Init as well, so code run from there can already reach it.
	GameInstance->SetGameViewportClient(NewObject<UGameViewportClient>(GameInstance));
	GameInstance->Init();
	UE_LOG(LogInit, Log, TEXT("Map %s"), *MapName);
	// From here on the destructor will shut the loop down, even though play has not started yet.
	bInitialized = true;
	StartPlay();
	return 0;
}

// The order matters: the map is loaded first, then the game mode is spawned, because the player
// logs in through it. BeginPlay comes last, when all of these are in place.
void FEngineLoop::StartPlay()
{
	World->LoadMap(Map);
	AGameModeBase* GameMode = World->SpawnActor<AGameModeBase>(GameModeClass);
	World->SetGameMode(GameMode);
	ULocalPlayer* Player = GameInstance->CreateLocalPlayer();
	// Login may give no controller; play then begins without RestartPlayer.
	if (APlayerController* PC = GameMode->Login(Player))
	{
		GameMode->RestartPlayer(PC);
	}
	World->BeginPlay();
}

void FEngineLoop::InputKey(const FKey& Key, EInputEvent Event)
{
	// Nothing reacts yet. Events keep their order, so a press and a release queued before the same
	// Tick both arrive in that frame, press first.
	QueuedInput.Add(TPair<FKey, EInputEvent>(Key, Event));
}

void FEngineLoop::DeliverQueuedInput()
{
	// The queue is emptied before anything is delivered, so a key queued by a handler during this
	// loop waits for the next frame instead of changing the array being walked.
	TArray<TPair<FKey, EInputEvent>> Events = MoveTemp(QueuedInput);
	QueuedInput.Reset();
	APlayerController* PC = GameInstance ? GameInstance->GetFirstLocalPlayerController() : nullptr;
	UGameViewportClient* Viewport = GameInstance ? GameInstance->GetGameViewportClient() : nullptr;
	for (const TPair<FKey, EInputEvent>& Event : Events)
	{
		// The screen's widgets hear a key first; one they handle goes no further.
		if (Viewport && Viewport->InputKey(Event.Key, Event.Value))
		{
			continue;
		}
		// Without a controller, a key that no widget handled is dropped, not kept for later.
		if (PC)
		{
			PC->InputKey(Event.Key, Event.Value);
		}
	}
}

void FEngineLoop::Tick()
{
	// Raised first, so the first Tick is frame 1. Input goes out before the world ticks, so a key
	// takes effect in the same frame.
	++GFrameCounter;
	DeliverQueuedInput();
	if (World)
	{
		// The step has a fixed length whatever the real time passed, so a script's frame count
		// alone decides how much game time goes by.
		World->Tick(FixedDeltaSeconds);
	}
	// The screen goes on while the game is paused: menus are used then.
	if (UGameViewportClient* Viewport = GameInstance ? GameInstance->GetGameViewportClient() : nullptr)
	{
		Viewport->Tick(FixedDeltaSeconds);
	}
}

bool FEngineLoop::ShouldExit() const
{
	return IsEngineExitRequested() || HasReachedMaxFrames();
}

bool FEngineLoop::HasReachedMaxFrames() const
{
	// A negative limit means none. With a limit of 3 this turns true after the third Tick; with 0
	// it is true before the first.
	return Options.MaxFrames >= 0 && (int64)GFrameCounter >= Options.MaxFrames;
}

void FEngineLoop::Exit()
{
	if (bExited)
	{
		return;
	}
	// Set before any work, so a call that comes back here during the shutdown below returns at
	// once.
	bExited = true;
	if (GameInstance)
	{
		// The game instance shuts down while the modules and the world are still there for it to
		// use.
		GameInstance->Shutdown();
	}
	FModuleManager::Get().ShutdownModules();
	// These must be cleared before the collection below, because AddReferencedObjects would
	// otherwise still report them and keep them alive.
	GameInstance = nullptr;
	World = nullptr;
	Map = nullptr;
	QueuedInput.Reset();
	if (Options.bFullShutdown)
	{
		UObjectShutdown();
	}
	else
	{
		CollectGarbage();
	}
}

// Tells the garbage collector what the loop holds. Without it, a collection between frames, such
// as the script's gc command, could free objects that the next Tick uses.
void FEngineLoop::AddReferencedObjects(FReferenceCollector& Collector)
{
	Collector.AddReferencedObject(GameInstance);
	Collector.AddReferencedObject(World);
	Collector.AddReferencedObject(Map);
}
