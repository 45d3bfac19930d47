#pragma once

#include "CoreTypes.h"

#include <cstring>
#include <type_traits>

// Mixes two hashes; the order of the arguments matters.
constexpr uint32 HashCombine(uint32 A, uint32 C)
{
	return A ^ (C + 0x9e3779b9u + (A << 6) + (A >> 2));
}

constexpr uint32 HashCombineFast(uint32 A, uint32 B)
{
	return HashCombine(A, B);
}

// Case-sensitive hash of raw bytes.
CORE_API uint32 HashBytes(const void* Data, SIZE_T Length);

// Every integer type, bool and the character types. A constrained template avoids the ambiguities
// overloads have between long and long long.
template <typename IntegralType>
	requires std::is_integral_v<IntegralType>
constexpr uint32 GetTypeHash(IntegralType Value)
{
	if constexpr (sizeof(IntegralType) <= 4)
	{
		return static_cast<uint32>(Value);
	}
	else
	{
		const uint64 Wide = static_cast<uint64>(Value);
		return static_cast<uint32>(Wide) + static_cast<uint32>(Wide >> 32) * 23u;
	}
}

template <typename EnumType>
	requires std::is_enum_v<EnumType>
constexpr uint32 GetTypeHash(EnumType Value)
{
	return GetTypeHash(static_cast<std::underlying_type_t<EnumType>>(Value));
}

template <typename PointeeType>
inline uint32 GetTypeHash(PointeeType* Pointer)
{
	// Allocations are aligned, so the low bits carry little information.
	const UPTRINT Address = reinterpret_cast<UPTRINT>(Pointer);
	return GetTypeHash(static_cast<uint64>(Address >> 4));
}

inline uint32 GetTypeHash(float Value)
{
	// -0 and +0 compare equal, so they must hash equal.
	if (Value == 0.0f)
	{
		Value = 0.0f;
	}
	uint32 Bits = 0;
	std::memcpy(&Bits, &Value, sizeof(Bits));
	return Bits;
}

inline uint32 GetTypeHash(double Value)
{
	if (Value == 0.0)
	{
		Value = 0.0;
	}
	uint64 Bits = 0;
	std::memcpy(&Bits, &Value, sizeof(Bits));
	return GetTypeHash(Bits);
}
