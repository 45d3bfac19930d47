/*
 * Implements an actor as the owner of a set of components: it starts, ticks and ends them, and
 * takes its own place in the world from one of them, RootComponent. DispatchBeginPlay has to run
 * before TickActor does anything, and both return at once for an actor that is being destroyed.
 * Without a root, position and rotation read as zero and the setters return false. Level, world
 * and game instance are looked up through the actor's outer, so they are null for an actor outside
 * a level.
 */
#include "GameFramework/Actor.h"

#include "Components/ActorComponent.h"
#include "Components/SceneComponent.h"
#include "Engine/GameInstance.h"
#include "Engine/Level.h"
#include "Engine/World.h"
#include "Math/RotationMatrix.h"
#include "UObject/GCObject.h"

AActor::AActor() = default;

void AActor::PostInitProperties()
{
	Super::PostInitProperties();
	if (RootComponent)
	{
		return;
	}
	for (UActorComponent* Component : OwnedComponents)
	{
		USceneComponent* SceneComponent = Cast<USceneComponent>(Component);
		// A component with an attach parent hangs below another one, so the first unattached scene
		// component, in the order of ownership, becomes the root.
		if (SceneComponent && !SceneComponent->GetAttachParent())
		{
			RootComponent = SceneComponent;
			return;
		}
	}
}

void AActor::BeginPlay()
{
	ReceiveBeginPlay();
}

void AActor::EndPlay(EEndPlayReason EndPlayReason)
{
	// Loops over a copy, because a component's EndPlay may change the list of owned components.
	for (UActorComponent* Component : TArray<UActorComponent*>(OwnedComponents))
	{
		if (Component->HasBegunPlay())
		{
			Component->EndPlay(EndPlayReason);
		}
	}
	bActorHasBegunPlay = false;
}

void AActor::Tick(float DeltaSeconds)
{
	ReceiveTick(DeltaSeconds);
}

void AActor::Destroyed()
{
	ReceiveDestroyed();
}

void AActor::DispatchBeginPlay()
{
	if (bActorHasBegunPlay || bActorIsBeingDestroyed)
	{
		return;
	}
	// Set before the components start, so that a nested call from one of their BeginPlay handlers
	// returns at the top instead of starting everything twice.
	bActorHasBegunPlay = true;
	for (UActorComponent* Component : TArray<UActorComponent*>(OwnedComponents))
	{
		// A component may have begun play on its own already, and must not begin twice.
		if (!Component->HasBegunPlay())
		{
			Component->BeginPlay();
		}
	}
	// Runs after the components, so the actor's own handler finds them started.
	BeginPlay();
}

bool AActor::Destroy(bool bNetForce, bool bShouldModifyLevel)
{
	// Asking again counts as success, and the world is not told a second time.
	if (bActorIsBeingDestroyed || IsGarbage())
	{
		return true;
	}
	UWorld* World = GetWorld();
	if (!World)
	{
		return false;
	}
	return World->DestroyActor(this, bNetForce, bShouldModifyLevel);
}

void AActor::K2_DestroyActor()
{
	Destroy();
}

UWorld* AActor::GetWorld() const
{
	ULevel* Level = GetLevel();
	return Level ? Level->OwningWorld.Get() : nullptr;
}

ULevel* AActor::GetLevel() const
{
	return GetTypedOuter<ULevel>();
}

UGameInstance* AActor::GetGameInstance() const
{
	UWorld* World = GetWorld();
	return World ? World->GetGameInstance() : nullptr;
}

bool AActor::SetRootComponent(USceneComponent* NewRootComponent)
{
	// The root must belong to this actor. Null is accepted and leaves the actor without a place in
	// the world.
	if (NewRootComponent && NewRootComponent->GetOwner() != this)
	{
		return false;
	}
	RootComponent = NewRootComponent;
	return true;
}

FVector AActor::GetActorLocation() const
{
	return RootComponent ? RootComponent->GetComponentLocation() : FVector::ZeroVector;
}

FRotator AActor::GetActorRotation() const
{
	return RootComponent ? RootComponent->GetComponentRotation() : FRotator::ZeroRotator;
}

FVector AActor::GetActorForwardVector() const
{
	// Without a root the rotation is zero, so this is the world's X axis, (1, 0, 0).
	return FRotationMatrix(GetActorRotation()).GetUnitAxis(EAxis::X);
}

FVector AActor::GetActorRightVector() const
{
	return FRotationMatrix(GetActorRotation()).GetUnitAxis(EAxis::Y);
}

FVector AActor::GetActorUpVector() const
{
	return FRotationMatrix(GetActorRotation()).GetUnitAxis(EAxis::Z);
}

bool AActor::SetActorLocation(const FVector& NewLocation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	// Reset before the root is checked, so the caller does not read an old hit even when the move
	// fails.
	if (OutSweepHitResult)
	{
		*OutSweepHitResult = FHitResult();
	}
	if (!RootComponent)
	{
		return false;
	}
	RootComponent->SetWorldLocation(NewLocation);
	return true;
}

bool AActor::SetActorRotation(FRotator NewRotation, ETeleportType Teleport)
{
	if (!RootComponent)
	{
		return false;
	}
	RootComponent->SetWorldRotation(NewRotation);
	return true;
}

bool AActor::SetActorLocationAndRotation(FVector NewLocation, FRotator NewRotation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	// Stored first so that both setters run; the result is true when both succeeded.
	const bool bRotated = SetActorRotation(NewRotation, Teleport);
	return SetActorLocation(NewLocation, bSweep, OutSweepHitResult, Teleport) && bRotated;
}

void AActor::AddActorWorldOffset(FVector DeltaLocation)
{
	SetActorLocation(GetActorLocation() + DeltaLocation);
}

FVector AActor::K2_GetActorLocation() const
{
	return GetActorLocation();
}

FRotator AActor::K2_GetActorRotation() const
{
	return GetActorRotation();
}

void AActor::GetComponents(TArray<UActorComponent*>& OutComponents) const
{
	OutComponents = OwnedComponents;
}

void AActor::AddOwnedComponent(UActorComponent* Component)
{
	if (Component && !OwnedComponents.Contains(Component))
	{
		OwnedComponents.Add(Component);
	}
}

void AActor::AddTickingComponent(UActorComponent* Component)
{
	// Kept free of duplicates, as a component listed twice would tick twice in a frame.
	TickingComponents.AddUnique(Component);
}

void AActor::RemoveTickingComponent(UActorComponent* Component)
{
	TickingComponents.Remove(Component);
}

void AActor::RemoveOwnedComponent(UActorComponent* Component)
{
	OwnedComponents.Remove(Component);
	// Taken off both lists, or TickActor would still reach a component the actor no longer owns.
	TickingComponents.Remove(Component);
	if (RootComponent == Component)
	{
		// No other component is promoted, so the actor's location reads as zero until a new root
		// is set.
		RootComponent = nullptr;
	}
}

void AActor::TickActor(float DeltaSeconds, bool bGamePaused)
{
	if (!bActorHasBegunPlay || bActorIsBeingDestroyed)
	{
		return;
	}
	// Guards the actor's own Tick alone; components are judged below by their own tick settings
	// and go on ticking when the actor's is off.
	if (PrimaryActorTick.IsTickFunctionEnabled() && (!bGamePaused || PrimaryActorTick.bTickEvenWhenPaused))
	{
		Tick(DeltaSeconds);
	}
	// A map holds many actors whose components never tick: only the ones that can are visited, and
	// by index rather than over a copy, as a tick may add or remove components.
	for (int32 Index = 0; Index < TickingComponents.Num(); ++Index)
	{
		// Checked on every round, because the actor's Tick or a component's may have destroyed the
		// actor.
		if (bActorIsBeingDestroyed)
		{
			return;
		}
		UActorComponent* Component = TickingComponents[Index];
		const FActorComponentTickFunction& ComponentTick = Component->PrimaryComponentTick;
		if (ComponentTick.IsTickFunctionEnabled() && (!bGamePaused || ComponentTick.bTickEvenWhenPaused) && !Component->IsGarbage())
		{
			Component->TickComponent(DeltaSeconds);
		}
	}
}

void AActor::AddReferencedObjects(FReferenceCollector& Collector)
{
	for (UActorComponent*& Component : OwnedComponents)
	{
		// The collector takes a UObject reference and may set it to null, so the pointer goes
		// through a local and is written back.
		UObject* Object = Component;
		Collector.AddReferencedObject(Object);
		Component = static_cast<UActorComponent*>(Object);
	}
	// Drops the cleared entries after the loop, as removing them inside it would disturb the
	// iteration.
	OwnedComponents.Remove(nullptr);
}
