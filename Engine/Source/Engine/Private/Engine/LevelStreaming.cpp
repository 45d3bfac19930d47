#include "Engine/LevelStreaming.h"

#include "Engine/Level.h"
#include "Engine/StreamingLog.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "UObject/UObjectGlobals.h"

ULevelStreaming* ULevelStreaming::Create(UWorld* World, const FMapStreamingLevel& Source)
{
	ULevelStreaming* Streaming = NewObject<ULevelStreaming>(World);
	Streaming->OwningWorld = World;
	Streaming->PackageName = Source.PackageName;
	Streaming->LoadFrames = Source.LoadFrames;
	Streaming->PlacedActors = Source.Actors;
	return Streaming;
}

void ULevelStreaming::SetShouldBeLoaded(bool bInShouldBeLoaded)
{
	if (bShouldBeLoaded != bInShouldBeLoaded)
	{
		bShouldBeLoaded = bInShouldBeLoaded;
		// A load that is called off and asked again starts over.
		FramesLoading = 0;
	}
}

void ULevelStreaming::SetShouldBeVisible(bool bInShouldBeVisible)
{
	bShouldBeVisible = bInShouldBeVisible;
}

void ULevelStreaming::UpdateStreamingState()
{
	if (bShouldBeLoaded && !LoadedLevel)
	{
		// Loaded on the update that completes its load time, the first one for a level without.
		if (++FramesLoading < LoadFrames)
		{
			return;
		}
	}
	FlushStreamingState();
}

void ULevelStreaming::FlushStreamingState()
{
	if (bShouldBeLoaded && !LoadedLevel)
	{
		LoadLevel();
	}
	const bool bWantVisible = bShouldBeLoaded && bShouldBeVisible && LoadedLevel;
	if (bWantVisible && !bIsVisible)
	{
		ShowLevel();
	}
	else if (!bWantVisible && bIsVisible)
	{
		HideLevel();
	}
	if (!bShouldBeLoaded && LoadedLevel)
	{
		UnloadLevel();
	}
}

void ULevelStreaming::LoadLevel()
{
	FramesLoading = 0;
	LoadedLevel = NewObject<ULevel>(OwningWorld);
	LoadedLevel->OwningWorld = OwningWorld;
	// The level is not part of the world yet, so its actors wait for it to be shown to begin play.
	for (const FMapActor& Placed : PlacedActors)
	{
		FActorSpawnParameters Parameters;
		Parameters.Name = Placed.Name;
		Parameters.OverrideLevel = LoadedLevel;
		OwningWorld->SpawnActor(Placed.ResolveClass(), &Placed.Location, &Placed.Rotation, Parameters);
	}
	UE_LOG(LogStreaming, Log, TEXT("Loaded %s"), *PackageName.ToString());
}

void ULevelStreaming::UnloadLevel()
{
	// A copy: destroying an actor takes it out of the level's list.
	const TArray<TObjectPtr<AActor>> Actors = LoadedLevel->Actors;
	for (AActor* Actor : Actors)
	{
		OwningWorld->DestroyActor(Actor);
	}
	LoadedLevel->MarkAsGarbage();
	LoadedLevel = nullptr;
	UE_LOG(LogStreaming, Log, TEXT("Unloaded %s"), *PackageName.ToString());
}

void ULevelStreaming::ShowLevel()
{
	bIsVisible = true;
	OwningWorld->AddLevel(LoadedLevel);
	UE_LOG(LogStreaming, Log, TEXT("Visible %s"), *PackageName.ToString());
	if (OwningWorld->HasBegunPlay())
	{
		const TArray<TObjectPtr<AActor>> Actors = LoadedLevel->Actors;
		for (AActor* Actor : Actors)
		{
			if (IsValid(Actor))
			{
				Actor->DispatchBeginPlay();
			}
		}
	}
}

void ULevelStreaming::HideLevel()
{
	bIsVisible = false;
	OwningWorld->RemoveLevel(LoadedLevel);
	UE_LOG(LogStreaming, Log, TEXT("Hidden %s"), *PackageName.ToString());
}
