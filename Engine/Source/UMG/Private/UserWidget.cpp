/*
 * Makes user widgets, builds their trees of named widgets from the class's layout, and runs their
 * hooks while they are on the screen. The CreateWidgetInstance overloads choose an outer and end
 * in CreateInstanceInternal, whose Initialize call builds the tree before it binds properties,
 * since binding looks widgets up in that tree. AddToViewport and RemoveFromParent create and drop
 * ViewportWidget, which marks a widget as shown. Construct, destruct, tick and key calls then
 * reach nested user widgets by recursion, some from the inside out and others from the outside in.
 */
#include "Blueprint/UserWidget.h"

#include "Blueprint/WidgetTree.h"
#include "Components/PanelWidget.h"
#include "Engine/GameInstance.h"
#include "Engine/GameViewportClient.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "ObjectWidget.h"
#include "UObject/UnrealType.h"
#include "WidgetLayout.h"

DEFINE_LOG_CATEGORY_STATIC(LogWidget, Log, All);

UUserWidget::UUserWidget() = default;

// Defined here, where SObjectWidget is a complete type: the header only declares it, and
// TUniquePtr needs the full type to delete it.
UUserWidget::~UUserWidget() = default;

UUserWidget* UUserWidget::CreateWidgetInstance(APlayerController& OwningPlayerController, TSubclassOf<UUserWidget> UserWidgetClass, FName WidgetName)
{
	// The game instance, not the controller, becomes the outer, because GetGameInstance searches
	// the outer chain. The controller is kept apart as a weak pointer.
	UUserWidget* Widget = CreateInstanceInternal(OwningPlayerController.GetGameInstance(), UserWidgetClass, WidgetName);
	if (Widget)
	{
		Widget->OwningPlayer = &OwningPlayerController;
	}
	return Widget;
}

UUserWidget* UUserWidget::CreateWidgetInstance(UGameInstance& OwningGameInstance, TSubclassOf<UUserWidget> UserWidgetClass, FName WidgetName)
{
	return CreateInstanceInternal(&OwningGameInstance, UserWidgetClass, WidgetName);
}

UUserWidget* UUserWidget::CreateWidgetInstance(UWorld& World, TSubclassOf<UUserWidget> UserWidgetClass, FName WidgetName)
{
	return CreateInstanceInternal(World.GetGameInstance(), UserWidgetClass, WidgetName);
}

UUserWidget* UUserWidget::CreateWidgetInstance(UWidget& OwningWidget, TSubclassOf<UUserWidget> UserWidgetClass, FName WidgetName)
{
	// A user widget owns the new one itself; another kind of widget hands over to the user widget
	// it was made in. With neither there is no tree to serve as outer, and the result is null.
	UUserWidget* OwningUserWidget = Cast<UUserWidget>(&OwningWidget);
	if (!OwningUserWidget)
	{
		OwningUserWidget = OwningWidget.GetTypedOuter<UUserWidget>();
	}
	return OwningUserWidget ? CreateInstanceInternal(OwningUserWidget->WidgetTree, UserWidgetClass, WidgetName) : nullptr;
}

UUserWidget* UUserWidget::CreateWidgetInstance(UWidgetTree& OwningWidgetTree, TSubclassOf<UUserWidget> UserWidgetClass, FName WidgetName)
{
	UUserWidget* Widget = CreateInstanceInternal(&OwningWidgetTree, UserWidgetClass, WidgetName);
	// A widget inside another belongs to the same player.
	if (UUserWidget* Outer = Widget ? OwningWidgetTree.GetTypedOuter<UUserWidget>() : nullptr)
	{
		Widget->OwningPlayer = Outer->OwningPlayer;
	}
	return Widget;
}

// Refuses a missing outer, an empty class and an abstract class with null. A widget it does return
// has already been through Initialize, so its tree exists.
UUserWidget* UUserWidget::CreateInstanceInternal(UObject* Outer, TSubclassOf<UUserWidget> UserWidgetClass, FName WidgetName)
{
	UClass* Class = UserWidgetClass.Get();
	if (!Outer || !Class || Class->HasAnyClassFlags(CLASS_Abstract))
	{
		return nullptr;
	}
	UUserWidget* Widget = NewObject<UUserWidget>(Outer, Class, WidgetName);
	Widget->Initialize();
	return Widget;
}

bool UUserWidget::Initialize()
{
	// A second call changes nothing and returns false, so widgets already built and bound are not
	// replaced.
	if (bInitialized)
	{
		return false;
	}
	bInitialized = true;
	BuildWidgetTree();
	BindWidgetProperties();
	return true;
}

namespace
{
	/** Makes the widgets of one layout node and its children; nodes the start-up check would refuse are left out. */
	UWidget* MakeLayoutWidget(UWidgetTree* Tree, const FContentLayout& Node)
	{
		FString Ignored;
		UClass* Class = FWidgetLayout::ResolveClass(Node, Ignored);
		// The name is looked up among the widgets attached so far, so of two nodes with one name
		// the first in layout order wins.
		if (!Class || Tree->FindWidget(Node.Name))
		{
			return nullptr;
		}
		// A nested user widget builds its own tree inside this call. The node's properties are
		// imported afterwards and so replace the values its class starts with.
		UWidget* Widget = Class->IsChildOf(UUserWidget::StaticClass())
							  ? UUserWidget::CreateWidgetInstance(*Tree, Class, Node.Name)
							  : NewObject<UWidget>(Tree, Class, Node.Name);
		for (const TPair<FName, FString>& Property : Node.Properties)
		{
			FWidgetLayout::ImportProperty(Class, Property.Key, Property.Value, Widget, Ignored);
		}
		return Widget;
	}

	void AddLayoutChildren(UWidgetTree* Tree, UWidget* Widget, const FContentLayout& Node)
	{
		UPanelWidget* Panel = Cast<UPanelWidget>(Widget);
		// A nested user widget's children come from its own layout.
		if (!Panel || Widget->IsA<UUserWidget>())
		{
			return;
		}
		for (const FContentLayout& ChildNode : Node.Children)
		{
			if (UWidget* Child = MakeLayoutWidget(Tree, ChildNode))
			{
				// Attached before its own children are made: FindWidget walks down from the root,
				// and would miss this name if the child were still loose.
				Panel->AddChild(Child);
				AddLayoutChildren(Tree, Child, ChildNode);
			}
		}
	}
} // namespace

void UUserWidget::BuildWidgetTree()
{
	// Made even when the class has no layout, because BindWidgetProperties uses the tree without a
	// null check.
	WidgetTree = NewObject<UWidgetTree>(this, FName(TEXT("WidgetTree")));
	const TArray<FContentLayout>* Layout = FWidgetLayout::Find(GetClass());
	if (!Layout || Layout->Num() == 0)
	{
		return;
	}
	// Only the first node becomes the root. It is stored before its children are made so that
	// their name lookups start from it.
	WidgetTree->RootWidget = MakeLayoutWidget(WidgetTree, (*Layout)[0]);
	if (WidgetTree->RootWidget)
	{
		AddLayoutChildren(WidgetTree, WidgetTree->RootWidget, (*Layout)[0]);
	}
}

// Matches by name and type: a UButton property named StartButton receives the layout's StartButton
// if that is a UButton or derived from it. Without such a match the property keeps its value.
void UUserWidget::BindWidgetProperties()
{
	for (FProperty* Property : GetClass()->GetPropertyLink())
	{
		FObjectPropertyBase* ObjectProperty = CastField<FObjectPropertyBase>(Property);
		if (!ObjectProperty || !ObjectProperty->PropertyClass->IsChildOf(UWidget::StaticClass()))
		{
			continue;
		}
		UWidget* Widget = WidgetTree->FindWidget(Property->GetFName());
		if (Widget && Widget->IsA(ObjectProperty->PropertyClass))
		{
			ObjectProperty->SetObjectPropertyValue(Property->ContainerPtrToValuePtr<void>(this), Widget);
		}
	}
}

UWidget* UUserWidget::GetWidgetFromName(const FName& Name) const
{
	return WidgetTree ? WidgetTree->FindWidget(Name) : nullptr;
}

UGameInstance* UUserWidget::GetGameInstance() const
{
	// For a nested widget the chain runs through the tree and the user widget around it, up to the
	// game instance.
	return GetTypedOuter<UGameInstance>();
}

APlayerController* UUserWidget::GetOwningPlayer() const
{
	// The weak pointer reads as null once the controller is gone, and the first local player then
	// stands in.
	if (APlayerController* Player = OwningPlayer.Get())
	{
		return Player;
	}
	UGameInstance* GameInstance = GetGameInstance();
	return GameInstance ? GameInstance->GetFirstLocalPlayerController() : nullptr;
}

UWorld* UUserWidget::GetWorld() const
{
	UGameInstance* GameInstance = GetGameInstance();
	return GameInstance ? GameInstance->GetWorld() : nullptr;
}

void UUserWidget::AddToViewport(int32 ZOrder)
{
	UGameInstance* GameInstance = GetGameInstance();
	UGameViewportClient* Viewport = GameInstance ? GameInstance->GetGameViewportClient() : nullptr;
	// A widget already on the screen is left alone, so calling again with another ZOrder does not
	// move it to a new layer.
	if (!Viewport || ViewportWidget)
	{
		return;
	}
	// A widget inside another panel leaves it for the screen.
	UWidget::RemoveFromParent();
	// Set before the construct hooks run, so IsInViewport is already true inside them.
	ViewportWidget = MakeUnique<SObjectWidget>(this, Viewport);
	Viewport->AddViewportWidgetContent(ViewportWidget.Get(), ZOrder);
	ConstructShown();
}

void UUserWidget::RemoveFromParent()
{
	if (ViewportWidget)
	{
		if (UGameViewportClient* Viewport = ViewportWidget->GetViewport())
		{
			// The viewport was given a raw pointer, so it must let go before Reset destroys the
			// object. A viewport that no longer exists is skipped.
			Viewport->RemoveViewportWidgetContent(ViewportWidget.Get());
		}
		// Reset before the destruct hooks: if one calls RemoveFromParent again, it takes the panel
		// path below instead of repeating this one.
		ViewportWidget.Reset();
		DestructShown();
		return;
	}
	UWidget::RemoveFromParent();
}

bool UUserWidget::IsInViewport() const
{
	// True only for the widget that was itself added; a nested one answers false even while the
	// screen around it is shown.
	return ViewportWidget != nullptr;
}

TArray<UUserWidget*> UUserWidget::GetNestedUserWidgets() const
{
	TArray<UUserWidget*> Nested;
	if (WidgetTree)
	{
		// Finds just the next level down, since the walk does not enter a nested user widget's own
		// tree; the callers recurse for deeper levels. The result is a separate array, so hooks
		// that change the tree do not disturb a caller's loop.
		WidgetTree->ForEachWidget([&Nested](UWidget* Widget)
								  {
			if (UUserWidget* UserWidget = Cast<UUserWidget>(Widget))
			{
				Nested.Add(UserWidget);
			} });
	}
	return Nested;
}

void UUserWidget::ConstructShown()
{
	for (UUserWidget* Nested : GetNestedUserWidgets())
	{
		Nested->ConstructShown();
	}
	bConstructed = true;
	UE_LOG(LogWidget, Log, TEXT("Construct %s"), *GetName());
	NativeConstruct();
}

void UUserWidget::DestructShown()
{
	if (!bConstructed)
	{
		return;
	}
	// Cleared before the hook, so a repeated call from inside it returns at the check above. This
	// widget goes first and its nested ones after, the reverse of ConstructShown.
	bConstructed = false;
	NativeDestruct();
	for (UUserWidget* Nested : GetNestedUserWidgets())
	{
		Nested->DestructShown();
	}
}

void UUserWidget::TickShown(float InDeltaTime)
{
	// Nested widgets are collected after this hook, so one it adds to the tree is ticked in the
	// same frame.
	NativeTick(FGeometry(), InDeltaTime);
	for (UUserWidget* Nested : GetNestedUserWidgets())
	{
		Nested->TickShown(InDeltaTime);
	}
}

bool UUserWidget::KeyDownShown(const FKey& Key)
{
	for (UUserWidget* Nested : GetNestedUserWidgets())
	{
		// The first nested widget to handle the key ends the search, and neither later siblings
		// nor this widget hear it.
		if (Nested->KeyDownShown(Key))
		{
			return true;
		}
	}
	return NativeOnKeyDown(FGeometry(), FKeyEvent(Key));
}

bool UUserWidget::NativeOnKeyDown(const FGeometry& InGeometry, const FKeyEvent& InKeyEvent)
{
	return OnKeyDown(InGeometry, InKeyEvent).IsEventHandled();
}

void UUserWidget::NativeConstruct()
{
	Construct();
}

void UUserWidget::NativeDestruct()
{
	Destruct();
}

void UUserWidget::NativeTick(const FGeometry& MyGeometry, float InDeltaTime)
{
	Tick(MyGeometry, InDeltaTime);
}
