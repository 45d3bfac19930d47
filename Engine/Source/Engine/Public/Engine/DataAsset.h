#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "DataAsset.generated.h"

/** Data the content keeps in an asset of its own: a content class derived from this, with its values set by name. */
UCLASS(abstract, BlueprintType)
class ENGINE_API UDataAsset : public UObject
{
	GENERATED_BODY()
};

/** A data asset the game can refer to by its asset name. */
UCLASS(abstract, BlueprintType)
class ENGINE_API UPrimaryDataAsset : public UDataAsset
{
	GENERATED_BODY()
};
