#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "SoundMix.generated.h"

class USoundClass;

USTRUCT(BlueprintType)
struct ENGINE_API FSoundClassAdjuster
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	TObjectPtr<USoundClass> SoundClassObject;

	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	float VolumeAdjuster = 1.0f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	float PitchAdjuster = 1.0f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	bool bApplyToChildren = false;
};

/** A set of volume adjustments for sound classes; the active base mix applies to everything heard. */
UCLASS(BlueprintType)
class ENGINE_API USoundMix : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	TArray<FSoundClassAdjuster> SoundClassEffects;
};
