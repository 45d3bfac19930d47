#pragma once

#include "CoreTypes.h"
#include "Logging/LogMacros.h"

// Frames completed by the engine loop; stamped on every log line. Starts at 0.
extern CORE_API uint64 GFrameCounter;

CORE_API DECLARE_LOG_CATEGORY_EXTERN(LogTemp, Log, All);
CORE_API DECLARE_LOG_CATEGORY_EXTERN(LogCore, Log, All);
CORE_API DECLARE_LOG_CATEGORY_EXTERN(LogInit, Log, All);
CORE_API DECLARE_LOG_CATEGORY_EXTERN(LogExit, Log, All);
CORE_API DECLARE_LOG_CATEGORY_EXTERN(LogExec, Log, All);
CORE_API DECLARE_LOG_CATEGORY_EXTERN(LogLoad, Log, All);
CORE_API DECLARE_LOG_CATEGORY_EXTERN(LogHAL, Log, All);

// Exit requests: the engine loop polls IsEngineExitRequested() and shuts down cleanly; requesting never ends
// the process by itself.
CORE_API bool IsEngineExitRequested();
CORE_API void RequestEngineExit(const TCHAR* ReasonString);

// Clears a pending request, so tests can exercise exit paths repeatedly.
CORE_API void ResetEngineExitRequest();
