#pragma once

#include "CoreMinimal.h"

class UQuorvane_GameInstance;
class USlider;
class UUserWidget;

/**
 * What the main menu and the pause menu do alike: the exit button, the master-volume slider and a new game
 * on the first listed level. Both menus' handlers call these, so the two can never drift apart.
 */
struct FMenuControls
{
	/** Quits through the menu's owning player. */
	static void QuitGame(const UUserWidget* Menu);

	/** Shows the stored master volume. Setting the value fires no change, so showing writes nothing to the settings slot. */
	static void ShowMasterVolume(UQuorvane_GameInstance* GameInstance, USlider* Slider);

	/** Stores the slider's own value, clamped as the game instance clamps every volume. */
	static void StoreMasterVolume(UQuorvane_GameInstance* GameInstance, const USlider* Slider);

	/** A new game: the first listed level with the first hero. With no level listed there is nothing to start. */
	static void StartFirstLevel(UQuorvane_GameInstance* GameInstance);
};
