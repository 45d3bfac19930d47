#pragma once

#include "CoreMinimal.h"
#include "Components/ContentWidget.h"
#include "Delegates/DelegateCombinations.h"
#include "Button.generated.h"

DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnButtonClickedEvent);

/** A button; its child (usually a text) is its label. */
UCLASS()
class UMG_API UButton : public UContentWidget
{
	GENERATED_BODY()

public:
	UPROPERTY(BlueprintAssignable)
	FOnButtonClickedEvent OnClicked;

	/** The player clicked it: the screen's input calls this. */
	void HandleClicked();
};
