#pragma once

#include "CoreMinimal.h"

class UWorld;

/** The engine's console: "quit" (or "exit") asks the game to end. */
class ENGINE_API FConsoleCommands
{
public:
	/** False with a reason for a command the console does not know. */
	static bool Exec(UWorld* World, const FString& Command, FString& OutError);
};
