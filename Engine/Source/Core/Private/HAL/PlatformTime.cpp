/*
 * Reads a monotonic clock, unaffected by wall-clock changes, as seconds or as 64-bit cycles.
 */
#include "HAL/PlatformTime.h"

#include <chrono>

namespace
{
	using FClock = std::chrono::steady_clock;
}

double FPlatformTime::Seconds()
{
	return std::chrono::duration<double>(FClock::now().time_since_epoch()).count();
}

uint64 FPlatformTime::Cycles64()
{
	// One cycle is one nanosecond, which GetSecondsPerCycle64 must match.
	return static_cast<uint64>(std::chrono::duration_cast<std::chrono::nanoseconds>(FClock::now().time_since_epoch()).count());
}

double FPlatformTime::GetSecondsPerCycle64()
{
	return 1e-9;
}
