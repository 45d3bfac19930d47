#include "Engine/MapAsset.h"
#include "UObject/ContentClass.h"

namespace
{
	// Half a second at 60 frames a second: long enough to see the loading screen.
	const int32 LevelLoadFrames = 30;

	void DefineMainMap(UMapAsset* Map)
	{
		// The persistent level: a floor at Z 0 and the player start of the main menu.
		Map->PlaceActor(TEXT("/Script/Engine.PlayerStart"), FVector(0.0, 0.0, 92.0), FRotator(0.0, 90.0, 0.0));

		FMapStreamingLevel& Level01 = Map->AddStreamingLevel(FName(TEXT("Level_01")), LevelLoadFrames);
		Level01.PlaceActor(TEXT("/Script/Engine.PlayerStart"), FVector(0.0, 0.0, 92.0), FRotator(0.0, 90.0, 0.0));
		Level01.PlaceActor(TEXT("/Script/Engine.TargetPoint"), FVector(600.0, 0.0, 0.0)).Name = FName(TEXT("Level_01_Gate"));
		Level01.PlaceActor(TEXT("/Script/Engine.TargetPoint"), FVector(-400.0, 500.0, 0.0)).Name = FName(TEXT("Level_01_Well"));
		Level01.PlaceActor(TEXT("/Script/Engine.TargetPoint"), FVector(300.0, -700.0, 0.0)).Name = FName(TEXT("Level_01_Tower"));
		// Walking forward from the start: the trigger that gives the quest, then its goal; the level's
		// script last, so that everything else has begun play when it arms them.
		Level01.PlaceActor(TEXT("/Game/Blueprints/BP_Trigger.BP_Trigger_C"), FVector(0.0, 400.0, 0.0)).Name = FName(TEXT("Level_01_Start"));
		Level01.PlaceActor(TEXT("/Game/Blueprints/BP_Trigger.BP_Trigger_C"), FVector(0.0, 2400.0, 0.0)).Name = FName(TEXT("Level_01_Goal"));
		Level01.PlaceActor(TEXT("/Game/Maps/BP_Level_01.BP_Level_01_C")).Name = FName(TEXT("Level_01_Script"));

		FMapStreamingLevel& Level02 = Map->AddStreamingLevel(FName(TEXT("Level_02")), LevelLoadFrames);
		Level02.PlaceActor(TEXT("/Script/Engine.PlayerStart"), FVector(0.0, 0.0, 92.0), FRotator(0.0, 180.0, 0.0));
		Level02.PlaceActor(TEXT("/Script/Engine.TargetPoint"), FVector(-800.0, 0.0, 0.0)).Name = FName(TEXT("Level_02_Bridge"));
		Level02.PlaceActor(TEXT("/Script/Engine.TargetPoint"), FVector(0.0, 900.0, 0.0)).Name = FName(TEXT("Level_02_Camp"));
		Level02.PlaceActor(TEXT("/Script/Engine.TargetPoint"), FVector(500.0, 500.0, 0.0)).Name = FName(TEXT("Level_02_Shrine"));
		Level02.PlaceActor(TEXT("/Game/Blueprints/BP_Trigger.BP_Trigger_C"), FVector(0.0, 2400.0, 0.0)).Name = FName(TEXT("Level_02_Goal"));
		Level02.PlaceActor(TEXT("/Game/Maps/BP_Level_02.BP_Level_02_C")).Name = FName(TEXT("Level_02_Script"));
	}
} // namespace

// The start map; the game's levels are its streaming levels, streamed in by name.
static FContentRegistration GMainMap([](FContentLibrary& Content)
									 { Content.Asset<UMapAsset>(TEXT("/Game/Maps/MainMap.MainMap"), &DefineMainMap); });
