/*
 * Keeps the links between panels and children in step: the panel's Slots array, each slot's
 * Content, and the child's own Slot. AddChild and RemoveChild change both sides together, and
 * clearing or replacing content goes through them.
 */
#include "Components/PanelWidget.h"

#include "Components/ContentWidget.h"
#include "Components/PanelSlot.h"
#include "UObject/UObjectGlobals.h"

UPanelSlot* UPanelWidget::AddChild(UWidget* Content)
{
	// A full one-child panel refuses before anything changes, so the refused widget stays in its
	// old panel.
	if (!Content || (!CanHaveMultipleChildren() && Slots.Num() > 0))
	{
		return nullptr;
	}
	// Must come before the new slot is set, because leaving the old panel resets Content->Slot to
	// null.
	Content->RemoveFromParent();
	UPanelSlot* NewSlot = NewObject<UPanelSlot>(this);
	NewSlot->Parent = this;
	NewSlot->Content = Content;
	Content->Slot = NewSlot;
	Slots.Add(NewSlot);
	return NewSlot;
}

bool UPanelWidget::RemoveChild(UWidget* Content)
{
	const int32 Index = Slots.IndexOfByPredicate([Content](const TObjectPtr<UPanelSlot>& Entry)
												 { return Entry->Content == Content; });
	if (Index == INDEX_NONE)
	{
		return false;
	}
	Content->Slot = nullptr;
	Slots.RemoveAt(Index);
	return true;
}

UWidget* UPanelWidget::GetChildAt(int32 Index) const
{
	return Slots.IsValidIndex(Index) ? Slots[Index]->Content.Get() : nullptr;
}

TArray<UWidget*> UPanelWidget::GetAllChildren() const
{
	TArray<UWidget*> Children;
	for (const TObjectPtr<UPanelSlot>& Entry : Slots)
	{
		Children.Add(Entry->Content);
	}
	return Children;
}

void UPanelWidget::ClearChildren()
{
	while (Slots.Num() > 0)
	{
		RemoveChild(Slots.Last()->Content);
	}
}

UPanelSlot* UContentWidget::SetContent(UWidget* Content)
{
	// Empties the panel first, as AddChild would otherwise refuse; null content just leaves it
	// empty.
	ClearChildren();
	return AddChild(Content);
}
