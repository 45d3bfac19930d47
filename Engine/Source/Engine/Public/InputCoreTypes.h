#pragma once

#include "CoreMinimal.h"
#include "InputCoreTypes.generated.h"

/** What happened to a key. */
enum EInputEvent : int
{
	IE_Pressed = 0,
	IE_Released = 1,
	IE_Repeat = 2
};

/** A key of the keyboard or the mouse, by its engine name ("A", "SpaceBar", "LeftMouseButton"). */
USTRUCT(BlueprintType)
struct ENGINE_API FKey
{
	GENERATED_BODY()

	FKey() = default;
	explicit FKey(FName InName)
		: KeyName(InName)
	{
	}

	FName GetFName() const { return KeyName; }
	FString ToString() const { return KeyName.ToString(); }
	/** True for the keys the engine knows (EKeys); a default key is none. */
	bool IsValid() const;

	bool operator==(const FKey& Other) const { return KeyName == Other.KeyName; }
	bool operator!=(const FKey& Other) const { return KeyName != Other.KeyName; }

private:
	UPROPERTY(EditAnywhere)
	FName KeyName;
};

ENGINE_API uint32 GetTypeHash(const FKey& Key);

/** Every key the game can read. */
struct ENGINE_API EKeys
{
	static const FKey A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z;
	static const FKey Zero, One, Two, Three, Four, Five, Six, Seven, Eight, Nine;
	static const FKey SpaceBar, Enter, Escape, Tab, BackSpace;
	static const FKey Up, Down, Left, Right;
	static const FKey LeftShift, LeftControl;
	static const FKey LeftMouseButton, RightMouseButton;
	static const FKey Invalid;

	/** The key of that name (case does not matter), or an invalid key when the name is no key. */
	static FKey FindKey(FName KeyName);
	static void GetAllKeys(TArray<FKey>& OutKeys);
};
