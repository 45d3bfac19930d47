/*
 * Starts an instance at zero in its action's value type; the action must not be null.
 */
#include "InputAction.h"

FInputActionInstance::FInputActionInstance(const UInputAction* InSourceAction)
	: SourceAction(const_cast<UInputAction*>(InSourceAction)), Value(InSourceAction->ValueType, FVector::ZeroVector)
{
}
