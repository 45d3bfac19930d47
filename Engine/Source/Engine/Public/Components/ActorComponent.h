#pragma once

#include "CoreMinimal.h"
#include "Engine/EngineBaseTypes.h"
#include "UObject/Object.h"
#include "ActorComponent.generated.h"

class AActor;
class UWorld;

/** A part of an actor: made with the actor (a default subobject) or later, ticks with it, goes with it. */
UCLASS(abstract, BlueprintType)
class ENGINE_API UActorComponent : public UObject
{
	GENERATED_BODY()

public:
	UActorComponent();

	/** The actor the component belongs to: its outer. */
	AActor* GetOwner() const;
	UWorld* GetWorld() const override;

	virtual void BeginPlay();
	virtual void EndPlay(EEndPlayReason Reason);
	/** Called every frame the owner's world ticks it, with the frame time. */
	virtual void TickComponent(float DeltaTime);
	/** Tells the owner about a component made after the owner's construction. */
	void RegisterComponent();
	void DestroyComponent();
	bool HasBegunPlay() const { return bHasBegunPlay; }

	FActorComponentTickFunction PrimaryComponentTick;

private:
	bool bHasBegunPlay = false;
};
