#pragma once

#include "CoreMinimal.h"
#include "Engine/LatentActionInfo.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "Templates/SubclassOf.h"
#include "GameplayStatics.generated.h"

class UGameInstance;
class ULevelStreaming;
class USaveGame;
class USoundClass;
class USoundMix;

UCLASS()
class ENGINE_API UGameplayStatics : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	static UGameInstance* GetGameInstance(const UObject* WorldContextObject);

	// Save slots: the file <saved>/SaveGames/<SlotName>.sav. Only user index 0 exists here.
	static bool DoesSaveGameExist(const FString& SlotName, const int32 UserIndex);
	static USaveGame* LoadGameFromSlot(const FString& SlotName, const int32 UserIndex);
	static bool SaveGameToSlot(USaveGame* SaveGameObject, const FString& SlotName, const int32 UserIndex);
	static USaveGame* CreateSaveGameObject(TSubclassOf<USaveGame> SaveGameClass);

	/** The world's streaming level of that name ("Level_01", or its long package name), or null. */
	static ULevelStreaming* GetStreamingLevel(const UObject* WorldContextObject, FName PackageName);
	/**
	 * Streams a level in and calls LatentInfo back once it is loaded (not waiting for it to be shown).
	 * Dropped while a request of the same callback target and UUID is pending; a name that matches
	 * no streaming level calls back at the next unpaused tick.
	 */
	static void LoadStreamLevel(const UObject* WorldContextObject, FName LevelName, bool bMakeVisibleAfterLoad, bool bShouldBlockOnLoad, FLatentActionInfo LatentInfo);
	/** Streams a level out and calls LatentInfo back once it is unloaded; pending requests as for a load. */
	static void UnloadStreamLevel(const UObject* WorldContextObject, FName LevelName, FLatentActionInfo LatentInfo, bool bShouldBlockOnUnload);

	static void SetBaseSoundMix(const UObject* WorldContextObject, USoundMix* InSoundMix);
	static void SetSoundMixClassOverride(const UObject* WorldContextObject, USoundMix* InSoundMixModifier, USoundClass* InSoundClass, float Volume = 1.0f, float Pitch = 1.0f, float FadeInTime = 1.0f, bool bApplyToChildren = true);
};
