#pragma once

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"
#include "UW_MainMenu.generated.h"

class UButton;
class USlider;
class UQuorvane_GameInstance;

UCLASS(Abstract)
class TESSARYN_API UUW_MainMenu : public UUserWidget
{
	GENERATED_BODY()

private:
	// Filled from the layout by name when the widget is made; the content wires the start button.
	UPROPERTY()
	TObjectPtr<UButton> StartNewGameButton;

	UPROPERTY()
	TObjectPtr<UButton> ExitGameButton;

	UPROPERTY()
	TObjectPtr<USlider> SoundVolumeSlider;

	UPROPERTY()
	TObjectPtr<UQuorvane_GameInstance> Quorvane_GameInstance;

	UFUNCTION()
	void OnExitGameButtonClicked();

	UFUNCTION()
	void OnMasterVolumeChanged(float Value);

protected:
	UFUNCTION(BlueprintCallable)
	void StartNewGame();

	virtual void NativeConstruct() override;
};
