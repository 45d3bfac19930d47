/*
 * Supplies the objects that the reflection benchmarks call: a chain of six classes whose event,
 * callable function and signal all sit in the root class, and a separate listener whose handler
 * can be bound to that signal. Emitter and listener each add into their own 64-bit Total, which
 * gives a timed call an effect to observe.
 */
#pragma once

#include "CoreMinimal.h"
#include "Delegates/DelegateCombinations.h"
#include "UObject/Object.h"
#include "BenchmarkFixtures.generated.h"

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FBenchSignal, int32, Value);

// Six levels of classes, so a lookup by name cannot stop at the first class it looks in.
UCLASS()
class UBenchLevel1 : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable)
	void Bump(int32 Amount);
	// Public, so a benchmark can call the body straight through the vtable and compare that with
	// raising Bump.
	virtual void Bump_Implementation(int32 Amount);

	UFUNCTION(BlueprintCallable)
	void Touch(int32 Amount);

	UPROPERTY(BlueprintAssignable)
	FBenchSignal OnSignalEvent;

	int64 Total = 0;
};

UCLASS()
class UBenchLevel2 : public UBenchLevel1
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintCallable)
	void LevelTwo();
};

UCLASS()
class UBenchLevel3 : public UBenchLevel2
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintCallable)
	void LevelThree();
};

UCLASS()
class UBenchLevel4 : public UBenchLevel3
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintCallable)
	void LevelFour();
};

UCLASS()
class UBenchLevel5 : public UBenchLevel4
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintCallable)
	void LevelFive();
};

UCLASS()
class UBenchLevel6 : public UBenchLevel5
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintCallable)
	void LevelSix();
};

UCLASS()
class UBenchListener : public UObject
{
	GENERATED_BODY()

public:
	// Reflected although no Blueprint calls it: AddDynamic binds a handler by its function name.
	UFUNCTION()
	void OnSignal(int32 Value);

	int64 Total = 0;
};
