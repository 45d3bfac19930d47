#include "InputActionValue.h"

#include <cmath>

namespace
{
	/** Keeps the axes the type has and clears the others; a digital value is 1 or 0 on X. */
	FVector FitToType(EInputActionValueType ValueType, const FVector& Value)
	{
		switch (ValueType)
		{
			case EInputActionValueType::Boolean:
				return FVector(FInputActionValue(EInputActionValueType::Axis3D, Value).IsNonZero() ? 1.0 : 0.0, 0.0, 0.0);
			case EInputActionValueType::Axis1D:
				return FVector(Value.X, 0.0, 0.0);
			case EInputActionValueType::Axis2D:
				return FVector(Value.X, Value.Y, 0.0);
			case EInputActionValueType::Axis3D:
			default:
				return Value;
		}
	}
} // namespace

FInputActionValue::FInputActionValue(bool bInValue)
	: Value(bInValue ? 1.0 : 0.0, 0.0, 0.0), ValueType(EInputActionValueType::Boolean)
{
}

FInputActionValue::FInputActionValue(float InAxis1D)
	: Value((double)InAxis1D, 0.0, 0.0), ValueType(EInputActionValueType::Axis1D)
{
}

FInputActionValue::FInputActionValue(double InAxis1D)
	: Value(InAxis1D, 0.0, 0.0), ValueType(EInputActionValueType::Axis1D)
{
}

FInputActionValue::FInputActionValue(const FVector2D& InAxis2D)
	: Value(InAxis2D.X, InAxis2D.Y, 0.0), ValueType(EInputActionValueType::Axis2D)
{
}

FInputActionValue::FInputActionValue(const FVector& InAxis3D)
	: Value(InAxis3D), ValueType(EInputActionValueType::Axis3D)
{
}

FInputActionValue::FInputActionValue(EInputActionValueType InValueType, const FVector& InValue)
	: Value(FitToType(InValueType, InValue)), ValueType(InValueType)
{
}

double FInputActionValue::GetMagnitudeSq() const
{
	return Value.X * Value.X + Value.Y * Value.Y + Value.Z * Value.Z;
}

double FInputActionValue::GetMagnitude() const
{
	return std::sqrt(GetMagnitudeSq());
}

bool FInputActionValue::IsNonZero(float Tolerance) const
{
	// Squared in single precision, then widened: 1e-4 gives 9.99999905104687e-9, not 1e-8.
	const float ToleranceSq = Tolerance * Tolerance;
	// A NaN compares false, so it reads as off.
	return GetMagnitudeSq() >= (double)ToleranceSq;
}

FInputActionValue& FInputActionValue::operator+=(const FInputActionValue& Other)
{
	// Two keys of a digital action are on when either is, even if one of them is negated.
	const bool bDigital = ValueType == EInputActionValueType::Boolean;
	Value = bDigital ? FVector(IsNonZero() || Other.IsNonZero() ? 1.0 : 0.0, 0.0, 0.0) : FitToType(ValueType, Value + Other.Value);
	return *this;
}

FString FInputActionValue::ToString() const
{
	switch (ValueType)
	{
		case EInputActionValueType::Boolean:
			return IsNonZero() ? TEXT("true") : TEXT("false");
		case EInputActionValueType::Axis1D:
			return FString::Printf(TEXT("%g"), Value.X);
		case EInputActionValueType::Axis2D:
			return FString::Printf(TEXT("(%g, %g)"), Value.X, Value.Y);
		case EInputActionValueType::Axis3D:
		default:
			return FString::Printf(TEXT("(%g, %g, %g)"), Value.X, Value.Y, Value.Z);
	}
}
