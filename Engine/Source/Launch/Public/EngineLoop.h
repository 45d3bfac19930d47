#pragma once

#include "CoreMinimal.h"
#include "UObject/GCObject.h"

class UGameInstance;
class UWorld;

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
	/** The world, the game instance and its Init, the start map. 0, or the exit status with OutError. */
	int32 Init(FString& OutError);
	/** One frame. */
	void Tick();
	bool ShouldExit() const;
	/** Shuts the game down: the game instance, the modules, the objects. */
	void Exit();

	UGameInstance* GetGameInstance() const { return GameInstance; }
	UWorld* GetWorld() const { return World; }
	const FLaunchOptions& GetOptions() const { return Options; }
	uint64 GetFrameCount() const;

	void AddReferencedObjects(FReferenceCollector& Collector) override;
	FString GetReferencerName() const override { return TEXT("FEngineLoop"); }

private:
	int32 ReadProjectSettings(FString& OutError);

	FLaunchOptions Options;
	UClass* GameInstanceClass = nullptr;
	UClass* GameModeClass = nullptr;
	FString DefaultMap;
	UGameInstance* GameInstance = nullptr;
	UWorld* World = nullptr;
	bool bInitialized = false;
	bool bExited = false;
};
