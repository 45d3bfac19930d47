/*
 * Walks a widget tree depth first through one recursive visitor that the public methods share. A
 * nested user widget is visited but not entered, because it is not a panel.
 */
#include "Blueprint/WidgetTree.h"

#include "Components/PanelWidget.h"

static void VisitWidget(UWidget* Widget, TFunctionRef<void(UWidget*)>& Visit)
{
	if (!Widget)
	{
		return;
	}
	Visit(Widget);
	if (UPanelWidget* Panel = Cast<UPanelWidget>(Widget))
	{
		for (UWidget* Child : Panel->GetAllChildren())
		{
			VisitWidget(Child, Visit);
		}
	}
}

void UWidgetTree::ForEachWidget(TFunctionRef<void(UWidget*)> Visit) const
{
	VisitWidget(RootWidget, Visit);
}

void UWidgetTree::GetAllWidgets(TArray<UWidget*>& OutWidgets) const
{
	ForEachWidget([&OutWidgets](UWidget* Widget)
				  { OutWidgets.Add(Widget); });
}

UWidget* UWidgetTree::FindWidget(const FName& Name) const
{
	UWidget* Found = nullptr;
	ForEachWidget([&Found, &Name](UWidget* Widget)
				  {
		// The walk cannot stop early, so this test keeps the first match in tree order.
		if (!Found && Widget->GetFName() == Name)
		{
			Found = Widget;
		} });
	return Found;
}
