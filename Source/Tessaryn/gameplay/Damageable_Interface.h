#pragma once

#include "CoreMinimal.h"
#include "UObject/Interface.h"
#include "Damageable_Interface.generated.h"

class AActor;

UINTERFACE(MinimalAPI)
class UDamageable_Interface : public UInterface
{
	GENERATED_BODY()
};

// The content declares which of its classes take damage and implements TakeDamage there.
class TESSARYN_API IDamageable_Interface
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintCallable, BlueprintNativeEvent)
	void TakeDamage(AActor* Caller, float Damage);
};
