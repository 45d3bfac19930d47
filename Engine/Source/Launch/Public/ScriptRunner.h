#pragma once

#include "CoreMinimal.h"
#include "ScriptReader.h"

#include <istream>

class FEngineLoop;
class UObject;

/** Drives a running engine loop from script commands, one a line (see the program's --help). */
class LAUNCH_API FScriptRunner
{
public:
	explicit FScriptRunner(FEngineLoop& InLoop)
		: Loop(InLoop) {}

	/**
	 * Runs every line; 0 when the script ends or the game quits, else 2 with "FILE:LINE: message".
	 * A player typing at a terminal is told of a mistake and goes on (bStopOnError false). A run that
	 * --max-frames stops before the script is done logs so and returns 2 with no message.
	 */
	int32 Run(std::istream& Input, const FString& FileName, FString& OutError, bool bStopOnError = true);
	/** Carries out one command; false with a message (without the FILE:LINE prefix). */
	bool Execute(const FString& Line, FString& OutError);

	/** The live objects a script target names (object name, class name, GameInstance). */
	TArray<UObject*> ResolveTarget(const FString& Target) const;

private:
	bool Tick(const TArray<FString>& Args, FString& OutError);
	bool CallFunction(const TArray<FString>& Args, FString& OutError);
	bool GetProperty(const TArray<FString>& Args, FString& OutError);
	bool Console(const TArray<FString>& Args, FString& OutError);
	/** press KEY, release KEY, tap KEY [N]: key events for the next frame. */
	bool Key(const FString& Command, const TArray<FString>& Args, FString& OutError);
	static bool ReadFrameCount(const FString& Text, int64& OutFrames, FString& OutError);
	void RunFrames(int64 Frames);

	FEngineLoop& Loop;
	/** The last tick ended before its frames were run (the frame limit came first). */
	bool bTickCutShort = false;
};
