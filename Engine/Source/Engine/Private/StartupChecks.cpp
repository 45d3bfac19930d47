/*
 * Collects checks and runs them in the order added; the function-local list is built on first use.
 */
#include "StartupChecks.h"

static TArray<FStartupChecks::FCheck>& Checks()
{
	static TArray<FStartupChecks::FCheck> All;
	return All;
}

void FStartupChecks::Add(FCheck Check)
{
	Checks().Add(Check);
}

void FStartupChecks::Run(const FStartupSettings& Settings, TArray<FString>& OutErrors)
{
	for (FCheck Check : Checks())
	{
		Check(Settings, OutErrors);
	}
}
