#pragma once

#include "CoreMinimal.h"
#include "GameFramework/PlayerInput.h"
#include "InputAction.h"
#include "EnhancedPlayerInput.generated.h"

class UInputMappingContext;
struct FModifyContextOptions;

/** A mapping context as one player input applies it. */
USTRUCT()
struct ENHANCEDINPUT_API FAppliedInputContext
{
	GENERATED_BODY()

	UPROPERTY()
	TObjectPtr<UInputMappingContext> Context;

	UPROPERTY()
	int32 Priority = 0;

	/** Keys that were held when the context was added: they do nothing through it until let go. */
	TSet<FKey> IgnoredKeys;
};

/**
 * The key state of one player, read through the applied mapping contexts: every frame it works out
 * each action's value and trigger state and fires the bindings of the input components it is given.
 */
UCLASS(transient)
class ENHANCEDINPUT_API UEnhancedPlayerInput : public UPlayerInput
{
	GENERATED_BODY()

public:
	void ProcessInputStack(const TArray<UInputComponent*>& InputComponentStack, float DeltaTime, bool bGamePaused) override;

	/** Applies the context at the priority, or moves an applied one to it. */
	void AddMappingContext(const UInputMappingContext* MappingContext, int32 Priority, const FModifyContextOptions& Options);
	/** False when the context was not applied. */
	bool RemoveMappingContext(const UInputMappingContext* MappingContext);
	void ClearAllMappings();
	bool HasMappingContext(const UInputMappingContext* MappingContext) const;
	/** Highest priority first; contexts of equal priority in the order they were added. */
	const TArray<FAppliedInputContext>& GetAppliedContexts() const { return AppliedContexts; }

	/** Where the action stood after the last frame, or null when it has never been evaluated. */
	const FInputActionInstance* FindActionInstanceData(const UInputAction* Action) const;
	/** The action's value after the last frame (zero when it has never been evaluated). */
	FInputActionValue GetActionValue(const UInputAction* Action) const;

private:
	/** One action's value this frame and what fired, for the bindings. */
	struct FFiredAction
	{
		const UInputAction* Action;
		FInputActionValue Value;
		ETriggerEvent Events;
	};

	void ReleaseIgnoredKeys();
	/** Each mapped action's value this frame, from the keys each context still owns. */
	TArray<TPair<const UInputAction*, FInputActionValue>> GatherMappedValues(float DeltaTime) const;
	FInputActionInstance& FindOrAddInstance(const UInputAction* Action);
	ETriggerEvent UpdateAction(FInputActionInstance& Instance, const FInputActionValue& RawValue, float DeltaTime);
	void FireBindings(const TArray<UInputComponent*>& InputComponentStack, const TArray<FFiredAction>& Fired) const;

	UPROPERTY()
	TArray<FAppliedInputContext> AppliedContexts;

	UPROPERTY()
	TArray<FInputActionInstance> ActionInstances;
};
