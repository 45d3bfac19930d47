#pragma once

#include "CoreMinimal.h"
#include "InputCoreTypes.h"
#include "UObject/Object.h"
#include "EnhancedActionKeyMapping.generated.h"

class UInputAction;
class UInputModifier;

/** One key mapped to one action, with the modifiers its value goes through on the way. */
USTRUCT(BlueprintType)
struct ENHANCEDINPUT_API FEnhancedActionKeyMapping
{
	GENERATED_BODY()

	FEnhancedActionKeyMapping() = default;
	FEnhancedActionKeyMapping(const UInputAction* InAction, const FKey& InKey);

	UPROPERTY(EditAnywhere)
	TObjectPtr<UInputAction> Action;

	UPROPERTY(EditAnywhere)
	FKey Key;

	UPROPERTY(EditAnywhere)
	TArray<TObjectPtr<UInputModifier>> Modifiers;
};
