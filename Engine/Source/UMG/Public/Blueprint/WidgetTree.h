#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "WidgetTree.generated.h"

class UWidget;

/** The widgets of one user widget, under one root. */
UCLASS()
class UMG_API UWidgetTree : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY()
	TObjectPtr<UWidget> RootWidget;

	/** The widget of that name in this tree; the trees of nested user widgets are not searched. */
	UWidget* FindWidget(const FName& Name) const;

	/** Every widget of the tree, parents before their children, in order. */
	void GetAllWidgets(TArray<UWidget*>& OutWidgets) const;
	void ForEachWidget(TFunctionRef<void(UWidget*)> Visit) const;
};
