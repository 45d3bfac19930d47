/*
 * Checks input values and modifiers directly, with no player input or frames involved. Values are
 * built from raw axes and read back in several types, summed, or passed through modifiers by hand,
 * the output of one serving as the input of the next.
 */
#include "InputActionValue.h"
#include "InputModifiers.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

#include <limits>

TEST(InputActionValue, BooleanReadingUsesTheSingleSquaredTolerance)
{
	const double NaN = std::numeric_limits<double>::quiet_NaN();
	struct FCase
	{
		const char* Name;
		FVector Axes;
		bool bExpected;
	};
	// The threshold is the float tolerance squared, about 9.99999905e-9. The third case squares to
	// about 9.9999995e-9, above it yet below 1e-8; the fourth squares to about 9.999999e-9 and
	// falls short.
	const FCase Cases[] = {
		{"zero", FVector(0.0, 0.0, 0.0), false},
		{"Z alone counts", FVector(0.0, 0.0, -1.0), true},
		{"square between the float threshold and 1e-8", FVector(0.0000999999975, 0.0, 0.0), true},
		{"just under the threshold", FVector(0.000099999995, 0.0, 0.0), false},
		{"not a number", FVector(NaN, 0.0, 0.0), false},
	};
	for (const FCase& Case : Cases)
	{
		const FInputActionValue Value(EInputActionValueType::Axis3D, Case.Axes);
		EXPECT_EQ(Value.Get<bool>(), Case.bExpected) << Case.Name;
		EXPECT_EQ(Value.IsNonZero(), Case.bExpected) << Case.Name;
	}
	EXPECT_EQ((double)(FInputActionValue::DefaultTolerance * FInputActionValue::DefaultTolerance), 9.99999905104687e-9);
}

TEST(InputActionValue, KeepsTheAxesOfItsType)
{
	const FVector Axes(0.5, -1.0, 0.7);
	EXPECT_EQ(FInputActionValue(EInputActionValueType::Axis3D, Axes).Get<FVector>(), Axes);
	// Axes beyond the type's dimension read as zero, and Boolean turns the 0.5 on X into a full
	// 1.0.
	EXPECT_EQ(FInputActionValue(EInputActionValueType::Axis2D, Axes).Get<FVector>(), FVector(0.5, -1.0, 0.0));
	EXPECT_EQ(FInputActionValue(EInputActionValueType::Axis1D, Axes).Get<FVector>(), FVector(0.5, 0.0, 0.0));
	EXPECT_EQ(FInputActionValue(EInputActionValueType::Boolean, Axes).Get<FVector>(), FVector(1.0, 0.0, 0.0));
	EXPECT_EQ(FInputActionValue(FVector2D(0.5, -1.0)).Get<FVector2D>(), FVector2D(0.5, -1.0));
	EXPECT_EQ(FInputActionValue(true)[0], 1.0);
	EXPECT_EQ(FInputActionValue(false).Get<bool>(), false);
	EXPECT_EQ(FInputActionValue(0.25f).Get<float>(), 0.25f);
}

TEST(InputActionValue, SumsAxesButADigitalValueIsOnWhenEitherIs)
{
	FInputActionValue Axis(FVector2D(0.0, 1.0));
	Axis += FInputActionValue(FVector2D(0.0, -1.0));
	EXPECT_FALSE(Axis.IsNonZero());
	Axis += FInputActionValue(FVector2D(1.0, 0.0));
	EXPECT_EQ(Axis.Get<FVector2D>(), FVector2D(1.0, 0.0));

	// Plain addition would give 0 if the -1 were kept, or 2 if it were first turned into 1; a
	// digital value has to stay at exactly 1.
	FInputActionValue Digital(EInputActionValueType::Boolean, FVector(-1.0, 0.0, 0.0));
	Digital += FInputActionValue(true);
	EXPECT_EQ(Digital.Get<FVector>(), FVector(1.0, 0.0, 0.0));
}

TEST(InputModifiers, NegateAndSwizzleMoveAKeyOntoAnyAxis)
{
	UObjectBuildAll();
	const FInputActionValue Key(EInputActionValueType::Axis3D, FVector(1.0, 0.0, 0.0));
	// Neither modifier is rooted, so a garbage collection run inside this test could destroy them.
	UInputModifierSwizzleAxis* Swizzle = NewObject<UInputModifierSwizzleAxis>();
	UInputModifierNegate* Negate = NewObject<UInputModifierNegate>();
	const FVector Abc(1.0, 2.0, 3.0);
	struct FCase
	{
		EInputAxisSwizzle Order;
		FVector Expected;
	};
	// The order names the source of each output axis: YZX takes X from Y, Y from Z and Z from X,
	// so (1, 2, 3) becomes (2, 3, 1). YZX and ZXY undo each other, so they would expose a mapping
	// applied backwards, which the plain swaps cannot.
	const FCase Cases[] = {
		{EInputAxisSwizzle::YXZ, FVector(2.0, 1.0, 3.0)},
		{EInputAxisSwizzle::ZYX, FVector(3.0, 2.0, 1.0)},
		{EInputAxisSwizzle::XZY, FVector(1.0, 3.0, 2.0)},
		{EInputAxisSwizzle::YZX, FVector(2.0, 3.0, 1.0)},
		{EInputAxisSwizzle::ZXY, FVector(3.0, 1.0, 2.0)},
	};
	for (const FCase& Case : Cases)
	{
		Swizzle->Order = Case.Order;
		EXPECT_EQ(Swizzle->ModifyRaw(FInputActionValue(Abc), 0.0f).Get<FVector>(), Case.Expected) << (int32)Case.Order;
	}
	Swizzle->Order = EInputAxisSwizzle::YXZ;
	EXPECT_EQ(Negate->ModifyRaw(Swizzle->ModifyRaw(Key, 0.0f), 0.0f).Get<FVector>(), FVector(-0.0, -1.0, -0.0));
	Negate->bX = false;
	Negate->bZ = false;
	EXPECT_EQ(Negate->ModifyRaw(FInputActionValue(Abc), 0.0f).Get<FVector>(), FVector(1.0, -2.0, 3.0));
	// On a 2D value the swizzle drops what it moves onto Z.
	Swizzle->Order = EInputAxisSwizzle::ZYX;
	EXPECT_EQ(Swizzle->ModifyRaw(FInputActionValue(FVector2D(1.0, 2.0)), 0.0f).Get<FVector>(), FVector(0.0, 2.0, 0.0));
}
