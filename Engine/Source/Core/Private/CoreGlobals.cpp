/*
 * Holds process-wide state: the frame counter, the shared log categories and an exit flag that
 * stays set until it is reset.
 */
#include "CoreGlobals.h"

uint64 GFrameCounter = 0;

DEFINE_LOG_CATEGORY(LogTemp);
DEFINE_LOG_CATEGORY(LogCore);
DEFINE_LOG_CATEGORY(LogInit);
DEFINE_LOG_CATEGORY(LogExit);
DEFINE_LOG_CATEGORY(LogExec);
DEFINE_LOG_CATEGORY(LogLoad);
DEFINE_LOG_CATEGORY(LogHAL);

namespace
{
	bool bEngineExitRequested = false;
}

bool IsEngineExitRequested()
{
	return bEngineExitRequested;
}

void RequestEngineExit(const TCHAR* ReasonString)
{
	(void)ReasonString;
	// Repeated requests have no further effect.
	bEngineExitRequested = true;
}

void ResetEngineExitRequest()
{
	bEngineExitRequested = false;
}
