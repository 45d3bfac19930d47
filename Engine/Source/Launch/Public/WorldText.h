#pragma once

#include "CoreMinimal.h"

class UWorld;

/** Where the player is, as the terminal's status line shows it. */
class LAUNCH_API FWorldText
{
public:
	/**
	 * The levels shown (the map's name while no streamed level is), then the player's pawn and where
	 * it stands: "Level_01 | BP_Hero_Knight_C_0 at (120, -40, 90)".
	 */
	static FString DescribeWhere(const UWorld* World);

	/** The streamed levels on show ("Level_01"), or the map's name while none is. */
	static FString ShownLevels(const UWorld* World);
};
