#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "GameInstance.generated.h"

class APlayerController;
class ULocalPlayer;
class UGameViewportClient;
class UWorld;

/** The one object of the game that lives for the whole run; the engine makes it from the configured class. */
UCLASS(config = Game, transient, BlueprintType, Blueprintable)
class ENGINE_API UGameInstance : public UObject
{
	GENERATED_BODY()

public:
	/** Start-up hook, called once before the first level loads: raises the content's Init event first. */
	virtual void Init();
	virtual void Shutdown();

	UWorld* GetWorld() const override { return World; }
	/** The engine gives the game instance its world before it calls Init. */
	void SetWorld(UWorld* InWorld) { World = InWorld; }

	/** Makes the player at this machine, with its subsystems; the game has one. */
	ULocalPlayer* CreateLocalPlayer();
	ULocalPlayer* GetFirstGamePlayer() const;
	APlayerController* GetFirstLocalPlayerController(const UWorld* InWorld = nullptr) const;
	const TArray<TObjectPtr<ULocalPlayer>>& GetLocalPlayers() const { return LocalPlayers; }

	/** The game's screen; the engine gives it to the game instance before it calls Init. */
	UGameViewportClient* GetGameViewportClient() const { return ViewportClient; }
	void SetGameViewportClient(UGameViewportClient* InViewportClient) { ViewportClient = InViewportClient; }

	UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "Init"))
	void ReceiveInit();

	UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "Shutdown"))
	void ReceiveShutdown();

private:
	UPROPERTY()
	TObjectPtr<UWorld> World;

	UPROPERTY()
	TArray<TObjectPtr<ULocalPlayer>> LocalPlayers;

	UPROPERTY()
	TObjectPtr<UGameViewportClient> ViewportClient;
};
