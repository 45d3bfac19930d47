#include "GameFramework/Actor.h"

void AActor::BeginPlay()
{
	ReceiveBeginPlay();
}

void AActor::Tick(float DeltaSeconds)
{
}

void AActor::DispatchBeginPlay()
{
	if (!bActorHasBegunPlay)
	{
		bActorHasBegunPlay = true;
		BeginPlay();
	}
}
