/*
 * Holds the local players and gives out the first one and its controller. CreateLocalPlayer lists
 * a player before starting its subsystems, and Shutdown runs ReceiveShutdown while those
 * subsystems are still up.
 */
#include "Engine/GameInstance.h"

#include "Engine/LocalPlayer.h"
#include "GameFramework/PlayerController.h"

void UGameInstance::Init()
{
	ReceiveInit();
}

void UGameInstance::Shutdown()
{
	ReceiveShutdown();
	for (ULocalPlayer* Player : LocalPlayers)
	{
		if (Player)
		{
			Player->DeinitializeSubsystems();
		}
	}
}

ULocalPlayer* UGameInstance::CreateLocalPlayer()
{
	ULocalPlayer* Player = NewObject<ULocalPlayer>(this);
	LocalPlayers.Add(Player);
	Player->InitializeSubsystems();
	return Player;
}

ULocalPlayer* UGameInstance::GetFirstGamePlayer() const
{
	return LocalPlayers.Num() > 0 ? LocalPlayers[0].Get() : nullptr;
}

APlayerController* UGameInstance::GetFirstLocalPlayerController(const UWorld* InWorld) const
{
	ULocalPlayer* Player = GetFirstGamePlayer();
	APlayerController* PC = Player ? Player->PlayerController.Get() : nullptr;
	// A controller that is being destroyed counts as none, as does one in a world other than
	// InWorld. A null InWorld accepts any world.
	if (!IsValid(PC) || (InWorld && PC->GetWorld() != InWorld))
	{
		return nullptr;
	}
	return PC;
}
