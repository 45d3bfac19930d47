#pragma once

#include "CoreMinimal.h"

class FContentClass;
class UQuorvane_GameInstance;

/**
 * The game instance's side of the sample cutscenes: the intro plays when Level_01 is ready for play,
 * once each time that level is loaded. Define adds its members to the game instance's class and gives the class back; Bind,
 * from its Init event, listens to the level and game-state events.
 */
struct FCutsceneLaunches
{
	static FContentClass& Define(FContentClass& GameInstance);
	static void Bind(UQuorvane_GameInstance* GameInstance);
};
