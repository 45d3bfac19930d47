/*
 * Keeps a component's bindings from input actions and trigger events to handlers: each gets a
 * handle for later removal, and its handler runs only while the target object is still valid.
 */
#include "EnhancedInputComponent.h"

#include "InputAction.h"
#include "UObject/GCObject.h"

FEnhancedInputActionEventBinding::FEnhancedInputActionEventBinding(const UInputAction* InAction, ETriggerEvent InTriggerEvent, UObject* InObject, FHandler InHandler, uint32 InHandle)
	: Action(const_cast<UInputAction*>(InAction)), TriggerEvent(InTriggerEvent), Object(InObject), Handler(MoveTemp(InHandler)), Handle(InHandle)
{
}

void FEnhancedInputActionEventBinding::Execute(const FInputActionValue& Value) const
{
	UObject* Target = Object.Get();
	if (Target && IsValid(Target))
	{
		Handler(Target, Value);
	}
}

FEnhancedInputActionEventBinding& UEnhancedInputComponent::AddBinding(const UInputAction* Action, ETriggerEvent TriggerEvent, UObject* Object, FEnhancedInputActionEventBinding::FHandler Handler)
{
	// Each binding has its own heap allocation, so the reference returned below survives growth of
	// the array, until the binding is removed or cleared.
	ActionEventBindings.Add(TUniquePtr<FEnhancedInputActionEventBinding>(new FEnhancedInputActionEventBinding(Action, TriggerEvent, Object, MoveTemp(Handler), NextHandle++)));
	return *ActionEventBindings.Last();
}

bool UEnhancedInputComponent::RemoveBindingByHandle(uint32 Handle)
{
	return ActionEventBindings.RemoveAll([Handle](const TUniquePtr<FEnhancedInputActionEventBinding>& Binding)
										 { return Binding->GetHandle() == Handle; }) > 0;
}

void UEnhancedInputComponent::ClearActionEventBindings()
{
	ActionEventBindings.Reset();
}

void UEnhancedInputComponent::AddReferencedObjects(FReferenceCollector& Collector)
{
	Super::AddReferencedObjects(Collector);
	for (TUniquePtr<FEnhancedInputActionEventBinding>& Binding : ActionEventBindings)
	{
		// Reports the action but not the target object, so this does not keep a target alive;
		// Execute therefore checks it before each call.
		Collector.AddReferencedObject(Binding->Action);
	}
}
