/*
 * Turns layout data into classes and property values. Failures come back as null or false with a
 * reason in OutError, so the start-up check can report them while widget building ignores the
 * text.
 */
#include "WidgetLayout.h"

#include "Components/Widget.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"

const TArray<FContentLayout>* FWidgetLayout::Find(const UClass* Class)
{
	for (; Class; Class = Class->GetSuperClass())
	{
		// The flag decides, not the node count: a class with an empty layout of its own hides its
		// parent's. IsContentClass must be tested first, as the cast depends on it.
		if (Class->IsContentClass() && static_cast<const UContentClass*>(Class)->bHasLayout)
		{
			return &static_cast<const UContentClass*>(Class)->Layout;
		}
	}
	return nullptr;
}

UClass* FWidgetLayout::ResolveClass(const FContentLayout& Node, FString& OutError)
{
	UClass* Class = FindClassByPath(Node.ClassPath);
	if (!Class)
	{
		OutError = FString::Printf(TEXT("no widget class '%s'"), *Node.ClassPath);
		return nullptr;
	}
	if (!Class->IsChildOf(UWidget::StaticClass()))
	{
		OutError = FString::Printf(TEXT("%s is not a widget class"), *Class->GetName());
		return nullptr;
	}
	if (Class->HasAnyClassFlags(CLASS_Abstract))
	{
		OutError = FString::Printf(TEXT("%s is abstract"), *Class->GetName());
		return nullptr;
	}
	return Class;
}

bool FWidgetLayout::ImportProperty(const UClass* WidgetClass, const FName& PropertyName, const FString& Text, void* Container, FString& OutError)
{
	FProperty* Property = WidgetClass->FindPropertyByName(PropertyName);
	if (!Property)
	{
		OutError = FString::Printf(TEXT("%s has no property of that name"), *WidgetClass->GetName());
		return false;
	}
	// Container must be an object of WidgetClass, because the property's offset is applied to it.
	return Property->ImportText(*Text, Property->ContainerPtrToValuePtr<void>(Container), OutError);
}
