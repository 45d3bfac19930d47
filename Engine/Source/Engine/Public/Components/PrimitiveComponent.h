#pragma once

#include "CoreMinimal.h"
#include "Components/SceneComponent.h"
#include "PrimitiveComponent.generated.h"

/** What a component's collision takes part in. */
namespace ECollisionEnabled
{
	enum Type : int
	{
		NoCollision,
		QueryOnly,
		PhysicsOnly,
		QueryAndPhysics
	};
} // namespace ECollisionEnabled

/** A scene component with a shape in the world that collision can see. */
UCLASS(abstract)
class ENGINE_API UPrimitiveComponent : public USceneComponent
{
	GENERATED_BODY()

public:
	void SetCollisionEnabled(ECollisionEnabled::Type NewType) { CollisionEnabled = NewType; }
	ECollisionEnabled::Type GetCollisionEnabled() const { return CollisionEnabled; }
	bool IsQueryCollisionEnabled() const { return CollisionEnabled == ECollisionEnabled::QueryOnly || CollisionEnabled == ECollisionEnabled::QueryAndPhysics; }

private:
	ECollisionEnabled::Type CollisionEnabled = ECollisionEnabled::QueryAndPhysics;
};
