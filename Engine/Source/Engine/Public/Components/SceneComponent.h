#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "SceneComponent.generated.h"

/** How a component keeps its place when it is attached. */
enum class EAttachmentRule : uint8
{
	/** Its relative place stays what it was: it moves with the new parent. */
	KeepRelative,
	/** Its place in the world stays where it was. */
	KeepWorld,
	/** It moves onto the parent. */
	SnapToTarget
};

struct FAttachmentTransformRules
{
	EAttachmentRule LocationRule;
	EAttachmentRule RotationRule;

	FAttachmentTransformRules(EAttachmentRule InRule)
		: LocationRule(InRule), RotationRule(InRule)
	{
	}

	ENGINE_API static const FAttachmentTransformRules KeepRelativeTransform;
	ENGINE_API static const FAttachmentTransformRules KeepWorldTransform;
	ENGINE_API static const FAttachmentTransformRules SnapToTargetNotIncludingScale;
};

/** A component with a place in the world: a location and rotation relative to the component it is attached to. */
UCLASS(BlueprintType)
class ENGINE_API USceneComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	/** Attaches to a parent while the owner is being made, before it is placed anywhere. */
	void SetupAttachment(USceneComponent* InParent, FName InSocketName = NAME_None);
	/** False when the attachment would make a loop. */
	bool AttachToComponent(USceneComponent* Parent, const FAttachmentTransformRules& Rules, FName InSocketName = NAME_None);
	void DetachFromComponent();

	USceneComponent* GetAttachParent() const { return AttachParent; }
	const TArray<TObjectPtr<USceneComponent>>& GetAttachChildren() const { return AttachChildren; }

	FVector GetComponentLocation() const;
	FRotator GetComponentRotation() const;
	FVector GetRelativeLocation() const { return RelativeLocation; }
	FRotator GetRelativeRotation() const { return RelativeRotation; }
	FVector GetForwardVector() const;
	FVector GetRightVector() const;
	FVector GetUpVector() const;

	void SetWorldLocation(const FVector& NewLocation);
	void SetWorldRotation(const FRotator& NewRotation);
	void SetWorldLocationAndRotation(const FVector& NewLocation, const FRotator& NewRotation);
	void SetRelativeLocation(const FVector& NewLocation);
	void SetRelativeRotation(const FRotator& NewRotation);
	void AddWorldOffset(const FVector& DeltaLocation);

	UFUNCTION(BlueprintCallable, meta = (DisplayName = "GetWorldLocation"))
	FVector K2_GetComponentLocation() const { return GetComponentLocation(); }

	UFUNCTION(BlueprintCallable, meta = (DisplayName = "GetWorldRotation"))
	FRotator K2_GetComponentRotation() const { return GetComponentRotation(); }

protected:
	/** Called whenever the component's place in the world changes, also when a parent it is attached to moves. */
	virtual void OnUpdateTransform() {}

private:
	void PropagateTransformUpdate();

	UPROPERTY(EditAnywhere)
	FVector RelativeLocation;

	UPROPERTY(EditAnywhere)
	FRotator RelativeRotation;

	UPROPERTY()
	TObjectPtr<USceneComponent> AttachParent;

	UPROPERTY()
	TArray<TObjectPtr<USceneComponent>> AttachChildren;

	FName AttachSocketName;
};
