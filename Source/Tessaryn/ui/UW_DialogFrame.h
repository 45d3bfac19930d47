#pragma once

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"
#include "UW_DialogFrame.generated.h"

class UButton;

UCLASS()
class TESSARYN_API UUW_DialogFrame : public UUserWidget
{
	GENERATED_BODY()

protected:
	// Filled from the layout by name when the widget is made.
	UPROPERTY()
	TObjectPtr<UButton> CancelButton;

	UPROPERTY()
	TObjectPtr<UButton> OkayButton;
};
