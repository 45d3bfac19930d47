/*
 * Records each construct and destruct of a test screen in one shared list, after the parent class
 * has run.
 */
#include "WidgetTestFixtures.h"

#include "Components/Button.h"
#include "Components/Slider.h"
#include "Components/TextBlock.h"

TArray<FString> UTestScreenWidget::Hooks;

void UTestScreenWidget::NativeConstruct()
{
	Super::NativeConstruct();
	Hooks.Add(TEXT("Construct ") + GetName());
}

void UTestScreenWidget::NativeDestruct()
{
	Super::NativeDestruct();
	Hooks.Add(TEXT("Destruct ") + GetName());
}
