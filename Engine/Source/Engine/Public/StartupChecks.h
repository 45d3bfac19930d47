#pragma once

#include "CoreMinimal.h"

class UClass;

/** What the project's configuration chose, for the checks made before play. */
struct FStartupSettings
{
	UClass* GameInstanceClass = nullptr;
	UClass* GameModeClass = nullptr;
	FString DefaultMap;
	/** "Config/DefaultEngine.ini:LINE" of each setting, so a failed check can point at it. */
	FString GameInstanceClassLocation;
	FString GameModeClassLocation;
};

/**
 * Checks of the content against what the game needs of it, made once the content is built and the
 * configuration read, so that a mistake stops start-up with a message instead of failing later.
 */
class ENGINE_API FStartupChecks
{
public:
	typedef void (*FCheck)(const FStartupSettings& Settings, TArray<FString>& OutErrors);
	static void Add(FCheck Check);
	static void Run(const FStartupSettings& Settings, TArray<FString>& OutErrors);
};

struct ENGINE_API FStartupCheckRegistration
{
	explicit FStartupCheckRegistration(FStartupChecks::FCheck Check) { FStartupChecks::Add(Check); }
};
