/*
 * Runs a game world: makes the persistent level, fills it from a map asset, spawns and destroys
 * actors, and advances each frame. Spawning and destroying edit a level's Actors list, which Tick
 * and BeginPlay copy before walking, so callbacks may change it. BeginPlay starts the actors
 * already there; later spawns into a level listed in Levels start at once. Tick runs input,
 * streaming, latent actions, actor ticks and overlaps, in that order.
 */
#include "Engine/World.h"

#include "AudioDevice.h"
#include "Collision/CollisionScene.h"
#include "Components/SceneComponent.h"
#include "Engine/GameInstance.h"
#include "Engine/Level.h"
#include "Engine/LevelStreaming.h"
#include "Engine/LocalPlayer.h"
#include "Engine/MapAsset.h"
#include "GameFramework/Actor.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/PlayerController.h"
#include "UObject/UObjectGlobals.h"

DEFINE_LOG_CATEGORY_STATIC(LogPause, Log, All);
DEFINE_LOG_CATEGORY_STATIC(LogSpawn, Log, All);

namespace
{
	FString FormatTriple(double A, double B, double C)
	{
		return TEXT("(") + FMsg::FormatNumber(A) + TEXT(", ") + FMsg::FormatNumber(B) + TEXT(", ") + FMsg::FormatNumber(C) + TEXT(")");
	}

	// Looks in one level only, so two levels may each hold an actor of the same name.
	bool IsNameTaken(ULevel* Level, FName Name)
	{
		for (AActor* Actor : Level->Actors)
		{
			if (Actor && Actor->GetFName() == Name)
			{
				return true;
			}
		}
		return false;
	}
} // namespace

UWorld::UWorld()
	: CollisionScene(new FCollisionScene())
{
}

UWorld::~UWorld()
{
	delete CollisionScene;
	delete AudioDevice;
}

// The package holds the world and the world holds the level: a WorldName of Arena gives the
// package /Game/Maps/Arena. The persistent level must be in Levels too, or its actors would
// neither tick nor begin play.
UWorld* UWorld::CreateWorld(UGameInstance* GameInstance, FName WorldName, bool bWithAudio)
{
	UWorld* World = NewObject<UWorld>(CreatePackage(*(FString(TEXT("/Game/Maps/")) + WorldName.ToString())), WorldName);
	World->OwningGameInstance = GameInstance;
	World->PersistentLevel = NewObject<ULevel>(World, FName(TEXT("PersistentLevel")));
	World->PersistentLevel->OwningWorld = World;
	World->Levels.Add(World->PersistentLevel);
	if (bWithAudio)
	{
		World->AudioDevice = new FAudioDevice();
	}
	return World;
}

void UWorld::LoadMap(UMapAsset* InMap)
{
	Map = InMap;
	if (!Map)
	{
		return;
	}
	for (const FMapActor& Placed : Map->Actors)
	{
		FActorSpawnParameters Parameters;
		Parameters.Name = Placed.Name;
		// A refused spawn is logged and returns null; the rest of the map still loads.
		SpawnActor(Placed.ResolveClass(), &Placed.Location, &Placed.Rotation, Parameters);
	}
	for (const FMapStreamingLevel& Source : Map->StreamingLevels)
	{
		StreamingLevels.Add(ULevelStreaming::Create(this, Source));
	}
}

double UWorld::GetFloorZ() const
{
	return Map ? Map->FloorZ : 0.0;
}

// Refusals are logged and return null before anything is created. A null Location or Rotation
// means zero, and neither is applied to an actor without a root component.
AActor* UWorld::SpawnActor(UClass* Class, const FVector* Location, const FRotator* Rotation, const FActorSpawnParameters& SpawnParameters)
{
	if (!Class)
	{
		UE_LOG(LogSpawn, Warning, TEXT("SpawnActor failed: no class given"));
		return nullptr;
	}
	if (!Class->IsChildOf(AActor::StaticClass()))
	{
		UE_LOG(LogSpawn, Warning, TEXT("SpawnActor failed: %s is not an actor class"), *Class->GetName());
		return nullptr;
	}
	if (Class->HasAnyClassFlags(CLASS_Abstract))
	{
		UE_LOG(LogSpawn, Warning, TEXT("SpawnActor failed: %s is abstract"), *Class->GetName());
		return nullptr;
	}
	ULevel* Level = SpawnParameters.OverrideLevel ? SpawnParameters.OverrideLevel : PersistentLevel.Get();
	if (!SpawnParameters.Name.IsNone() && IsNameTaken(Level, SpawnParameters.Name))
	{
		UE_LOG(LogSpawn, Warning, TEXT("SpawnActor failed: an actor named %s is already in %s"), *SpawnParameters.Name.ToString(), *Level->GetName());
		return nullptr;
	}

	AActor* Actor = NewObject<AActor>(Level, Class, SpawnParameters.Name);
	Actor->SetOwner(SpawnParameters.Owner);
	Actor->SetInstigator(SpawnParameters.Instigator);
	if (USceneComponent* Root = Actor->GetRootComponent())
	{
		Root->SetWorldLocationAndRotation(Location ? *Location : FVector::ZeroVector, Rotation ? *Rotation : FRotator::ZeroRotator);
	}
	Level->Actors.Add(Actor);
	if (APlayerController* PC = Cast<APlayerController>(Actor))
	{
		PlayerControllers.Add(PC);
	}

	const FVector At = Actor->GetActorLocation();
	const FRotator Facing = Actor->GetActorRotation();
	UE_LOG(LogSpawn, Log, TEXT("Spawn %s (%s) at %s rotation %s"), *Actor->GetName(), *Class->GetName(), *FormatTriple(At.X, At.Y, At.Z), *FormatTriple(Facing.Pitch, Facing.Yaw, Facing.Roll));

	// The actors of a streamed level that is not shown yet begin play when it is.
	if (bBegunPlay && Levels.Contains(Level))
	{
		Actor->DispatchBeginPlay();
	}
	return Actor;
}

// Null, garbage and already dying actors count as destroyed, so repeated calls return true and do
// nothing.
bool UWorld::DestroyActor(AActor* Actor, bool bNetForce, bool bShouldModifyLevel)
{
	if (!Actor || Actor->IsGarbage())
	{
		return true;
	}
	if (Actor->bActorIsBeingDestroyed)
	{
		return true;
	}
	// Set before the callbacks below: a DestroyActor call for this same actor from Destroyed or
	// EndPlay then returns early instead of recursing.
	Actor->bActorIsBeingDestroyed = true;
	UE_LOG(LogSpawn, Log, TEXT("Destroy %s"), *Actor->GetName());
	Actor->Destroyed();
	if (Actor->HasActorBegunPlay())
	{
		Actor->EndPlay(EEndPlayReason::Destroyed);
	}
	if (ULevel* Level = Actor->GetLevel())
	{
		// A destroyed controller stays in PlayerControllers until the next Tick prunes it.
		Level->Actors.Remove(Actor);
	}
	if (AuthorityGameMode == Actor)
	{
		AuthorityGameMode = nullptr;
	}
	TArray<UActorComponent*> Components;
	Actor->GetComponents(Components);
	for (UActorComponent* Component : Components)
	{
		Component->MarkAsGarbage();
	}
	Actor->MarkAsGarbage();
	return true;
}

// Adding a level that is already listed changes nothing. Its actors are not started here.
void UWorld::AddLevel(ULevel* Level)
{
	if (Level && !Levels.Contains(Level))
	{
		Level->OwningWorld = this;
		Levels.Add(Level);
	}
}

void UWorld::RemoveLevel(ULevel* Level)
{
	if (Level != PersistentLevel)
	{
		Levels.Remove(Level);
	}
}

// Null and dying entries are copied too; Tick tests each one just before use. Levels of 300 and 20
// entries reserve 320 places, so filling the array does not reallocate.
TArray<AActor*> UWorld::TakeActorSnapshot() const
{
	// Actors that this frame's ticks spawn tick from the next frame on. Each actor is looked at once,
	// as it ticks: a map holds thousands of them, and visiting each twice shows in every frame.
	int32 Count = 0;
	for (ULevel* Level : Levels)
	{
		Count += Level ? Level->Actors.Num() : 0;
	}
	TArray<AActor*> Snapshot;
	Snapshot.Reserve(Count);
	for (ULevel* Level : Levels)
	{
		if (Level)
		{
			for (AActor* Actor : Level->Actors)
			{
				Snapshot.Add(Actor);
			}
		}
	}
	return Snapshot;
}

// Returns a filtered copy, so a caller may spawn or destroy actors while walking it.
TArray<AActor*> UWorld::GetAllActors() const
{
	TArray<AActor*> Result;
	for (ULevel* Level : Levels)
	{
		if (!Level)
		{
			continue;
		}
		for (AActor* Actor : Level->Actors)
		{
			if (IsValid(Actor) && !Actor->IsActorBeingDestroyed())
			{
				Result.Add(Actor);
			}
		}
	}
	return Result;
}

APlayerController* UWorld::GetFirstPlayerController() const
{
	UGameInstance* GameInstance = OwningGameInstance;
	ULocalPlayer* Player = GameInstance ? GameInstance->GetFirstGamePlayer() : nullptr;
	APlayerController* PC = Player ? Player->PlayerController.Get() : nullptr;
	// A local player's controller may belong to another world, which counts as having none here.
	return IsValid(PC) && PC->GetWorld() == this ? PC : nullptr;
}

void UWorld::BeginPlay()
{
	if (bBegunPlay)
	{
		return;
	}
	// Set before the loop: an actor spawned by another's begin play is started inside SpawnActor
	// and, being absent from the copied list, is not started again here.
	bBegunPlay = true;
	for (AActor* Actor : GetAllActors())
	{
		if (IsValid(Actor))
		{
			Actor->DispatchBeginPlay();
		}
	}
}

void UWorld::Tick(float DeltaSeconds)
{
	// Updated even while paused, unlike TimeSeconds: a paused frame of 0.5 sets this to 0.5 and
	// adds nothing to the clock.
	DeltaTimeSeconds = DeltaSeconds;
	// Taken before input, so actors spawned by PlayerTick, streaming or latent actions also wait
	// for the next frame.
	const TArray<AActor*> Actors = TakeActorSnapshot();
	// Input comes first, also while paused, so what it moves moves in this frame.
	PlayerControllers.RemoveAll([](const TWeakObjectPtr<APlayerController>& PC)
								{ return !PC.IsValid() || PC->IsActorBeingDestroyed(); });
	// Walks a copy because PlayerTick may spawn a controller and grow the array. The check below
	// covers a controller destroyed by an earlier one's tick.
	for (const TWeakObjectPtr<APlayerController>& PC : TArray<TWeakObjectPtr<APlayerController>>(PlayerControllers))
	{
		if (PC.IsValid() && !PC->IsActorBeingDestroyed())
		{
			PC->PlayerTick(DeltaSeconds);
		}
	}
	// Streaming goes on while paused; only the callbacks wait for the game to run.
	UpdateLevelStreaming();
	if (!bPaused)
	{
		TimeSeconds += DeltaSeconds;
		LatentActionManager.ProcessLatentActions();
	}
	for (AActor* Actor : Actors)
	{
		if (IsValid(Actor))
		{
			Actor->TickActor(DeltaSeconds, bPaused);
		}
	}
	// Overlaps begin where this frame's moves and switches have left everything.
	CollisionScene->UpdateOverlaps();
}

void UWorld::UpdateLevelStreaming()
{
	for (ULevelStreaming* Level : StreamingLevels)
	{
		Level->UpdateStreamingState();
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
