#include "Components/Button.h"

#include "Components/Slider.h"

void UButton::HandleClicked()
{
	OnClicked.Broadcast();
}

void USlider::SetValue(float InValue)
{
	Value = InValue;
}

void USlider::HandleOnValueChanged(float InValue)
{
	Value = ClampToRange(InValue);
	OnValueChanged.Broadcast(Value);
}

float USlider::ClampToRange(float InValue) const
{
	// The player cannot move a slider past its ends.
	return FMath::Clamp(InValue, FMath::Min(MinValue, MaxValue), FMath::Max(MinValue, MaxValue));
}
