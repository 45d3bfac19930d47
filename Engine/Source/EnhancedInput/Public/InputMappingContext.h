#pragma once

#include "CoreMinimal.h"
#include "EnhancedActionKeyMapping.h"
#include "UObject/Object.h"
#include "InputMappingContext.generated.h"

/**
 * A set of key mappings that is switched on and off as a whole (the menu keys, the hero's keys).
 * A player's input applies several at once; where two map the same key, the one of higher
 * priority has it.
 */
UCLASS(BlueprintType)
class ENHANCEDINPUT_API UInputMappingContext : public UObject
{
	GENERATED_BODY()

public:
	const TArray<FEnhancedActionKeyMapping>& GetMappings() const { return Mappings; }

	/** Adds a mapping of the key to the action; a key may drive several actions, and an action have several keys. */
	FEnhancedActionKeyMapping& MapKey(const UInputAction* Action, FKey ToKey);
	/** Removes the mappings of that key to that action. */
	void UnmapKey(const UInputAction* Action, FKey Key);
	void UnmapAll();

protected:
	UPROPERTY(EditAnywhere)
	TArray<FEnhancedActionKeyMapping> Mappings;
};
