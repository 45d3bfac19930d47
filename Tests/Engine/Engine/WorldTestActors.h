#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "GameFramework/Character.h"
#include "WorldTestActors.generated.h"

/** Counts what the world does to it. */
UCLASS()
class AWorldTestActor : public AActor
{
	GENERATED_BODY()

public:
	AWorldTestActor()
	{
		PrimaryActorTick.bCanEverTick = true;
	}

	void BeginPlay() override
	{
		Super::BeginPlay();
		BeginPlayOrder.Add(GetFName());
	}

	void Tick(float DeltaSeconds) override
	{
		Super::Tick(DeltaSeconds);
		++Ticks;
	}

	void EndPlay(EEndPlayReason Reason) override
	{
		Super::EndPlay(Reason);
		++EndPlays;
	}

	int32 Ticks = 0;
	int32 EndPlays = 0;
	static TArray<FName> BeginPlayOrder;
};

/** Cannot be spawned. */
UCLASS(abstract)
class AWorldTestAbstractActor : public AActor
{
	GENERATED_BODY()
};

UCLASS()
class AWorldTestCharacter : public ACharacter
{
	GENERATED_BODY()
};
