/*
 * Defines content classes for trigger and mission tests whose events write what happened into one
 * shared journal. Triggers, heroes, controllers and plain actors all go through Record, so the
 * journal shows the calls of different objects in the order they ran. Config picks the game mode
 * that brings the mission hero into play, with or without the controller that keeps a call to
 * itself.
 */
#include "TriggerTestContent.h"

#include "Components/SphereComponent.h"
#include "UObject/Class.h"
#include "UObject/ContentClass.h"
#include "framework/Game_PlayerController.h"
#include "gameplay/Event_Initiator_atMap.h"
#include "gameplay/Master_Character.h"

// Static, so entries of all objects add up here until the list is emptied.
TArray<FString> FTriggerTestContent::Journal;

namespace
{
	FString MissionName(EMissionID ID)
	{
		return StaticEnum<EMissionID>()->GetNameStringByValue((int64)ID);
	}

	// A null object is written as None, so a quest created without an initiator still leaves a
	// readable entry.
	FString NameOf(UObject* Object)
	{
		return Object ? Object->GetName() : FString(TEXT("None"));
	}
} // namespace

void FTriggerTestContent::Record(UObject* Who, const FString& What)
{
	// One entry per call, the object's name first, as in "Name OnActivate".
	Journal.Add(NameOf(Who) + TEXT(" ") + What);
}

// The two configs differ only in the game mode.
FString FTriggerTestContent::Config(bool bKeepingController)
{
	return FString::Printf(TEXT("[/Script/EngineSettings.GameMapsSettings]\nGameInstanceClass=/Game/Tests/BP_MissionGameInstance.BP_MissionGameInstance_C\nGameDefaultMap=/Game/Maps/TestMap\nGlobalDefaultGameMode=%s\n"),
						   bKeepingController ? TEXT("/Game/Tests/BP_KeepingGameMode.BP_KeepingGameMode_C") : TEXT("/Game/Tests/BP_MissionGameMode.BP_MissionGameMode_C"));
}

void FTriggerTestContent::Define(FContentLibrary& Content)
{
	// Reported is bound by name at begin play, so the name in AddDynamicInternal must match the
	// function's. The journal can then tell the OnTrigger_Character event from the
	// OnTriggerCharacterEvent delegate.
	Content.Class(TriggerClass, TEXT("/Script/Tessaryn.Event_Initiator_atMap"))
		.Default(TEXT("SphereComponent.SphereRadius"), 200.0f)
		.Event(TEXT("OnActivate"), [](AEvent_Initiator_atMap* Self)
			   { Record(Self, TEXT("OnActivate")); })
		.Event(TEXT("OnTrigger_Character"), [](AEvent_Initiator_atMap* Self)
			   { Record(Self, TEXT("OnTrigger_Character")); })
		.Function(TEXT("Reported"), [](AEvent_Initiator_atMap* Self)
				  { Record(Self, TEXT("OnTriggerCharacterEvent")); })
		.Event(TEXT("ReceiveBeginPlay"), [](AEvent_Initiator_atMap* Self)
			   { Self->OnTriggerCharacterEvent.AddDynamicInternal(Self, FName(TEXT("Reported"))); });
	// Its OnActivate turns the sphere off; Activate arms it all the same.
	Content.Class(SwitchOffTriggerClass, TriggerClass)
		.Event(TEXT("OnActivate"), [](FContentCall& Call, AEvent_Initiator_atMap* Self)
			   {
			// Runs the parent's OnActivate first, so the activation is still recorded before the
			// sphere loses its collision.
			Call.Parent();
			Self->FindComponentByClass<USphereComponent>()->SetCollisionEnabled(ECollisionEnabled::NoCollision); });

	// Each mission event records its arguments, so a test can check the mission and the enemy
	// count that reached the hero, not just that a call came.
	Content.Class(MissionHeroClass, TEXT("/Game/Tests/BP_TestHero.BP_TestHero_C"))
		.Variable<FString>(TEXT("CurrentQuest"), FString(TEXT("find the well")))
		.Event(TEXT("CreateNewMission"), [](AMaster_Character* Self, EMissionID ID)
			   { Record(Self, FString::Printf(TEXT("CreateNewMission(%s)"), *MissionName(ID))); })
		.Event(TEXT("CreateQuest_GoTo"), [](AMaster_Character* Self, EMissionID ID, AEvent_Initiator_atMap* InitiatorActor)
			   { Record(Self, FString::Printf(TEXT("CreateQuest_GoTo(%s, %s)"), *MissionName(ID), *NameOf(InitiatorActor))); })
		.Event(TEXT("CreateQuest_KillAll"), [](AMaster_Character* Self, EMissionID ID, int32 CountLiveEnemy)
			   { Record(Self, FString::Printf(TEXT("CreateQuest_KillAll(%s, %d)"), *MissionName(ID), CountLiveEnemy)); })
		.Event(TEXT("UpdateQuest_KillAll"), [](AMaster_Character* Self, EMissionID ID, int32 CountLiveEnemy)
			   { Record(Self, FString::Printf(TEXT("UpdateQuest_KillAll(%s, %d)"), *MissionName(ID), CountLiveEnemy)); })
		.Function(TEXT("QuestDone"), [](AMaster_Character* Self, EMissionID ID)
				  { Record(Self, FString::Printf(TEXT("QuestDone(%s)"), *MissionName(ID))); });
	// Keeps one call from the hero and passes another on itself.
	Content.Class(TEXT("/Game/Tests/BP_KeepingController.BP_KeepingController_C"), TEXT("/Game/Blueprints/BP_PlayerController.BP_PlayerController_C"))
		.Event(TEXT("CreateQuest_KillAll"), [](AGame_PlayerController* Self, EMissionID ID, int32 CountLiveEnemy)
			   { Record(Self, FString::Printf(TEXT("keeps CreateQuest_KillAll(%s, %d)"), *MissionName(ID), CountLiveEnemy)); })
		.Event(TEXT("UpdateQuest_KillAll"), [](FContentCall& Call, AGame_PlayerController* Self, EMissionID ID, int32 CountLiveEnemy)
			   {
			// Recorded before the parent runs, so this entry stands ahead of whatever the
			// passed-on call records. The CreateQuest_KillAll above never calls its parent, which
			// is how that call is kept.
			Record(Self, FString::Printf(TEXT("passes on UpdateQuest_KillAll(%s, %d)"), *MissionName(ID), CountLiveEnemy));
			Call.Parent(); });
	Content.Class(TEXT("/Game/Tests/BP_MissionGameMode.BP_MissionGameMode_C"), TEXT("/Game/Tests/BP_TestGameMode.BP_TestGameMode_C"))
		.Default(TEXT("DefaultPawnClass"), MissionHeroClass);
	// Derives from the mission game mode, so the mission hero stays the default pawn and only the
	// controller changes.
	Content.Class(TEXT("/Game/Tests/BP_KeepingGameMode.BP_KeepingGameMode_C"), TEXT("/Game/Tests/BP_MissionGameMode.BP_MissionGameMode_C"))
		.Default(TEXT("PlayerControllerClass"), TEXT("/Game/Tests/BP_KeepingController.BP_KeepingController_C"));
	// A list of one, which makes the mission hero entry 0, the hero of a new game.
	Content.Class(TEXT("/Game/Tests/BP_MissionGameInstance.BP_MissionGameInstance_C"), TEXT("/Game/Tests/BP_TestGameInstance.BP_TestGameInstance_C"))
		.Default(TEXT("ListClassHero"), TEXT("(/Game/Tests/BP_MissionHero.BP_MissionHero_C)"));

	// The missions implemented by the content alone, with and without an override.
	Content.Class(ContentOnlyMissionsClass, TEXT("/Script/Engine.Actor"))
		.Implements(TEXT("/Script/Tessaryn.Managment_Missions"))
		.Event(TEXT("UpdateQuest_KillAll"), [](AActor* Self, EMissionID ID, int32 CountLiveEnemy)
			   { Record(Self, FString::Printf(TEXT("UpdateQuest_KillAll(%s, %d)"), *MissionName(ID), CountLiveEnemy)); });
	// Implements the interface but gives no event a body, so nothing here records a call made on
	// it.
	Content.Class(ContentOnlyWithoutOverrideClass, TEXT("/Script/Engine.Actor"))
		.Implements(TEXT("/Script/Tessaryn.Managment_Missions"));
}
