#include "Engine/World.h"

#include "AudioDevice.h"
#include "Engine/GameInstance.h"
#include "UObject/UObjectGlobals.h"

DEFINE_LOG_CATEGORY_STATIC(LogPause, Log, All);

UWorld::UWorld() = default;

UWorld::~UWorld()
{
	delete AudioDevice;
}

UWorld* UWorld::CreateWorld(UGameInstance* GameInstance, FName WorldName, bool bWithAudio)
{
	UWorld* World = NewObject<UWorld>(CreatePackage(*(FString(TEXT("/Game/Maps/")) + WorldName.ToString())), WorldName);
	World->OwningGameInstance = GameInstance;
	if (bWithAudio)
	{
		World->AudioDevice = new FAudioDevice();
	}
	return World;
}

void UWorld::Tick(float DeltaSeconds)
{
	if (!bPaused)
	{
		TimeSeconds += DeltaSeconds;
		LatentActionManager.ProcessLatentActions();
	}
}

void UWorld::SetPaused(bool bNewPaused)
{
	if (bPaused != bNewPaused)
	{
		bPaused = bNewPaused;
		UE_LOG(LogPause, Log, TEXT("%s"), bPaused ? TEXT("Paused") : TEXT("Unpaused"));
	}
}
