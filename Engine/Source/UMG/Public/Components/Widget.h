#pragma once

#include "CoreMinimal.h"
#include "Components/SlateWrapperTypes.h"
#include "Components/Visual.h"
#include "Widget.generated.h"

class UPanelSlot;
class UPanelWidget;

/** One element of a screen: a text, a button, a panel, a whole user widget. */
UCLASS(Abstract, BlueprintType)
class UMG_API UWidget : public UVisual
{
	GENERATED_BODY()

public:
	/** Where the widget sits in its parent panel; empty for a root. */
	UPROPERTY()
	TObjectPtr<UPanelSlot> Slot;

	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	ESlateVisibility Visibility = ESlateVisibility::Visible;

	UFUNCTION(BlueprintCallable)
	ESlateVisibility GetVisibility() const { return Visibility; }

	UFUNCTION(BlueprintCallable)
	virtual void SetVisibility(ESlateVisibility InVisibility) { Visibility = InVisibility; }

	/** Drawn, as far as the widget itself goes: neither collapsed nor hidden. */
	UFUNCTION(BlueprintCallable)
	bool IsVisible() const;

	UFUNCTION(BlueprintCallable)
	UPanelWidget* GetParent() const;

	/** Takes the widget out of its parent panel. */
	UFUNCTION(BlueprintCallable)
	virtual void RemoveFromParent();
};
