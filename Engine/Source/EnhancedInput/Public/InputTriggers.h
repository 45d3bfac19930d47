#pragma once

#include "CoreMinimal.h"
#include "InputActionValue.h"
#include "UObject/Object.h"
#include "InputTriggers.generated.h"

/** Where a trigger stands after a frame: idle, on its way (a hold not yet long enough), or firing. */
UENUM(BlueprintType)
enum class ETriggerState : uint8
{
	None,
	Ongoing,
	Triggered
};

/**
 * What an action reports to its bindings, from the change of its trigger state between two frames:
 * None to Ongoing or Triggered starts it, Triggered fires every frame it is triggered, Ongoing every
 * frame it is on its way, Triggered to None completes it and Ongoing to None cancels it.
 */
UENUM(BlueprintType)
enum class ETriggerEvent : uint8
{
	None = 0,
	Triggered = 0x01,
	Started = 0x02,
	Ongoing = 0x04,
	Canceled = 0x08,
	Completed = 0x10
};
ENUM_CLASS_FLAGS(ETriggerEvent)

/** What a trigger sees of its action in one frame; the player input keeps this, so triggers keep nothing. */
struct FInputTriggerFrame
{
	/** The action's value this frame, after its modifiers. */
	FInputActionValue Value;
	/** Its value the frame before. */
	FInputActionValue LastValue;
	/** How long the value has been actuated without a break, this frame included. */
	float ActuatedSeconds = 0.0f;
	/** The same, the frame before. */
	float LastActuatedSeconds = 0.0f;
};

/**
 * Decides, frame by frame, when an action fires. Triggers are assets shared by every player input,
 * so they hold settings only: what happened before comes in the frame they are given.
 */
UCLASS(Abstract)
class ENHANCEDINPUT_API UInputTrigger : public UObject
{
	GENERATED_BODY()

public:
	/** The magnitude from which the value counts as actuated. */
	UPROPERTY(EditAnywhere)
	float ActuationThreshold = 0.5f;

	bool IsActuated(const FInputActionValue& Value) const;

	virtual ETriggerState UpdateState(const FInputTriggerFrame& Frame) const;
};

/** Fires every frame while the value is actuated. */
UCLASS()
class ENHANCEDINPUT_API UInputTriggerDown : public UInputTrigger
{
	GENERATED_BODY()

public:
	ETriggerState UpdateState(const FInputTriggerFrame& Frame) const override;
};

/** Fires once, in the frame the value becomes actuated. */
UCLASS()
class ENHANCEDINPUT_API UInputTriggerPressed : public UInputTrigger
{
	GENERATED_BODY()

public:
	ETriggerState UpdateState(const FInputTriggerFrame& Frame) const override;
};

/** On its way while the value is actuated; fires once, in the frame it is let go. */
UCLASS()
class ENHANCEDINPUT_API UInputTriggerReleased : public UInputTrigger
{
	GENERATED_BODY()

public:
	ETriggerState UpdateState(const FInputTriggerFrame& Frame) const override;
};

/** On its way while the value is held; fires once it has been held for HoldTimeThreshold seconds. */
UCLASS()
class ENHANCEDINPUT_API UInputTriggerHold : public UInputTrigger
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere)
	float HoldTimeThreshold = 1.0f;

	/** Fires in the one frame the threshold is reached, rather than every frame after it. */
	UPROPERTY(EditAnywhere)
	bool bIsOneShot = false;

	ETriggerState UpdateState(const FInputTriggerFrame& Frame) const override;
};
