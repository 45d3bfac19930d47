#pragma once

#include "CoreMinimal.h"

class FContentLibrary;
class UObject;

/**
 * Map triggers and missions for the flow tests: a trigger class that records its events, one whose
 * OnActivate switches its sphere off, heroes and a controller that override mission calls, a class that
 * implements the missions only in the content, and the game modes and game instance that use them.
 */
struct FTriggerTestContent
{
	static void Define(FContentLibrary& Content);

	/** What the triggers, heroes and controllers saw, in order: "BP_TestTrigger_C_0 OnActivate". */
	static TArray<FString> Journal;
	static void Reset() { Journal.Reset(); }
	static void Record(UObject* Who, const FString& What);

	static constexpr const TCHAR* TriggerClass = TEXT("/Game/Tests/BP_TestTrigger.BP_TestTrigger_C");
	static constexpr const TCHAR* SwitchOffTriggerClass = TEXT("/Game/Tests/BP_SwitchOffTrigger.BP_SwitchOffTrigger_C");
	static constexpr const TCHAR* MissionHeroClass = TEXT("/Game/Tests/BP_MissionHero.BP_MissionHero_C");
	static constexpr const TCHAR* ContentOnlyMissionsClass = TEXT("/Game/Tests/BP_ContentOnlyMissions.BP_ContentOnlyMissions_C");
	static constexpr const TCHAR* ContentOnlyWithoutOverrideClass = TEXT("/Game/Tests/BP_ContentOnlyQuiet.BP_ContentOnlyQuiet_C");

	/** A config that starts the test map with the mission hero, and the game's controller or one that keeps some missions. */
	static FString Config(bool bKeepingController = false);
};
