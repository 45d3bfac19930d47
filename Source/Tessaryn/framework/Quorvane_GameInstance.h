#pragma once

#include "CoreMinimal.h"
#include "Engine/GameInstance.h"
#include "Templates/SubclassOf.h"
#include "gameplay/Managment_Missions.h"
#include "gameplay/PDA_Character_Events.h"
#include "ui/UW_SplashScreen.h"
#include "Quorvane_GameInstance.generated.h"

class AGame_PlayerController;
class AMaster_Character;
class USettings_SaveGame;
class UProgress_SaveGame;
class USoundMix;
class USoundClass;
class UUserWidget;
class UUW_Cutscene;
class ULevelStreaming;

UENUM(BlueprintType)
enum class EGameState : uint8
{
	GS_Starting = 0,
	GS_MainMenu = 1,
	GS_Loading = 2,
	GS_InGame = 3,
	GS_Paused = 4,
	GS_Cutscene = 5,
	GS_LoadingLevel = 6
};

UENUM(BlueprintType)
enum class EInheritance : uint8
{
	Death = 0,
	Left = 1,
	Win = 2
};

DECLARE_DYNAMIC_MULTICAST_DELEGATE(FChanged_GS);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FUnloadCurrentLevel);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FChangeSettingsSound, float, Value);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FLoadedLevel, FName, LevelName);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FRemoveCutscene, ECutsceneID, ID);

UCLASS()
class TESSARYN_API UQuorvane_GameInstance : public UGameInstance, public IManagment_Missions
{
	GENERATED_BODY()

	// The menus start a new game with the first level of the list; the controller's start-up sets
	// the master sound mix as the base mix.
	friend struct FMenuControls;
	friend class AGame_PlayerController;

public:
	UQuorvane_GameInstance();

	virtual void Init() override;

	// Seven independent flags, not one current state: any number of them may be set at once.
	TMap<EGameState, bool> GameStateFlags;

	UPROPERTY(BlueprintReadOnly)
	bool bIsGameplayMod = false;

	/** Tells the content which cutscene has ended, while it is still on the screen. */
	UPROPERTY(BlueprintAssignable)
	FRemoveCutscene OnEndCutsceneEvent;

	UPROPERTY(BlueprintAssignable)
	FChanged_GS OnChangedGameStateEvent;

	UPROPERTY(BlueprintAssignable)
	FLoadedLevel OnLevelLoadedEvent;

	UPROPERTY(BlueprintAssignable)
	FUnloadCurrentLevel OnUnloadCCurrentLevelEvent;

	UPROPERTY(BlueprintAssignable)
	FUnloadCurrentLevel OnShowPauseMenuEvent;

	UPROPERTY(BlueprintAssignable)
	FUnloadCurrentLevel OnHiddenPauseMenuEvent;

	/** The player controller, registered by its start-up; the game reaches the controller and the hero through it. */
	UPROPERTY(BlueprintReadOnly)
	TObjectPtr<AGame_PlayerController> PlayerController;

private:
	UPROPERTY(VisibleAnywhere)
	FName Current_UseStreamingLevel;

	UPROPERTY(VisibleAnywhere)
	ULevelStreaming* Current_LoadedStreamingLevel;

protected:
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	TObjectPtr<USoundMix> MasterSoundMix;

	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	USoundClass* Master_SoundClass;

	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	USoundClass* UI_Effects_SoundClass;

	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	USoundClass* Music_SoundClass;

	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	USoundClass* Game_Effects_SoundClass;

	UPROPERTY(BlueprintAssignable)
	FChangeSettingsSound OnChangesSettingSoundEvent;

private:
	UPROPERTY()
	TObjectPtr<UUW_SplashScreen> SplashScreen_Widget;

protected:
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	TSubclassOf<UUW_SplashScreen> WidgetType_SplashScreen;

private:
	UPROPERTY()
	TObjectPtr<UUserWidget> PauseMenu;

protected:
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	TSubclassOf<UUserWidget> WidgetType_PauseMenu;

private:
	UPROPERTY()
	TObjectPtr<UUserWidget> MainMenu_Widget;

protected:
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	TSubclassOf<UUserWidget> WidgetType_MainMenu;

private:
	UPROPERTY()
	TObjectPtr<UUserWidget> LoadingScreen_Widget;

protected:
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	TSubclassOf<UUserWidget> WidgetType_LoadingScreen;

	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	float MinLifeTime_LoadingScreen;

private:
	// The cutscene launched last; each launch replaces it and nothing empties it.
	UPROPERTY()
	TObjectPtr<UUW_Cutscene> Cutscene_Widget;

protected:
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	TArray<FName> Levels_is_Linkage;

	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	TArray<FName> TargetPoint_Tag;

	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	FString SaveSlotProgress;

	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	FString SaveSlotSettings;

private:
	UPROPERTY(VisibleAnywhere)
	TObjectPtr<USettings_SaveGame> Settings;

	UPROPERTY(VisibleAnywhere)
	TObjectPtr<UProgress_SaveGame> Progress;

public:
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TArray<TSubclassOf<AMaster_Character>> ListClassHero;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	int32 CurrentClassHero = 0;


	UPROPERTY(BlueprintReadWrite)
	EInheritance InheritanceFather = EInheritance::Death;

	UFUNCTION(BlueprintCallable)
	void ApplySettings();

	UFUNCTION()
	void CreateLoadingScreen_Widget();

	UFUNCTION(BlueprintCallable)
	void CreateMainMenu_Widget();

	UFUNCTION()
	void CreateSplashScreen_Widget();

	/** Bound to each launched cutscene's end: takes that cutscene off the screen and gives control back to the hero. */
	UFUNCTION()
	void EndLaunchCutscene(UUW_Cutscene* CutscenePtr);

	UFUNCTION(BlueprintCallable, BlueprintPure)
	float GetMasterVolume() const;

private:
	UFUNCTION()
	void HiddenPauseMenu();

public:
	UFUNCTION(BlueprintCallable, BlueprintPure)
	bool IsGameState_state(EGameState state) const;

	UFUNCTION(BlueprintCallable)
	void Launch_NewLevel(FName NewLevelName, int32 Index_Hero);

	/** Shows the current hero's cutscene of this ID; the hero loses control once its opening has been shown. */
	UFUNCTION(BlueprintCallable)
	void LaunchCutscene(ECutsceneID ID);

private:
	UFUNCTION()
	void Load_NewLevel(FName NewLevelName);

	UFUNCTION()
	void LoadedLevel(int32 Linkage);

public:
	UFUNCTION(BlueprintCallable)
	void LoadSettings();

private:
	UFUNCTION()
	void OnUnloadLevel(int32 linkage);

public:
	UFUNCTION(BlueprintCallable)
	void OpenClosePauseMenu();

	UFUNCTION()
	void RemoveLoadingScreen_Widget();

	UFUNCTION()
	void RemoveMainMenu_Widget();

	UFUNCTION()
	void RemoveSplashScreen_Widget();

	UFUNCTION(BlueprintCallable)
	void SaveSettings();

	UFUNCTION()
	void SetGameState_state(EGameState state, bool val);

	UFUNCTION(BlueprintCallable)
	void SetMasterVolume(float newVolume);

	// Missions made on the game instance go on to the controller, which hands them to the hero.
	virtual void CreateNewMission_Implementation(EMissionID ID) override;
	virtual void CreateQuest_GoTo_Implementation(EMissionID ID, AEvent_Initiator_atMap* InitiatorActor) override;
	virtual void CreateQuest_KillAll_Implementation(EMissionID ID, int32 CountLiveEnemy) override;
	virtual void UpdateQuest_KillAll_Implementation(EMissionID ID, int32 CountLiveEnemy) override;

private:
	UFUNCTION()
	void ShowPauseMenu();

	UFUNCTION()
	void StartLoadAsyncLevel(FName LevelName);

public:
	UFUNCTION()
	void StartNewSession();

	UFUNCTION()
	void StartPlay_NewLevel(FName NewLevelName);
};
