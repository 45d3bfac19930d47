#include "UObject/ContentClass.h"
#include "gameplay/Event_Initiator_atMap.h"

DEFINE_LOG_CATEGORY_STATIC(LogContent, Log, All);

// The sample levels' trigger: a sphere of 200 units, placed disarmed; its level arms it when it is ready for play.
static void DefineTrigger(FContentLibrary& Content)
{
	Content.Class(TEXT("/Game/Blueprints/BP_Trigger.BP_Trigger_C"), TEXT("/Script/Tessaryn.Event_Initiator_atMap"))
		.Default(TEXT("SphereComponent.SphereRadius"), 200.0f)
		.Event(TEXT("OnActivate"), [](AEvent_Initiator_atMap* Self)
			   { UE_LOG(LogContent, Log, TEXT("%s armed"), *Self->GetName()); })
		.Event(TEXT("OnTrigger_Character"), [](AEvent_Initiator_atMap* Self)
			   { UE_LOG(LogContent, Log, TEXT("%s entered"), *Self->GetName()); });
}

static FContentRegistration GTrigger(&DefineTrigger);
