/*
 * Static helpers that mostly find the world through a context object and pass a request on to its
 * streaming levels, game instance or audio device. Without a world these return null or do
 * nothing; CreateSaveGameObject needs no world. Loading and unloading share RequestLevelStreaming,
 * which sets the state wanted of the level, optionally flushes it, and registers a latent action
 * when there is a callback target.
 */
#include "Kismet/GameplayStatics.h"

#include "AudioDevice.h"
#include "Engine/GameInstance.h"
#include "Engine/LevelStreaming.h"
#include "Engine/StreamLevelAction.h"
#include "Engine/StreamingLog.h"
#include "Engine/World.h"
#include "GameFramework/SaveGame.h"
#include "Sound/SoundClass.h"
#include "Sound/SoundMix.h"
#include "Misc/Paths.h"
#include "UObject/UObjectGlobals.h"

static FAudioDevice* AudioDeviceOf(const UObject* WorldContextObject)
{
	UWorld* World = WorldContextObject ? WorldContextObject->GetWorld() : nullptr;
	return World ? World->GetAudioDevice() : nullptr;
}

/** One stream request: dropped while the same callback target and UUID wait for another. */
static void RequestLevelStreaming(const UObject* WorldContextObject, FName LevelName, bool bLoad, bool bMakeVisibleAfterLoad, bool bShouldBlock, const FLatentActionInfo& LatentInfo)
{
	UWorld* World = WorldContextObject ? WorldContextObject->GetWorld() : nullptr;
	if (!World)
	{
		return;
	}
	FLatentActionManager& LatentActions = World->GetLatentActionManager();
	// Checked before the level is touched, so a dropped request changes nothing. A request without
	// a callback target is not dropped here.
	if (LatentInfo.CallbackTarget && LatentActions.FindExistingAction(LatentInfo.CallbackTarget, LatentInfo.UUID))
	{
		UE_LOG(LogStreaming, Log, TEXT("Dropped %s"), *LevelName.ToString());
		return;
	}
	UE_LOG(LogStreaming, Log, TEXT("%s %s linkage %d"), bLoad ? TEXT("Load") : TEXT("Unload"), *LevelName.ToString(), LatentInfo.Linkage);
	ULevelStreaming* Level = UGameplayStatics::GetStreamingLevel(World, LevelName);
	if (!Level)
	{
		UE_LOG(LogStreaming, Warning, TEXT("%s has no streaming level %s"), *World->GetName(), *LevelName.ToString());
	}
	else if (bLoad)
	{
		Level->SetShouldBeLoaded(true);
		// When false, the visibility wanted earlier stays as it was; this does not hide a level
		// that was already asked to show.
		if (bMakeVisibleAfterLoad)
		{
			Level->SetShouldBeVisible(true);
		}
	}
	else
	{
		// Visibility is withdrawn as well, so a later load without bMakeVisibleAfterLoad does not
		// bring the level back on screen by an old request.
		Level->SetShouldBeVisible(false);
		Level->SetShouldBeLoaded(false);
	}
	// Runs after both flags are set, so that the flush sees the whole request.
	if (Level && bShouldBlock)
	{
		Level->FlushStreamingState();
	}
	if (LatentInfo.CallbackTarget)
	{
		// An unknown level still gets its action, with a null Level, so FStreamLevelAction has to
		// cope with null.
		LatentActions.AddNewAction(LatentInfo, MakeUnique<FStreamLevelAction>(bLoad, Level));
	}
}

ULevelStreaming* UGameplayStatics::GetStreamingLevel(const UObject* WorldContextObject, FName PackageName)
{
	UWorld* World = WorldContextObject ? WorldContextObject->GetWorld() : nullptr;
	if (!World || PackageName.IsNone())
	{
		return nullptr;
	}
	// A path is also tried by its last part: /Game/Maps/Cave finds a level listed under that full
	// name or as Cave.
	const FName ShortName(FPaths::GetBaseFilename(PackageName.ToString()));
	for (ULevelStreaming* Level : World->GetStreamingLevels())
	{
		// The first match in the world's order wins, and empty entries are skipped.
		if (Level && (Level->GetWorldAssetPackageFName() == PackageName || Level->GetWorldAssetPackageFName() == ShortName))
		{
			return Level;
		}
	}
	return nullptr;
}

void UGameplayStatics::LoadStreamLevel(const UObject* WorldContextObject, FName LevelName, bool bMakeVisibleAfterLoad, bool bShouldBlockOnLoad, FLatentActionInfo LatentInfo)
{
	RequestLevelStreaming(WorldContextObject, LevelName, true, bMakeVisibleAfterLoad, bShouldBlockOnLoad, LatentInfo);
}

void UGameplayStatics::UnloadStreamLevel(const UObject* WorldContextObject, FName LevelName, FLatentActionInfo LatentInfo, bool bShouldBlockOnUnload)
{
	// The visibility argument has no effect on an unload, which hides the level in any case.
	RequestLevelStreaming(WorldContextObject, LevelName, false, false, bShouldBlockOnUnload, LatentInfo);
}

UGameInstance* UGameplayStatics::GetGameInstance(const UObject* WorldContextObject)
{
	UWorld* World = WorldContextObject ? WorldContextObject->GetWorld() : nullptr;
	return World ? World->GetGameInstance() : nullptr;
}

USaveGame* UGameplayStatics::CreateSaveGameObject(TSubclassOf<USaveGame> SaveGameClass)
{
	UClass* Class = SaveGameClass.Get();
	// An abstract class cannot be instantiated, so it is refused like a missing one.
	if (!Class || Class->HasAnyClassFlags(CLASS_Abstract))
	{
		return nullptr;
	}
	// The transient package as outer keeps the object independent of any world. Nothing here holds
	// on to it: the caller must keep a reference or garbage collection may take it.
	return NewObject<USaveGame>(GetTransientPackage(), Class);
}

void UGameplayStatics::SetBaseSoundMix(const UObject* WorldContextObject, USoundMix* InSoundMix)
{
	FAudioDevice* AudioDevice = AudioDeviceOf(WorldContextObject);
	// A null mix is ignored, so passing null does not clear the current base mix.
	if (InSoundMix && AudioDevice)
	{
		AudioDevice->SetBaseSoundMix(InSoundMix);
	}
}

void UGameplayStatics::SetSoundMixClassOverride(const UObject* WorldContextObject, USoundMix* InSoundMixModifier, USoundClass* InSoundClass, float Volume, float Pitch, float FadeInTime, bool bApplyToChildren)
{
	FAudioDevice* AudioDevice = AudioDeviceOf(WorldContextObject);
	// The mix, the class and the device are all needed; if one is missing the call has no effect.
	if (InSoundMixModifier && InSoundClass && AudioDevice)
	{
		AudioDevice->SetSoundMixClassOverride(InSoundMixModifier, InSoundClass, Volume, Pitch, FadeInTime, bApplyToChildren);
	}
}
