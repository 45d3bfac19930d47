#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "Controller.generated.h"

class ACharacter;
class APawn;

/** Plays through a pawn: possesses one at a time and keeps the rotation it aims with. */
UCLASS(abstract, notplaceable, BlueprintType, Blueprintable)
class ENGINE_API AController : public AActor
{
	GENERATED_BODY()

public:
	/** Takes control of the pawn, releasing the one held before and the pawn's former controller. */
	UFUNCTION(BlueprintCallable)
	void Possess(APawn* InPawn);

	/** Releases the possessed pawn, if any; the pawn stays in the world. */
	UFUNCTION(BlueprintCallable)
	void UnPossess();

	APawn* GetPawn() const { return Pawn; }
	template <class T>
	T* GetPawn() const
	{
		return Cast<T>(Pawn.Get());
	}
	/** The possessed pawn when it is a character, else null. */
	ACharacter* GetCharacter() const { return Character; }

	UFUNCTION(BlueprintCallable)
	virtual void SetControlRotation(const FRotator& NewRotation);

	UFUNCTION(BlueprintCallable)
	virtual FRotator GetControlRotation() const;

	virtual bool IsLocalController() const { return false; }
	bool IsLocalPlayerController() const { return IsLocalController(); }

	/** Called by the pawn as it is destroyed, so the controller stops holding it. */
	virtual void PawnPendingDestroy(APawn* InPawn);

	UFUNCTION(BlueprintCallable, meta = (DisplayName = "GetControlledPawn"))
	APawn* K2_GetPawn() const;

protected:
	virtual void OnPossess(APawn* InPawn);
	virtual void OnUnPossess();
	void SetPawn(APawn* InPawn);

private:
	UPROPERTY()
	TObjectPtr<APawn> Pawn;

	UPROPERTY()
	TObjectPtr<ACharacter> Character;

	UPROPERTY()
	FRotator ControlRotation;
};
