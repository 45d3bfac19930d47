/*
 * Edits a context's list of key mappings, which may hold the same pair more than once.
 */
#include "InputMappingContext.h"

#include "InputAction.h"

FEnhancedActionKeyMapping::FEnhancedActionKeyMapping(const UInputAction* InAction, const FKey& InKey)
	: Action(const_cast<UInputAction*>(InAction)), Key(InKey)
{
}

// The returned reference lets the caller add modifiers, but it points into the array, so use it
// before mapping another key.
FEnhancedActionKeyMapping& UInputMappingContext::MapKey(const UInputAction* Action, FKey ToKey)
{
	return Mappings.Add_GetRef(FEnhancedActionKeyMapping(Action, ToKey));
}

void UInputMappingContext::UnmapKey(const UInputAction* Action, FKey Key)
{
	// Takes out every duplicate of the pair, not just the first.
	Mappings.RemoveAll([Action, &Key](const FEnhancedActionKeyMapping& Mapping)
					   { return Mapping.Action == Action && Mapping.Key == Key; });
}

void UInputMappingContext::UnmapAll()
{
	Mappings.Reset();
}
