/*
 * Keeps a primitive enrolled in its world's collision scene from BeginPlay to EndPlay and tells
 * the scene when a setting, the transform or the shape changes. Overlap queries read the stored
 * list of overlapping components and test no shapes themselves, so a move shows up in them only
 * after the scene's next update.
 */
#include "Components/PrimitiveComponent.h"

#include "Collision/CollisionScene.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"

UPrimitiveComponent::~UPrimitiveComponent()
{
	// The scene's entries hold raw pointers, so a primitive that is still enrolled must leave
	// before its memory goes.
	if (CollisionScene)
	{
		CollisionScene->RemoveComponent(this);
	}
}

void UPrimitiveComponent::SetCollisionEnabled(ECollisionEnabled::Type NewType)
{
	CollisionEnabled = NewType;
	MarkCollisionDirty();
}

void UPrimitiveComponent::SetGenerateOverlapEvents(bool bInGenerateOverlapEvents)
{
	bGenerateOverlapEvents = bInGenerateOverlapEvents;
	MarkCollisionDirty();
}

void UPrimitiveComponent::GetOverlappingActors(TArray<AActor*>& OutOverlappingActors) const
{
	OutOverlappingActors.Reset();
	for (UPrimitiveComponent* Other : OverlappingComponents)
	{
		// An actor that overlaps through two of its components is listed once.
		OutOverlappingActors.AddUnique(Other->GetOwner());
	}
}

bool UPrimitiveComponent::IsOverlappingActor(const AActor* Other) const
{
	for (UPrimitiveComponent* Component : OverlappingComponents)
	{
		if (Component->GetOwner() == Other)
		{
			return true;
		}
	}
	return false;
}

void UPrimitiveComponent::BeginPlay()
{
	Super::BeginPlay();
	UWorld* World = GetWorld();
	if (World && !CollisionScene)
	{
		World->GetCollisionScene().AddComponent(this);
	}
}

void UPrimitiveComponent::EndPlay(EEndPlayReason Reason)
{
	if (CollisionScene)
	{
		CollisionScene->RemoveComponent(this);
	}
	Super::EndPlay(Reason);
}

void UPrimitiveComponent::OnUpdateTransform()
{
	MarkCollisionDirty();
}

void UPrimitiveComponent::OnCollisionShapeChanged()
{
	MarkCollisionDirty();
}

bool UPrimitiveComponent::WantsOverlaps() const
{
	return IsQueryCollisionEnabled() && bGenerateOverlapEvents && GetCollisionShape().HasVolume();
}

void UPrimitiveComponent::MarkCollisionDirty()
{
	if (CollisionScene)
	{
		CollisionScene->MarkDirty(this);
	}
}
