/*
 * Builds the small game the tests play and runs it in this process through the real engine loop.
 * The first session registers the test classes, assets and map in the shared content library, and
 * each session writes a project of its own into a temporary directory. Start boots a loop over
 * that project, Run feeds it script text, and Stop shuts it down. Handlers in the test content
 * write what they hear into static members of FTestContent, so these records belong to the
 * process, not to a session, and are cleared on construction and again on every Start.
 */
#include "GameSession.h"

#include "PauseMenuTestContent.h"
#include "TriggerTestContent.h"
#include "ScreenTestContent.h"

#include "Engine/MapAsset.h"
#include "UObject/ContentClass.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"
#include "Sound/SoundClass.h"
#include "Sound/SoundMix.h"
#include "framework/Quorvane_GameInstance.h"
#include "gameplay/Master_Character.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <unistd.h>

namespace Fs = std::filesystem;

int32 FTestContent::InitEventCount = 0;
bool FTestContent::bFlagsAllFalseDuringInit = false;
bool FTestContent::bGameplayModDuringInit = true;
bool FTestContent::bSettingsEmptyDuringInit = false;
int32 FTestContent::GameStateBroadcasts = 0;
TArray<float> FTestContent::SoundBroadcasts;
float FTestContent::VolumeDuringInit = -1.0f;
TArray<FString> FTestContent::HeroEvents;
TArray<bool> FTestContent::SkipBroadcasts;

// The start values are chosen to show whether an Init event ran: bGameplayModDuringInit begins as
// true, so a false can only have been read from the game instance, and VolumeDuringInit stays at
// -1 until BP_EarlyVolumeGameInstance records a volume.
void FTestContent::Reset()
{
	InitEventCount = 0;
	bFlagsAllFalseDuringInit = false;
	bGameplayModDuringInit = true;
	bSettingsEmptyDuringInit = false;
	GameStateBroadcasts = 0;
	SoundBroadcasts.Reset();
	VolumeDuringInit = -1.0f;
	HeroEvents.Reset();
	SkipBroadcasts.Reset();
}

// Reads a property through reflection. Null means either that the property holds nothing or that
// the class has no object property of that name.
static UObject* PropertyObject(UObject* Owner, const TCHAR* Name)
{
	FObjectProperty* Property = CastField<FObjectProperty>(Owner->GetClass()->FindPropertyByName(FName(Name)));
	return Property ? Property->GetObjectPropertyValue(Property->ContainerPtrToValuePtr<void>(Owner)) : nullptr;
}

// The cast is unchecked, so EventName must name a multicast delegate property of the owner's
// class.
static void BindByName(UObject* Owner, const TCHAR* EventName, UObject* Target, const TCHAR* FunctionName)
{
	FProperty* Property = Owner->GetClass()->FindPropertyByName(FName(EventName));
	static_cast<FMulticastScriptDelegate*>(Property->ContainerPtrToValuePtr<void>(Owner))->AddDynamicInternal(Target, FName(FunctionName));
}

void FTestContent::Define()
{
	// Every session's constructor comes through here, but the library is shared by the whole
	// process, so the content is registered only the first time.
	static bool bDefined = false;
	if (bDefined)
	{
		return;
	}
	bDefined = true;
	FContentLibrary& Content = FContentLibrary::Get();
	Content.Asset<USoundMix>(TEXT("/Game/Tests/TestMix.TestMix"));
	Content.Asset<USoundClass>(TEXT("/Game/Tests/TestMaster.TestMaster"));
	// The start map of the tests: a floor at Z 0 and a player start standing on it, and two levels
	// streamed in by name; Level_A takes a few frames to load.
	Content.Asset<UMapAsset>(TEXT("/Game/Maps/TestMap.TestMap"), [](UMapAsset* Map)
							 {
		Map->PlaceActor(TEXT("/Script/Engine.PlayerStart"), FVector(0.0, 0.0, 92.0));
		FMapStreamingLevel& LevelA = Map->AddStreamingLevel(FName(TEXT("Level_A")), FTestContent::LevelALoadFrames);
		LevelA.PlaceActor(TEXT("/Script/Engine.PlayerStart"), FVector(0.0, 0.0, 92.0));
		LevelA.PlaceActor(TEXT("/Script/Engine.TargetPoint"), FVector(500.0, 0.0, 0.0)).Name = FName(TEXT("Level_A_Point"));
		Map->AddStreamingLevel(FName(TEXT("Level_B"))).PlaceActor(TEXT("/Script/Engine.TargetPoint"), FVector(0.0, 500.0, 0.0)).Name = FName(TEXT("Level_B_Point")); });
	// The game's own controller with its input; a plain pawn at start, or a hero.
	Content.Class(TEXT("/Game/Tests/BP_TestGameMode.BP_TestGameMode_C"), TEXT("/Script/Tessaryn.Game_GameModeBase"))
		.Default(TEXT("PlayerControllerClass"), TEXT("/Game/Blueprints/BP_PlayerController.BP_PlayerController_C"));
	// Derives from the test game mode to keep its player controller; only the pawn differs.
	Content.Class(TEXT("/Game/Tests/BP_TestHeroGameMode.BP_TestHeroGameMode_C"), TEXT("/Game/Tests/BP_TestGameMode.BP_TestGameMode_C"))
		.Default(TEXT("DefaultPawnClass"), TEXT("/Game/Tests/BP_TestHero.BP_TestHero_C"));
	// Mistakes the start-up check must catch: the engine's own controller, and one with its input half set.
	Content.Class(TEXT("/Game/Tests/BP_PlainControllerGameMode.BP_PlainControllerGameMode_C"), TEXT("/Script/Tessaryn.Game_GameModeBase"))
		.Default(TEXT("PlayerControllerClass"), TEXT("/Script/Engine.PlayerController"));
	// Covers two kinds of mistake at once: IA_Move names an existing but wrong action, while
	// IA_Jump and the menu mapping context are empty. Everything else is inherited from the game's
	// controller.
	Content.Class(TEXT("/Game/Tests/BP_BrokenController.BP_BrokenController_C"), TEXT("/Game/Blueprints/BP_PlayerController.BP_PlayerController_C"))
		.Default(TEXT("IA_Move"), TEXT("/Game/Input/IA_Jump.IA_Jump"))
		.Default(TEXT("IA_Jump"), TEXT("None"))
		.Default(TEXT("MappingContext_Menu"), TEXT("None"));
	Content.Class(TEXT("/Game/Tests/BP_BrokenControllerGameMode.BP_BrokenControllerGameMode_C"), TEXT("/Script/Tessaryn.Game_GameModeBase"))
		.Default(TEXT("PlayerControllerClass"), TEXT("/Game/Tests/BP_BrokenController.BP_BrokenController_C"));
	// An input becomes one line of text, so a move of X 1 and Y 0.5 is recorded as
	// "Move_Character(1, 0.5)". The handlers below capture this helper and Flag by copy because
	// they run long after Define has returned and its locals are gone.
	auto Record = [](AActor* Hero, const TCHAR* Event, const FString& Value)
	{ HeroEvents.Add(FString::Printf(TEXT("%s(%s)"), Event, *Value)); };
	auto Flag = [](bool bValue)
	{ return FString(bValue ? TEXT("true") : TEXT("false")); };
	Content.Class(TEXT("/Game/Tests/BP_TestHero.BP_TestHero_C"), TEXT("/Script/Tessaryn.Master_Character"))
		.Event(TEXT("Move_Character"), [Record](AMaster_Character* Self, FVector2D InputValue)
			   { Record(Self, TEXT("Move_Character"), FString::Printf(TEXT("%g, %g"), InputValue.X, InputValue.Y)); })
		.Event(TEXT("Jump_Character"), [Record, Flag](AMaster_Character* Self, bool InputValue)
			   { Record(Self, TEXT("Jump_Character"), Flag(InputValue)); })
		.Event(TEXT("AltJump_Character"), [Record, Flag](AMaster_Character* Self, bool InputValue)
			   { Record(Self, TEXT("AltJump_Character"), Flag(InputValue)); })
		.Event(TEXT("Attack_Character"), [Record, Flag](AMaster_Character* Self, bool InputValue)
			   { Record(Self, TEXT("Attack_Character"), Flag(InputValue)); })
		.Event(TEXT("AltAttack_Character"), [Record, Flag](AMaster_Character* Self, bool InputValue)
			   { Record(Self, TEXT("AltAttack_Character"), Flag(InputValue)); })
		.Event(TEXT("Block_Character"), [Record, Flag](AMaster_Character* Self, bool InputValue)
			   { Record(Self, TEXT("Block_Character"), Flag(InputValue)); });
	// The reference is kept because the screen content adds to this same class at the end of
	// Define, so it has to stay valid while further classes are registered.
	auto& Base = Content.Class(TEXT("/Game/Tests/BP_TestGameInstance.BP_TestGameInstance_C"), TEXT("/Script/Tessaryn.Quorvane_GameInstance"))
					 .Default(TEXT("MasterSoundMix"), TEXT("/Game/Tests/TestMix.TestMix"))
					 .Default(TEXT("ListClassHero"), TEXT("(/Game/Tests/BP_TestHero.BP_TestHero_C)"))
					 .Default(TEXT("Master_SoundClass"), TEXT("/Game/Tests/TestMaster.TestMaster"))
					 .Default(TEXT("Levels_is_Linkage"), TEXT("(Level_A,Level_B)"))
					 .Function(TEXT("RecordSkip"), [](UQuorvane_GameInstance* Self, bool skipAll)
							   { SkipBroadcasts.Add(skipAll); })
					 .Function(TEXT("CountGameState"), [](UQuorvane_GameInstance* Self)
							   { ++GameStateBroadcasts; })
					 .Function(TEXT("RecordVolume"), [](UQuorvane_GameInstance* Self, float Value)
							   { SoundBroadcasts.Add(Value); })
					 .Event(TEXT("ReceiveInit"), [](UQuorvane_GameInstance* Self)
							{
			++InitEventCount;
			// Starting from the count keeps an empty or short map from passing: with six flags,
			// all false, the loop alone would find nothing wrong.
			bool bAllFalse = Self->GameStateFlags.Num() == 7;
			for (const TPair<EGameState, bool>& Flag : Self->GameStateFlags)
			{
				bAllFalse = bAllFalse && !Flag.Value;
			}
			bFlagsAllFalseDuringInit = bAllFalse;
			bGameplayModDuringInit = Self->bIsGameplayMod;
			bSettingsEmptyDuringInit = PropertyObject(Self, TEXT("Settings")) == nullptr;
			// Binding happens inside Init, so broadcasts sent before this point are not counted.
			BindByName(Self, TEXT("OnChangedGameStateEvent"), Self, TEXT("CountGameState"));
			BindByName(Self, TEXT("OnChangesSettingSoundEvent"), Self, TEXT("RecordVolume")); });
	// The same game without a sound mix.
	Content.Class(TEXT("/Game/Tests/BP_NoMixGameInstance.BP_NoMixGameInstance_C"), TEXT("/Game/Tests/BP_TestGameInstance.BP_TestGameInstance_C"))
		.Default(TEXT("MasterSoundMix"), TEXT("None"));
	// One that keeps no settings slot.
	Content.Class(TEXT("/Game/Tests/BP_NoSlotGameInstance.BP_NoSlotGameInstance_C"), TEXT("/Game/Tests/BP_TestGameInstance.BP_TestGameInstance_C"))
		.Default(TEXT("SaveSlotSettings"), TEXT(""));
	// One whose Init event uses the volume before the settings exist.
	Content.Class(TEXT("/Game/Tests/BP_EarlyVolumeGameInstance.BP_EarlyVolumeGameInstance_C"), TEXT("/Game/Tests/BP_TestGameInstance.BP_TestGameInstance_C"))
		.Event(TEXT("ReceiveInit"), [](FContentCall& Call, UQuorvane_GameInstance* Self)
			   {
			// The inherited handler goes first: it takes the Init records and binds RecordVolume
			// before the volume is touched below.
			Call.Parent();
			VolumeDuringInit = Self->GetMasterVolume();
			Self->SetMasterVolume(0.9f);
			Self->ApplySettings(); });
	FScreenTestContent::Define(Content, Base);
	FPauseMenuTestContent::Define(Content);
	FTriggerTestContent::Define(Content);
}

FGameSession::FGameSession(const FString& GameInstanceClassPath)
{
	FTestContent::Define();
	FTestContent::Reset();
	static int32 Counter = 0;
	// The process id keeps test programs running side by side apart, and the counter separates
	// sessions within one: process 4242 uses tessaryn-test-4242-0, then tessaryn-test-4242-1.
	Root = Fs::temp_directory_path() / ("tessaryn-test-" + std::to_string(getpid()) + "-" + std::to_string(Counter++));
	// Process ids are reused, so a killed run may have left a directory of this name.
	Fs::remove_all(Root);
	Fs::create_directories(Root / "Config");
	WriteProjectFile(TEXT("{ \"FileVersion\": 3, \"Modules\": [ { \"Name\": \"Tessaryn\", \"Type\": \"Runtime\" } ] }\n"));
	WriteConfig(FString::Printf(TEXT("[/Script/EngineSettings.GameMapsSettings]\nGameInstanceClass=%s\nGameDefaultMap=/Game/Maps/TestMap\nGlobalDefaultGameMode=/Game/Tests/BP_TestGameMode.BP_TestGameMode_C\n"), *GameInstanceClassPath));
	// The game's own input classes, as the project's configuration names them.
	WriteFile(TEXT("Config/DefaultInput.ini"), TEXT("[/Script/Engine.InputSettings]\nDefaultPlayerInputClass=/Script/EnhancedInput.EnhancedPlayerInput\nDefaultInputComponentClass=/Script/EnhancedInput.EnhancedInputComponent\n"));
}

FGameSession::~FGameSession()
{
	// The loop must be done with its files before the directory is removed.
	Stop();
	// With an error code, a failed removal is not thrown out of the destructor, which would end
	// the whole test program.
	std::error_code Ignored;
	Fs::remove_all(Root, Ignored);
}

// The stream creates no directories, so the parent must exist already; the constructor makes Root
// and Config. The temporary stream closes at the end of the statement, so the text is written out
// on return.
void FGameSession::WriteFile(const TCHAR* RelativePath, const FString& Text)
{
	std::ofstream(Root / std::string(FString(RelativePath).ToStdString())) << *Text;
}

void FGameSession::WriteProjectFile(const FString& Text)
{
	WriteFile(TEXT("Tessaryn.uproject"), Text);
}

// Replaces the whole file, including the constructor's defaults, so the text must name every
// setting the test needs. Call it before Start.
void FGameSession::WriteConfig(const FString& Text)
{
	std::ofstream(Root / "Config" / "DefaultEngine.ini") << *Text;
}

// Returns 0 on success, otherwise the status of the stage that failed, with the reason in
// StartError. It deletes nothing on disk itself, so a second Start plays over the same project
// directory.
int32 FGameSession::Start()
{
	// Stopping comes before the resets so that anything the old game records while exiting is
	// cleared too.
	Stop();
	FTestContent::Reset();
	FScreenTestContent::Reset();
	FTriggerTestContent::Reset();
	// Made before the loop so that start-up is captured as well. Stop leaves it in place, so the
	// log can still be read after the game has ended.
	Capture = MakeUnique<FLogCapture>();
	FLaunchOptions Options;
	Options.ProjectDir = FString((Root.string() + "/").c_str());
	Options.SavedDir = FString(SavedDir().string().c_str()) + TEXT("/");
	Options.bScript = true;
	Options.bFullShutdown = false;
	Loop = MakeUnique<FEngineLoop>(Options);
	int32 Status = Loop->PreInit(StartError);
	if (Status == 0)
	{
		Status = Loop->Init(StartError);
	}
	// Without a loop, GameInstance returns null and a later Stop has nothing to do.
	if (Status != 0)
	{
		Loop.Reset();
	}
	return Status;
}

// Does nothing when no loop is running, so it may be called repeatedly or after a failed start.
void FGameSession::Stop()
{
	if (Loop)
	{
		Loop->Exit();
		Loop.Reset();
	}
}

// Needs a successful Start, since the loop is used unchecked. Each call makes a new runner over
// the same loop, so game time carries on: "tick 60" followed by "tick 59" leaves the game 119
// ticks further. OutError is overwritten on success as well.
bool FGameSession::Run(const TCHAR* Script, FString* OutError, bool bStopOnError)
{
	FScriptRunner Runner(*Loop);
	std::istringstream Input(Script);
	FString Error;
	const int32 Status = Runner.Run(Input, TEXT("test.script"), Error, bStopOnError);
	if (OutError)
	{
		*OutError = Error;
	}
	return Status == 0;
}

// Null before Start, after Stop, after a failed start, or when the configured class is not a
// UQuorvane_GameInstance. Fetch it again after each Start.
UQuorvane_GameInstance* FGameSession::GameInstance() const
{
	return Loop ? Cast<UQuorvane_GameInstance>(Loop->GetGameInstance()) : nullptr;
}

// Only builds the path, whether or not the file exists: slot "Abc" gives SaveGames/Abc.sav under
// the saved directory.
Fs::path FGameSession::SlotFile(const TCHAR* SlotName) const
{
	return SavedDir() / "SaveGames" / (std::string(SlotName) + ".sav");
}
