#pragma once

#include "CoreMinimal.h"
#include "GameFramework/SaveGame.h"
#include "Settings_SaveGame.generated.h"

UCLASS()
class TESSARYN_API USettings_SaveGame : public USaveGame
{
	GENERATED_BODY()

public:
	USettings_SaveGame();

	// Read and set through the game instance, which clamps it; a slot's stored value is used as it is.
	UPROPERTY(SaveGame)
	float MasterVolume;
};
