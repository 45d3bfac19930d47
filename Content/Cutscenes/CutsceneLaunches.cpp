#include "Cutscenes/CutsceneLaunches.h"

#include "UObject/ContentClass.h"
#include "framework/Quorvane_GameInstance.h"
#include "gameplay/PDA_Character_Events.h"

namespace
{
	const FName IntroLevel(TEXT("Level_01"));

	// The level loaded last, until gameplay first runs on it; None once its intro has been decided.
	FName& LevelAwaitingPlay(UQuorvane_GameInstance* Self)
	{
		return *FindPropertyValue<FName>(Self, TEXT("LevelAwaitingPlay"));
	}

	// Either event may come first: the level is reported loaded before the loading screen goes.
	void LaunchIntroOnceLevelPlays(UQuorvane_GameInstance* Self)
	{
		if (!Self->bIsGameplayMod || LevelAwaitingPlay(Self).IsNone())
		{
			return;
		}
		const bool bIntroLevel = LevelAwaitingPlay(Self) == IntroLevel;
		LevelAwaitingPlay(Self) = NAME_None;
		if (bIntroLevel)
		{
			Self->LaunchCutscene(ECutsceneID::Lvl_1_Cut_1);
		}
	}
} // namespace

FContentClass& FCutsceneLaunches::Define(FContentClass& GameInstance)
{
	return GameInstance.Variable<FName>(TEXT("LevelAwaitingPlay"), NAME_None)
		.Function(TEXT("OnLevelReadyForCutscenes"), [](UQuorvane_GameInstance* Self, FName LevelName)
				  {
			LevelAwaitingPlay(Self) = LevelName;
			LaunchIntroOnceLevelPlays(Self); })
		.Function(TEXT("OnGameplayChangedForCutscenes"), [](UQuorvane_GameInstance* Self)
				  { LaunchIntroOnceLevelPlays(Self); });
}

void FCutsceneLaunches::Bind(UQuorvane_GameInstance* GameInstance)
{
	GameInstance->OnLevelLoadedEvent.AddDynamicInternal(GameInstance, TEXT("OnLevelReadyForCutscenes"));
	GameInstance->OnChangedGameStateEvent.AddDynamicInternal(GameInstance, TEXT("OnGameplayChangedForCutscenes"));
}
