#pragma once

#include "CoreMinimal.h"

class APawn;
class UWorld;

/**
 * The level seen from above around the player's pawn, as rows of text for the terminal: the way the
 * player looks (ViewYaw) up the screen, to its right to the right; with a yaw of 0, +X up and +Y right.
 * '@' is the pawn, 'o' the rim of a sphere that answers queries (an armed
 * trigger), '.' the rim of one that does not, '#' any other actor placed in the world.
 */
class LAUNCH_API FLevelMapText
{
public:
	/** A terminal cell is about twice as tall as it is wide. */
	static constexpr double UnitsPerColumn = 50.0;
	static constexpr double UnitsPerRow = 100.0;

	/** Rows strings of Columns characters, centred on the pawn (on the origin without one). */
	static TArray<FString> Draw(const UWorld* World, const APawn* Pawn, int32 Columns, int32 Rows, double ViewYaw = 0.0);

	/** The quest the pawn's content keeps in a text variable "CurrentQuest"; empty without one. */
	static FString Quest(const APawn* Pawn);
};
