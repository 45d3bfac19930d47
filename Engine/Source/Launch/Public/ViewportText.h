#pragma once

#include "CoreMinimal.h"

class UGameViewportClient;
class UUserWidget;
class UWidget;

/**
 * The game's screen read as text, the same way for the `screen` script command and the terminal:
 * each widget on the screen, top layer first, with the visible named texts, buttons and sliders in it.
 */
class LAUNCH_API FViewportText
{
public:
	/** One visible text, button or slider of a screen, named by its path below the widget on the screen. */
	struct FItem
	{
		FString Path;
		UWidget* Widget = nullptr;
		/** "\"Tessaryn\"", "[ New Game ]", "[=====-----] 0.25". */
		FString Text;
		/** The path of the nested user widget that holds it ("DialogFrame"), empty for the screen's own. */
		FString Group;
		bool IsControl() const;
	};

	struct FPanel
	{
		UUserWidget* Widget = nullptr;
		int32 ZOrder = 0;
		TArray<FItem> Items;
		/** "WBP_MainMenu_C_0 (WBP_MainMenu_C) layer 0". */
		FString Title() const;
		/**
		 * The group that takes the player's controls: the last nested user widget shown with a control
		 * in it, as a dialog lies over its screen; empty when the screen's own controls have them.
		 */
		FString ActiveGroup() const;
	};

	/** The widgets on the screen, top layer first. */
	static TArray<FPanel> Describe(const UGameViewportClient* Viewport);

	/** The control a script path names (WIDGET.CHILD[.CHILD...]); null with a reason when the player could not reach it. */
	static UWidget* FindControl(const UGameViewportClient* Viewport, const FString& Path, FString& OutError);

	/** A slider as text: a bar of its value within its ends, and the value. */
	static FString DescribeSlider(float Value, float MinValue, float MaxValue, int32 BarWidth = 10);
};
