/*
 * Turns the widgets on the viewport into text items, and resolves a dotted path back to a widget.
 * Describe walks each visible widget tree and gives every text, button and slider a path in which
 * nested user widgets add a segment and layout panels do not. FindControl follows the same naming
 * downwards, but checks at each step that the player could reach the widget and reports the first
 * obstacle. ActiveGroup uses the groups recorded during the walk to choose which controls take the
 * input.
 */
#include "ViewportText.h"

#include "Blueprint/UserWidget.h"
#include "Blueprint/WidgetTree.h"
#include "Components/Button.h"
#include "Components/PanelWidget.h"
#include "Components/Slider.h"
#include "Components/TextBlock.h"
#include "Engine/GameViewportClient.h"
#include "Widgets/SWidget.h"

#include <cmath>

namespace
{
	/** A button's label: the first text inside it. */
	FString ButtonLabel(const UButton* Button)
	{
		// The list works as a queue, so shallower texts are found before deeper ones. A button
		// with no text inside falls back to its object name.
		TArray<UWidget*> Pending = Button->GetAllChildren();
		while (Pending.Num() > 0)
		{
			UWidget* Widget = Pending[0];
			Pending.RemoveAt(0);
			if (const UTextBlock* Text = Cast<UTextBlock>(Widget))
			{
				return Text->Text;
			}
			if (const UPanelWidget* Panel = Cast<UPanelWidget>(Widget))
			{
				Pending.Append(Panel->GetAllChildren());
			}
		}
		return Button->GetName();
	}

	void DescribeWidget(UWidget* Widget, const FString& Prefix, TArray<FViewportText::FItem>& OutItems)
	{
		if (!Widget || !Widget->IsVisible())
		{
			return;
		}
		const FString Path = Prefix + Widget->GetName();
		// The prefix is empty or ends in a dot, so dropping one character turns "DialogFrame."
		// into "DialogFrame".
		const FString Group = Prefix.LeftChop(1);
		if (UButton* Button = Cast<UButton>(Widget))
		{
			// The label is drawn as the button's own text, not as a text of its own.
			OutItems.Add(FViewportText::FItem{Path, Button, FString::Printf(TEXT("[ %s ]"), *ButtonLabel(Button)), Group});
			return;
		}
		if (USlider* Slider = Cast<USlider>(Widget))
		{
			OutItems.Add(FViewportText::FItem{Path, Slider, FViewportText::DescribeSlider(Slider->GetValue(), Slider->MinValue, Slider->MaxValue), Group});
			return;
		}
		if (UTextBlock* Text = Cast<UTextBlock>(Widget))
		{
			OutItems.Add(FViewportText::FItem{Path, Text, FString::Printf(TEXT("\"%s\""), *Text->Text), Group});
			return;
		}
		if (UUserWidget* Nested = Cast<UUserWidget>(Widget))
		{
			// The walk goes on in the nested widget's own tree, and the longer prefix gives
			// everything found there a new group.
			DescribeWidget(Nested->WidgetTree ? Nested->WidgetTree->RootWidget.Get() : nullptr, Path + TEXT("."), OutItems);
			return;
		}
		if (UPanelWidget* Panel = Cast<UPanelWidget>(Widget))
		{
			for (UWidget* Child : Panel->GetAllChildren())
			{
				// Children get the unchanged prefix, so moving a control into another layout panel
				// of the same tree leaves its path as it was.
				DescribeWidget(Child, Prefix, OutItems);
			}
		}
	}

	/** The widget, a class of its chain by name, or that name without the widget classes' UW_ prefix. */
	bool MatchesScreenName(const UUserWidget* Widget, const FString& Name)
	{
		if (Widget->GetName().Equals(Name, ESearchCase::IgnoreCase))
		{
			return true;
		}
		// Going up the superclasses lets a script name a parent class. For a class UW_Menu, the
		// names "UW_Menu", "UUW_Menu" and "Menu" all match, in either case.
		for (const UClass* Class = Widget->GetClass(); Class; Class = Class->GetSuperClass())
		{
			const FString ClassName = Class->GetName();
			if (ClassName.Equals(Name, ESearchCase::IgnoreCase) || (TEXT("U") + ClassName).Equals(Name, ESearchCase::IgnoreCase) || (ClassName.StartsWith(TEXT("UW_")) && ClassName.Mid(3).Equals(Name, ESearchCase::IgnoreCase)))
			{
				return true;
			}
		}
		return false;
	}

	/** Why the player cannot use the widget on its way down from the screen, or empty when it can. */
	FString WhyUnreachable(const UWidget* Widget, const FString& Path)
	{
		if (!Widget->IsVisible())
		{
			return FString::Printf(TEXT("%s is hidden"), *Path);
		}
		if (Widget->GetVisibility() == ESlateVisibility::HitTestInvisible)
		{
			return FString::Printf(TEXT("%s cannot be used (HitTestInvisible)"), *Path);
		}
		return FString();
	}

	/** The panels between a widget and the root of its tree, each of which must be shown too. */
	FString WhyParentsUnreachable(const UWidget* Widget, const FString& Path)
	{
		for (const UPanelWidget* Parent = Widget->GetParent(); Parent; Parent = Parent->GetParent())
		{
			const FString Why = WhyUnreachable(Parent, Path);
			if (!Why.IsEmpty())
			{
				return FString::Printf(TEXT("%s is hidden (inside %s)"), *Path, *Parent->GetName());
			}
		}
		return FString();
	}
} // namespace

bool FViewportText::FItem::IsControl() const
{
	return Widget && (Widget->IsA<UButton>() || Widget->IsA<USlider>());
}

FString FViewportText::FPanel::Title() const
{
	return FString::Printf(TEXT("%s (%s) layer %d"), *Widget->GetName(), *Widget->GetClass()->GetName(), ZOrder);
}

FString FViewportText::FPanel::ActiveGroup() const
{
	FString Group;
	// There is no early exit, so the last group with a control wins: controls grouped "", "A", "B"
	// give "B". A nested widget that holds only texts never takes the controls.
	for (const FItem& Item : Items)
	{
		if (Item.IsControl() && !Item.Group.IsEmpty())
		{
			Group = Item.Group;
		}
	}
	return Group;
}

FString FViewportText::DescribeSlider(float Value, float MinValue, float MaxValue, int32 BarWidth)
{
	const float Range = MaxValue - MinValue;
	// An empty or reversed range gives an empty bar instead of dividing by zero. With the value
	// 0.25 in 0 to 1 and a width of 10, 2.5 rounds to 3 filled cells and 7 empty ones. Only the
	// bar is clamped; the number printed is the value as given.
	const float Fraction = Range > 0.0f ? FMath::Clamp((Value - MinValue) / Range, 0.0f, 1.0f) : 0.0f;
	const int32 Filled = (int32)std::lround(Fraction * (float)BarWidth);
	return FString::Printf(TEXT("[%s%s] %s"), *FString::ChrN(Filled, '='), *FString::ChrN(BarWidth - Filled, '-'), *FMsg::FormatNumber(Value));
}

TArray<FViewportText::FPanel> FViewportText::Describe(const UGameViewportClient* Viewport)
{
	TArray<FPanel> Panels;
	if (!Viewport)
	{
		return Panels;
	}
	const TArray<FViewportWidgetEntry>& Entries = Viewport->GetViewportWidgets();
	// Walks the entries backwards so that the last one becomes Panels[0], which FViewportFocus
	// takes as the top widget.
	for (int32 Index = Entries.Num() - 1; Index >= 0; --Index)
	{
		UUserWidget* Widget = Cast<UUserWidget>(Entries[Index].Widget->GetWidgetObject());
		if (!Widget || !Widget->IsVisible())
		{
			continue;
		}
		FPanel Panel{Widget, Entries[Index].ZOrder, {}};
		DescribeWidget(Widget->WidgetTree ? Widget->WidgetTree->RootWidget.Get() : nullptr, FString(), Panel.Items);
		Panels.Add(MoveTemp(Panel));
	}
	return Panels;
}

UWidget* FViewportText::FindControl(const UGameViewportClient* Viewport, const FString& Path, FString& OutError)
{
	TArray<FString> Parts;
	// Empty parts are dropped, so "Menu..Play" reads as "Menu.Play", while "Menu." leaves one part
	// and is refused below.
	Path.ParseIntoArray(Parts, TEXT("."), true);
	if (Parts.Num() < 2)
	{
		OutError = FString::Printf(TEXT("'%s' names no control: a path is WIDGET.CHILD[.CHILD...]"), *Path);
		return nullptr;
	}
	UUserWidget* Screen = nullptr;
	const TArray<UObject*> Shown = Viewport ? Viewport->GetWidgetObjectsTopFirst() : TArray<UObject*>();
	for (UObject* Object : Shown)
	{
		UUserWidget* Widget = Cast<UUserWidget>(Object);
		if (Widget && MatchesScreenName(Widget, Parts[0]))
		{
			// The first match from the top is final. If it turns out to be hidden, the search
			// fails and does not try a lower widget of the same name.
			Screen = Widget;
			break;
		}
	}
	if (!Screen)
	{
		OutError = FString::Printf(TEXT("no widget '%s' on the screen"), *Parts[0]);
		return nullptr;
	}
	FString Reached = Screen->GetName();
	OutError = WhyUnreachable(Screen, Reached);
	if (!OutError.IsEmpty())
	{
		return nullptr;
	}
	UWidget* Current = Screen;
	for (int32 Index = 1; Index < Parts.Num(); ++Index)
	{
		// Only a user widget can be stepped into, so a path that goes on past a button or a panel
		// ends in the "has no widget" error.
		UUserWidget* Owner = Cast<UUserWidget>(Current);
		UWidget* Child = Owner ? Owner->GetWidgetFromName(FName(Parts[Index])) : nullptr;
		if (!Child)
		{
			OutError = FString::Printf(TEXT("%s has no widget '%s'"), *Reached, *Parts[Index]);
			return nullptr;
		}
		Reached += TEXT(".") + Parts[Index];
		// The enclosing panels come first, because a widget can be visible itself while a panel
		// around it is not. The nested user widget that owns this tree was checked in the previous
		// round.
		OutError = WhyParentsUnreachable(Child, Reached);
		if (OutError.IsEmpty())
		{
			OutError = WhyUnreachable(Child, Reached);
		}
		if (!OutError.IsEmpty())
		{
			return nullptr;
		}
		Current = Child;
	}
	// The type is not checked here: the path may end at a text or a nested user widget, so a
	// caller that needs a button or slider has to cast.
	return Current;
}
