#pragma once

#include "CoreMinimal.h"
#include "CollisionShape.h"
#include "Components/SceneComponent.h"
#include "Engine/HitResult.h"
#include "PrimitiveComponent.generated.h"

class AActor;
class FCollisionScene;
class UPrimitiveComponent;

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

DECLARE_DYNAMIC_MULTICAST_DELEGATE_SixParams(FComponentBeginOverlapSignature, UPrimitiveComponent*, OverlappedComponent, AActor*, OtherActor, UPrimitiveComponent*, OtherComp, int32, OtherBodyIndex, bool, bFromSweep, const FHitResult&, SweepResult);

/**
 * A scene component with a shape in the world that collision can see. While its actor plays and its
 * collision answers queries, the world tells it, once per entry, of each other actor's primitive that
 * begins to overlap it.
 */
UCLASS(abstract)
class ENGINE_API UPrimitiveComponent : public USceneComponent
{
	GENERATED_BODY()

public:
	~UPrimitiveComponent() override;

	/** Broadcast at the world's tick after another actor's primitive has come to overlap this one. */
	UPROPERTY(BlueprintAssignable)
	FComponentBeginOverlapSignature OnComponentBeginOverlap;

	/** Takes effect at the world's next tick: what is inside when queries are switched on enters then. */
	void SetCollisionEnabled(ECollisionEnabled::Type NewType);
	ECollisionEnabled::Type GetCollisionEnabled() const { return CollisionEnabled; }
	bool IsQueryCollisionEnabled() const { return CollisionEnabled == ECollisionEnabled::QueryOnly || CollisionEnabled == ECollisionEnabled::QueryAndPhysics; }

	void SetGenerateOverlapEvents(bool bInGenerateOverlapEvents);
	bool GetGenerateOverlapEvents() const { return bGenerateOverlapEvents; }

	/** The shape collision sees, centred on the component and upright along its up axis; none here. */
	virtual FCollisionShape GetCollisionShape() const { return FCollisionShape(); }

	/** As of the world's last tick. */
	const TArray<UPrimitiveComponent*>& GetOverlappingComponents() const { return OverlappingComponents; }
	void GetOverlappingActors(TArray<AActor*>& OutOverlappingActors) const;
	bool IsOverlappingComponent(const UPrimitiveComponent* OtherComp) const { return OverlappingComponents.Contains(OtherComp); }
	bool IsOverlappingActor(const AActor* Other) const;

	void BeginPlay() override;
	void EndPlay(EEndPlayReason Reason) override;

protected:
	void OnUpdateTransform() override;
	/** Shapes call this when their size changes. */
	void OnCollisionShapeChanged();

private:
	friend class FCollisionScene;

	/** Whether the world's collision should know of the component now. */
	bool WantsOverlaps() const;
	void MarkCollisionDirty();

	UPROPERTY(EditAnywhere)
	bool bGenerateOverlapEvents = true;

	ECollisionEnabled::Type CollisionEnabled = ECollisionEnabled::QueryAndPhysics;

	// Kept by the world's collision scene; a component leaves the scene, and every overlap, before it goes.
	TArray<UPrimitiveComponent*> OverlappingComponents;
	FCollisionScene* CollisionScene = nullptr;
	int32 CollisionSceneIndex = INDEX_NONE;
};
