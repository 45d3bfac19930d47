#pragma once

#include "CoreMinimal.h"

class FEngineLoop;

/** The script commands about the screen: `screen`, `click PATH` and `slide PATH VALUE`. */
struct LAUNCH_API FViewportCommands
{
	static bool Handles(const FString& Command);
	/** Carries out one of them; false with a message. */
	static bool Execute(FEngineLoop& Loop, const TArray<FString>& Words, FString& OutError);

	/** Logs the screen as text, top layer first. */
	static void LogScreen(FEngineLoop& Loop);
	/** The player clicks the button the path names. */
	static bool Click(FEngineLoop& Loop, const FString& Path, FString& OutError);
	/** The player moves the slider the path names to the value. */
	static bool Slide(FEngineLoop& Loop, const FString& Path, const FString& ValueText, FString& OutError);
};
