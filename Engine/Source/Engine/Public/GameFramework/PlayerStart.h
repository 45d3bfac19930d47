#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "PlayerStart.generated.h"

class UCapsuleComponent;

/** Where a player's pawn appears when the game starts; placed in a map. */
UCLASS(BlueprintType, Blueprintable)
class ENGINE_API APlayerStart : public AActor
{
	GENERATED_BODY()

public:
	APlayerStart();

	/** Lets a game mode choose among several starts. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FName PlayerStartTag;

	UCapsuleComponent* GetCapsuleComponent() const { return CapsuleComponent; }

private:
	UPROPERTY(VisibleAnywhere)
	TObjectPtr<UCapsuleComponent> CapsuleComponent;
};
