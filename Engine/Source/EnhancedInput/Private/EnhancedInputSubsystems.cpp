/*
 * Passes mapping context changes and queries on to the player input of the local player's
 * controller. No context is stored here, and the player input is looked up again on each call. A
 * change made while that lookup fails is dropped rather than queued, so the caller has to repeat
 * it later.
 */
#include "EnhancedInputSubsystems.h"

#include "EnhancedPlayerInput.h"
#include "Engine/LocalPlayer.h"
#include "GameFramework/PlayerController.h"
#include "InputMappingContext.h"

DEFINE_LOG_CATEGORY_STATIC(LogInput, Log, All);

// Any link of the chain may be missing: no local player, no controller, or a player input of
// another class, which the cast turns into null. Callers therefore check the result each time.
UEnhancedPlayerInput* UEnhancedInputLocalPlayerSubsystem::GetPlayerInput() const
{
	const ULocalPlayer* LocalPlayer = GetLocalPlayer();
	const APlayerController* PlayerController = LocalPlayer ? LocalPlayer->PlayerController.Get() : nullptr;
	return PlayerController ? Cast<UEnhancedPlayerInput>(PlayerController->PlayerInput) : nullptr;
}

void UEnhancedInputLocalPlayerSubsystem::AddMappingContext(const UInputMappingContext* MappingContext, int32 Priority, const FModifyContextOptions& Options)
{
	if (!MappingContext)
	{
		return;
	}
	UE_LOG(LogInput, Log, TEXT("AddMappingContext %s priority %d"), *MappingContext->GetName(), Priority);
	if (UEnhancedPlayerInput* PlayerInput = GetPlayerInput())
	{
		PlayerInput->AddMappingContext(MappingContext, Priority, Options);
	}
	else
	{
		// Only adding warns, because here a requested context is lost; removing or clearing
		// without a player input passes silently.
		UE_LOG(LogInput, Warning, TEXT("%s is not applied: the local player's controller has no Enhanced Input player input (Config/DefaultInput.ini)"), *MappingContext->GetName());
	}
}

void UEnhancedInputLocalPlayerSubsystem::RemoveMappingContext(const UInputMappingContext* MappingContext, const FModifyContextOptions& Options)
{
	if (!MappingContext)
	{
		return;
	}
	UE_LOG(LogInput, Log, TEXT("RemoveMappingContext %s"), *MappingContext->GetName());
	if (UEnhancedPlayerInput* PlayerInput = GetPlayerInput())
	{
		PlayerInput->RemoveMappingContext(MappingContext);
	}
}

void UEnhancedInputLocalPlayerSubsystem::ClearAllMappings()
{
	if (UEnhancedPlayerInput* PlayerInput = GetPlayerInput())
	{
		PlayerInput->ClearAllMappings();
	}
}

bool UEnhancedInputLocalPlayerSubsystem::HasMappingContext(const UInputMappingContext* MappingContext) const
{
	const UEnhancedPlayerInput* PlayerInput = GetPlayerInput();
	// Without a player input the answer is false, the same as for a context that is not applied.
	return PlayerInput && PlayerInput->HasMappingContext(MappingContext);
}
