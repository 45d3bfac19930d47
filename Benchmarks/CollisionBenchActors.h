/*
 * Provides the actors of the collision benchmarks: a trigger that counts the overlaps begun on its
 * sphere, and a hero that adds nothing to the engine's character. BeginPlay binds the handler to
 * the sphere, and each overlap event it receives then raises one counter shared by all triggers.
 */
#pragma once

#include "CoreMinimal.h"
#include "Components/BillboardComponent.h"
#include "Components/SphereComponent.h"
#include "GameFramework/Actor.h"
#include "GameFramework/Character.h"
#include "CollisionBenchActors.generated.h"

/** Built as the game's map triggers are: a ticking actor, a sphere with a marker on it, a handler bound by name. */
UCLASS()
class ABenchTrigger : public AActor
{
	GENERATED_BODY()

public:
	ABenchTrigger()
	{
		PrimaryActorTick.bCanEverTick = true;
		Sphere = CreateDefaultSubobject<USphereComponent>(TEXT("SphereComponent"));
		Billboard = CreateDefaultSubobject<UBillboardComponent>(TEXT("BillboardComponent"));
		Billboard->SetupAttachment(Sphere);
		SetRootComponent(Sphere);
		Sphere->InitSphereRadius(200.0f);
	}

	void BeginPlay() override
	{
		Sphere->OnComponentBeginOverlap.AddDynamic(this, &ABenchTrigger::OnTriggered);
		Super::BeginPlay();
	}

	/* Adds no work of its own, so what a frame pays here is the engine's cost of ticking an actor. */
	void Tick(float DeltaSeconds) override
	{
		Super::Tick(DeltaSeconds);
	}

	UFUNCTION()
	void OnTriggered(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp, int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult)
	{
		++Entries;
	}

	UPROPERTY()
	TObjectPtr<USphereComponent> Sphere;

	UPROPERTY()
	TObjectPtr<UBillboardComponent> Billboard;

	/* Not reset between worlds, so a reader must take a difference: 40 before a run and 55 after
	   it means 15 entries. */
	static inline int64 Entries = 0;
};

UCLASS()
class ABenchHero : public ACharacter
{
	GENERATED_BODY()
};
