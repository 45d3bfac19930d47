#include "Engine/Level.h"
#include "Engine/World.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/PlayerStart.h"
#include "UObject/ContentClass.h"
#include "Engine/GameInstance.h"
#include "gameplay/PDA_Character_Events.h"
#include "gameplay/Event_Initiator_atMap.h"
#include "gameplay/Managment_Missions.h"

// What each sample level does once it is ready for play: Level_01 gives the quest to reach its goal
// when the hero enters its start, Level_02 plays the closing cutscene at its goal.
namespace
{
	/** The trigger placed in the script's own level under that name, or null. */
	AEvent_Initiator_atMap* FindTrigger(AActor* Script, const TCHAR* Name)
	{
		for (AActor* Actor : Script->GetLevel()->Actors)
		{
			if (Actor && Actor->GetFName() == FName(Name))
			{
				return Cast<AEvent_Initiator_atMap>(Actor);
			}
		}
		return nullptr;
	}

	/**
	 * A level's actors begin play once it is shown; its script is placed after the rest, so they have
	 * begun when it does. The new hero came down wherever the last one stood, so it is put at this
	 * level's start first, and only then are the level's triggers armed: nothing is entered on arrival.
	 */
	void StartLevel(AActor* Script)
	{
		const TArray<TObjectPtr<AActor>> Placed = Script->GetLevel()->Actors;
		APlayerController* Player = Script->GetWorld()->GetFirstPlayerController();
		APawn* Hero = Player ? Player->GetPawn() : nullptr;
		for (AActor* Actor : Placed)
		{
			if (Hero && Cast<APlayerStart>(Actor))
			{
				Hero->SetActorLocation(Actor->GetActorLocation());
			}
		}
		for (AActor* Actor : Placed)
		{
			if (AEvent_Initiator_atMap* Trigger = Cast<AEvent_Initiator_atMap>(Actor))
			{
				Trigger->Activate();
			}
		}
	}

	/** Calls Function of the script when the player's hero enters the named trigger. */
	void OnEntering(AActor* Script, const TCHAR* TriggerName, const TCHAR* Function)
	{
		if (AEvent_Initiator_atMap* Trigger = FindTrigger(Script, TriggerName))
		{
			Trigger->OnTriggerCharacterEvent.AddDynamicInternal(Script, FName(Function));
		}
	}

	/** After its first entry a trigger no longer calls Function: what it started happens once a visit. */
	void StopCalling(AActor* Script, const TCHAR* TriggerName, const TCHAR* Function)
	{
		if (AEvent_Initiator_atMap* Trigger = FindTrigger(Script, TriggerName))
		{
			Trigger->OnTriggerCharacterEvent.RemoveDynamicInternal(Script, FName(Function));
		}
	}
} // namespace

static void DefineLevelScripts(FContentLibrary& Content)
{
	Content.Class(TEXT("/Game/Maps/BP_Level_01.BP_Level_01_C"), TEXT("/Script/Engine.Actor"))
		.Event(TEXT("ReceiveBeginPlay"), [](AActor* Self)
			   {
			StartLevel(Self);
			OnEntering(Self, TEXT("Level_01_Start"), TEXT("StartEntered")); })
		.Function(TEXT("StartEntered"), [](AActor* Self)
				  {
			StopCalling(Self, TEXT("Level_01_Start"), TEXT("StartEntered"));
			// The quest goes to the game instance, which passes it on to the hero.
			if (UGameInstance* Game = Self->GetGameInstance())
			{
				IManagment_Missions::Execute_CreateQuest_GoTo(Game, EMissionID::Mission_1, FindTrigger(Self, TEXT("Level_01_Goal")));
			} });
	Content.Class(TEXT("/Game/Maps/BP_Level_02.BP_Level_02_C"), TEXT("/Script/Engine.Actor"))
		.Event(TEXT("ReceiveBeginPlay"), [](AActor* Self)
			   {
			StartLevel(Self);
			OnEntering(Self, TEXT("Level_02_Goal"), TEXT("GoalEntered")); })
		.Function(TEXT("GoalEntered"), [](AActor* Self)
				  {
			StopCalling(Self, TEXT("Level_02_Goal"), TEXT("GoalEntered"));
			// The game instance's content plays it, and starts a new session at its end.
			UGameInstance* Game = Self->GetGameInstance();
			if (UFunction* LaunchQuestCutscene = Game ? Game->FindFunction(FName(TEXT("LaunchQuestCutscene"))) : nullptr)
			{
				ECutsceneID ID = ECutsceneID::Lvl_2_Cut_1;
				Game->ProcessEvent(LaunchQuestCutscene, &ID);
			} });
}

static FContentRegistration GLevelScripts(&DefineLevelScripts);
