/*
 * Tunable numbers for characters, grouped into row structs that the editor and Blueprints can read
 * and change. FCharacterStats holds the vitality, movement and range groups by value, so copying
 * it copies their numbers too. Each struct derives from FTableRowBase and can therefore be the row
 * type of a data table. Nothing here checks a value: the initialisers are only defaults, and a row
 * or an instance may hold zero or a negative number.
 */
#pragma once

#include "CoreMinimal.h"
#include "Engine/DataTable.h"
#include "CharacterStats.generated.h"

USTRUCT(BlueprintType)
struct TESSARYN_API FVitalityProperty : public FTableRowBase
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float MaxHealth = 100.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float MaxStamina = 100.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float StaminaRecovery = 1.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	int32 LimitOfCriticalWounds = 1;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float Armor = 0.0f;
};

// For the content: no structure of the game holds it.
USTRUCT(BlueprintType)
struct TESSARYN_API FAttackProperty : public FTableRowBase
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float Attack_Damage = 1.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float HeavyAttack_Damage = 1.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float Attack_Speed = 1.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float HeavyAttack_Speed = 1.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float CriticalDamage_Chance = 20.0f;
};

USTRUCT(BlueprintType)
struct TESSARYN_API FMovementProperty : public FTableRowBase
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float MovementSpeed = 100.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool IsEnemy = false;
};

USTRUCT(BlueprintType)
struct TESSARYN_API FRangeProperty : public FTableRowBase
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float Attack_Range = 500.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float AggroRadius = 500.0f;
};

// Built without a row, it takes the groups' own defaults, for example MaxHealth 100 and
// Attack_Range 500.
USTRUCT(BlueprintType)
struct TESSARYN_API FCharacterStats : public FTableRowBase
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FVitalityProperty VitalityProperty;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FMovementProperty MovementProperty;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FRangeProperty RangeProperty;
};
