/*
 * Connects the main menu's exit button and volume slider to the shared menu actions whenever the
 * widget is constructed, while a new game starts only when content calls StartNewGame.
 */
#include "ui/UW_MainMenu.h"

#include "Components/Button.h"
#include "Components/Slider.h"
#include "framework/Quorvane_GameInstance.h"
#include "ui/MenuControls.h"

void UUW_MainMenu::NativeConstruct()
{
	Super::NativeConstruct();
	// Each showing binds again, as every construction does.
	if (ExitGameButton)
	{
		ExitGameButton->OnClicked.AddDynamic(this, &UUW_MainMenu::OnExitGameButtonClicked);
	}
	if (SoundVolumeSlider)
	{
		SoundVolumeSlider->OnValueChanged.AddDynamic(this, &UUW_MainMenu::OnMasterVolumeChanged);
	}
	// Kept for the later handlers; if the game instance has another class this is null, and the
	// volume and new-game calls do nothing.
	Quorvane_GameInstance = Cast<UQuorvane_GameInstance>(GetGameInstance());
	FMenuControls::ShowMasterVolume(Quorvane_GameInstance, SoundVolumeSlider);
}

void UUW_MainMenu::OnExitGameButtonClicked()
{
	FMenuControls::QuitGame(this);
}

void UUW_MainMenu::OnMasterVolumeChanged(float Value)
{
	FMenuControls::StoreMasterVolume(Quorvane_GameInstance, SoundVolumeSlider);
}

void UUW_MainMenu::StartNewGame()
{
	FMenuControls::StartFirstLevel(Quorvane_GameInstance);
}
