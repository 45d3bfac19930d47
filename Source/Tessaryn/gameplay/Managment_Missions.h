#pragma once

#include "CoreMinimal.h"
#include "UObject/Interface.h"
#include "gameplay/PDA_Character_Events.h"
#include "Managment_Missions.generated.h"

class AEvent_Initiator_atMap;

UINTERFACE(MinimalAPI)
class UManagment_Missions : public UInterface
{
	GENERATED_BODY()
};

// Missions and quests: the content calls these on the game instance, which hands them to the
// controller, which hands them to the hero, whose content does the work.
class TESSARYN_API IManagment_Missions
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintCallable, BlueprintNativeEvent)
	void CreateNewMission(EMissionID ID);

	UFUNCTION(BlueprintCallable, BlueprintNativeEvent)
	void CreateQuest_GoTo(EMissionID ID, AEvent_Initiator_atMap* InitiatorActor);

	UFUNCTION(BlueprintCallable, BlueprintNativeEvent)
	void CreateQuest_KillAll(EMissionID ID, int32 CountLiveEnemy);

	UFUNCTION(BlueprintCallable, BlueprintNativeEvent)
	void UpdateQuest_KillAll(EMissionID ID, int32 CountLiveEnemy);
};
