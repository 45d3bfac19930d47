/*
 * Ties a component to the actor found along its outer chain. Construction and registration add it
 * to that actor, BeginPlay enrolls it for ticking if it can tick, and EndPlay takes it off again.
 * Destruction ends play first, then leaves the owner, and marks the object as garbage last.
 */
#include "Components/ActorComponent.h"

#include "Engine/World.h"
#include "GameFramework/Actor.h"

UActorComponent::UActorComponent()
{
	// The owner finds its components by their outer; a default subobject is added as the owner is made.
	if (AActor* Owner = GetOwner())
	{
		Owner->AddOwnedComponent(this);
	}
}

AActor* UActorComponent::GetOwner() const
{
	return GetTypedOuter<AActor>();
}

UWorld* UActorComponent::GetWorld() const
{
	AActor* Owner = GetOwner();
	return Owner ? Owner->GetWorld() : nullptr;
}

void UActorComponent::BeginPlay()
{
	bHasBegunPlay = true;
	AActor* Owner = GetOwner();
	if (Owner && PrimaryComponentTick.bCanEverTick)
	{
		Owner->AddTickingComponent(this);
	}
}

void UActorComponent::EndPlay(EEndPlayReason Reason)
{
	bHasBegunPlay = false;
	if (AActor* Owner = GetOwner())
	{
		Owner->RemoveTickingComponent(this);
	}
}

void UActorComponent::TickComponent(float DeltaTime)
{
}

void UActorComponent::RegisterComponent()
{
	AActor* Owner = GetOwner();
	if (Owner)
	{
		Owner->AddOwnedComponent(this);
		// A component registered on an actor already in play begins play at once; the flag keeps a
		// repeated registration from beginning it twice.
		if (Owner->HasActorBegunPlay() && !bHasBegunPlay)
		{
			BeginPlay();
		}
	}
}

void UActorComponent::DestroyComponent()
{
	if (IsGarbage())
	{
		return;
	}
	if (bHasBegunPlay)
	{
		EndPlay(EEndPlayReason::Destroyed);
	}
	if (AActor* Owner = GetOwner())
	{
		Owner->RemoveOwnedComponent(this);
	}
	MarkAsGarbage();
}
