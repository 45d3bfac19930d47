#pragma once

#include "CoreMinimal.h"

class FContentClass;
class UQuorvane_GameInstance;

/**
 * The game instance's side of the sample quests: it listens to each new hero's quest completions;
 * the quest of Level_01 done plays its goal cutscene, whose end takes the same hero on to Level_02, and
 * the end of Level_02's goal cutscene starts a new session. Levels play such a cutscene through its
 * function LaunchQuestCutscene. Define adds its members to the game
 * instance's class and gives the class back; Bind, from its Init event, listens to the level and
 * cutscene events.
 */
struct FQuestChain
{
	static FContentClass& Define(FContentClass& GameInstance);
	static void Bind(UQuorvane_GameInstance* GameInstance);
};
