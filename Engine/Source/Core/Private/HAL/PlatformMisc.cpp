/*
 * Passes exit requests to the engine with an exit status stored beside them, and answers queries
 * about the environment and processor.
 */
#include "HAL/PlatformMisc.h"

#include <cstdlib>
#include <thread>

namespace
{
	uint8 GRequestedExitCode = 0;
}

void FPlatformMisc::RequestExit(bool bForce, const TCHAR* CallSite)
{
	(void)bForce;
	RequestEngineExit(CallSite != nullptr ? CallSite : TEXT("FPlatformMisc::RequestExit"));
}

void FPlatformMisc::RequestExitWithStatus(bool bForce, uint8 ReturnCode, const TCHAR* CallSite)
{
	// Stored before the request, so code that reacts to it can already read the status.
	GRequestedExitCode = ReturnCode;
	RequestExit(bForce, CallSite);
}

uint8 FPlatformMisc::GetRequestedExitCode()
{
	return GRequestedExitCode;
}

FString FPlatformMisc::GetEnvironmentVariable(const TCHAR* VariableName)
{
	const char* Value = VariableName != nullptr ? std::getenv(VariableName) : nullptr;
	return FString(Value);
}

int32 FPlatformMisc::NumberOfCores()
{
	const unsigned int Count = std::thread::hardware_concurrency();
	// hardware_concurrency may return 0 when the count is unknown; callers still get at least 1.
	return Count > 0 ? static_cast<int32>(Count) : 1;
}
