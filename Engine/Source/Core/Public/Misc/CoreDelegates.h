#pragma once

#include "CoreTypes.h"
#include "Templates/Function.h"

struct FCoreDelegates
{
	/**
	 * Runs when a fatal error is about to end the process, before its message goes to standard error:
	 * whoever took over the terminal gives it back here.
	 */
	static CORE_API TFunction<void()> OnShutdownAfterError;
};
