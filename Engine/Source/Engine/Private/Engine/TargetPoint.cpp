/*
 * Makes a bare scene component the root, giving the actor a transform.
 */
#include "Engine/TargetPoint.h"

#include "Components/SceneComponent.h"

ATargetPoint::ATargetPoint()
{
	SetRootComponent(CreateDefaultSubobject<USceneComponent>(TEXT("SceneComp")));
}
