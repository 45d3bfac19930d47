#pragma once

#include "CoreMinimal.h"
#include "Components/PanelWidget.h"
#include "ContentWidget.generated.h"

/** A panel of one child, such as the label of a button. */
UCLASS(Abstract)
class UMG_API UContentWidget : public UPanelWidget
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintCallable)
	UWidget* GetContent() const { return GetChildAt(0); }

	/** Replaces the child. */
	UFUNCTION(BlueprintCallable)
	UPanelSlot* SetContent(UWidget* Content);

	bool CanHaveMultipleChildren() const override { return false; }
};
