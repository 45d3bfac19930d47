#pragma once

#include "CoreMinimal.h"
#include "UObject/WeakObjectPtrTemplates.h"

class UGameViewportClient;
class UUserWidget;
class UWidget;

/**
 * The player's focus on the screen, as a game menu has it: among the visible buttons and sliders of
 * the top widget, in their order, or of the dialog shown inside it (a nested user widget with
 * controls). The focus stays on its control while that is shown, and starts at the first control
 * when another widget comes on top or a dialog opens.
 */
class LAUNCH_API FViewportFocus
{
public:
	/** Follows what the screen shows now; call it before each use and each drawing. */
	void Update(const UGameViewportClient* Viewport);

	void Next();
	void Previous();
	/** Clicks the focused button; false when the focus is on no button. */
	bool Activate();
	/** Moves the focused slider by one step (Direction -1 or 1); false when the focus is on no slider. */
	bool Adjust(int32 Direction);

	UUserWidget* GetTopWidget() const;
	/** The focused control's path below the top widget ("DialogFrame.OkayButton"), or empty. */
	FString GetFocusedPath() const;
	UWidget* GetFocusedControl() const;

private:
	TWeakObjectPtr<UUserWidget> TopWidget;
	TArray<FString> Paths;
	TArray<TWeakObjectPtr<UWidget>> Controls;
	int32 FocusIndex = INDEX_NONE;
};
