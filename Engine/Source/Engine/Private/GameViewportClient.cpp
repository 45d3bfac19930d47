/*
 * Keeps the widgets on the screen in one list sorted by ZOrder, lowest first, and drives them from
 * it. Ticks run from the bottom up; key presses are offered from the top down until a widget takes
 * one. While a widget is listed, AddReferencedObjects reports its object to the garbage collector.
 */
#include "Engine/GameViewportClient.h"

#include "UObject/Class.h"
#include "UObject/GCObject.h"
#include "Widgets/SWidget.h"

DEFINE_LOG_CATEGORY_STATIC(LogViewport, Log, All);

void UGameViewportClient::AddViewportWidgetContent(SWidget* Content, int32 ZOrder)
{
	// A widget is listed at most once: adding it again changes nothing, not even its ZOrder.
	if (!Content || HasViewportWidgetContent(Content))
	{
		return;
	}
	int32 Index = Entries.Num();
	// The strict comparison places a new widget above those of equal ZOrder. With layers 0, 5, 5,
	// 10, adding a 5 moves Index from 4 to 3, just below the 10.
	while (Index > 0 && Entries[Index - 1].ZOrder > ZOrder)
	{
		--Index;
	}
	Entries.Insert(FViewportWidgetEntry{Content, ZOrder}, Index);
	UObject* Object = Content->GetWidgetObject();
	UE_LOG(LogViewport, Log, TEXT("Add %s (%s) layer %d"), *Object->GetName(), *Object->GetClass()->GetName(), ZOrder);
}

void UGameViewportClient::RemoveViewportWidgetContent(SWidget* Content)
{
	const int32 Index = Entries.IndexOfByPredicate([Content](const FViewportWidgetEntry& Entry)
												   { return Entry.Widget == Content; });
	if (Index == INDEX_NONE)
	{
		return;
	}
	Entries.RemoveAt(Index);
	// The log line reads the widget's object, so Content must still be alive here.
	UE_LOG(LogViewport, Log, TEXT("Remove %s"), *Content->GetWidgetObject()->GetName());
}

void UGameViewportClient::ForgetViewportWidgetContent(SWidget* Content)
{
	// Only pointers are compared and Content is not dereferenced, unlike in
	// RemoveViewportWidgetContent, which also logs the object's name.
	Entries.RemoveAll([Content](const FViewportWidgetEntry& Entry)
					  { return Entry.Widget == Content; });
}

void UGameViewportClient::RemoveAllViewportWidgets()
{
	while (Entries.Num() > 0)
	{
		RemoveViewportWidgetContent(Entries.Last().Widget);
	}
}

bool UGameViewportClient::HasViewportWidgetContent(const SWidget* Content) const
{
	return Entries.ContainsByPredicate([Content](const FViewportWidgetEntry& Entry)
									   { return Entry.Widget == Content; });
}

TArray<UObject*> UGameViewportClient::GetWidgetObjectsTopFirst() const
{
	TArray<UObject*> Objects;
	// Walking backwards turns the lowest-first list into topmost first.
	for (int32 Index = Entries.Num() - 1; Index >= 0; --Index)
	{
		Objects.Add(Entries[Index].Widget->GetWidgetObject());
	}
	return Objects;
}

bool UGameViewportClient::InputKey(const FKey& Key, EInputEvent Event)
{
	// Releases and repeats are not offered to widgets.
	if (Event != IE_Pressed)
	{
		return false;
	}
	// A widget may take itself off the screen when it hears the key: offer it to those shown now.
	const TArray<FViewportWidgetEntry> Shown = Entries;
	for (int32 Index = Shown.Num() - 1; Index >= 0; --Index)
	{
		// The check against the live list must come first: a widget higher up may have taken this
		// one off while handling the key.
		if (HasViewportWidgetContent(Shown[Index].Widget) && Shown[Index].Widget->OnKeyDown(Key))
		{
			return true;
		}
	}
	return false;
}

void UGameViewportClient::Tick(float DeltaSeconds)
{
	// A widget's tick may take widgets off the screen or put new ones on: tick those shown at the start.
	const TArray<FViewportWidgetEntry> Shown = Entries;
	for (const FViewportWidgetEntry& Entry : Shown)
	{
		// Looks the pointer up before using it, so a widget removed by an earlier tick in this
		// loop is skipped.
		if (HasViewportWidgetContent(Entry.Widget))
		{
			Entry.Widget->Tick(DeltaSeconds);
		}
	}
}

void UGameViewportClient::AddReferencedObjects(FReferenceCollector& Collector)
{
	for (const FViewportWidgetEntry& Entry : Entries)
	{
		UObject* Object = Entry.Widget->GetWidgetObject();
		Collector.AddReferencedObject(Object);
	}
}
