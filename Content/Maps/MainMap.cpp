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

		FMapStreamingLevel& Level02 = Map->AddStreamingLevel(FName(TEXT("Level_02")), LevelLoadFrames);
		Level02.PlaceActor(TEXT("/Script/Engine.PlayerStart"), FVector(0.0, 0.0, 92.0), FRotator(0.0, 180.0, 0.0));
		Level02.PlaceActor(TEXT("/Script/Engine.TargetPoint"), FVector(-800.0, 0.0, 0.0)).Name = FName(TEXT("Level_02_Bridge"));
		Level02.PlaceActor(TEXT("/Script/Engine.TargetPoint"), FVector(0.0, 900.0, 0.0)).Name = FName(TEXT("Level_02_Camp"));
		Level02.PlaceActor(TEXT("/Script/Engine.TargetPoint"), FVector(500.0, 500.0, 0.0)).Name = FName(TEXT("Level_02_Shrine"));
	}
} // namespace

// The start map; the game's levels are its streaming levels, streamed in by name.
static FContentRegistration GMainMap([](FContentLibrary& Content)
									 { Content.Asset<UMapAsset>(TEXT("/Game/Maps/MainMap.MainMap"), &DefineMainMap); });
