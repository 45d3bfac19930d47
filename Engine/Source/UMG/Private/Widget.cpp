/*
 * Reaches the parent panel through Slot, so a widget without a slot has no parent and
 * RemoveFromParent leaves it as it is.
 */
#include "Components/Widget.h"

#include "Components/PanelSlot.h"
#include "Components/PanelWidget.h"

bool UWidget::IsVisible() const
{
	return Visibility != ESlateVisibility::Collapsed && Visibility != ESlateVisibility::Hidden;
}

UPanelWidget* UWidget::GetParent() const
{
	return Slot ? Slot->Parent.Get() : nullptr;
}

void UWidget::RemoveFromParent()
{
	if (UPanelWidget* Parent = GetParent())
	{
		Parent->RemoveChild(this);
	}
}
