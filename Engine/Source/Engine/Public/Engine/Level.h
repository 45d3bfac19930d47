#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Level.generated.h"

class AActor;
class UWorld;

/** The actors of one part of a world: the persistent level of the map, or a streamed-in level. */
UCLASS()
class ENGINE_API ULevel : public UObject
{
	GENERATED_BODY()

public:
	/** In the order they entered the level. */
	UPROPERTY()
	TArray<TObjectPtr<AActor>> Actors;

	UPROPERTY()
	TObjectPtr<UWorld> OwningWorld;

	UWorld* GetWorld() const override { return OwningWorld; }
};
