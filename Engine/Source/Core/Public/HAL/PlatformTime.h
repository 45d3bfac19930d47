#pragma once

#include "CoreTypes.h"

struct FPlatformTime
{
	// Seconds from a steady clock with an arbitrary origin; only differences are meaningful.
	static CORE_API double Seconds();

	static CORE_API uint64 Cycles64();

	static CORE_API double GetSecondsPerCycle64();

	static double ToMilliseconds64(uint64 Cycles)
	{
		return static_cast<double>(Cycles) * GetSecondsPerCycle64() * 1000.0;
	}

	static double ToSeconds64(uint64 Cycles)
	{
		return static_cast<double>(Cycles) * GetSecondsPerCycle64();
	}
};
