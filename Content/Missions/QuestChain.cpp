#include "Missions/QuestChain.h"

#include "UObject/ContentClass.h"
#include "framework/Game_PlayerController.h"
#include "framework/Quorvane_GameInstance.h"
#include "gameplay/Master_Character.h"
#include "gameplay/PDA_Character_Events.h"

namespace
{
	const FName NextLevel(TEXT("Level_02"));

	// Each level change brings a new hero: the quests it completes are heard once it is in place.
	void ListenToTheHero(UQuorvane_GameInstance* Self)
	{
		AMaster_Character* Hero = Self->PlayerController ? Self->PlayerController->MCharacter.Get() : nullptr;
		if (Hero)
		{
			Hero->OnCompleteQuestEvent.AddUniqueDynamicInternal(Self, FName(TEXT("OnHeroCompletedQuest")));
		}
	}

	// Only the cutscenes that the quests play lead on; others of the same ID (a test's) do not.
	bool& PlayingQuestCutscene(UQuorvane_GameInstance* Self)
	{
		return *FindPropertyValue<bool>(Self, TEXT("bPlayingQuestCutscene"));
	}

	void LaunchQuestCutscene(UQuorvane_GameInstance* Self, ECutsceneID ID)
	{
		PlayingQuestCutscene(Self) = true;
		Self->LaunchCutscene(ID);
	}

	// StartNewSession is not offered to scripts: the content reaches it by name.
	void StartNewSession(UQuorvane_GameInstance* Self)
	{
		Self->ProcessEvent(Self->FindFunctionChecked(FName(TEXT("StartNewSession"))), nullptr);
	}
} // namespace

FContentClass& FQuestChain::Define(FContentClass& GameInstance)
{
	return GameInstance.Variable<bool>(TEXT("bPlayingQuestCutscene"), false)
		.Function(TEXT("LaunchQuestCutscene"), [](UQuorvane_GameInstance* Self, ECutsceneID ID)
				  { LaunchQuestCutscene(Self, ID); })
		.Function(TEXT("OnLevelReadyForQuests"), [](UQuorvane_GameInstance* Self, FName LevelName)
				  { ListenToTheHero(Self); })
		.Function(TEXT("OnHeroCompletedQuest"), [](UQuorvane_GameInstance* Self, EMissionID ID)
				  {
			if (ID == EMissionID::Mission_1)
			{
				LaunchQuestCutscene(Self, ECutsceneID::Lvl_1_Cut_2);
			} })
		.Function(TEXT("OnCutsceneEndedForQuests"), [](UQuorvane_GameInstance* Self, ECutsceneID ID)
				  {
			if (!PlayingQuestCutscene(Self))
			{
				return;
			}
			PlayingQuestCutscene(Self) = false;
			if (ID == ECutsceneID::Lvl_1_Cut_2)
			{
				// The hero who did the quest goes on: the same hero class as this level's.
				Self->Launch_NewLevel(NextLevel, *FindPropertyValue<int32>(Self, TEXT("CurrentClassHero")));
			}
			else if (ID == ECutsceneID::Lvl_2_Cut_1)
			{
				StartNewSession(Self);
			} });
}

void FQuestChain::Bind(UQuorvane_GameInstance* GameInstance)
{
	GameInstance->OnLevelLoadedEvent.AddDynamicInternal(GameInstance, TEXT("OnLevelReadyForQuests"));
	GameInstance->OnEndCutsceneEvent.AddDynamicInternal(GameInstance, TEXT("OnCutsceneEndedForQuests"));
}
