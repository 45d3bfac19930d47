/*
 * Provides the 2D counterpart of FVector, and FVector builds on it for its conversions. Arithmetic
 * works per component, while length, distance and normalisation all go through SizeSquared. Dot
 * and cross products are named static functions here, without the | and ^ operators of FVector.
 * Comparisons come in an exact form and a per-component tolerant form.
 */
#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Math/UnrealMathUtility.h"
#include "Templates/TypeHash.h"

// A 2D vector of doubles. Default-constructed vectors are zero.
struct FVector2D
{
	double X = 0.0;
	double Y = 0.0;

	static const FVector2D ZeroVector;
	// Both components are 1, so its length is about 1.414; it is not a normalised vector.
	static const FVector2D UnitVector;

	constexpr FVector2D() = default;

	constexpr FVector2D(double InX, double InY)
		: X(InX)
		, Y(InY)
	{
	}

	// Explicit, so that a plain number is not taken for a vector with two equal components.
	constexpr explicit FVector2D(double InValue)
		: X(InValue)
		, Y(InValue)
	{
	}

	constexpr FVector2D operator+(const FVector2D& V) const
	{
		return FVector2D(X + V.X, Y + V.Y);
	}

	constexpr FVector2D operator-(const FVector2D& V) const
	{
		return FVector2D(X - V.X, Y - V.Y);
	}

	constexpr FVector2D operator-() const
	{
		return FVector2D(-X, -Y);
	}

	constexpr FVector2D operator*(double Scale) const
	{
		return FVector2D(X * Scale, Y * Scale);
	}

	// Component-wise product.
	constexpr FVector2D operator*(const FVector2D& V) const
	{
		return FVector2D(X * V.X, Y * V.Y);
	}

	constexpr FVector2D operator/(double Scale) const
	{
		// A zero Scale is not caught and yields infinities or NaN.
		return FVector2D(X / Scale, Y / Scale);
	}

	constexpr FVector2D operator/(const FVector2D& V) const
	{
		return FVector2D(X / V.X, Y / V.Y);
	}

	constexpr FVector2D& operator+=(const FVector2D& V)
	{
		X += V.X;
		Y += V.Y;
		return *this;
	}

	constexpr FVector2D& operator-=(const FVector2D& V)
	{
		X -= V.X;
		Y -= V.Y;
		return *this;
	}

	constexpr FVector2D& operator*=(double Scale)
	{
		X *= Scale;
		Y *= Scale;
		return *this;
	}

	constexpr FVector2D& operator/=(double Scale)
	{
		X /= Scale;
		Y /= Scale;
		return *this;
	}

	constexpr bool operator==(const FVector2D& V) const
	{
		return X == V.X && Y == V.Y;
	}

	// Only 0 and 1 are valid; checkf stops the program on any other index before a component is
	// chosen.
	double& operator[](int32 Index)
	{
		checkf(Index >= 0 && Index < 2, TEXT("FVector2D index out of range: %d"), Index);
		return Index == 0 ? X : Y;
	}

	double operator[](int32 Index) const
	{
		checkf(Index >= 0 && Index < 2, TEXT("FVector2D index out of range: %d"), Index);
		return Index == 0 ? X : Y;
	}

	static constexpr double DotProduct(const FVector2D& A, const FVector2D& B)
	{
		return A.X * B.X + A.Y * B.Y;
	}

	// The z component of the 3D cross product.
	static constexpr double CrossProduct(const FVector2D& A, const FVector2D& B)
	{
		// The sign tells on which side of A the vector B lies: (1, 0) with (0, 1) gives 1, the
		// reverse order gives -1, and parallel vectors give 0.
		return A.X * B.Y - A.Y * B.X;
	}

	static double Distance(const FVector2D& A, const FVector2D& B)
	{
		return (B - A).Size();
	}

	// Suits comparisons between distances, provided the other side is squared too.
	static constexpr double DistSquared(const FVector2D& A, const FVector2D& B)
	{
		return (B - A).SizeSquared();
	}

	double Size() const
	{
		return FMath::Sqrt(SizeSquared());
	}

	constexpr double SizeSquared() const
	{
		return X * X + Y * Y;
	}

	// Signed, so (-5, 2) gives 2; combine with GetAbs for the largest magnitude.
	constexpr double GetMax() const
	{
		return FMath::Max(X, Y);
	}

	constexpr double GetMin() const
	{
		return FMath::Min(X, Y);
	}

	constexpr FVector2D GetAbs() const
	{
		return FVector2D(FMath::Abs(X), FMath::Abs(Y));
	}

	// Each component is tested separately, so the accepted region is a square around the origin,
	// not a circle.
	bool IsNearlyZero(double Tolerance = UE_DOUBLE_KINDA_SMALL_NUMBER) const
	{
		return FMath::Abs(X) <= Tolerance && FMath::Abs(Y) <= Tolerance;
	}

	constexpr bool IsZero() const
	{
		return X == 0.0 && Y == 0.0;
	}

	bool Equals(const FVector2D& V, double Tolerance = UE_DOUBLE_KINDA_SMALL_NUMBER) const
	{
		return FMath::Abs(X - V.X) <= Tolerance && FMath::Abs(Y - V.Y) <= Tolerance;
	}

	// The unit vector in this direction, or zero when too short to normalise.
	FVector2D GetSafeNormal(double Tolerance = UE_DOUBLE_SMALL_NUMBER) const
	{
		// Tolerance limits the squared length, so the default 1e-8 corresponds to a length of
		// 0.0001. (3, 4) has a squared length of 25 and gives (0.6, 0.8).
		const double SquareSum = SizeSquared();
		return SquareSum > Tolerance ? *this * FMath::InvSqrt(SquareSum) : FVector2D();
	}

	// The result tells whether a direction existed. On false the vector has been reset to zero, so
	// the old value is lost, unlike with FVector::Normalize.
	bool Normalize(double Tolerance = UE_DOUBLE_SMALL_NUMBER)
	{
		const double SquareSum = SizeSquared();
		if (SquareSum > Tolerance)
		{
			*this *= FMath::InvSqrt(SquareSum);
			return true;
		}
		*this = FVector2D();
		return false;
	}

	FString ToString() const
	{
		return FString::Printf(TEXT("X=%.3f Y=%.3f"), X, Y);
	}

	// Hashes the exact components, so vectors that are merely close under Equals should not be
	// expected to share a hash.
	friend uint32 GetTypeHash(const FVector2D& V)
	{
		return HashCombine(GetTypeHash(V.X), GetTypeHash(V.Y));
	}
};

// Defined outside the struct because a constexpr object needs the complete type.
inline constexpr FVector2D FVector2D::ZeroVector(0.0, 0.0);
inline constexpr FVector2D FVector2D::UnitVector(1.0, 1.0);

// Scaling gives the same result from either side, so this forwards to the member operator.
constexpr FVector2D operator*(double Scale, const FVector2D& V)
{
	return V * Scale;
}
