#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Pawn.h"
#include "Character.generated.h"

class UCapsuleComponent;
class UCharacterMovementComponent;

/** A pawn that stands in a capsule and walks, falls and jumps with a character movement component. */
UCLASS(config = Game, BlueprintType, Blueprintable)
class ENGINE_API ACharacter : public APawn
{
	GENERATED_BODY()

public:
	ACharacter();

	/** Asks for a jump; it starts on the next movement tick if the character stands on the floor. */
	UFUNCTION(BlueprintCallable)
	virtual void Jump();

	UFUNCTION(BlueprintCallable)
	virtual void StopJumping();

	UFUNCTION(BlueprintCallable)
	bool CanJump() const;

	/** The movement component starts a pending jump. */
	void CheckJumpInput(float DeltaTime);
	/** Called when a fall ends on the floor. */
	virtual void Landed();

	UCapsuleComponent* GetCapsuleComponent() const { return CapsuleComponent; }
	UCharacterMovementComponent* GetCharacterMovement() const { return CharacterMovement; }
	UPawnMovementComponent* GetMovementComponent() const override;

	/** Set while a jump is asked for and not yet started. */
	bool bPressedJump = false;

	UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "OnLanded"))
	void ReceiveLanded();

private:
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UCapsuleComponent> CapsuleComponent;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	TObjectPtr<UCharacterMovementComponent> CharacterMovement;
};
