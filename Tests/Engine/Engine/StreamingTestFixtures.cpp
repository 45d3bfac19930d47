/*
 * Implements fixtures that record callbacks and count play events, for tests to read afterwards.
 */
#include "StreamingTestFixtures.h"

#include "Components/SceneComponent.h"

// Static, so the count outlives the actors; it also carries over between tests unless reset.
int32 AStreamingFixtureActor::EndPlays = 0;

AStreamingFixtureActor::AStreamingFixtureActor()
{
	SetRootComponent(CreateDefaultSubobject<USceneComponent>(TEXT("Root")));
}

void AStreamingFixtureActor::BeginPlay()
{
	Super::BeginPlay();
	++BeginPlays;
}

void AStreamingFixtureActor::EndPlay(EEndPlayReason Reason)
{
	Super::EndPlay(Reason);
	++EndPlays;
}

void ULatentFixtureTarget::OnFinished(int32 Linkage)
{
	Calls.Add(Linkage);
	if (OnCall)
	{
		OnCall(this, Linkage);
	}
}

void ULatentFixtureTarget::TakesAName(FName Linkage)
{
	// A fixed marker that tells this call apart from recorded linkages.
	Calls.Add(-100);
}
