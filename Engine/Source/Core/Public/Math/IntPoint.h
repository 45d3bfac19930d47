/*
 * Component-wise int32 arithmetic on an X/Y pair, with value equality and a hash built from the
 * same two fields so that equal points land in the same map bucket. The binary operators return
 * new points, while the compound ones change the point in place and return it for chaining.
 * Results stay in int32, so callers must keep sums and products within that range.
 */
#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Math/UnrealMathUtility.h"
#include "Templates/TypeHash.h"

// A 2D integer point, e.g. a grid cell; hashable, so usable as a map key.
struct FIntPoint
{
	int32 X = 0;
	int32 Y = 0;

	// Only declared here because the type is still incomplete inside its own body; the constexpr
	// definitions follow the struct.
	static const FIntPoint ZeroValue;
	static const FIntPoint NoneValue;

	constexpr FIntPoint() = default;

	constexpr FIntPoint(int32 InX, int32 InY)
		: X(InX)
		, Y(InY)
	{
	}

	// Explicit, so a bare integer never silently becomes a point: P + 1 does not compile.
	constexpr explicit FIntPoint(int32 InValue)
		: X(InValue)
		, Y(InValue)
	{
	}

	constexpr FIntPoint operator+(const FIntPoint& P) const
	{
		return FIntPoint(X + P.X, Y + P.Y);
	}

	constexpr FIntPoint operator-(const FIntPoint& P) const
	{
		return FIntPoint(X - P.X, Y - P.Y);
	}

	constexpr FIntPoint operator-() const
	{
		return FIntPoint(-X, -Y);
	}

	constexpr FIntPoint operator*(int32 Scale) const
	{
		return FIntPoint(X * Scale, Y * Scale);
	}

	// Truncates toward zero, so (-3, 3) / 2 gives (-1, 1). Divisor must not be zero.
	constexpr FIntPoint operator/(int32 Divisor) const
	{
		return FIntPoint(X / Divisor, Y / Divisor);
	}

	constexpr FIntPoint& operator+=(const FIntPoint& P)
	{
		X += P.X;
		Y += P.Y;
		return *this;
	}

	constexpr FIntPoint& operator-=(const FIntPoint& P)
	{
		X -= P.X;
		Y -= P.Y;
		return *this;
	}

	constexpr FIntPoint& operator*=(int32 Scale)
	{
		X *= Scale;
		Y *= Scale;
		return *this;
	}

	constexpr bool operator==(const FIntPoint& P) const
	{
		return X == P.X && Y == P.Y;
	}

	int32& operator[](int32 Index)
	{
		checkf(Index >= 0 && Index < 2, TEXT("FIntPoint index out of range: %d"), Index);
		return Index == 0 ? X : Y;
	}

	int32 operator[](int32 Index) const
	{
		checkf(Index >= 0 && Index < 2, TEXT("FIntPoint index out of range: %d"), Index);
		return Index == 0 ? X : Y;
	}

	constexpr int32 GetMax() const
	{
		return FMath::Max(X, Y);
	}

	constexpr int32 GetMin() const
	{
		return FMath::Min(X, Y);
	}

	// Components up to 32767 in magnitude fit: 2 * 32767 * 32767 = 2147352578.
	constexpr int32 SizeSquared() const
	{
		return X * X + Y * Y;
	}

	// Drops the fraction: (3, 4) gives 5, (2, 2) gives 2.
	int32 Size() const
	{
		return static_cast<int32>(FMath::Sqrt(static_cast<double>(SizeSquared())));
	}

	FString ToString() const
	{
		return FString::Printf(TEXT("X=%d Y=%d"), X, Y);
	}

	friend uint32 GetTypeHash(const FIntPoint& P)
	{
		return HashCombine(GetTypeHash(P.X), GetTypeHash(P.Y));
	}
};

inline constexpr FIntPoint FIntPoint::ZeroValue(0, 0);
inline constexpr FIntPoint FIntPoint::NoneValue(INDEX_NONE, INDEX_NONE);
