#pragma once

#include "CoreMinimal.h"
#include "Components/PanelWidget.h"
#include "CanvasPanel.generated.h"

/** The usual root of a screen: holds any number of children, drawn in order. */
UCLASS()
class UMG_API UCanvasPanel : public UPanelWidget
{
	GENERATED_BODY()
};
