#pragma once

#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "Templates/SubclassOf.h"
#include "GameplayStatics.generated.h"

class UGameInstance;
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

	static void SetBaseSoundMix(const UObject* WorldContextObject, USoundMix* InSoundMix);
	static void SetSoundMixClassOverride(const UObject* WorldContextObject, USoundMix* InSoundMixModifier, USoundClass* InSoundClass, float Volume = 1.0f, float Pitch = 1.0f, float FadeInTime = 1.0f, bool bApplyToChildren = true);
};
