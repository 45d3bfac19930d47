#include "gameplay/Event_Initiator_atMap.h"

#include "Components/BillboardComponent.h"
#include "Components/SphereComponent.h"
#include "GameFramework/Character.h"
#include "framework/Game_PlayerController.h"
#include "framework/Quorvane_GameInstance.h"

AEvent_Initiator_atMap::AEvent_Initiator_atMap()
{
	PrimaryActorTick.bCanEverTick = true;
	SphereComponent = CreateDefaultSubobject<USphereComponent>(TEXT("SphereComponent"));
	BillboardComponent = CreateDefaultSubobject<UBillboardComponent>(TEXT("BillboardComponent"));
	BillboardComponent->SetupAttachment(SphereComponent);
}

void AEvent_Initiator_atMap::BeginPlay()
{
	// Placed disarmed: the content arms the trigger when its part of the game begins.
	SphereComponent->SetCollisionEnabled(ECollisionEnabled::NoCollision);
	GameInstance = Cast<UQuorvane_GameInstance>(GetGameInstance());
	SphereComponent->OnComponentBeginOverlap.AddDynamic(this, &AEvent_Initiator_atMap::OnTriggered);
	Super::BeginPlay();
}

void AEvent_Initiator_atMap::Tick(float DeltaTime)
{
	Super::Tick(DeltaTime);
}

void AEvent_Initiator_atMap::Activate()
{
	OnActivate();
	// After the content's OnActivate, so that whatever it did to the sphere, the trigger ends up armed.
	SphereComponent->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
}

void AEvent_Initiator_atMap::OnTriggered(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp, int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult)
{
	// Only the character the player's controller possesses right now counts; a game without that
	// controller has no player to report.
	AGame_PlayerController* PlayerController = GameInstance ? GameInstance->PlayerController.Get() : nullptr;
	if (PlayerController && OtherActor && OtherActor == PlayerController->GetCharacter())
	{
		OnTrigger_Character();
		OnTriggerCharacterEvent.Broadcast();
	}
}
