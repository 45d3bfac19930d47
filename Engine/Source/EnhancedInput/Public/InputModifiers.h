#pragma once

#include "CoreMinimal.h"
#include "InputActionValue.h"
#include "UObject/Object.h"
#include "InputModifiers.generated.h"

/** Changes a value on its way from a key to its action: a mapping's modifiers run in their order. */
UCLASS(Abstract)
class ENHANCEDINPUT_API UInputModifier : public UObject
{
	GENERATED_BODY()

public:
	virtual FInputActionValue ModifyRaw(const FInputActionValue& CurrentValue, float DeltaTime) const;
};

/** Flips the sign of the chosen axes. */
UCLASS()
class ENHANCEDINPUT_API UInputModifierNegate : public UInputModifier
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere)
	bool bX = true;

	UPROPERTY(EditAnywhere)
	bool bY = true;

	UPROPERTY(EditAnywhere)
	bool bZ = true;

	FInputActionValue ModifyRaw(const FInputActionValue& CurrentValue, float DeltaTime) const override;
};

/** The new order of the axes: YXZ puts X on Y and Y on X, so a key's value moves to the second axis. */
UENUM(BlueprintType)
enum class EInputAxisSwizzle : uint8
{
	YXZ,
	ZYX,
	XZY,
	YZX,
	ZXY
};

/** Reorders the axes, so that a key, which only ever moves X, can drive Y or Z. */
UCLASS()
class ENHANCEDINPUT_API UInputModifierSwizzleAxis : public UInputModifier
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere)
	EInputAxisSwizzle Order = EInputAxisSwizzle::YXZ;

	FInputActionValue ModifyRaw(const FInputActionValue& CurrentValue, float DeltaTime) const override;
};

/** Multiplies each axis by its own factor. */
UCLASS()
class ENHANCEDINPUT_API UInputModifierScalar : public UInputModifier
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere)
	FVector Scalar = FVector(1.0, 1.0, 1.0);

	FInputActionValue ModifyRaw(const FInputActionValue& CurrentValue, float DeltaTime) const override;
};
