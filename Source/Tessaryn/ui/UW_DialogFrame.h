#pragma once

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"
#include "UW_DialogFrame.generated.h"

class UButton;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FReceivedAnswer, bool, Answer);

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

public:
	// The player's answer, true for yes. Not reflected: only the pause menu that asks binds to it.
	FReceivedAnswer OnReceivedAnswerEvent;

protected:
	virtual void NativeConstruct() override;

	UFUNCTION()
	void OnCancelButtonClicked();

	UFUNCTION()
	void OnOkayButtonClicked();
};
