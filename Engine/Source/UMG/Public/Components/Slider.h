#pragma once

#include "CoreMinimal.h"
#include "Components/Widget.h"
#include "Delegates/DelegateCombinations.h"
#include "Slider.generated.h"

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnFloatValueChangedEvent, float, Value);

/** A value between two ends that the player moves. */
UCLASS()
class UMG_API USlider : public UWidget
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	float Value = 0.0f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	float MinValue = 0.0f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	float MaxValue = 1.0f;

	/** How far one press of a key moves it. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	float StepSize = 0.01f;

	/** Fires when the player moves the slider, never when code sets its value. */
	UPROPERTY(BlueprintAssignable)
	FOnFloatValueChangedEvent OnValueChanged;

	UFUNCTION(BlueprintCallable)
	float GetValue() const { return Value; }

	/** Sets the value as it is; fires nothing. */
	UFUNCTION(BlueprintCallable)
	void SetValue(float InValue);

	UFUNCTION(BlueprintCallable)
	void SetMinValue(float InValue) { MinValue = InValue; }

	UFUNCTION(BlueprintCallable)
	void SetMaxValue(float InValue) { MaxValue = InValue; }

	UFUNCTION(BlueprintCallable)
	void SetStepSize(float InValue) { StepSize = InValue; }

	/** The player moved it to InValue: kept within the ends, then OnValueChanged fires with it. */
	void HandleOnValueChanged(float InValue);

private:
	float ClampToRange(float InValue) const;
};
