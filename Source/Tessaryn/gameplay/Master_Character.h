#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Character.h"
#include "gameplay/CharacterStats.h"
#include "gameplay/Managment_Missions.h"
#include "Master_Character.generated.h"

class UInputComponent;
class UPDA_Character_Events;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FCompleteQuest, EMissionID, ID);

UCLASS(Abstract)
class TESSARYN_API AMaster_Character : public ACharacter, public IManagment_Missions
{
	GENERATED_BODY()

public:
	AMaster_Character();

	// The content broadcasts it when the hero has done a quest; nothing native does.
	UPROPERTY(BlueprintAssignable, BlueprintCallable)
	FCompleteQuest OnCompleteQuestEvent;

	/** The hero's own cutscenes, looked up when the content launches one. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	TObjectPtr<UPDA_Character_Events> DA_events;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FCharacterStats Stats;

	// The controller raises these by name; the hero's content implements them.
	UFUNCTION(BlueprintImplementableEvent)
	void AltAttack_Character(bool InputValue);

	UFUNCTION(BlueprintImplementableEvent)
	void AltJump_Character(bool InputValue);

	UFUNCTION(BlueprintImplementableEvent)
	void Attack_Character(bool InputValue);

	UFUNCTION(BlueprintImplementableEvent)
	void Block_Character(bool InputValue);

	UFUNCTION(BlueprintImplementableEvent)
	void Jump_Character(bool InputValue);

	UFUNCTION(BlueprintImplementableEvent)
	void Move_Character(FVector2D InputValue);

	virtual void Tick(float DeltaTime) override;

	// The player's input reaches the hero only through the controller's bindings.
	virtual void SetupPlayerInputComponent(UInputComponent* PlayerInputComponent) override;

protected:
	virtual void BeginPlay() override;
};
