#pragma once

#include "CoreMinimal.h"

class UObject;

/**
 * What the game instance says of the game, for the terminal's status line: the game-state flags that are
 * set (those stop gameplay) and the master volume. It asks through the game instance's reflected
 * IsGameState_state, once for each real enumerator of its parameter's enum, and GetMasterVolume, so it
 * reads only what the content could read too.
 */
class LAUNCH_API FGameStatusText
{
public:
	/**
	 * "GS_Loading, GS_LoadingLevel | volume 0.25"; "playing" in place of the flags when none is set. A part
	 * the game instance has no function for is left out; empty when it has neither.
	 */
	static FString Describe(UObject* GameInstance);

private:
	static FString FlagsText(UObject* GameInstance);
	static FString VolumeText(UObject* GameInstance);
};
