#pragma once

#include "CoreTypes.h"

// A seeded, reproducible random sequence: equal seeds give equal sequences on every run and platform.
struct FRandomStream
{
	FRandomStream()
		: FRandomStream(0)
	{
	}

	explicit FRandomStream(int32 InSeed)
	{
		Initialize(InSeed);
	}

	CORE_API void Initialize(int32 InSeed);

	// Restarts the sequence from the initial seed.
	void Reset()
	{
		Initialize(InitialSeed);
	}

	int32 GetInitialSeed() const
	{
		return InitialSeed;
	}

	// Seeds from the clock: not reproducible.
	CORE_API void GenerateNewSeed();

	CORE_API uint32 GetUnsignedInt();

	// A value in [0, 1).
	CORE_API float GetFraction();

	float FRand()
	{
		return GetFraction();
	}

	// A value in [0, A); 0 when A <= 0.
	CORE_API int32 RandHelper(int32 A);

	// A value in [Min, Max], both included.
	CORE_API int32 RandRange(int32 Min, int32 Max);

	// A value in [Min, Max).
	float FRandRange(float Min, float Max)
	{
		return Min + (Max - Min) * GetFraction();
	}

	bool RandBool()
	{
		return (GetUnsignedInt() & 1u) != 0;
	}

	uint64 GetCurrentSeed() const
	{
		return State;
	}

private:
	int32 InitialSeed = 0;
	uint64 State = 0;
};
