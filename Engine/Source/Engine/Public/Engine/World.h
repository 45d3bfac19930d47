#pragma once

#include "CoreMinimal.h"
#include "Engine/LatentActionManager.h"
#include "UObject/Object.h"
#include "UObject/WeakObjectPtrTemplates.h"
#include "World.generated.h"

class AActor;
class AGameModeBase;
class APawn;
class APlayerController;
class FAudioDevice;
class FCollisionScene;
class UGameInstance;
class ULevel;
class ULevelStreaming;
class UMapAsset;

/** How a spawn treats something already in the way. Nothing blocks here, so every spawn is placed where asked. */
enum class ESpawnActorCollisionHandlingMethod : uint8
{
	Undefined,
	AlwaysSpawn,
	AdjustIfPossibleButAlwaysSpawn,
	AdjustIfPossibleButDontSpawnIfColliding,
	DontSpawnIfColliding
};

/** The optional parts of a spawn; the defaults spawn an unnamed actor with no owner into the persistent level. */
struct FActorSpawnParameters
{
	/** A name for the actor; none gives it a unique one (BP_Hero_Knight_C_0). */
	FName Name;
	AActor* Owner = nullptr;
	APawn* Instigator = nullptr;
	/** The level to spawn into; none means the world's persistent level. */
	ULevel* OverrideLevel = nullptr;
	ESpawnActorCollisionHandlingMethod SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::Undefined;
	bool bNoFail = false;
};

/** The running game's world: its levels and actors, its clock, its pause state and its audio device. */
UCLASS()
class ENGINE_API UWorld : public UObject
{
	GENERATED_BODY()

public:
	UWorld();
	~UWorld() override;

	/** A world with an empty persistent level; with an audio device of its own, as the game's world is. */
	static UWorld* CreateWorld(UGameInstance* GameInstance, FName WorldName, bool bWithAudio);

	UWorld* GetWorld() const override { return const_cast<UWorld*>(this); }
	UGameInstance* GetGameInstance() const { return OwningGameInstance; }
	FAudioDevice* GetAudioDevice() const { return AudioDevice; }
	/** Where the world's primitives are and which of them overlap. */
	FCollisionScene& GetCollisionScene() const { return *CollisionScene; }

	/** Places the map's actors in the persistent level; the map stays the world's for its streaming levels and floor. */
	void LoadMap(UMapAsset* InMap);
	UMapAsset* GetMap() const { return Map; }
	/** The height of the map's floor, which nothing falls through. */
	double GetFloorZ() const;

	/**
	 * Makes an actor of the class at the place given (the origin when none) and adds it to the level.
	 * None for no class, an abstract one or one that is no actor. Once the world has begun play the
	 * new actor begins play before this returns.
	 */
	AActor* SpawnActor(UClass* Class, const FVector* Location = nullptr, const FRotator* Rotation = nullptr, const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters());

	template <class T>
	T* SpawnActor(const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters())
	{
		return Cast<T>(SpawnActor(T::StaticClass(), nullptr, nullptr, SpawnParameters));
	}
	template <class T>
	T* SpawnActor(const FVector& Location, const FRotator& Rotation, const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters())
	{
		return Cast<T>(SpawnActor(T::StaticClass(), &Location, &Rotation, SpawnParameters));
	}
	template <class T>
	T* SpawnActor(UClass* Class, const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters())
	{
		return Cast<T>(SpawnActor(Class, nullptr, nullptr, SpawnParameters));
	}
	template <class T>
	T* SpawnActor(UClass* Class, const FVector& Location, const FRotator& Rotation, const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters())
	{
		return Cast<T>(SpawnActor(Class, &Location, &Rotation, SpawnParameters));
	}

	/** Takes the actor out of the world at once: it ends play and counts as gone for weak references. */
	bool DestroyActor(AActor* Actor, bool bNetForce = false, bool bShouldModifyLevel = true);

	ULevel* GetPersistentLevel() const { return PersistentLevel; }
	/** The persistent level first, then the levels streamed in. */
	const TArray<TObjectPtr<ULevel>>& GetLevels() const { return Levels; }
	void AddLevel(ULevel* Level);
	void RemoveLevel(ULevel* Level);
	/** The map's streaming levels, loaded or not, in the map's order. */
	const TArray<TObjectPtr<ULevelStreaming>>& GetStreamingLevels() const { return StreamingLevels; }
	/** Steps every streaming level once; the world does it each frame, also while paused. */
	void UpdateLevelStreaming();

	/** Every live actor of every level, in level order. */
	TArray<AActor*> GetAllActors() const;

	/** The game mode spawns into the world before the players; it makes the rules. */
	void SetGameMode(AGameModeBase* InGameMode) { AuthorityGameMode = InGameMode; }
	AGameModeBase* GetAuthGameMode() const { return AuthorityGameMode; }
	template <class T>
	T* GetAuthGameMode() const
	{
		return Cast<T>(AuthorityGameMode.Get());
	}
	/** The local player's controller, or null. */
	APlayerController* GetFirstPlayerController() const;

	/** Begins play for every actor, in the order they entered the world; later ones begin at their spawn. */
	void BeginPlay();
	bool HasBegunPlay() const { return bBegunPlay; }

	/** One frame: the player controllers' input (also while paused), the actors that tick, then the overlaps that began. */
	void Tick(float DeltaSeconds);
	double GetTimeSeconds() const { return TimeSeconds; }
	double GetDeltaSeconds() const { return DeltaTimeSeconds; }
	bool IsPaused() const { return bPaused; }
	/** The game mode's pause switch sets this; a change is logged, so a session can be read. */
	void SetPaused(bool bNewPaused);

	/** Pending latent actions (stream requests); they advance only on ticks while the world is not paused. */
	FLatentActionManager& GetLatentActionManager() { return LatentActionManager; }

private:
	TArray<AActor*> TakeActorSnapshot() const;

	UPROPERTY()
	TObjectPtr<UGameInstance> OwningGameInstance;

	UPROPERTY()
	TObjectPtr<ULevel> PersistentLevel;

	UPROPERTY()
	TArray<TObjectPtr<ULevel>> Levels;

	UPROPERTY()
	TArray<TObjectPtr<ULevelStreaming>> StreamingLevels;

	UPROPERTY()
	TObjectPtr<UMapAsset> Map;

	UPROPERTY()
	TObjectPtr<AGameModeBase> AuthorityGameMode;

	FLatentActionManager LatentActionManager;

	/** In the order they were spawned, so a frame finds them without looking at every actor. */
	TArray<TWeakObjectPtr<APlayerController>> PlayerControllers;

	FAudioDevice* AudioDevice = nullptr;
	FCollisionScene* CollisionScene = nullptr;
	double TimeSeconds = 0.0;
	double DeltaTimeSeconds = 0.0;
	bool bPaused = false;
	bool bBegunPlay = false;
};
