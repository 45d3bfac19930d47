#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "Templates/Function.h"
#include "UObject/Object.h"
#include "StreamingTestFixtures.generated.h"

/** A callback target that records the linkages it is called back with. */
UCLASS()
class ULatentFixtureTarget : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION()
	void OnFinished(int32 Linkage);

	/** Not a callback: the wrong parameter type. */
	UFUNCTION()
	void TakesAName(FName Linkage);

	TArray<int32> Calls;
	/** Runs inside the callback, after the call is recorded. */
	TFunction<void(ULatentFixtureTarget*, int32)> OnCall;
};

/** Placed in the fixture map's streaming levels; counts what streaming does to it. */
UCLASS()
class AStreamingFixtureActor : public AActor
{
	GENERATED_BODY()

public:
	AStreamingFixtureActor();
	void BeginPlay() override;
	void EndPlay(EEndPlayReason Reason) override;

	int32 BeginPlays = 0;
	static int32 EndPlays;
};
