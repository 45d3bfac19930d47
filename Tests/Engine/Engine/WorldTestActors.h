/*
 * Supplies actors, a character, local player subsystems and a player input that count or record
 * the calls the engine makes on them. The actor and character overrides run the parent's version
 * first and then count. The counters belong to one object each, while BeginPlayOrder is shared by
 * all AWorldTestActor objects and must be reset between tests.
 */
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "GameFramework/Character.h"
#include "GameFramework/PlayerInput.h"
#include "Subsystems/LocalPlayerSubsystem.h"
#include "WorldTestActors.generated.h"

/** Counts what the world does to it. */
UCLASS()
class AWorldTestActor : public AActor
{
	GENERATED_BODY()

public:
	AWorldTestActor()
	{
		/* Without this the world would not call Tick on the actor. */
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

	/* UFUNCTION makes it callable by name, which the script delegate bindings rely on. */
	UFUNCTION()
	void Ping() { ++Pings; }

	int32 Ticks = 0;
	int32 EndPlays = 0;
	int32 Pings = 0;
	/* Static, so that the order across several actors can be seen. */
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

public:
	void Landed() override
	{
		Super::Landed();
		++Landings;
	}

	int32 Landings = 0;
};

/** Made for every local player. */
UCLASS()
class UWorldTestSubsystem : public ULocalPlayerSubsystem
{
	GENERATED_BODY()

public:
	void Initialize() override { ++Initializations; }

	int32 Initializations = 0;
};

/** Declines to be made. */
UCLASS()
class UWorldTestSkippedSubsystem : public ULocalPlayerSubsystem
{
	GENERATED_BODY()

public:
	bool ShouldCreateSubsystem(UObject* Outer) const override { return false; }
};

/** Records what the controller hands it each frame. */
UCLASS()
class UWorldTestPlayerInput : public UPlayerInput
{
	GENERATED_BODY()

public:
	/* Does not call the parent, so the input is recorded but not acted on. */
	void ProcessInputStack(const TArray<UInputComponent*>& InputComponentStack, float DeltaTime, bool bGamePaused) override
	{
		Stacks.Add(InputComponentStack);
		PausedFlags.Add(bGamePaused);
	}

	/* Grows in step with PausedFlags: the same index in both belongs to the same call. */
	TArray<TArray<UInputComponent*>> Stacks;
	TArray<bool> PausedFlags;
};
