#pragma once

#include "CoreMinimal.h"
#include "GameFramework/SaveGame.h"
#include "Math/Vector.h"
#include "EngineTestFixtures.generated.h"

UENUM()
enum class ESlotFixtureQuality : uint8
{
	Low = 0,
	Medium = 1,
	High = 2,
	Epic = 3
};

/** An enum stored in a whole integer rather than a byte. */
UENUM()
enum class ESlotFixtureWide : int32
{
	Narrow = 0,
	Broad = 100000
};

USTRUCT()
struct FSlotFixtureBinding
{
	GENERATED_BODY()

	UPROPERTY(SaveGame)
	FName Action = FName(TEXT("Jump"));

	UPROPERTY(SaveGame)
	int32 Key = 32;
};

USTRUCT()
struct FSlotFixtureAudio
{
	GENERATED_BODY()

	UPROPERTY(SaveGame)
	float Master = 1.0f;

	UPROPERTY(SaveGame)
	double Music = 0.5;

	UPROPERTY(SaveGame)
	bool bMuted = false;

	UPROPERTY(SaveGame)
	FString Device = TEXT("Default");

	UPROPERTY(SaveGame)
	ESlotFixtureQuality Quality = ESlotFixtureQuality::Medium;

	UPROPERTY(SaveGame)
	FSlotFixtureBinding Binding;

	// Not flagged SaveGame: a slot never holds it, even inside a saved structure.
	UPROPERTY()
	int32 SessionVolumeChanges = 7;
};

/** Named like one of the engine's binary structs, which this engine does not have: the game's own struct of that name. */
USTRUCT()
struct FColor
{
	GENERATED_BODY()

	UPROPERTY(SaveGame)
	uint8 B = 10;

	UPROPERTY(SaveGame)
	uint8 G = 20;

	UPROPERTY(SaveGame)
	uint8 R = 30;

	UPROPERTY(SaveGame)
	uint8 A = 255;
};

/** A slot of every supported type, each default distinct from the zero value and from the values the tests store. */
UCLASS()
class USlotFixtureSaveGame : public USaveGame
{
	GENERATED_BODY()

public:
	UPROPERTY(SaveGame)
	bool bFlag = true;

	UPROPERTY(SaveGame)
	int8 Int8Value = -8;

	UPROPERTY(SaveGame)
	int16 Int16Value = -16;

	UPROPERTY(SaveGame)
	int32 Int32Value = -32;

	UPROPERTY(SaveGame)
	int64 Int64Value = -64;

	UPROPERTY(SaveGame)
	uint8 UInt8Value = 8;

	UPROPERTY(SaveGame)
	uint16 UInt16Value = 16;

	UPROPERTY(SaveGame)
	uint32 UInt32Value = 32;

	UPROPERTY(SaveGame)
	uint64 UInt64Value = 64;

	UPROPERTY(SaveGame)
	float FloatValue = 0.25f;

	UPROPERTY(SaveGame)
	double DoubleValue = 0.125;

	UPROPERTY(SaveGame)
	FName NameValue = FName(TEXT("Start"));

	UPROPERTY(SaveGame)
	FString StringValue = TEXT("start");

	UPROPERTY(SaveGame)
	ESlotFixtureQuality Quality = ESlotFixtureQuality::Low;

	UPROPERTY(SaveGame)
	FSlotFixtureAudio Audio;

	UPROPERTY(SaveGame)
	FVector Position = FVector(1.0, 2.0, 3.0);

	UPROPERTY(SaveGame)
	FColor Tint;

	UPROPERTY(SaveGame)
	ESlotFixtureWide Width = ESlotFixtureWide::Narrow;

	/** Not a SaveGame property: never written to a slot. */
	UPROPERTY()
	int32 SessionCounter = 7;
};

/** A save game of another class, for files that name one class while the tests expect another. */
UCLASS()
class USlotFixtureOtherSaveGame : public USaveGame
{
	GENERATED_BODY()

public:
	UPROPERTY(SaveGame)
	int32 Int32Value = 100;
};
