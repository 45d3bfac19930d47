#pragma once

#include "CoreMinimal.h"
#include "UObject/ContentClass.h"

class UClass;
class FProperty;

/** Reading a user widget class's layout: shared by the widgets made from it and the start-up check. */
struct FWidgetLayout
{
	/** The layout a user widget class is built with: its own, or its nearest parent's; null when none has one. */
	static const TArray<FContentLayout>* Find(const UClass* Class);
	/** The widget class a node names; null with a reason. */
	static UClass* ResolveClass(const FContentLayout& Node, FString& OutError);
	/** Reads one property's text into a value of it; false with a reason. */
	static bool ImportProperty(const UClass* WidgetClass, const FName& PropertyName, const FString& Text, void* Container, FString& OutError);
};
