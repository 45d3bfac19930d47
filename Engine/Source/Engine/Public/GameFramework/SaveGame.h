#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "SaveGame.generated.h"

/** The base of objects written to save slots: their SaveGame properties are what a slot holds. */
UCLASS(abstract, Blueprintable, BlueprintType)
class ENGINE_API USaveGame : public UObject
{
	GENERATED_BODY()
};
