/*
 * Runs a console command: quit and exit, in any letter case and with surrounding spaces ignored,
 * request an unforced exit; anything else fails with an error text.
 */
#include "ConsoleCommands.h"

#include "HAL/PlatformMisc.h"

bool FConsoleCommands::Exec(UWorld* World, const FString& Command, FString& OutError)
{
	const FString Trimmed = Command.TrimStartAndEnd();
	if (Trimmed.Equals(TEXT("quit"), ESearchCase::IgnoreCase) || Trimmed.Equals(TEXT("exit"), ESearchCase::IgnoreCase))
	{
		UE_LOG(LogExit, Log, TEXT("Quit"));
		FPlatformMisc::RequestExit(false);
		return true;
	}
	OutError = FString::Printf(TEXT("unknown console command '%s'"), *Trimmed);
	return false;
}
