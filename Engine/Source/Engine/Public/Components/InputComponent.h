#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "InputComponent.generated.h"

/**
 * Holds an actor's input bindings. The player controller hands the input components of itself and
 * of its pawn to its player input every frame, which fires the bindings they hold.
 */
UCLASS()
class ENGINE_API UInputComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	/** Components of higher priority see input first. */
	int32 Priority = 0;
	/** Keeps input from components below this one. */
	bool bBlockInput = false;
};
