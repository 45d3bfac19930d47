/*
 * Gives the project its own game mode class, with AGameModeBase's behaviour unchanged.
 */
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/GameModeBase.h"
#include "Game_GameModeBase.generated.h"

UCLASS()
class TESSARYN_API AGame_GameModeBase : public AGameModeBase
{
	GENERATED_BODY()
};
