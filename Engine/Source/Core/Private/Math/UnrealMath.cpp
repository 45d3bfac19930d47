/*
 * Generates repeatable pseudo-random numbers, from one global state for FMath and from a separate
 * state in each FRandomStream. SeedState turns a seed into a state, NextRandom advances it and
 * returns 64 mixed bits, and the helpers scale those bits to the requested type and range. The
 * same seed and the same sequence of calls give the same results.
 */
#include "Math/RandomStream.h"
#include "Math/UnrealMathUtility.h"

#include <chrono>

namespace
{
	// SplitMix64: tiny, fast, and its output passes the usual statistical batteries.
	uint64 NextRandom(uint64& State)
	{
		State += 0x9E3779B97F4A7C15ULL;
		uint64 Mixed = State;
		Mixed = (Mixed ^ (Mixed >> 30)) * 0xBF58476D1CE4E5B9ULL;
		Mixed = (Mixed ^ (Mixed >> 27)) * 0x94D049BB133111EBULL;
		return Mixed ^ (Mixed >> 31);
	}

	uint64 SeedState(int32 Seed)
	{
		// Going through uint32 stops a negative seed from sign-extending. The odd multiplier keeps
		// different seeds on different states.
		return static_cast<uint64>(static_cast<uint32>(Seed)) * 0xD1B54A32D192ED03ULL;
	}

	// 24 random bits scaled into [0, 1): every value is exact in a float, so 1.0 is never returned.
	float ToFraction(uint64 Bits)
	{
		// The shift leaves 24 bits, so the largest result is 16777215 / 16777216.
		return static_cast<float>(Bits >> 40) * (1.0f / 16777216.0f);
	}

	// Unbiased enough for games: the high 32 bits scaled by the range, no modulo.
	uint32 ScaleToRange(uint64 Bits, uint32 Range)
	{
		// The result stays below Range: high bits 0x80000000 with Range 10 give 5.
		return static_cast<uint32>(((Bits >> 32) * static_cast<uint64>(Range)) >> 32);
	}

	uint64 GGlobalRandomState = SeedState(0);
}

void FMath::RandInit(int32 Seed)
{
	GGlobalRandomState = SeedState(Seed);
}

int32 FMath::Rand()
{
	// Keeps 31 bits, so the result is never negative.
	return static_cast<int32>(NextRandom(GGlobalRandomState) >> 33);
}

float FMath::FRand()
{
	return ToFraction(NextRandom(GGlobalRandomState));
}

int32 FMath::RandHelper(int32 A)
{
	// A non-positive A gives 0 without advancing the state.
	return A > 0 ? static_cast<int32>(ScaleToRange(NextRandom(GGlobalRandomState), static_cast<uint32>(A))) : 0;
}

int32 FMath::RandRange(int32 Min, int32 Max)
{
	if (Max <= Min)
	{
		return Min;
	}
	// Widened to 64 bits because the full int32 span holds 2^32 values, one more than uint32 can
	// hold; that case uses 32 random bits directly. For 1 to 6, Range is 6 and Offset runs from 0
	// to 5, so both ends can occur.
	const uint64 Range = static_cast<uint64>(static_cast<int64>(Max) - static_cast<int64>(Min)) + 1;
	const uint64 Offset = Range > 0xFFFFFFFFULL ? (NextRandom(GGlobalRandomState) >> 32) : ScaleToRange(NextRandom(GGlobalRandomState), static_cast<uint32>(Range));
	return static_cast<int32>(static_cast<int64>(Min) + static_cast<int64>(Offset));
}

float FMath::FRandRange(float Min, float Max)
{
	return Min + (Max - Min) * FRand();
}

double FMath::RandRange(double Min, double Max)
{
	// 53 bits are what a double holds exactly, so Fraction stays below 1.
	const double Fraction = static_cast<double>(NextRandom(GGlobalRandomState) >> 11) * (1.0 / 9007199254740992.0);
	return Min + (Max - Min) * Fraction;
}

bool FMath::RandBool()
{
	return (NextRandom(GGlobalRandomState) >> 63) != 0;
}

void FRandomStream::Initialize(int32 InSeed)
{
	InitialSeed = InSeed;
	State = SeedState(InSeed);
}

void FRandomStream::GenerateNewSeed()
{
	const uint64 Ticks = static_cast<uint64>(std::chrono::steady_clock::now().time_since_epoch().count());
	// Folds the upper half of the tick count into the lower, so both affect the 32-bit seed.
	Initialize(static_cast<int32>(Ticks ^ (Ticks >> 32)));
}

uint32 FRandomStream::GetUnsignedInt()
{
	return static_cast<uint32>(NextRandom(State) >> 32);
}

float FRandomStream::GetFraction()
{
	return ToFraction(NextRandom(State));
}

int32 FRandomStream::RandHelper(int32 A)
{
	return A > 0 ? static_cast<int32>(ScaleToRange(NextRandom(State), static_cast<uint32>(A))) : 0;
}

int32 FRandomStream::RandRange(int32 Min, int32 Max)
{
	if (Max <= Min)
	{
		return Min;
	}
	const uint64 Range = static_cast<uint64>(static_cast<int64>(Max) - static_cast<int64>(Min)) + 1;
	const uint64 Offset = Range > 0xFFFFFFFFULL ? (NextRandom(State) >> 32) : ScaleToRange(NextRandom(State), static_cast<uint32>(Range));
	return static_cast<int32>(static_cast<int64>(Min) + static_cast<int64>(Offset));
}
