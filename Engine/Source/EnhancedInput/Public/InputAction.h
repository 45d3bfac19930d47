#pragma once

#include "CoreMinimal.h"
#include "InputActionValue.h"
#include "InputTriggers.h"
#include "UObject/Object.h"
#include "InputAction.generated.h"

class UInputModifier;

/**
 * Something the player can do (move, jump, pause), apart from the keys that do it: mapping contexts
 * map keys to actions, and input components bind actions to handlers.
 */
UCLASS(BlueprintType)
class ENHANCEDINPUT_API UInputAction : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	EInputActionValueType ValueType = EInputActionValueType::Boolean;

	/** Whether the action still fires while the game is paused (a pause or a skip key). */
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	bool bTriggerWhenPaused = false;

	/** When the action fires; with none it fires every frame its value is not zero. */
	UPROPERTY(EditAnywhere)
	TArray<TObjectPtr<UInputTrigger>> Triggers;

	/** Applied to the sum of the mapped keys' values, after each mapping's own modifiers. */
	UPROPERTY(EditAnywhere)
	TArray<TObjectPtr<UInputModifier>> Modifiers;
};

/** Where one action of one player stands: its value and trigger state as of the last frame. */
USTRUCT(BlueprintType)
struct ENHANCEDINPUT_API FInputActionInstance
{
	GENERATED_BODY()

	FInputActionInstance() = default;
	explicit FInputActionInstance(const UInputAction* InSourceAction);

	const UInputAction* GetSourceAction() const { return SourceAction; }
	FInputActionValue GetValue() const { return Value; }
	ETriggerState GetTriggerState() const { return TriggerState; }
	/** The events the last frame's evaluation reported. */
	ETriggerEvent GetTriggerEvent() const { return TriggerEvent; }
	/** How long the value has been actuated without a break. */
	float GetActuatedTime() const { return ActuatedSeconds; }
	/** How long the action has been triggered without a break. */
	float GetTriggeredTime() const { return TriggeredSeconds; }

private:
	friend class UEnhancedPlayerInput;

	UPROPERTY()
	TObjectPtr<UInputAction> SourceAction;

	UPROPERTY()
	FInputActionValue Value;

	UPROPERTY()
	ETriggerState TriggerState = ETriggerState::None;

	// A set of events, not one enumerator, so it stays out of reflection.
	ETriggerEvent TriggerEvent = ETriggerEvent::None;

	float ActuatedSeconds = 0.0f;
	float TriggeredSeconds = 0.0f;
};
