/*
 * Starts a new settings object at half master volume.
 */
#include "framework/Settings_SaveGame.h"

USettings_SaveGame::USettings_SaveGame()
{
	MasterVolume = 0.5f;
}
