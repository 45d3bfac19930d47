#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "GameInstance.generated.h"

class APlayerController;
class ULocalPlayer;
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

	UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "Init"))
	void ReceiveInit();

	UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "Shutdown"))
	void ReceiveShutdown();

private:
	UPROPERTY()
	TObjectPtr<UWorld> World;

	UPROPERTY()
	TArray<TObjectPtr<ULocalPlayer>> LocalPlayers;
};
