#pragma once

#include "CoreMinimal.h"
#include "Engine/EngineBaseTypes.h"
#include "Engine/HitResult.h"
#include "UObject/Object.h"
#include "UObject/UObjectGlobals.h"
#include "Actor.generated.h"

class APawn;
class UActorComponent;
class UGameInstance;
class UInputComponent;
class ULevel;
class USceneComponent;
class UWorld;

/**
 * Something placed or spawned in a world. Its place is its root component's; it begins play once,
 * ticks while the world runs, and leaves the world at once when destroyed.
 */
UCLASS(BlueprintType, Blueprintable, config = Engine)
class ENGINE_API AActor : public UObject
{
	GENERATED_BODY()

public:
	AActor();

	/** An actor that names no root component takes its first scene component that hangs from nothing. */
	void PostInitProperties() override;

	/** Whether and how the actor ticks; actors do not tick unless they ask to. */
	FActorTickFunction PrimaryActorTick;

	/** The actor's input bindings, when something gives it input (a player controller, a possessed pawn). */
	UPROPERTY()
	TObjectPtr<UInputComponent> InputComponent;

	virtual void BeginPlay();
	virtual void EndPlay(EEndPlayReason EndPlayReason);
	virtual void Tick(float DeltaSeconds);
	/** Called as the actor is destroyed, before it ends play. */
	virtual void Destroyed();
	/** Begins play once: the components first, then the actor. */
	void DispatchBeginPlay();
	bool HasActorBegunPlay() const { return bActorHasBegunPlay; }

	/** Takes the actor out of its world at once; true when it is gone (also when it was already). */
	bool Destroy(bool bNetForce = false, bool bShouldModifyLevel = true);
	bool IsActorBeingDestroyed() const { return bActorIsBeingDestroyed; }

	UWorld* GetWorld() const override;
	ULevel* GetLevel() const;
	UGameInstance* GetGameInstance() const;
	template <class T>
	T* GetGameInstance() const
	{
		return Cast<T>(GetGameInstance());
	}

	AActor* GetOwner() const { return Owner; }
	void SetOwner(AActor* NewOwner) { Owner = NewOwner; }
	APawn* GetInstigator() const { return Instigator; }
	void SetInstigator(APawn* InInstigator) { Instigator = InInstigator; }

	USceneComponent* GetRootComponent() const { return RootComponent; }
	bool SetRootComponent(USceneComponent* NewRootComponent);

	/** The root component's place in the world; zero without one. */
	FVector GetActorLocation() const;
	FRotator GetActorRotation() const;
	FVector GetActorForwardVector() const;
	FVector GetActorRightVector() const;
	FVector GetActorUpVector() const;
	/** Moves the root component; false without one. Nothing blocks a move here. */
	bool SetActorLocation(const FVector& NewLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
	bool SetActorRotation(FRotator NewRotation, ETeleportType Teleport = ETeleportType::None);
	bool SetActorLocationAndRotation(FVector NewLocation, FRotator NewRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
	void AddActorWorldOffset(FVector DeltaLocation);

	UFUNCTION(BlueprintCallable, meta = (DisplayName = "GetActorLocation"))
	FVector K2_GetActorLocation() const;

	UFUNCTION(BlueprintCallable, meta = (DisplayName = "GetActorRotation"))
	FRotator K2_GetActorRotation() const;

	UFUNCTION(BlueprintCallable, meta = (DisplayName = "DestroyActor"))
	void K2_DestroyActor();

	UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "BeginPlay"))
	void ReceiveBeginPlay();

	UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "Tick"))
	void ReceiveTick(float DeltaSeconds);

	UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "Destroyed"))
	void ReceiveDestroyed();

	/** Makes a component of the actor while it is constructed; its class defaults make it with the actor. */
	template <class T>
	T* CreateDefaultSubobject(FName SubobjectName)
	{
		return NewObject<T>(this, T::StaticClass(), SubobjectName);
	}

	void GetComponents(TArray<UActorComponent*>& OutComponents) const;
	template <class T>
	void GetComponents(TArray<T*>& OutComponents) const
	{
		OutComponents.Reset();
		for (UActorComponent* Component : OwnedComponents)
		{
			if (T* Typed = Cast<T>(Component))
			{
				OutComponents.Add(Typed);
			}
		}
	}
	template <class T>
	T* FindComponentByClass() const
	{
		for (UActorComponent* Component : OwnedComponents)
		{
			if (T* Typed = Cast<T>(Component))
			{
				return Typed;
			}
		}
		return nullptr;
	}
	/** Components tell their owner of themselves as they are made and destroyed. */
	void AddOwnedComponent(UActorComponent* Component);
	void RemoveOwnedComponent(UActorComponent* Component);
	/** Components that can ever tick tell their owner as they begin and end play, so only they are visited each frame. */
	void AddTickingComponent(UActorComponent* Component);
	void RemoveTickingComponent(UActorComponent* Component);

	/** One frame of the world: the actor's tick, then its components'. */
	void TickActor(float DeltaSeconds, bool bGamePaused);

	void AddReferencedObjects(FReferenceCollector& Collector) override;

private:
	friend class UWorld;

	UPROPERTY()
	TObjectPtr<USceneComponent> RootComponent;

	UPROPERTY()
	TObjectPtr<AActor> Owner;

	UPROPERTY()
	TObjectPtr<APawn> Instigator;

	// Not reflected: class defaults would copy the default object's own components into new actors.
	TArray<UActorComponent*> OwnedComponents;
	TArray<UActorComponent*> TickingComponents;

	bool bActorHasBegunPlay = false;
	bool bActorIsBeingDestroyed = false;
};
