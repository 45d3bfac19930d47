/*
 * Carries out the actions the menus share and keeps no state: the caller passes in whatever a call
 * works on. A null game instance or slider turns a call into a no-op, but Menu must not be null.
 */
#include "ui/MenuControls.h"

#include "Blueprint/UserWidget.h"
#include "Components/Slider.h"
#include "GameFramework/PlayerController.h"
#include "framework/Quorvane_GameInstance.h"

void FMenuControls::QuitGame(const UUserWidget* Menu)
{
	if (APlayerController* PlayerController = Menu->GetOwningPlayer())
	{
		PlayerController->ConsoleCommand(TEXT("quit"), true);
	}
}

void FMenuControls::ShowMasterVolume(UQuorvane_GameInstance* GameInstance, USlider* Slider)
{
	// A layout without the slider just shows no volume.
	if (GameInstance && Slider)
	{
		Slider->SetValue(GameInstance->GetMasterVolume());
	}
}

void FMenuControls::StoreMasterVolume(UQuorvane_GameInstance* GameInstance, const USlider* Slider)
{
	if (GameInstance && Slider)
	{
		GameInstance->SetMasterVolume(Slider->GetValue());
	}
}

void FMenuControls::StartFirstLevel(UQuorvane_GameInstance* GameInstance)
{
	// The count is checked first because element 0 of an empty list would be out of bounds.
	if (GameInstance && GameInstance->Levels_is_Linkage.Num() > 0)
	{
		GameInstance->Launch_NewLevel(GameInstance->Levels_is_Linkage[0], 0);
	}
}
