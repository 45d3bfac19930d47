#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Actor.generated.h"

/** Something placed or spawned in a world. */
UCLASS(BlueprintType, Blueprintable)
class ENGINE_API AActor : public UObject
{
	GENERATED_BODY()

public:
	virtual void BeginPlay();
	virtual void Tick(float DeltaSeconds);
	bool HasActorBegunPlay() const { return bActorHasBegunPlay; }
	void DispatchBeginPlay();

	UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "BeginPlay"))
	void ReceiveBeginPlay();

private:
	bool bActorHasBegunPlay = false;
};
