#pragma once

#include "CoreTypes.h"

struct FPlatformProcess
{
	static CORE_API void Sleep(float Seconds);

	// The directory the program was started from, ending with '/'.
	static CORE_API const TCHAR* BaseDir();
};
