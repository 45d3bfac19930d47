#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "Pawn.generated.h"

class AController;
class UInputComponent;
class UPawnMovementComponent;

/** An actor a controller can possess. A player's pawn gets an input component of its own while possessed. */
UCLASS(config = Game, BlueprintType, Blueprintable)
class ENGINE_API APawn : public AActor
{
	GENERATED_BODY()

public:
	AController* GetController() const { return Controller; }
	template <class T>
	T* GetController() const
	{
		return Cast<T>(Controller.Get());
	}
	bool IsPlayerControlled() const;
	bool IsLocallyControlled() const { return IsPlayerControlled(); }

	/** Binds the pawn's own input; called when a player controller possesses it. Binds nothing here. */
	virtual void SetupPlayerInputComponent(UInputComponent* PlayerInputComponent);
	virtual void PossessedBy(AController* NewController);
	virtual void UnPossessed();

	/** Asks to move along a direction in the world, scaled; the movement component uses it up on its next tick. */
	UFUNCTION(BlueprintCallable)
	virtual void AddMovementInput(FVector WorldDirection, float ScaleValue = 1.0f, bool bForce = false);

	/** The movement asked for since the movement component last used it. */
	FVector GetPendingMovementInputVector() const { return ControlInputVector; }
	FVector ConsumeMovementInputVector();
	virtual UPawnMovementComponent* GetMovementComponent() const;

	/** The controller's rotation, or the pawn's own without a controller. */
	UFUNCTION(BlueprintCallable)
	virtual FRotator GetControlRotation() const;

	UFUNCTION(BlueprintCallable)
	FVector GetVelocity() const;

	void Destroyed() override;

protected:
	virtual UInputComponent* CreatePlayerInputComponent();
	void DestroyPlayerInputComponent();

private:
	UPROPERTY()
	TObjectPtr<AController> Controller;

	FVector ControlInputVector;
};
