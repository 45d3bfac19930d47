#pragma once

#include "CoreMinimal.h"
#include "GameFramework/SaveGame.h"
#include "Progress_SaveGame.generated.h"

UCLASS()
class TESSARYN_API UProgress_SaveGame : public USaveGame
{
	GENERATED_BODY()

public:
	UProgress_SaveGame();

private:
	// Kept for the content's progress slot; no native code reads or writes them yet.
	bool bFirstLaunch;
	int32 CompletedMissions;
	int32 CurrentLevel;
};
