#pragma once

// One of each reflected form the header tool reads. The golden files were generated from this
// header, and the runtime test compiles it against the engine and calls into it.

#include "CoreMinimal.h"
#include "Delegates/DelegateCombinations.h"
#include "Templates/SubclassOf.h"
#include "UObject/Interface.h"
#include "UObject/Object.h"
#include "ReflectionSample.generated.h"

// Only forward-declared here: the generated code includes its header by itself.
class USampleOther;

// Declared out of order: the package makes signatures in case-insensitive name order.
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FSampleChangeSettingsSound, float, Value);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FSampleChanged_GS);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FSampleScored, const FString&, Who, int32, Points);

UENUM(BlueprintType)
enum class ESampleMode : uint8
{
	Idle,
	Running = 3,
	Stopped UMETA(DisplayName = "Fully stopped"),
	Turbo = 0x10,
};

USTRUCT(BlueprintType)
struct FSampleStats
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Stats")
	int32 Kills = 0;

	UPROPERTY(SaveGame)
	TArray<FName> Tags;

	// Not reflected: skipped, braces and all.
	float Cached = 0.f;
	int32 Total() const
	{
		return Kills + (int32)Tags.Num();
	}
};

USTRUCT()
struct FSampleStatsEx : public FSampleStats
{
	GENERATED_BODY()

	UPROPERTY()
	double Ratio = 0.0;
};

UINTERFACE(MinimalAPI, Blueprintable)
class USampleInteractable : public UInterface
{
	GENERATED_BODY()
};

class ISampleInteractable
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "Interaction")
	bool Interact(UObject* Instigator, int32 Strength);

	UFUNCTION(BlueprintImplementableEvent)
	void OnFocused();

	UFUNCTION(BlueprintNativeEvent)
	FString Describe() const;
};

UCLASS(Blueprintable, Config = Game, HideCategories = (Tick, Rendering))
class USampleObject : public UObject, public ISampleInteractable
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Stats", meta = (ClampMin = "0"))
	int32 Health = 100;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	float Speed = 1.5f;

	UPROPERTY(Config)
	FString Title;

	UPROPERTY()
	bool bEnabled = true;

	UPROPERTY()
	ESampleMode Mode = ESampleMode::Idle;

	UPROPERTY()
	FSampleStats Stats;

	UPROPERTY()
	TObjectPtr<UObject> Target;

	UPROPERTY(Transient)
	UObject* RawTarget = nullptr;

	UPROPERTY()
	TWeakObjectPtr<UObject> WeakTarget;

	UPROPERTY()
	TSubclassOf<UObject> SpawnClass;

	UPROPERTY()
	TMap<FName, int32> Scores;

	UPROPERTY()
	TSet<FString> Names;

	UPROPERTY()
	class USampleOther* Other = nullptr;

	UPROPERTY(BlueprintAssignable)
	FSampleChangeSettingsSound OnSoundChanged;

	UFUNCTION(BlueprintCallable, Category = "Audio")
	float SetVolume(float NewVolume);

	UFUNCTION(BlueprintPure)
	int32 Sum(const TArray<int32>& Values, int32& OutCount) const;

	UFUNCTION(BlueprintCallable)
	static int32 Twice(int32 Value);

	UFUNCTION(BlueprintCallable)
	TMap<FName, int32> CopyScores(TMap<FName, int32> Extra);

	UFUNCTION(BlueprintImplementableEvent)
	void OnPing(int32 Count);

	UFUNCTION(BlueprintNativeEvent)
	int32 Adjust(int32 Amount);
	virtual int32 Adjust_Implementation(int32 Amount);

	UFUNCTION(Exec)
	void Reset(const FString& Reason = "none");

	UFUNCTION(BlueprintCallable)
	void Adopt(USampleOther* NewOther);

	virtual bool Interact_Implementation(UObject* Instigator, int32 Strength) override;
	virtual FString Describe_Implementation() const override;

	// Not reflected: what the calls did, for the test to read.
	void BindSound();
	float LastVolume = 0.f;
	FString LastReset;
	int32 SoundEvents = 0;
	UObject* LastInstigator = nullptr;

protected:
	UPROPERTY(EditDefaultsOnly)
	int32 Secret = 7;

	UFUNCTION()
	void HandleSound(float Value);

private:
	UPROPERTY()
	TArray<TObjectPtr<UObject>> Items;
};
