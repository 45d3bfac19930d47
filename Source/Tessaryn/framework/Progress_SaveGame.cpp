/*
 * Starts every progress object as a first launch, with both counters at zero.
 */
#include "framework/Progress_SaveGame.h"

UProgress_SaveGame::UProgress_SaveGame()
{
	bFirstLaunch = true;
	CompletedMissions = 0;
	CurrentLevel = 0;
}
