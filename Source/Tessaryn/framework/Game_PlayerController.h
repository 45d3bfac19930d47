#pragma once

#include "CoreMinimal.h"
#include "GameFramework/PlayerController.h"
#include "InputActionValue.h"
#include "gameplay/Managment_Missions.h"
#include "Game_PlayerController.generated.h"

class AMaster_Character;
class UEnhancedInputLocalPlayerSubsystem;
class UInputAction;
class UInputMappingContext;
class UQuorvane_GameInstance;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnSkipCutscene, bool, skipAll);

UCLASS()
class TESSARYN_API AGame_PlayerController : public APlayerController, public IManagment_Missions
{
	GENERATED_BODY()

public:
	// Native only: a cutscene on the screen binds its SkipCutscene here; the content cannot see it.
	FOnSkipCutscene OnSkipCutsceneEvent;

private:
	UPROPERTY()
	TObjectPtr<UEnhancedInputLocalPlayerSubsystem> SubsystemInput;

public:
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FRotator Rotator;

	UPROPERTY(EditAnywhere)
	TObjectPtr<UInputAction> IA_Move;

	UPROPERTY(EditAnywhere)
	TObjectPtr<UInputAction> IA_Pause;

	UPROPERTY(EditAnywhere)
	TObjectPtr<UInputAction> IA_Attack;

	UPROPERTY(EditAnywhere)
	TObjectPtr<UInputAction> IA_BlockAttack;

	UPROPERTY(EditAnywhere)
	TObjectPtr<UInputAction> IA_AltAttack;

	UPROPERTY(EditAnywhere)
	TObjectPtr<UInputAction> IA_Jump;

	UPROPERTY(EditAnywhere)
	TObjectPtr<UInputAction> IA_AltJump;

	UPROPERTY(EditAnywhere)
	TObjectPtr<UInputAction> IA_Skip_All;

	UPROPERTY(EditAnywhere)
	TObjectPtr<UInputAction> IA_Skip_One;

	UPROPERTY(EditAnywhere)
	TObjectPtr<UInputMappingContext> MappingContext_Char;

	UPROPERTY(EditAnywhere)
	TObjectPtr<UInputMappingContext> MappingContext_Char_Hero_1;

	UPROPERTY(EditAnywhere)
	TObjectPtr<UInputMappingContext> MappingContext_Char_Hero_2;

	UPROPERTY(EditAnywhere)
	TObjectPtr<UInputMappingContext> MappingContext_Menu;

private:
	UPROPERTY()
	TObjectPtr<UQuorvane_GameInstance> Quorvane_GameInstance;

public:
	UPROPERTY(BlueprintReadOnly)
	TObjectPtr<AMaster_Character> MCharacter;

	/** Gives control to the hero: unpauses and adds the hero's mapping contexts. */
	UFUNCTION(BlueprintCallable)
	void ActivationController();

	/** Takes control from the hero: pauses and removes the hero's mapping contexts. */
	UFUNCTION(BlueprintCallable)
	void DeactivationController();

	/** Spawns the hero of the game instance's CurrentClassHero above the old one and possesses it. */
	UFUNCTION()
	void ReplaceCharacter();

	/** Raised when a level launch has replaced the hero, before the loading screen shows. */
	UFUNCTION(BlueprintImplementableEvent)
	void ChangeLevel();

	UFUNCTION(BlueprintCallable)
	void CreateNew_Mission();

	// Missions that reach the controller go on to its hero, whose content handles them.
	virtual void CreateNewMission_Implementation(EMissionID ID) override;
	virtual void CreateQuest_GoTo_Implementation(EMissionID ID, AEvent_Initiator_atMap* InitiatorActor) override;
	virtual void CreateQuest_KillAll_Implementation(EMissionID ID, int32 CountLiveEnemy) override;
	virtual void UpdateQuest_KillAll_Implementation(EMissionID ID, int32 CountLiveEnemy) override;

protected:
	virtual void BeginPlay() override;
	virtual void SetupInputComponent() override;

private:
	UFUNCTION()
	void Move(const FInputActionValue& Value);

	UFUNCTION()
	void Attacks(const FInputActionValue& Value);

	UFUNCTION()
	void BlockAttack(const FInputActionValue& Value);

	UFUNCTION()
	void AltAttack(const FInputActionValue& Value);

	UFUNCTION()
	void Jump(const FInputActionValue& Value);

	UFUNCTION()
	void AltJump(const FInputActionValue& Value);

	void TogglePauseMenu();
	void SkipAllCutscenes();
	void SkipOneCutscene();
};
