/*
 * Three-component int32 arithmetic in which each axis is computed independently, with equality and
 * hashing over all of X, Y and Z so the type works as a key. Changing a component changes the
 * hash, so a vector already stored as a key must not be edited in place. Arithmetic stays in
 * int32, and callers keep results within its range.
 */
#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Math/UnrealMathUtility.h"
#include "Templates/TypeHash.h"

// A 3D integer vector, e.g. a voxel coordinate; hashable, so usable as a map key.
struct FIntVector
{
	int32 X = 0;
	int32 Y = 0;
	int32 Z = 0;

	static const FIntVector ZeroValue;
	static const FIntVector NoneValue;

	constexpr FIntVector() = default;

	constexpr FIntVector(int32 InX, int32 InY, int32 InZ)
		: X(InX)
		, Y(InY)
		, Z(InZ)
	{
	}

	constexpr explicit FIntVector(int32 InValue)
		: X(InValue)
		, Y(InValue)
		, Z(InValue)
	{
	}

	constexpr FIntVector operator+(const FIntVector& V) const
	{
		return FIntVector(X + V.X, Y + V.Y, Z + V.Z);
	}

	constexpr FIntVector operator-(const FIntVector& V) const
	{
		return FIntVector(X - V.X, Y - V.Y, Z - V.Z);
	}

	constexpr FIntVector operator-() const
	{
		return FIntVector(-X, -Y, -Z);
	}

	constexpr FIntVector operator*(int32 Scale) const
	{
		return FIntVector(X * Scale, Y * Scale, Z * Scale);
	}

	// Rounds toward zero rather than down, so -1 / 16 and 1 / 16 both give 0: cells on either side
	// of the origin share a quotient. Divisor must not be zero.
	constexpr FIntVector operator/(int32 Divisor) const
	{
		return FIntVector(X / Divisor, Y / Divisor, Z / Divisor);
	}

	constexpr FIntVector& operator+=(const FIntVector& V)
	{
		X += V.X;
		Y += V.Y;
		Z += V.Z;
		return *this;
	}

	constexpr FIntVector& operator-=(const FIntVector& V)
	{
		X -= V.X;
		Y -= V.Y;
		Z -= V.Z;
		return *this;
	}

	constexpr bool operator==(const FIntVector& V) const
	{
		return X == V.X && Y == V.Y && Z == V.Z;
	}

	int32& operator[](int32 Index)
	{
		// The check comes first because the selection below would treat any index other than 0 or
		// 1 as Z.
		checkf(Index >= 0 && Index < 3, TEXT("FIntVector index out of range: %d"), Index);
		return Index == 0 ? X : (Index == 1 ? Y : Z);
	}

	int32 operator[](int32 Index) const
	{
		checkf(Index >= 0 && Index < 3, TEXT("FIntVector index out of range: %d"), Index);
		return Index == 0 ? X : (Index == 1 ? Y : Z);
	}

	// Compares signed values, not magnitudes: (-7, 3, 2) gives 3.
	constexpr int32 GetMax() const
	{
		return FMath::Max3(X, Y, Z);
	}

	constexpr int32 GetMin() const
	{
		return FMath::Min3(X, Y, Z);
	}

	FString ToString() const
	{
		return FString::Printf(TEXT("X=%d Y=%d Z=%d"), X, Y, Z);
	}

	friend uint32 GetTypeHash(const FIntVector& V)
	{
		// Folds X and Y together first, then Z, using the same fields as operator==; the two must
		// change together.
		return HashCombine(HashCombine(GetTypeHash(V.X), GetTypeHash(V.Y)), GetTypeHash(V.Z));
	}
};

inline constexpr FIntVector FIntVector::ZeroValue(0, 0, 0);
// All components are -1, so this marker equals a real coordinate of (-1, -1, -1).
inline constexpr FIntVector FIntVector::NoneValue(INDEX_NONE, INDEX_NONE, INDEX_NONE);
