/*
 * Stores an orientation as three independent angles and does plain per-angle arithmetic on them.
 * The operators never wrap, so angles may grow past a full turn; ClampAxis and NormalizeAxis bring
 * one angle back into range, and Normalize, Clamp and the tolerant comparisons are built on those
 * two. Turning angles into axes, or chaining one rotation after another, is the work of
 * FRotationMatrix.
 */
#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Math/UnrealMathUtility.h"
#include "Templates/TypeHash.h"

// An orientation in degrees: Pitch about the right axis, Yaw about the up axis, Roll about the forward axis.
struct FRotator
{
	double Pitch = 0.0;
	double Yaw = 0.0;
	double Roll = 0.0;

	// Only declared here, because a constexpr member of type FRotator needs the complete type; the
	// definition follows the struct.
	static const FRotator ZeroRotator;

	constexpr FRotator() = default;

	constexpr FRotator(double InPitch, double InYaw, double InRoll)
		: Pitch(InPitch)
		, Yaw(InYaw)
		, Roll(InRoll)
	{
	}

	// Explicit, so a bare number does not silently become a rotator with three equal angles.
	constexpr explicit FRotator(double InValue)
		: Pitch(InValue)
		, Yaw(InValue)
		, Roll(InValue)
	{
	}

	// Adds angle by angle without wrapping: yaw 350 plus yaw 20 gives 370. This is not rotation
	// composition; FRotationMatrix::Compose does that.
	constexpr FRotator operator+(const FRotator& R) const
	{
		return FRotator(Pitch + R.Pitch, Yaw + R.Yaw, Roll + R.Roll);
	}

	constexpr FRotator operator-(const FRotator& R) const
	{
		return FRotator(Pitch - R.Pitch, Yaw - R.Yaw, Roll - R.Roll);
	}

	constexpr FRotator operator*(double Scale) const
	{
		return FRotator(Pitch * Scale, Yaw * Scale, Roll * Scale);
	}

	constexpr FRotator& operator+=(const FRotator& R)
	{
		Pitch += R.Pitch;
		Yaw += R.Yaw;
		Roll += R.Roll;
		return *this;
	}

	constexpr FRotator& operator-=(const FRotator& R)
	{
		Pitch -= R.Pitch;
		Yaw -= R.Yaw;
		Roll -= R.Roll;
		return *this;
	}

	constexpr FRotator& operator*=(double Scale)
	{
		Pitch *= Scale;
		Yaw *= Scale;
		Roll *= Scale;
		return *this;
	}

	// Exact and without wrapping, so yaw 0 and yaw 360 differ here although Equals accepts them.
	constexpr bool operator==(const FRotator& R) const
	{
		return Pitch == R.Pitch && Yaw == R.Yaw && Roll == R.Roll;
	}

	constexpr FRotator& Add(double DeltaPitch, double DeltaYaw, double DeltaRoll)
	{
		Pitch += DeltaPitch;
		Yaw += DeltaYaw;
		Roll += DeltaRoll;
		return *this;
	}

	constexpr bool IsZero() const
	{
		return Pitch == 0.0 && Yaw == 0.0 && Roll == 0.0;
	}

	// Compares angles modulo 360, so 359 is near -1.
	bool Equals(const FRotator& R, double Tolerance = UE_DOUBLE_KINDA_SMALL_NUMBER) const
	{
		// Axes are compared one by one, so two spellings of one orientation, such as (180, 0, 0)
		// and (0, 180, 180), are still unequal.
		return FMath::Abs(NormalizeAxis(Pitch - R.Pitch)) <= Tolerance && FMath::Abs(NormalizeAxis(Yaw - R.Yaw)) <= Tolerance
			&& FMath::Abs(NormalizeAxis(Roll - R.Roll)) <= Tolerance;
	}

	bool IsNearlyZero(double Tolerance = UE_DOUBLE_KINDA_SMALL_NUMBER) const
	{
		return Equals(ZeroRotator, Tolerance);
	}

	// An angle in [0, 360).
	static double ClampAxis(double Angle)
	{
		// Fmod keeps the sign of its input, hence the correction below: -30 stays -30 and becomes
		// 330, while 750 becomes 30.
		Angle = FMath::Fmod(Angle, 360.0);
		if (Angle < 0.0)
		{
			Angle += 360.0;
		}
		return Angle;
	}

	// An angle in (-180, 180].
	static double NormalizeAxis(double Angle)
	{
		Angle = ClampAxis(Angle);
		// 270 becomes -90. Exactly 180 is kept, and -180 arrives here as 180, so a half turn has
		// one form.
		if (Angle > 180.0)
		{
			Angle -= 360.0;
		}
		return Angle;
	}

	FRotator GetNormalized() const
	{
		return FRotator(NormalizeAxis(Pitch), NormalizeAxis(Yaw), NormalizeAxis(Roll));
	}

	void Normalize()
	{
		*this = GetNormalized();
	}

	FRotator Clamp() const
	{
		return FRotator(ClampAxis(Pitch), ClampAxis(Yaw), ClampAxis(Roll));
	}

	FString ToString() const
	{
		return FString::Printf(TEXT("P=%f Y=%f R=%f"), Pitch, Yaw, Roll);
	}

	friend uint32 GetTypeHash(const FRotator& R)
	{
		return HashCombine(HashCombine(GetTypeHash(R.Pitch), GetTypeHash(R.Yaw)), GetTypeHash(R.Roll));
	}
};

// Inline, so including this header in many translation units still yields one object.
inline constexpr FRotator FRotator::ZeroRotator(0.0, 0.0, 0.0);
