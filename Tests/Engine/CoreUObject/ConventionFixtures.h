/*
 * Declares the reflected types that the tests build on: an emitter with events, listeners that
 * record them, an interface with a native implementer, and holders, parts and a table for content
 * defaults. The tests reach many of the members by name or script path, so renaming one also means
 * changing the strings in the tests.
 */
#pragma once

#include "CoreMinimal.h"
#include "Delegates/DelegateCombinations.h"
#include "UObject/Interface.h"
#include "UObject/Object.h"
#include "UObject/ObjectPtr.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/WeakObjectPtr.h"
#include "Templates/SubclassOf.h"
#include "ConventionFixtures.generated.h"

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FFixtureSignal, int32, Value);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_FourParams(FFixtureReport, int32, Count, float, Amount, FName, Where, bool, bLast);

UINTERFACE(MinimalAPI)
class UFixturePingable : public UInterface
{
	GENERATED_BODY()
};

class IFixturePingable
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintCallable, BlueprintNativeEvent)
	void Ping(int32 Count);
};

UCLASS()
class UFixtureEmitter : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY(BlueprintAssignable)
	FFixtureSignal OnSignalEvent;

	UPROPERTY(BlueprintAssignable)
	FFixtureReport OnReportEvent;

	/* Has no C++ body; a call does something only where a content class supplies one. */
	UFUNCTION(BlueprintImplementableEvent)
	void ShowDialog();

	UFUNCTION(BlueprintImplementableEvent)
	void Moved(float Distance, FName Where);

	/* The default body is PreClose_Implementation, which counts its runs so that tests can tell it
	   from a content override. */
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable)
	void PreClose();
	virtual void PreClose_Implementation();

	UFUNCTION(BlueprintCallable, BlueprintPure)
	int32 Twice(int32 Value) const;

	int32 NativePreCloseCalls = 0;
};

/** Records what it hears; can unbind or bind while a broadcast runs. */
UCLASS()
class UFixtureListener : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION()
	void OnSignal(int32 Value);

	UFUNCTION()
	void OnOtherSignal(int32 Value);

	UFUNCTION()
	void OnReport(int32 Count, float Amount, FName Where, bool bLast);

	UPROPERTY()
	TObjectPtr<UFixtureEmitter> Emitter;

	UPROPERTY()
	TObjectPtr<UFixtureListener> BindDuringBroadcast;

	bool bUnbindSelf = false;
	FString Tag;
	/* Not owned: points at an array of the test, which must outlive the calls to this listener.
	   With null, nothing is written, but Calls still counts. */
	TArray<FString>* Journal = nullptr;
	int32 Calls = 0;
};

UCLASS()
class UFixtureHolder : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY()
	TObjectPtr<UObject> Strong;

	UPROPERTY()
	UObject* Plain;

	UPROPERTY()
	TArray<TObjectPtr<UObject>> Many;

	TWeakObjectPtr<UObject> Weak;
};

/** A part an object makes of itself, as an actor makes its components. */
UCLASS()
class UFixturePart : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere)
	float Radius = 32.0f;

	UPROPERTY(EditAnywhere)
	TArray<int32> Marks;

	/** Links to another part of the same owner, made by the owner's constructor. */
	UPROPERTY()
	TObjectPtr<UFixturePart> Neighbour;

	UPROPERTY()
	TObjectPtr<UObject> Anything;
};

UCLASS()
class UFixtureAssembly : public UObject
{
	GENERATED_BODY()

public:
	UFixtureAssembly()
	{
		/* Made with this object as outer and a fixed name, which makes them parts of its own that
		   content can address, as in "Front.Radius". */
		Front = NewObject<UFixturePart>(this, UFixturePart::StaticClass(), TEXT("Front"));
		Back = NewObject<UFixturePart>(this, UFixturePart::StaticClass(), TEXT("Back"));
		/* Both parts must exist before they are linked. */
		Front->Neighbour = Back;
	}

	UPROPERTY(EditAnywhere)
	TObjectPtr<UFixturePart> Front;

	UPROPERTY(EditAnywhere)
	TObjectPtr<UFixturePart> Back;

	UPROPERTY()
	int32 Count = 0;
};

UCLASS()
class UFixturePinger : public UObject, public IFixturePingable
{
	GENERATED_BODY()

public:
	virtual void Ping_Implementation(int32 Count) override;

	/* Stays at -1 until the native hook runs, so a test can see that it did not. */
	int32 LastPing = -1;
};

UCLASS()
class UFixtureUnrelated : public UObject
{
	GENERATED_BODY()
};

UENUM()
enum class EFixtureSlot : uint8
{
	First,
	Second
};

/** A data asset of the tests: a table of classes by enumerator, and a number. */
UCLASS()
class UFixtureTable : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere)
	TMap<EFixtureSlot, TSubclassOf<UFixtureHolder>> Classes;

	UPROPERTY(EditAnywhere)
	float Weight = 1.0f;
};
