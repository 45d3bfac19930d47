/*
 * Keeps a cursor over the controls a player can use in the topmost widget. Update rebuilds two
 * parallel arrays, paths and weak widget pointers, from the panels that FViewportText::Describe
 * returns, and the other methods act on the entry at FocusIndex. The index is only as fresh as the
 * last Update, so that has to run before moving or using the focus.
 */
#include "ViewportFocus.h"

#include "Blueprint/UserWidget.h"
#include "Components/Button.h"
#include "Components/Slider.h"
#include "ViewportText.h"

void FViewportFocus::Update(const UGameViewportClient* Viewport)
{
	// Read before the arrays are reset below, since the path is looked up through them.
	const FString Focused = GetFocusedPath();
	const TArray<FViewportText::FPanel> Panels = FViewportText::Describe(Viewport);
	UUserWidget* Top = Panels.Num() > 0 ? Panels[0].Widget : nullptr;
	const bool bSameWidget = Top == TopWidget.Get();
	TopWidget = Top;
	Paths.Reset();
	Controls.Reset();
	if (Top)
	{
		// A dialog shown inside the top widget keeps the focus to itself until it is hidden.
		const FString Group = Panels[0].ActiveGroup();
		for (const FViewportText::FItem& Item : Panels[0].Items)
		{
			if (Item.IsControl() && Item.Group == Group)
			{
				Paths.Add(Item.Path);
				Controls.Add(Item.Widget);
			}
		}
	}
	// Paths are relative to the top widget, so an old path counts only while that widget stays the
	// same. Opening a dialog changes the group, the old path is not found, and focus falls to the
	// first control.
	FocusIndex = bSameWidget ? Paths.IndexOfByKey(Focused) : INDEX_NONE;
	if (FocusIndex == INDEX_NONE && Paths.Num() > 0)
	{
		FocusIndex = 0;
	}
}

void FViewportFocus::Next()
{
	if (Paths.Num() > 0)
	{
		FocusIndex = (FocusIndex + 1) % Paths.Num();
	}
}

void FViewportFocus::Previous()
{
	if (Paths.Num() > 0)
	{
		// Adding the count keeps the left side from going negative: from 0 of 3 controls, (0 + 3 -
		// 1) % 3 gives 2.
		FocusIndex = (FocusIndex + Paths.Num() - 1) % Paths.Num();
	}
}

UWidget* FViewportFocus::GetFocusedControl() const
{
	return Controls.IsValidIndex(FocusIndex) ? Controls[FocusIndex].Get() : nullptr;
}

FString FViewportFocus::GetFocusedPath() const
{
	return Paths.IsValidIndex(FocusIndex) ? Paths[FocusIndex] : FString();
}

bool FViewportFocus::Activate()
{
	UButton* Button = Cast<UButton>(GetFocusedControl());
	if (!Button)
	{
		return false;
	}
	Button->HandleClicked();
	return true;
}

bool FViewportFocus::Adjust(int32 Direction)
{
	USlider* Slider = Cast<USlider>(GetFocusedControl());
	if (!Slider)
	{
		return false;
	}
	// A slider without a step moves by a hundredth of its range.
	const float Step = Slider->StepSize > 0.0f ? Slider->StepSize : (Slider->MaxValue - Slider->MinValue) / 100.0f;
	Slider->HandleOnValueChanged(Slider->GetValue() + (float)Direction * Step);
	return true;
}

UUserWidget* FViewportFocus::GetTopWidget() const
{
	return TopWidget.Get();
}
