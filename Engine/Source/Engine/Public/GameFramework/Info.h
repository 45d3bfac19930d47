#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "Info.generated.h"

/** An actor with no place in the world of its own: the game mode and the like. */
UCLASS(abstract, notplaceable)
class ENGINE_API AInfo : public AActor
{
	GENERATED_BODY()
};
