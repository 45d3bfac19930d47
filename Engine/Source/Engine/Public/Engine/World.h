#pragma once

#include "CoreMinimal.h"
#include "Engine/LatentActionManager.h"
#include "UObject/Object.h"
#include "World.generated.h"

class FAudioDevice;
class UGameInstance;

/** The running game's world: its clock, its pause state and its audio device. */
UCLASS()
class ENGINE_API UWorld : public UObject
{
	GENERATED_BODY()

public:
	UWorld();
	~UWorld() override;

	/** A world with an audio device of its own, as the game's world is. */
	static UWorld* CreateWorld(UGameInstance* GameInstance, FName WorldName, bool bWithAudio);

	UWorld* GetWorld() const override { return const_cast<UWorld*>(this); }
	UGameInstance* GetGameInstance() const { return OwningGameInstance; }
	FAudioDevice* GetAudioDevice() const { return AudioDevice; }

	/** Advances the world by one frame; the pause state holds its clock. */
	void Tick(float DeltaSeconds);
	double GetTimeSeconds() const { return TimeSeconds; }
	bool IsPaused() const { return bPaused; }
	/** Logs the change, so a session can be read. */
	void SetPaused(bool bNewPaused);

	/** Pending latent actions (stream requests); they advance only on ticks while the world is not paused. */
	FLatentActionManager& GetLatentActionManager() { return LatentActionManager; }

private:
	UPROPERTY()
	TObjectPtr<UGameInstance> OwningGameInstance;

	FLatentActionManager LatentActionManager;
	FAudioDevice* AudioDevice = nullptr;
	double TimeSeconds = 0.0;
	bool bPaused = false;
};
