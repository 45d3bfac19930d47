#pragma once

#include "CoreMinimal.h"
#include "Components/InputComponent.h"
#include "InputActionValue.h"
#include "InputTriggers.h"
#include "Templates/UniquePtr.h"
#include "UObject/WeakObjectPtr.h"
#include "EnhancedInputComponent.generated.h"

class UInputAction;

/** One binding of an action's trigger event to a handler of an object. */
class ENHANCEDINPUT_API FEnhancedInputActionEventBinding
{
public:
	using FHandler = TFunction<void(UObject* Object, const FInputActionValue& Value)>;

	FEnhancedInputActionEventBinding(const UInputAction* InAction, ETriggerEvent InTriggerEvent, UObject* InObject, FHandler InHandler, uint32 InHandle);

	const UInputAction* GetAction() const { return Action; }
	ETriggerEvent GetTriggerEvent() const { return TriggerEvent; }
	uint32 GetHandle() const { return Handle; }
	UObject* GetObject() const { return Object.Get(); }

	/** Calls the handler, unless its object is gone. */
	void Execute(const FInputActionValue& Value) const;

private:
	friend class UEnhancedInputComponent;

	// Not const, so that the component can report it to the garbage collector.
	UInputAction* Action;
	ETriggerEvent TriggerEvent;
	FWeakObjectPtr Object;
	FHandler Handler;
	uint32 Handle;
};

/**
 * An input component whose bindings are to input actions: a handler is called whenever its action
 * reports the trigger event it is bound to. A handler may take the action's value or nothing.
 */
UCLASS(transient)
class ENHANCEDINPUT_API UEnhancedInputComponent : public UInputComponent
{
	GENERATED_BODY()

public:
	template <class UserClass, class MethodClass>
	FEnhancedInputActionEventBinding& BindAction(const UInputAction* Action, ETriggerEvent TriggerEvent, UserClass* Object, void (MethodClass::*Func)(const FInputActionValue&))
	{
		static_assert(std::is_base_of_v<MethodClass, UserClass>, "The handler must be a member of the bound object's class");
		return AddBinding(Action, TriggerEvent, Object, [Func](UObject* Target, const FInputActionValue& Value)
						  { (static_cast<UserClass*>(Target)->*Func)(Value); });
	}

	template <class UserClass, class MethodClass>
	FEnhancedInputActionEventBinding& BindAction(const UInputAction* Action, ETriggerEvent TriggerEvent, UserClass* Object, void (MethodClass::*Func)())
	{
		static_assert(std::is_base_of_v<MethodClass, UserClass>, "The handler must be a member of the bound object's class");
		return AddBinding(Action, TriggerEvent, Object, [Func](UObject* Target, const FInputActionValue&)
						  { (static_cast<UserClass*>(Target)->*Func)(); });
	}

	/** The bindings in the order they were made, which is the order they fire in. */
	const TArray<TUniquePtr<FEnhancedInputActionEventBinding>>& GetActionEventBindings() const { return ActionEventBindings; }
	bool RemoveBindingByHandle(uint32 Handle);
	void ClearActionEventBindings();

	void AddReferencedObjects(FReferenceCollector& Collector) override;

private:
	FEnhancedInputActionEventBinding& AddBinding(const UInputAction* Action, ETriggerEvent TriggerEvent, UObject* Object, FEnhancedInputActionEventBinding::FHandler Handler);

	TArray<TUniquePtr<FEnhancedInputActionEventBinding>> ActionEventBindings;
	uint32 NextHandle = 1;
};
