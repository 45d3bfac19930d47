#pragma once

#include "CoreMinimal.h"
#include "Components/BillboardComponent.h"
#include "Components/SphereComponent.h"
#include "GameFramework/Actor.h"
#include "CollisionTestActors.generated.h"

/** What one begin-overlap broadcast carried. */
struct FRecordedOverlap
{
	UPrimitiveComponent* OverlappedComponent = nullptr;
	AActor* OtherActor = nullptr;
	UPrimitiveComponent* OtherComp = nullptr;
	int32 OtherBodyIndex = -1;
	bool bFromSweep = true;
};

/** A sphere that records every begin-overlap it is told of, bound by name as content binds. */
UCLASS()
class ACollisionTestSphere : public AActor
{
	GENERATED_BODY()

public:
	ACollisionTestSphere()
	{
		Sphere = CreateDefaultSubobject<USphereComponent>(TEXT("Sphere"));
		Sphere->InitSphereRadius(200.0f);
		SetRootComponent(Sphere);
	}

	void BeginPlay() override
	{
		Super::BeginPlay();
		Sphere->OnComponentBeginOverlap.AddDynamic(this, &ACollisionTestSphere::Overlapped);
	}

	UFUNCTION()
	void Overlapped(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp, int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult)
	{
		Overlaps.Add(FRecordedOverlap{OverlappedComponent, OtherActor, OtherComp, OtherBodyIndex, bFromSweep});
		if (bDestroyWhatEnters && OtherActor)
		{
			OtherActor->Destroy();
		}
	}

	UPROPERTY()
	TObjectPtr<USphereComponent> Sphere;

	TArray<FRecordedOverlap> Overlaps;
	bool bDestroyWhatEnters = false;
};

/** Makes a sphere and a marker on it, and leaves the choice of its root to the engine. */
UCLASS()
class ACollisionTestRootless : public AActor
{
	GENERATED_BODY()

public:
	ACollisionTestRootless()
	{
		Marker = CreateDefaultSubobject<UBillboardComponent>(TEXT("Marker"));
		Sphere = CreateDefaultSubobject<USphereComponent>(TEXT("Sphere"));
		Marker->SetupAttachment(Sphere);
	}

	UPROPERTY()
	TObjectPtr<UBillboardComponent> Marker;

	UPROPERTY()
	TObjectPtr<USphereComponent> Sphere;
};
