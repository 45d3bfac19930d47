#pragma once

#include "CoreMinimal.h"
#include "EnhancedInputComponent.h"
#include "EnhancedPlayerInput.h"
#include "InputAction.h"
#include "InputCoreTypes.h"
#include "InputMappingContext.h"
#include "UObject/Object.h"
#include "UObject/UObjectGlobals.h"
#include "EnhancedInputFixtures.generated.h"

/** Records every event of the action it listens to, in the order they reach it. */
UCLASS()
class UInputRecorder : public UObject
{
	GENERATED_BODY()

public:
	struct FCall
	{
		ETriggerEvent Event;
		FInputActionValue Value;
	};

	/** Binds all five events of the action, in the order Started, Triggered, Ongoing, Completed, Canceled. */
	void BindAll(UEnhancedInputComponent* Component, const UInputAction* Action);
	TArray<ETriggerEvent> Events() const;
	/** The events since the last call, so that a test can check frame by frame. */
	TArray<ETriggerEvent> TakeEvents();

	TArray<FCall> Calls;
	int32 PlainCalls = 0;

	void OnStarted(const FInputActionValue& Value) { Calls.Add(FCall{ETriggerEvent::Started, Value}); }
	void OnTriggered(const FInputActionValue& Value) { Calls.Add(FCall{ETriggerEvent::Triggered, Value}); }
	void OnOngoing(const FInputActionValue& Value) { Calls.Add(FCall{ETriggerEvent::Ongoing, Value}); }
	void OnCompleted(const FInputActionValue& Value) { Calls.Add(FCall{ETriggerEvent::Completed, Value}); }
	void OnCanceled(const FInputActionValue& Value) { Calls.Add(FCall{ETriggerEvent::Canceled, Value}); }
	void OnPlain() { ++PlainCalls; }

private:
	int32 Taken = 0;
};

/** A handler that clears the bindings of its component, as a handler that tears down its screen does. */
UCLASS()
class UBindingClearer : public UObject
{
	GENERATED_BODY()

public:
	UEnhancedInputComponent* Component = nullptr;
	int32 Calls = 0;

	void ClearBindings()
	{
		++Calls;
		Component->ClearActionEventBindings();
	}
};

/**
 * A player input with its own input component, driven frame by frame as a controller drives it:
 * key events first, then one evaluation of the stack.
 */
struct FInputRig
{
	FInputRig();
	~FInputRig();

	UInputAction* MakeAction(EInputActionValueType ValueType = EInputActionValueType::Boolean, bool bTriggerWhenPaused = false);
	UInputMappingContext* MakeContext();
	/** An action mapped to the key, in a context of its own applied at the priority (kept in LastContext). */
	UInputAction* MapAction(const FKey& Key, int32 Priority = 0, bool bTriggerWhenPaused = false);
	/** A new recorder of every event of the action. */
	UInputRecorder* Listen(const UInputAction* Action);

	void Press(const FKey& Key) { PlayerInput->InputKey(Key, IE_Pressed); }
	void Release(const FKey& Key) { PlayerInput->InputKey(Key, IE_Released); }
	void Frame(bool bPaused = false);

	UEnhancedPlayerInput* PlayerInput;
	UEnhancedInputComponent* Component;
	UInputMappingContext* LastContext = nullptr;
	TArray<UObject*> Rooted;

private:
	template <typename T>
	T* MakeRooted()
	{
		T* Object = NewObject<T>();
		Object->AddToRoot();
		Rooted.Add(Object);
		return Object;
	}
};
