#pragma once

#include "CoreMinimal.h"
#include "Components/Widget.h"
#include "PanelWidget.generated.h"

/** A widget that holds others, in order. */
UCLASS(Abstract)
class UMG_API UPanelWidget : public UWidget
{
	GENERATED_BODY()

public:
	/** Appends the child, taking it out of any panel it was in; null when the panel takes no more. */
	UFUNCTION(BlueprintCallable)
	UPanelSlot* AddChild(UWidget* Content);

	UFUNCTION(BlueprintCallable)
	bool RemoveChild(UWidget* Content);

	UFUNCTION(BlueprintCallable)
	int32 GetChildrenCount() const { return Slots.Num(); }

	UFUNCTION(BlueprintCallable)
	UWidget* GetChildAt(int32 Index) const;

	UFUNCTION(BlueprintCallable)
	TArray<UWidget*> GetAllChildren() const;

	UFUNCTION(BlueprintCallable)
	void ClearChildren();

	virtual bool CanHaveMultipleChildren() const { return true; }

protected:
	UPROPERTY()
	TArray<TObjectPtr<UPanelSlot>> Slots;
};
