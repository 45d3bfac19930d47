#include "StartupChecks.h"
#include "framework/Quorvane_GameInstance.h"

// What the game needs of the project's configuration, checked before play.
static FStartupCheckRegistration GGameInstanceCheck([](const FStartupSettings& Settings, TArray<FString>& OutErrors)
													{
	if (!Settings.GameInstanceClass->IsChildOf(UQuorvane_GameInstance::StaticClass()))
	{
		OutErrors.Add(FString::Printf(TEXT("%s: GameInstanceClass: %s does not derive from Quorvane_GameInstance"),
			*Settings.GameInstanceClassLocation, *Settings.GameInstanceClass->GetName()));
	} });
