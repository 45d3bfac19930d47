/*
 * Reshapes input values one step at a time, without keeping state between calls. Each result is
 * rebuilt with the incoming value type, which drops axes the type lacks and turns digital values
 * back into 1 or 0.
 */
#include "InputModifiers.h"

FInputActionValue UInputModifier::ModifyRaw(const FInputActionValue& CurrentValue, float DeltaTime) const
{
	return CurrentValue;
}

FInputActionValue UInputModifierNegate::ModifyRaw(const FInputActionValue& CurrentValue, float DeltaTime) const
{
	const FVector Value = CurrentValue.Get<FVector>();
	// Negating a digital value leaves it on: -1 is still non-zero and is stored as 1.
	return FInputActionValue(CurrentValue.GetValueType(), FVector(bX ? -Value.X : Value.X, bY ? -Value.Y : Value.Y, bZ ? -Value.Z : Value.Z));
}

FInputActionValue UInputModifierSwizzleAxis::ModifyRaw(const FInputActionValue& CurrentValue, float DeltaTime) const
{
	const FVector V = CurrentValue.Get<FVector>();
	FVector Swizzled = V;
	switch (Order)
	{
		case EInputAxisSwizzle::YXZ:
			Swizzled = FVector(V.Y, V.X, V.Z);
			break;
		case EInputAxisSwizzle::ZYX:
			Swizzled = FVector(V.Z, V.Y, V.X);
			break;
		case EInputAxisSwizzle::XZY:
			Swizzled = FVector(V.X, V.Z, V.Y);
			break;
		case EInputAxisSwizzle::YZX:
			Swizzled = FVector(V.Y, V.Z, V.X);
			break;
		case EInputAxisSwizzle::ZXY:
			Swizzled = FVector(V.Z, V.X, V.Y);
			break;
	}
	// The type is applied after the swap, so YXZ on a 1D value of 1 moves it to Y and leaves 0.
	return FInputActionValue(CurrentValue.GetValueType(), Swizzled);
}

FInputActionValue UInputModifierScalar::ModifyRaw(const FInputActionValue& CurrentValue, float DeltaTime) const
{
	const FVector V = CurrentValue.Get<FVector>();
	// A digital 1 scaled by 0.5 reads as 1 again; a scale of 0 switches it off.
	return FInputActionValue(CurrentValue.GetValueType(), FVector(V.X * Scalar.X, V.Y * Scalar.Y, V.Z * Scalar.Z));
}
