#pragma once

#include "CoreMinimal.h"
#include "InputCoreTypes.h"
#include "UObject/GCObject.h"

class UGameInstance;
class UMapAsset;
class UWorld;
struct FModuleDescriptor;

/** The command line of the program. */
struct LAUNCH_API FLaunchOptions
{
	FString ProjectDir;
	FString SavedDir;
	FString ScriptPath;
	bool bScript = false;
	bool bLog = false;
	bool bLogEvents = false;
	bool bHelp = false;
	int64 MaxFrames = -1;
	/** Destroys every object at exit; tests that boot the loop again keep the types' default objects. */
	bool bFullShutdown = true;

	/** False with a message for bad usage. */
	static bool Parse(int32 ArgC, const char* const* ArgV, FLaunchOptions& Out, FString& OutError);
	static const TCHAR* Usage();
};

/**
 * The engine's loop: builds the types and the content, reads the project's configuration, makes the
 * world and the game instance, and ticks at a fixed step until the game quits.
 */
class LAUNCH_API FEngineLoop : public FGCObject
{
public:
	static constexpr float FixedDeltaSeconds = 1.0f / 60.0f;

	explicit FEngineLoop(const FLaunchOptions& InOptions);
	~FEngineLoop() override;

	/** Types, modules, content, configuration and the checks before play. 0, or the exit status with OutError. */
	int32 PreInit(FString& OutError);
	/**
	 * The game instance and its Init, the start map, the game mode, the local player and its controller
	 * (with its input set up), the default pawn and its possession, then begin play for every actor.
	 * 0, or the exit status with OutError.
	 */
	int32 Init(FString& OutError);
	/** One frame: the keys queued since the last one go to the player, then the world ticks. */
	void Tick();
	/** Queues a key event for the first local player's controller, delivered at the start of the next frame. */
	void InputKey(const FKey& Key, EInputEvent Event);
	bool ShouldExit() const;
	/** The frame limit of --max-frames has been reached. */
	bool HasReachedMaxFrames() const;
	/** Shuts the game down: the game instance, the modules, the objects. */
	void Exit();

	UGameInstance* GetGameInstance() const { return GameInstance; }
	UWorld* GetWorld() const { return World; }
	const FLaunchOptions& GetOptions() const { return Options; }
	uint64 GetFrameCount() const;

	void AddReferencedObjects(FReferenceCollector& Collector) override;
	FString GetReferencerName() const override { return TEXT("FEngineLoop"); }

private:
	/** The project file: the modules it names, each of which the program must have. */
	int32 ReadProjectFile(TArray<FModuleDescriptor>& OutModules, FString& OutError);
	int32 ReadProjectSettings(FString& OutError);
	int32 ReadInputSettings(FString& OutError);
	void StartPlay();
	void DeliverQueuedInput();

	FLaunchOptions Options;
	UClass* GameInstanceClass = nullptr;
	UClass* GameModeClass = nullptr;
	FString DefaultMap;
	UMapAsset* Map = nullptr;
	TArray<TPair<FKey, EInputEvent>> QueuedInput;
	UGameInstance* GameInstance = nullptr;
	UWorld* World = nullptr;
	bool bInitialized = false;
	bool bExited = false;
};
