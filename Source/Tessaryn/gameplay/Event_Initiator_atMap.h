#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "Event_Initiator_atMap.generated.h"

class UBillboardComponent;
class UPrimitiveComponent;
class UQuorvane_GameInstance;
class USphereComponent;
struct FHitResult;

DECLARE_DYNAMIC_MULTICAST_DELEGATE(FTriggerCharacter);

// A trigger placed in a map: disarmed until the content calls Activate, then it reports every entry of
// the character that the player controller possesses.
UCLASS()
class TESSARYN_API AEvent_Initiator_atMap : public AActor
{
	GENERATED_BODY()

public:
	AEvent_Initiator_atMap();

	UPROPERTY(BlueprintAssignable, BlueprintCallable)
	FTriggerCharacter OnTriggerCharacterEvent;

	UFUNCTION(BlueprintCallable)
	void Activate();

	UFUNCTION(BlueprintImplementableEvent)
	void OnActivate();

	UFUNCTION(BlueprintImplementableEvent)
	void OnTrigger_Character();

protected:
	virtual void BeginPlay() override;

public:
	virtual void Tick(float DeltaTime) override;

protected:
	UPROPERTY(BlueprintReadOnly)
	UQuorvane_GameInstance* GameInstance;

private:
	UPROPERTY(EditAnywhere)
	TObjectPtr<UBillboardComponent> BillboardComponent;

	UPROPERTY(EditAnywhere)
	TObjectPtr<USphereComponent> SphereComponent;

	UFUNCTION()
	void OnTriggered(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp, int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult);
};
