/*
 * Provides the 3D vector value type, with its arithmetic, products, lengths and normalisation.
 * Lengths and distances all derive from SizeSquared or its 2D counterpart, which ignores Z; the
 * squared forms skip the square root and are constexpr. The normalising functions share one
 * pattern: compare the squared length with a tolerance, then scale by the inverse square root.
 * FVector2D is included in full because vectors convert to and from it by value.
 */
#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Math/UnrealMathUtility.h"
#include "Math/Vector2D.h"
#include "Templates/TypeHash.h"

// A 3D vector of doubles (X forward, Y right, Z up). Default-constructed vectors are zero.
struct FVector
{
	double X = 0.0;
	double Y = 0.0;
	double Z = 0.0;

	// The constants are declared here and defined after the struct, since FVector is still
	// incomplete at this point.
	static const FVector ZeroVector;
	static const FVector OneVector;
	static const FVector UpVector;
	static const FVector DownVector;
	static const FVector ForwardVector;
	static const FVector BackwardVector;
	static const FVector RightVector;
	static const FVector LeftVector;
	static const FVector XAxisVector;
	static const FVector YAxisVector;
	static const FVector ZAxisVector;

	constexpr FVector() = default;

	constexpr FVector(double InX, double InY, double InZ)
		: X(InX)
		, Y(InY)
		, Z(InZ)
	{
	}

	// Explicit, so a scalar is not turned into a vector by accident and V * 2.0 resolves to the
	// scaling operator rather than the component-wise one.
	constexpr explicit FVector(double InValue)
		: X(InValue)
		, Y(InValue)
		, Z(InValue)
	{
	}

	constexpr FVector(const FVector2D& V, double InZ)
		: X(V.X)
		, Y(V.Y)
		, Z(InZ)
	{
	}

	constexpr FVector operator+(const FVector& V) const
	{
		return FVector(X + V.X, Y + V.Y, Z + V.Z);
	}

	constexpr FVector operator-(const FVector& V) const
	{
		return FVector(X - V.X, Y - V.Y, Z - V.Z);
	}

	constexpr FVector operator-() const
	{
		return FVector(-X, -Y, -Z);
	}

	constexpr FVector operator*(double Scale) const
	{
		return FVector(X * Scale, Y * Scale, Z * Scale);
	}

	// Component-wise product.
	constexpr FVector operator*(const FVector& V) const
	{
		return FVector(X * V.X, Y * V.Y, Z * V.Z);
	}

	// There is no zero check: dividing by zero yields infinities or NaN in the components.
	constexpr FVector operator/(double Scale) const
	{
		return FVector(X / Scale, Y / Scale, Z / Scale);
	}

	constexpr FVector operator/(const FVector& V) const
	{
		return FVector(X / V.X, Y / V.Y, Z / V.Z);
	}

	// Dot product.
	constexpr double operator|(const FVector& V) const
	{
		// In C++ this operator and ^ bind more loosely than comparisons and arithmetic, so write
		// (A | B) > 0.0 with the parentheses.
		return X * V.X + Y * V.Y + Z * V.Z;
	}

	// Cross product.
	constexpr FVector operator^(const FVector& V) const
	{
		// The order of operands sets the sign: X axis ^ Y axis gives (0, 0, 1), and swapping them
		// gives (0, 0, -1).
		return FVector(Y * V.Z - Z * V.Y, Z * V.X - X * V.Z, X * V.Y - Y * V.X);
	}

	constexpr FVector& operator+=(const FVector& V)
	{
		X += V.X;
		Y += V.Y;
		Z += V.Z;
		return *this;
	}

	constexpr FVector& operator-=(const FVector& V)
	{
		X -= V.X;
		Y -= V.Y;
		Z -= V.Z;
		return *this;
	}

	constexpr FVector& operator*=(double Scale)
	{
		X *= Scale;
		Y *= Scale;
		Z *= Scale;
		return *this;
	}

	constexpr FVector& operator*=(const FVector& V)
	{
		X *= V.X;
		Y *= V.Y;
		Z *= V.Z;
		return *this;
	}

	constexpr FVector& operator/=(double Scale)
	{
		X /= Scale;
		Y /= Scale;
		Z /= Scale;
		return *this;
	}

	// Exact comparison; use Equals for computed values.
	constexpr bool operator==(const FVector& V) const
	{
		return X == V.X && Y == V.Y && Z == V.Z;
	}

	// Returns a reference, so a component can be assigned by index. An index outside 0 to 2 stops
	// the program, as checkf is active in every build.
	double& operator[](int32 Index)
	{
		checkf(Index >= 0 && Index < 3, TEXT("FVector index out of range: %d"), Index);
		return Index == 0 ? X : (Index == 1 ? Y : Z);
	}

	double operator[](int32 Index) const
	{
		checkf(Index >= 0 && Index < 3, TEXT("FVector index out of range: %d"), Index);
		return Index == 0 ? X : (Index == 1 ? Y : Z);
	}

	static constexpr double DotProduct(const FVector& A, const FVector& B)
	{
		return A | B;
	}

	static constexpr FVector CrossProduct(const FVector& A, const FVector& B)
	{
		return A ^ B;
	}

	static double Dist(const FVector& A, const FVector& B)
	{
		return (B - A).Size();
	}

	static double Distance(const FVector& A, const FVector& B)
	{
		return Dist(A, B);
	}

	// Compare the result with a squared radius; this saves the square root that Dist needs.
	static constexpr double DistSquared(const FVector& A, const FVector& B)
	{
		return (B - A).SizeSquared();
	}

	static double Dist2D(const FVector& A, const FVector& B)
	{
		return (B - A).Size2D();
	}

	double Size() const
	{
		return FMath::Sqrt(SizeSquared());
	}

	constexpr double SizeSquared() const
	{
		return X * X + Y * Y + Z * Z;
	}

	double Size2D() const
	{
		return FMath::Sqrt(SizeSquared2D());
	}

	constexpr double SizeSquared2D() const
	{
		return X * X + Y * Y;
	}

	// Compares signed values: (-5, 1, 2) gives 2. Apply GetAbs first to get the largest magnitude.
	constexpr double GetMax() const
	{
		return FMath::Max3(X, Y, Z);
	}

	constexpr double GetMin() const
	{
		return FMath::Min3(X, Y, Z);
	}

	constexpr FVector GetAbs() const
	{
		return FVector(FMath::Abs(X), FMath::Abs(Y), FMath::Abs(Z));
	}

	// Tests each component on its own, not the length, so a vector that passes can be slightly
	// longer than Tolerance.
	bool IsNearlyZero(double Tolerance = UE_DOUBLE_KINDA_SMALL_NUMBER) const
	{
		return FMath::Abs(X) <= Tolerance && FMath::Abs(Y) <= Tolerance && FMath::Abs(Z) <= Tolerance;
	}

	constexpr bool IsZero() const
	{
		return X == 0.0 && Y == 0.0 && Z == 0.0;
	}

	// The tolerance applies to the squared length, which admits lengths from about 0.995 to 1.005.
	bool IsNormalized() const
	{
		return FMath::Abs(1.0 - SizeSquared()) < 0.01;
	}

	bool Equals(const FVector& V, double Tolerance = UE_DOUBLE_KINDA_SMALL_NUMBER) const
	{
		return FMath::Abs(X - V.X) <= Tolerance && FMath::Abs(Y - V.Y) <= Tolerance && FMath::Abs(Z - V.Z) <= Tolerance;
	}

	// The unit vector in this direction, or zero when too short to normalise.
	FVector GetSafeNormal(double Tolerance = UE_DOUBLE_SMALL_NUMBER) const
	{
		// Tolerance is also compared with the squared length: the default 1e-8 rejects vectors no
		// longer than about 0.0001.
		const double SquareSum = SizeSquared();
		return SquareSum > Tolerance ? *this * FMath::InvSqrt(SquareSum) : FVector();
	}

	// The caller must guarantee a non-zero length; a zero vector would be multiplied by infinity
	// and give NaN.
	FVector GetUnsafeNormal() const
	{
		return *this * FMath::InvSqrt(SizeSquared());
	}

	FVector GetSafeNormal2D(double Tolerance = UE_DOUBLE_SMALL_NUMBER) const
	{
		// Z affects neither the length nor the result: (3, 4, 10) gives (0.6, 0.8, 0).
		const double SquareSum = SizeSquared2D();
		return SquareSum > Tolerance ? FVector(X, Y, 0.0) * FMath::InvSqrt(SquareSum) : FVector();
	}

	// When the vector is too short this returns false and leaves it unchanged, whereas
	// FVector2D::Normalize sets it to zero.
	bool Normalize(double Tolerance = UE_DOUBLE_SMALL_NUMBER)
	{
		const double SquareSum = SizeSquared();
		if (SquareSum > Tolerance)
		{
			*this *= FMath::InvSqrt(SquareSum);
			return true;
		}
		return false;
	}

	FVector GetClampedToMaxSize(double MaxSize) const
	{
		// Also catches negative limits, which the squared comparison below would treat as
		// positive.
		if (MaxSize < UE_DOUBLE_KINDA_SMALL_NUMBER)
		{
			return FVector();
		}
		const double SquareSum = SizeSquared();
		// (6, 8, 0) limited to 5 has a squared length of 100 against 25, so it is scaled by 5 / 10
		// to (3, 4, 0). Shorter vectors come back untouched, without a square root.
		return SquareSum > MaxSize * MaxSize ? *this * (MaxSize / FMath::Sqrt(SquareSum)) : *this;
	}

	constexpr FVector2D ToVector2D() const
	{
		return FVector2D(X, Y);
	}

	// Rounds to three decimals, so distinct vectors can print the same.
	FString ToString() const
	{
		return FString::Printf(TEXT("X=%.3f Y=%.3f Z=%.3f"), X, Y, Z);
	}

	// Found by argument-dependent lookup, which lets hashing code call GetTypeHash on a vector. It
	// covers the same three components that operator== compares.
	friend uint32 GetTypeHash(const FVector& V)
	{
		return HashCombine(HashCombine(GetTypeHash(V.X), GetTypeHash(V.Y)), GetTypeHash(V.Z));
	}
};

// The type is complete from here on, so the constants can be constexpr; inline gives them one
// definition across translation units.
inline constexpr FVector FVector::ZeroVector(0.0, 0.0, 0.0);
inline constexpr FVector FVector::OneVector(1.0, 1.0, 1.0);
inline constexpr FVector FVector::UpVector(0.0, 0.0, 1.0);
inline constexpr FVector FVector::DownVector(0.0, 0.0, -1.0);
inline constexpr FVector FVector::ForwardVector(1.0, 0.0, 0.0);
inline constexpr FVector FVector::BackwardVector(-1.0, 0.0, 0.0);
inline constexpr FVector FVector::RightVector(0.0, 1.0, 0.0);
inline constexpr FVector FVector::LeftVector(0.0, -1.0, 0.0);
inline constexpr FVector FVector::XAxisVector(1.0, 0.0, 0.0);
inline constexpr FVector FVector::YAxisVector(0.0, 1.0, 0.0);
inline constexpr FVector FVector::ZAxisVector(0.0, 0.0, 1.0);

// Allows the scalar on the left, which a member operator cannot offer.
constexpr FVector operator*(double Scale, const FVector& V)
{
	return V * Scale;
}

using FVector3d = FVector;
