/*
 * Holds the handler that a fatal error runs before exiting.
 */
#include "Misc/CoreDelegates.h"

TFunction<void()> FCoreDelegates::OnShutdownAfterError;
