#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "InputActionValue.generated.h"

/** How many axes an action's value has; a digital action is on or off. */
UENUM(BlueprintType)
enum class EInputActionValueType : uint8
{
	Boolean,
	Axis1D,
	Axis2D,
	Axis3D
};

/**
 * The value of an input action: up to three double axes and the type that says how many of them
 * count. A digital value keeps 1 or 0 on X.
 */
USTRUCT(BlueprintType)
struct ENHANCEDINPUT_API FInputActionValue
{
	GENERATED_BODY()

	/** The tolerance of the boolean reading: a value counts as on from this magnitude up. */
	static constexpr float DefaultTolerance = 1.e-4f;

	FInputActionValue() = default;
	explicit FInputActionValue(bool bInValue);
	explicit FInputActionValue(float InAxis1D);
	explicit FInputActionValue(double InAxis1D);
	explicit FInputActionValue(const FVector2D& InAxis2D);
	explicit FInputActionValue(const FVector& InAxis3D);
	/** A value of the given type; the axes beyond the type's are dropped. */
	FInputActionValue(EInputActionValueType InValueType, const FVector& InValue);

	EInputActionValueType GetValueType() const { return ValueType; }

	/** The value read as T: bool, float, double, FVector2D or FVector. */
	template <typename T>
	T Get() const;

	double operator[](int32 Axis) const { return Value[Axis]; }

	/** X*X + Y*Y + Z*Z, summed in double precision in that order. */
	double GetMagnitudeSq() const;
	double GetMagnitude() const;

	/**
	 * The boolean reading: on when the squared magnitude reaches the square of the tolerance (taken
	 * in single precision, as the tolerance is a float). A magnitude that is not a number is off.
	 */
	bool IsNonZero(float Tolerance = DefaultTolerance) const;

	/** Adds another value's axes, keeping this value's type; a digital value is on when either is. */
	FInputActionValue& operator+=(const FInputActionValue& Other);

	void Reset() { Value = FVector::ZeroVector; }

	FString ToString() const;

private:
	UPROPERTY()
	FVector Value;

	UPROPERTY()
	EInputActionValueType ValueType = EInputActionValueType::Boolean;
};

template <>
inline bool FInputActionValue::Get<bool>() const
{
	return IsNonZero();
}
template <>
inline float FInputActionValue::Get<float>() const
{
	return (float)Value.X;
}
template <>
inline double FInputActionValue::Get<double>() const
{
	return Value.X;
}
template <>
inline FVector2D FInputActionValue::Get<FVector2D>() const
{
	return FVector2D(Value.X, Value.Y);
}
template <>
inline FVector FInputActionValue::Get<FVector>() const
{
	return Value;
}
