#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Info.h"
#include "GameModeBase.generated.h"

/** The rules of the running game; the project's configuration chooses its class. */
UCLASS(config = Game, notplaceable, BlueprintType, Blueprintable, transient)
class ENGINE_API AGameModeBase : public AInfo
{
	GENERATED_BODY()
};
