/*
 * Places components in a tree. Each one stores its location and rotation relative to its parent,
 * and world values are worked out by walking up to the root on every call, with nothing cached.
 * World setters convert into the parent's frame and go through the relative setters, which notify
 * the component and then everything below it.
 */
#include "Components/SceneComponent.h"

#include "Math/RotationMatrix.h"

const FAttachmentTransformRules FAttachmentTransformRules::KeepRelativeTransform(EAttachmentRule::KeepRelative);
const FAttachmentTransformRules FAttachmentTransformRules::KeepWorldTransform(EAttachmentRule::KeepWorld);
const FAttachmentTransformRules FAttachmentTransformRules::SnapToTargetNotIncludingScale(EAttachmentRule::SnapToTarget);

void USceneComponent::SetupAttachment(USceneComponent* InParent, FName InSocketName)
{
	AttachToComponent(InParent, FAttachmentTransformRules::KeepRelativeTransform, InSocketName);
}

bool USceneComponent::AttachToComponent(USceneComponent* Parent, const FAttachmentTransformRules& Rules, FName InSocketName)
{
	// Attaching to itself or to one of its own descendants would close a loop, and the recursive
	// walks up and down the tree would never end.
	for (USceneComponent* Ancestor = Parent; Ancestor; Ancestor = Ancestor->AttachParent)
	{
		if (Ancestor == this)
		{
			return false;
		}
	}
	// Both sets of values are taken before the detach, which overwrites the relative ones with
	// world ones: a part at relative X 10 under an unrotated parent at X 100 is left with 110.
	// Putting the 10 back lets it count from the new parent.
	const FVector WorldLocation = GetComponentLocation();
	const FRotator WorldRotation = GetComponentRotation();
	const FVector OldRelativeLocation = RelativeLocation;
	const FRotator OldRelativeRotation = RelativeRotation;
	DetachFromComponent();
	RelativeLocation = OldRelativeLocation;
	RelativeRotation = OldRelativeRotation;
	AttachParent = Parent;
	AttachSocketName = InSocketName;
	if (!Parent)
	{
		PropagateTransformUpdate();
		return true;
	}
	Parent->AttachChildren.Add(this);
	if (Rules.LocationRule == EAttachmentRule::SnapToTarget)
	{
		RelativeLocation = FVector::ZeroVector;
		RelativeRotation = FRotator::ZeroRotator;
	}
	else if (Rules.LocationRule == EAttachmentRule::KeepWorld)
	{
		// AttachParent must already be the new parent here, as the conversion to relative values
		// goes through it.
		SetWorldLocationAndRotation(WorldLocation, WorldRotation);
	}
	PropagateTransformUpdate();
	return true;
}

void USceneComponent::DetachFromComponent()
{
	if (AttachParent)
	{
		// The place in the world is kept, as a detached part stays where it was.
		const FVector WorldLocation = GetComponentLocation();
		const FRotator WorldRotation = GetComponentRotation();
		AttachParent->AttachChildren.Remove(this);
		AttachParent = nullptr;
		RelativeLocation = WorldLocation;
		RelativeRotation = WorldRotation;
		PropagateTransformUpdate();
	}
}

FVector USceneComponent::GetComponentLocation() const
{
	if (!AttachParent)
	{
		return RelativeLocation;
	}
	// The offset is turned by the parent's rotation before it is added: a child at (10, 0, 0)
	// under a parent at (100, 0, 0) with a yaw of 90 degrees sits at (100, 10, 0).
	return AttachParent->GetComponentLocation() + FRotationMatrix(AttachParent->GetComponentRotation()).TransformVector(RelativeLocation);
}

FRotator USceneComponent::GetComponentRotation() const
{
	if (!AttachParent)
	{
		return RelativeRotation;
	}
	return FRotationMatrix(AttachParent->GetComponentRotation()).Compose(RelativeRotation);
}

FVector USceneComponent::GetForwardVector() const
{
	return FRotationMatrix(GetComponentRotation()).GetUnitAxis(EAxis::X);
}

FVector USceneComponent::GetRightVector() const
{
	return FRotationMatrix(GetComponentRotation()).GetUnitAxis(EAxis::Y);
}

FVector USceneComponent::GetUpVector() const
{
	return FRotationMatrix(GetComponentRotation()).GetUnitAxis(EAxis::Z);
}

void USceneComponent::SetWorldLocation(const FVector& NewLocation)
{
	if (!AttachParent)
	{
		SetRelativeLocation(NewLocation);
		return;
	}
	const FRotationMatrix ParentRotation(AttachParent->GetComponentRotation());
	// The reverse of GetComponentLocation: subtract the parent's location first, then undo its
	// rotation.
	SetRelativeLocation(ParentRotation.InverseTransformVector(NewLocation - AttachParent->GetComponentLocation()));
}

void USceneComponent::SetWorldRotation(const FRotator& NewRotation)
{
	if (!AttachParent)
	{
		SetRelativeRotation(NewRotation);
		return;
	}
	const FRotationMatrix ParentRotation(AttachParent->GetComponentRotation());
	const FRotationMatrix World(NewRotation);
	// The wanted world X and Z axes are expressed in the parent's frame and a rotator is rebuilt
	// from them; two axes are enough, as the third follows.
	SetRelativeRotation(FRotationMatrix::MakeRotator(ParentRotation.InverseTransformVector(World.Axes[0]), ParentRotation.InverseTransformVector(World.Axes[2])));
}

void USceneComponent::SetRelativeLocation(const FVector& NewLocation)
{
	RelativeLocation = NewLocation;
	PropagateTransformUpdate();
}

void USceneComponent::SetRelativeRotation(const FRotator& NewRotation)
{
	RelativeRotation = NewRotation;
	PropagateTransformUpdate();
}

void USceneComponent::PropagateTransformUpdate()
{
	OnUpdateTransform();
	// Children keep their relative values when a parent moves, but their place in the world
	// changes, so they must be told too.
	for (USceneComponent* Child : AttachChildren)
	{
		Child->PropagateTransformUpdate();
	}
}

void USceneComponent::SetWorldLocationAndRotation(const FVector& NewLocation, const FRotator& NewRotation)
{
	SetWorldRotation(NewRotation);
	SetWorldLocation(NewLocation);
}

void USceneComponent::AddWorldOffset(const FVector& DeltaLocation)
{
	SetWorldLocation(GetComponentLocation() + DeltaLocation);
}
