/*
 * Checks the layouts of content user widget classes at start-up and collects readable errors.
 * CheckWidgetLayouts first refuses layouts with several roots or ones that contain their own
 * class, then has an FLayoutCheck walk the nodes. That walk records accepted names in
 * WidgetClasses, which CheckBindings reads afterwards, so the bindings must come last.
 */
#include "Blueprint/UserWidget.h"
#include "Components/ContentWidget.h"
#include "Components/PanelWidget.h"
#include "StartupChecks.h"
#include "UObject/UnrealType.h"
#include "WidgetLayout.h"

// Every layout of the content is checked before play, so a mistake in one names the class and the
// widget at start-up instead of leaving a screen without it.
namespace
{
	// Serves one class at a time: the recorded names belong to a single layout, while Errors is
	// the caller's list shared by all classes.
	struct FLayoutCheck
	{
		const UClass* Class;
		TArray<FString>& Errors;
		TMap<FName, UClass*> WidgetClasses;

		void Error(const FString& Member, const FString& What) { Errors.Add(FString::Printf(TEXT("%s.%s: %s"), *Class->GetName(), *Member, *What)); }

		void CheckNode(const FContentLayout& Node, const FString& Parent)
		{
			// The path grows with depth: a node Title under Root is reported as Layout.Root.Title,
			// with the class name in front.
			const FString Member = Parent + TEXT(".") + Node.Name.ToString();
			if (Node.Name.IsNone())
			{
				Error(Member, TEXT("a widget of the layout needs a name"));
				return;
			}
			if (WidgetClasses.Contains(Node.Name))
			{
				Error(Member, TEXT("two widgets of the layout have that name"));
				return;
			}
			FString Reason;
			UClass* WidgetClass = FWidgetLayout::ResolveClass(Node, Reason);
			if (!WidgetClass)
			{
				Error(Member, Reason);
				return;
			}
			// Recorded before the children are visited, so a name repeated anywhere in the layout
			// is found. A node refused above is not recorded, and its children are not visited.
			WidgetClasses.Add(Node.Name, WidgetClass);
			CheckProperties(Node, WidgetClass, Member);
			CheckChildren(Node, WidgetClass, Member);
		}

		void CheckProperties(const FContentLayout& Node, UClass* WidgetClass, const FString& Member)
		{
			for (const TPair<FName, FString>& Entry : Node.Properties)
			{
				FProperty* Property = WidgetClass->FindPropertyByName(Entry.Key);
				if (!Property)
				{
					Error(Member + TEXT(".") + Entry.Key.ToString(), FString::Printf(TEXT("%s has no property of that name"), *WidgetClass->GetName()));
					continue;
				}
				// Read into a value of its own, so the class's defaults stay as they are.
				TArray<uint8> Scratch;
				// The 16 spare bytes leave room to round the start up to a multiple of 16, which
				// skips at most 15. Data at address 40 gives 40 + 15 = 55, rounded down to 48, so
				// 8 bytes are skipped.
				Scratch.SetNumZeroed(Property->GetSize() + 16);
				void* Value = reinterpret_cast<void*>((reinterpret_cast<uintptr_t>(Scratch.GetData()) + 15) & ~uintptr_t(15));
				Property->InitializeValue(Value);
				FString Reason;
				if (!Property->ImportText(*Entry.Value, Value, Reason))
				{
					Error(Member + TEXT(".") + Entry.Key.ToString(), Reason);
				}
				// The array frees only raw bytes, so a value that owns memory, such as a string,
				// has to be destroyed by its property, also after a failed import.
				Property->DestroyValue(Value);
			}
		}

		void CheckChildren(const FContentLayout& Node, UClass* WidgetClass, const FString& Member)
		{
			if (Node.Children.Num() == 0)
			{
				return;
			}
			if (WidgetClass->IsChildOf(UUserWidget::StaticClass()))
			{
				Error(Member, FString::Printf(TEXT("%s takes its children from its own layout"), *WidgetClass->GetName()));
				return;
			}
			if (!WidgetClass->IsChildOf(UPanelWidget::StaticClass()))
			{
				Error(Member, FString::Printf(TEXT("a %s holds no children"), *WidgetClass->GetName()));
				return;
			}
			if (WidgetClass->IsChildOf(UContentWidget::StaticClass()) && Node.Children.Num() > 1)
			{
				// No return here: the surplus is reported once, and the children are still checked
				// for mistakes of their own.
				Error(Member, FString::Printf(TEXT("a %s holds one child"), *WidgetClass->GetName()));
			}
			for (const FContentLayout& Child : Node.Children)
			{
				CheckNode(Child, Member);
			}
		}

		/** A widget property named after a widget of the layout receives it, so the two must agree in type. */
		void CheckBindings()
		{
			for (FProperty* Property : Class->GetPropertyLink())
			{
				FObjectPropertyBase* ObjectProperty = CastField<FObjectPropertyBase>(Property);
				UClass** WidgetClass = WidgetClasses.Find(Property->GetFName());
				// A layout widget of a derived class is accepted: a UWidget property may receive a
				// UButton, but a UButton property may not receive a UTextBlock.
				if (ObjectProperty && WidgetClass && ObjectProperty->PropertyClass->IsChildOf(UWidget::StaticClass()) && !(*WidgetClass)->IsChildOf(ObjectProperty->PropertyClass))
				{
					Error(Property->GetName(), FString::Printf(TEXT("the layout's %s is a %s, not a %s"), *Property->GetName(), *(*WidgetClass)->GetName(), *ObjectProperty->PropertyClass->GetName()));
				}
			}
		}
	};

	/** True when building the class would build the class again inside itself. */
	bool ContainsItself(const UClass* Class, TArray<const UClass*>& Open)
	{
		// Open holds the classes on the current path, not all those seen. Two sibling widgets of
		// one class are therefore fine, while a class met again below itself is a cycle.
		if (Open.Contains(Class))
		{
			return true;
		}
		const TArray<FContentLayout>* Layout = FWidgetLayout::Find(Class);
		if (!Layout)
		{
			return false;
		}
		Open.Add(Class);
		TArray<const FContentLayout*> Nodes;
		for (const FContentLayout& Root : *Layout)
		{
			Nodes.Add(&Root);
		}
		bool bFound = false;
		while (Nodes.Num() > 0 && !bFound)
		{
			// Takes nodes from the end of the list; the order does not matter, as only a yes or no
			// is wanted.
			const FContentLayout* Node = Nodes.Pop();
			for (const FContentLayout& Child : Node->Children)
			{
				Nodes.Add(&Child);
			}
			const UClass* NodeClass = FindClassByPath(Node->ClassPath);
			// An unknown class counts as no cycle here, and ResolveClass gives the error for it
			// later.
			bFound = NodeClass && NodeClass->IsChildOf(UUserWidget::StaticClass()) && ContainsItself(NodeClass, Open);
		}
		Open.Pop();
		return bFound;
	}

	void CheckWidgetLayouts(const FStartupSettings& Settings, TArray<FString>& OutErrors)
	{
		for (UClass* Class : GetAllClasses())
		{
			// An inherited layout is checked once, at the class that declares it.
			if (!Class->IsContentClass() || !Class->IsChildOf(UUserWidget::StaticClass()) || !static_cast<UContentClass*>(Class)->bHasLayout)
			{
				continue;
			}
			const TArray<FContentLayout>& Layout = static_cast<UContentClass*>(Class)->Layout;
			FLayoutCheck Check{Class, OutErrors, {}};
			if (Layout.Num() > 1)
			{
				Check.Error(TEXT("Layout"), FString::Printf(TEXT("a layout has one root widget, not %d"), Layout.Num()));
				continue;
			}
			TArray<const UClass*> Open;
			// A cycle skips the node checks, so the class gets this one error.
			if (ContainsItself(Class, Open))
			{
				Check.Error(TEXT("Layout"), TEXT("the layout holds a widget of its own class"));
				continue;
			}
			for (const FContentLayout& Root : Layout)
			{
				Check.CheckNode(Root, TEXT("Layout"));
			}
			Check.CheckBindings();
		}
	}

	FStartupCheckRegistration GWidgetLayoutCheck(&CheckWidgetLayouts);
} // namespace
