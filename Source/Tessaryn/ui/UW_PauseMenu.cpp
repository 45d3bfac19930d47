#include "ui/UW_PauseMenu.h"

#include "Components/Button.h"
#include "Components/Slider.h"
#include "GameFramework/PlayerController.h"
#include "framework/Quorvane_GameInstance.h"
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
	// Setting the value fires no change, so opening the menu writes nothing to the settings slot.
	if (Quorvane_GameInstance && SoundVolumeSlider)
	{
		SoundVolumeSlider->SetValue(Quorvane_GameInstance->GetMasterVolume());
	}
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
	if (APlayerController* PlayerController = GetOwningPlayer())
	{
		PlayerController->ConsoleCommand(TEXT("quit"), true);
	}
}

void UUW_PauseMenu::OnMasterVolumeChanged(float Value)
{
	// The slider's own value is stored, clamped as the game instance clamps every volume.
	if (Quorvane_GameInstance && SoundVolumeSlider)
	{
		Quorvane_GameInstance->SetMasterVolume(SoundVolumeSlider->GetValue());
	}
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
		if (Quorvane_GameInstance && Quorvane_GameInstance->Levels_is_Linkage.Num() > 0)
		{
			Quorvane_GameInstance->Launch_NewLevel(Quorvane_GameInstance->Levels_is_Linkage[0], 0);
		}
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
