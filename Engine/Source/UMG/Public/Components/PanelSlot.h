#pragma once

#include "CoreMinimal.h"
#include "Components/Visual.h"
#include "PanelSlot.generated.h"

class UPanelWidget;
class UWidget;

/** The place of one child in a panel. */
UCLASS(BlueprintType)
class UMG_API UPanelSlot : public UVisual
{
	GENERATED_BODY()

public:
	UPROPERTY()
	TObjectPtr<UPanelWidget> Parent;

	UPROPERTY()
	TObjectPtr<UWidget> Content;
};
