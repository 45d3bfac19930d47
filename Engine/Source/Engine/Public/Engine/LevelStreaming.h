#pragma once

#include "CoreMinimal.h"
#include "Engine/MapAsset.h"
#include "UObject/Object.h"
#include "LevelStreaming.generated.h"

class ULevel;
class UWorld;

/**
 * A level of the world's map that is streamed in and out by name. Loading takes the level's load
 * time in frames and places its actors; they begin play once the level is visible. Unloading
 * destroys them. The world steps every streaming level once a frame, also while it is paused.
 */
UCLASS()
class ENGINE_API ULevelStreaming : public UObject
{
	GENERATED_BODY()

public:
	/** Made by the world for each streaming level of its map; nothing is loaded yet. */
	static ULevelStreaming* Create(UWorld* World, const FMapStreamingLevel& Source);

	/** The name the streaming functions take ("Level_01"). */
	FName GetWorldAssetPackageFName() const { return PackageName; }
	int32 GetLoadFrames() const { return LoadFrames; }

	bool IsLevelLoaded() const { return LoadedLevel != nullptr; }
	bool IsLevelVisible() const { return bIsVisible; }
	ULevel* GetLoadedLevel() const { return LoadedLevel; }

	bool ShouldBeLoaded() const { return bShouldBeLoaded; }
	bool ShouldBeVisible() const { return bShouldBeVisible; }
	void SetShouldBeLoaded(bool bInShouldBeLoaded);
	/** A level is shown only while it is loaded and should be. */
	void SetShouldBeVisible(bool bInShouldBeVisible);

	/** One frame of streaming: loads, shows, hides or unloads the level as it is asked to. */
	void UpdateStreamingState();
	/** Finishes at once what is asked, without waiting for the load time. */
	void FlushStreamingState();

	UWorld* GetWorld() const override { return OwningWorld; }

private:
	void LoadLevel();
	void UnloadLevel();
	void ShowLevel();
	void HideLevel();

	UPROPERTY()
	TObjectPtr<UWorld> OwningWorld;

	UPROPERTY()
	FName PackageName;

	UPROPERTY()
	int32 LoadFrames = 0;

	UPROPERTY()
	TArray<FMapActor> PlacedActors;

	UPROPERTY()
	TObjectPtr<ULevel> LoadedLevel;

	int32 FramesLoading = 0;
	bool bShouldBeLoaded = false;
	bool bShouldBeVisible = false;
	bool bIsVisible = false;
};
