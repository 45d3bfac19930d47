#pragma once

#include "CoreMinimal.h"
#include "EngineLoop.h"
#include "Logging/LogCapture.h"
#include "ScriptRunner.h"

#include <filesystem>

class UQuorvane_GameInstance;

/**
 * A headless run of the real engine loop in a project folder of its own: a project file naming the
 * game module, a config naming the game instance class, and a saved folder that persists across
 * sessions of one test.
 */
class FGameSession
{
public:
	explicit FGameSession(const FString& GameInstanceClassPath = TEXT("/Game/Tests/BP_TestGameInstance.BP_TestGameInstance_C"));
	~FGameSession();

	/** Boots the loop; the exit status of start-up (0 when the game runs). */
	int32 Start();
	void Stop();
	/** Runs script lines against the running game; false with the error. */
	bool Run(const TCHAR* Script, FString* OutError = nullptr, bool bStopOnError = true);

	UQuorvane_GameInstance* GameInstance() const;
	const FString& GetStartError() const { return StartError; }
	std::filesystem::path SlotFile(const TCHAR* SlotName) const;
	std::filesystem::path SavedDir() const { return Root / "Saved"; }
	void WriteConfig(const FString& Text);
	/** Writes a file of the project folder ("Config/DefaultInput.ini"). */
	void WriteFile(const TCHAR* RelativePath, const FString& Text);
	/** The running loop, or null. */
	FEngineLoop* GetLoop() const { return Loop.Get(); }
	void WriteProjectFile(const FString& Text);
	FLogCapture& Log() { return *Capture; }

private:
	std::filesystem::path Root;
	TUniquePtr<FLogCapture> Capture;
	TUniquePtr<FEngineLoop> Loop;
	FString StartError;
};

/** The test content: a game instance class that records what it sees during its Init event. */
struct FTestContent
{
	/** How many frames the test map's Level_A takes to stream in; Level_B loads at the next frame. */
	static constexpr int32 LevelALoadFrames = 3;

	static void Define();

	static int32 InitEventCount;
	static bool bFlagsAllFalseDuringInit;
	static bool bGameplayModDuringInit;
	static bool bSettingsEmptyDuringInit;
	static int32 GameStateBroadcasts;
	static TArray<float> SoundBroadcasts;
	static float VolumeDuringInit;
	/** The input events the test hero received, as "Name(Value)", in order. */
	static TArray<FString> HeroEvents;
	/** The skip events the test game instance received, skipAll each. */
	static TArray<bool> SkipBroadcasts;
	static void Reset();
};
