#pragma once

#include "CoreMinimal.h"
#include "Subsystems/LocalPlayerSubsystem.h"
#include "EnhancedInputSubsystems.generated.h"

class UEnhancedPlayerInput;
class UInputMappingContext;

/** How a mapping context is added or removed. */
USTRUCT(BlueprintType)
struct ENHANCEDINPUT_API FModifyContextOptions
{
	GENERATED_BODY()

	/** Keys held when the context is added do nothing through it until they have been let go. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool bIgnoreAllPressedKeysUntilRelease = true;

	/** Contexts here always change at once: the next frame's input sees the change either way. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool bForceImmediately = false;

	/** There are no player-chosen key settings to tell. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool bNotifyUserSettings = false;
};

/**
 * The local player's switchboard of mapping contexts: which are applied, at which priority. The
 * contexts live in the player input of the local player's controller, which evaluates them.
 */
UCLASS()
class ENHANCEDINPUT_API UEnhancedInputLocalPlayerSubsystem : public ULocalPlayerSubsystem
{
	GENERATED_BODY()

public:
	/** Applies the context, or gives an applied one its new priority. A null context is ignored. */
	void AddMappingContext(const UInputMappingContext* MappingContext, int32 Priority, const FModifyContextOptions& Options = FModifyContextOptions());
	/** Takes the context off; one that is not applied changes nothing. A null context is ignored. */
	void RemoveMappingContext(const UInputMappingContext* MappingContext, const FModifyContextOptions& Options = FModifyContextOptions());
	void ClearAllMappings();
	bool HasMappingContext(const UInputMappingContext* MappingContext) const;

	/** The player input of the local player's controller, or null when it has none of the Enhanced kind. */
	UEnhancedPlayerInput* GetPlayerInput() const;
};
