#pragma once

#include "CoreMinimal.h"

class AGame_PlayerController;
class AGameModeBase;
class UClass;
class UGameInstance;
class UObject;
class UWorld;

/**
 * A world of its own around the game's controller class, for what a whole session cannot set up: a
 * game instance of another class, start-up over, a controller without a local player.
 */
class FControllerWorld
{
public:
	/** A game instance of the class (by path), its seven flags false when it is the game's own. */
	explicit FControllerWorld(const TCHAR* GameInstanceClassPath);
	~FControllerWorld();

	/** BP_PlayerController, spawned before the world begins play. */
	AGame_PlayerController* SpawnController();
	/** The Enhanced input classes, and a local player with its subsystems when asked for. */
	void SetUpInput(AGame_PlayerController* Controller, bool bWithLocalPlayer);
	void BeginPlay();
	void Tick(int32 Frames = 1);

	UGameInstance* GameInstance = nullptr;
	UWorld* World = nullptr;
	AGameModeBase* GameMode = nullptr;
};

/** The object a reflected object property of the owner points to (private members too). */
UObject* GetObjectProperty(UObject* Owner, const TCHAR* Name);
void SetObjectProperty(UObject* Owner, const TCHAR* Name, UObject* Value);
