#include "ui/UW_MainMenu.h"

#include "Components/Button.h"
#include "Components/Slider.h"
#include "GameFramework/PlayerController.h"
#include "framework/Quorvane_GameInstance.h"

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
	Quorvane_GameInstance = Cast<UQuorvane_GameInstance>(GetGameInstance());
	// Setting the value fires no change, so showing the menu writes nothing to the settings slot. A
	// layout without the slider just shows no volume.
	if (Quorvane_GameInstance && SoundVolumeSlider)
	{
		SoundVolumeSlider->SetValue(Quorvane_GameInstance->GetMasterVolume());
	}
}

void UUW_MainMenu::OnExitGameButtonClicked()
{
	if (APlayerController* PlayerController = GetOwningPlayer())
	{
		PlayerController->ConsoleCommand(TEXT("quit"), true);
	}
}

void UUW_MainMenu::OnMasterVolumeChanged(float Value)
{
	// The slider's own value is stored, clamped as the game instance clamps every volume.
	if (Quorvane_GameInstance && SoundVolumeSlider)
	{
		Quorvane_GameInstance->SetMasterVolume(SoundVolumeSlider->GetValue());
	}
}

void UUW_MainMenu::StartNewGame()
{
	// With no level configured there is nothing to start.
	if (Quorvane_GameInstance && Quorvane_GameInstance->Levels_is_Linkage.Num() > 0)
	{
		Quorvane_GameInstance->Launch_NewLevel(Quorvane_GameInstance->Levels_is_Linkage[0], 0);
	}
}
