#pragma once

#include "CoreMinimal.h"
#include "GameFramework/PawnMovementComponent.h"
#include "CharacterMovementComponent.generated.h"

class ACharacter;

/** How a character moves at the moment. */
enum EMovementMode : uint8
{
	MOVE_None = 0,
	MOVE_Walking = 1,
	MOVE_Falling = 3
};

/**
 * Walks a character on the map's floor and lets it fall under gravity. Movement input walks it in the
 * plane at MaxWalkSpeed, on the floor and in the air alike; with no input it stops on the floor and
 * keeps its course in the air.
 */
UCLASS()
class ENGINE_API UCharacterMovementComponent : public UPawnMovementComponent
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float MaxWalkSpeed = 600.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float GravityScale = 1.0f;

	/** The upward speed a jump starts with. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float JumpZVelocity = 420.0f;

	EMovementMode MovementMode = MOVE_Walking;

	/** Units per second squared, downward. */
	static constexpr float DefaultGravityZ = 980.0f;

	void TickComponent(float DeltaTime) override;
	float GetMaxSpeed() const override { return MaxWalkSpeed; }
	bool IsFalling() const override { return MovementMode == MOVE_Falling; }
	bool IsMovingOnGround() const override { return MovementMode == MOVE_Walking; }
	void SetMovementMode(EMovementMode NewMode) { MovementMode = NewMode; }
	/** True once it has started a jump from the floor. */
	bool DoJump();

private:
	ACharacter* GetCharacterOwner() const;
	/** The height the updated component stands at on the floor. */
	double GetStandingZ() const;
};
