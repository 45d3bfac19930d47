#pragma once

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"
#include "UW_PauseMenu.generated.h"

class UButton;
class USlider;
class UUW_DialogFrame;
class UQuorvane_GameInstance;

UCLASS()
class TESSARYN_API UUW_PauseMenu : public UUserWidget
{
	GENERATED_BODY()

private:
	// Filled from the layout by name when the widget is made, as are the three below.
	UPROPERTY()
	TObjectPtr<UButton> StartNewGameButton;

public:
	UPROPERTY()
	TObjectPtr<UButton> ExitGameButton;

	UPROPERTY()
	TObjectPtr<USlider> SoundVolumeSlider;

	UPROPERTY()
	TObjectPtr<UUW_DialogFrame> DialogFrame;

	UPROPERTY()
	TObjectPtr<UQuorvane_GameInstance> Quorvane_GameInstance;

	// Takes the menu off the screen and nothing more: the game stays paused.
	UFUNCTION(BlueprintCallable)
	void ClosePauseMenu();

	UFUNCTION(BlueprintImplementableEvent)
	void HiddenDialog();

	UFUNCTION()
	void OnExitGameButtonClicked();

	UFUNCTION()
	void OnMasterVolumeChanged(float Value);

private:
	UFUNCTION()
	void OnStartNewGameButtonClicked();

public:
	// Closes the menu; the content may override it, and its own close should take the menu off the screen.
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable)
	void Pre_ClosePauseMenu();

	UFUNCTION()
	void ReceivedAnswer_NewGame(bool Answer);

	UFUNCTION(BlueprintImplementableEvent)
	void ShowDialog();

protected:
	virtual void NativeConstruct() override;

	virtual void Pre_ClosePauseMenu_Implementation();
};
