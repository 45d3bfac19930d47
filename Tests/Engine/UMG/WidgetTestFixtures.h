#pragma once

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"
#include "WidgetTestFixtures.generated.h"

class UButton;
class USlider;
class UTextBlock;

/** A native screen whose named widget properties the layout fills, and that counts its hooks. */
UCLASS()
class UTestScreenWidget : public UUserWidget
{
	GENERATED_BODY()

public:
	UPROPERTY()
	TObjectPtr<UButton> OkayButton;

	UPROPERTY()
	TObjectPtr<USlider> Volume;

	/** The layout has a text of this name, so a button property stays empty. */
	UPROPERTY()
	TObjectPtr<UButton> Caption;

	/** No widget of the layout has this name. */
	UPROPERTY()
	TObjectPtr<UTextBlock> Missing;

	/** What ran, across all widgets: "Construct Name", "Destruct Name". */
	static TArray<FString> Hooks;

protected:
	void NativeConstruct() override;
	void NativeDestruct() override;
};
