#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "PawnMovementComponent.generated.h"

class APawn;
class USceneComponent;

/** Moves its pawn: it uses up the movement input the pawn gathered and moves the pawn's root component. */
UCLASS(abstract)
class ENGINE_API UPawnMovementComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UPawnMovementComponent();

	/** Units per second. */
	UPROPERTY(BlueprintReadWrite)
	FVector Velocity;

	APawn* GetPawnOwner() const;
	/** The component that is moved: the owner's root. */
	USceneComponent* GetUpdatedComponent() const;

	void AddInputVector(FVector WorldVector, bool bForce = false);
	FVector GetPendingInputVector() const;
	FVector ConsumeInputVector();

	virtual float GetMaxSpeed() const { return 0.0f; }
	virtual bool IsFalling() const { return false; }
	virtual bool IsMovingOnGround() const { return false; }
};
