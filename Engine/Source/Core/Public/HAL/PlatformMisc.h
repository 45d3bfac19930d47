#pragma once

#include "CoreTypes.h"
#include "CoreGlobals.h"
#include "Containers/UnrealString.h"

struct FPlatformMisc
{
	// Asks the engine loop to quit; the process is not ended here. bForce is accepted for compatibility: the
	// request is honoured the same way either way.
	static CORE_API void RequestExit(bool bForce, const TCHAR* CallSite = nullptr);

	static CORE_API void RequestExitWithStatus(bool bForce, uint8 ReturnCode, const TCHAR* CallSite = nullptr);

	// The status the program should end with; 0 unless RequestExitWithStatus chose one.
	static CORE_API uint8 GetRequestedExitCode();

	static CORE_API FString GetEnvironmentVariable(const TCHAR* VariableName);

	static CORE_API int32 NumberOfCores();
};
