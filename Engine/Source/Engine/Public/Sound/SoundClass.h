#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "SoundClass.generated.h"

USTRUCT(BlueprintType)
struct ENGINE_API FSoundClassProperties
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float Volume = 1.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float Pitch = 1.0f;
};

/** A group of sounds whose volume is set together; a class hands its adjustments down to its children. */
UCLASS(BlueprintType)
class ENGINE_API USoundClass : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	FSoundClassProperties Properties;

	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	TArray<TObjectPtr<USoundClass>> ChildClasses;

	UPROPERTY()
	TObjectPtr<USoundClass> ParentClass;

	/** Makes Child one of this class's children (and this its parent). */
	void AddChildClass(USoundClass* Child);
};
