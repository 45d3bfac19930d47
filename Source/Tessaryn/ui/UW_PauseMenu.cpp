#include "ui/UW_PauseMenu.h"

#include "Components/Button.h"
#include "Components/Slider.h"
#include "framework/Quorvane_GameInstance.h"
#include "ui/MenuControls.h"
#include "ui/UW_DialogFrame.h"

void UUW_PauseMenu::NativeConstruct()
{
	Super::NativeConstruct();
	// A layout that lacks one of its controls still works with the others.
	if (StartNewGameButton)
	{
		StartNewGameButton->OnClicked.AddDynamic(this, &UUW_PauseMenu::OnStartNewGameButtonClicked);
	}
	if (ExitGameButton)
	{
		ExitGameButton->OnClicked.AddDynamic(this, &UUW_PauseMenu::OnExitGameButtonClicked);
	}
	if (SoundVolumeSlider)
	{
		SoundVolumeSlider->OnValueChanged.AddDynamic(this, &UUW_PauseMenu::OnMasterVolumeChanged);
	}
	Quorvane_GameInstance = Cast<UQuorvane_GameInstance>(GetGameInstance());
	FMenuControls::ShowMasterVolume(Quorvane_GameInstance, SoundVolumeSlider);
}

void UUW_PauseMenu::OnStartNewGameButtonClicked()
{
	// Asking twice binds twice, and the one answer then runs once per binding.
	if (DialogFrame)
	{
		DialogFrame->OnReceivedAnswerEvent.AddDynamic(this, &UUW_PauseMenu::ReceivedAnswer_NewGame);
	}
	ShowDialog();
}

void UUW_PauseMenu::OnExitGameButtonClicked()
{
	FMenuControls::QuitGame(this);
}

void UUW_PauseMenu::OnMasterVolumeChanged(float Value)
{
	FMenuControls::StoreMasterVolume(Quorvane_GameInstance, SoundVolumeSlider);
}

void UUW_PauseMenu::ReceivedAnswer_NewGame(bool Answer)
{
	if (DialogFrame)
	{
		DialogFrame->OnReceivedAnswerEvent.RemoveDynamic(this, &UUW_PauseMenu::ReceivedAnswer_NewGame);
	}
	if (Answer)
	{
		// The game stays paused: the new level waits behind the loading screen until the next pause action.
		FMenuControls::StartFirstLevel(Quorvane_GameInstance);
		Pre_ClosePauseMenu();
	}
	else
	{
		HiddenDialog();
	}
}

void UUW_PauseMenu::Pre_ClosePauseMenu_Implementation()
{
	RemoveFromParent();
}

void UUW_PauseMenu::ClosePauseMenu()
{
	RemoveFromParent();
}
