#include "Engine/MapAsset.h"
#include "StartupChecks.h"
#include "UObject/UnrealType.h"
#include "framework/Quorvane_GameInstance.h"

// What the game needs of the project's configuration, checked before play.
static FStartupCheckRegistration GGameInstanceCheck([](const FStartupSettings& Settings, TArray<FString>& OutErrors)
													{
	if (!Settings.GameInstanceClass->IsChildOf(UQuorvane_GameInstance::StaticClass()))
	{
		OutErrors.Add(FString::Printf(TEXT("%s: GameInstanceClass: %s does not derive from Quorvane_GameInstance"),
			*Settings.GameInstanceClassLocation, *Settings.GameInstanceClass->GetName()));
	} });

// A new game starts with the first level of the list, and every level change needs the start map's
// streaming level of its name: an empty list, or a name the map does not hold, stops start-up.
static void CheckLevelList(const FStartupSettings& Settings, TArray<FString>& OutErrors)
{
	if (!Settings.GameInstanceClass->IsChildOf(UQuorvane_GameInstance::StaticClass()))
	{
		return;
	}
	FArrayProperty* Property = CastField<FArrayProperty>(Settings.GameInstanceClass->FindPropertyByName(FName(TEXT("Levels_is_Linkage"))));
	const TArray<FName>& Levels = *Property->ContainerPtrToValuePtr<TArray<FName>>(Settings.GameInstanceClass->GetDefaultObject());
	const FString Member = Settings.GameInstanceClass->GetName() + TEXT(".Levels_is_Linkage");
	if (Levels.Num() == 0)
	{
		OutErrors.Add(Member + TEXT(": no level is listed, so a new game has nothing to start"));
		return;
	}
	const UMapAsset* Map = UMapAsset::FindMap(Settings.DefaultMap);
	for (const FName& Level : Levels)
	{
		if (!Map || !Map->FindStreamingLevel(Level))
		{
			OutErrors.Add(FString::Printf(TEXT("%s: %s is not a streaming level of %s"), *Member, *Level.ToString(), *Settings.DefaultMap));
		}
	}
}

static FStartupCheckRegistration GLevelListCheck(&CheckLevelList);
