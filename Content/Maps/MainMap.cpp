#include "Engine/MapAsset.h"
#include "UObject/ContentClass.h"

// The start map: a floor at Z 0, the player start, and the game's levels, streamed in by name.
static FContentRegistration GMainMap([](FContentLibrary& Content)
									 { Content.Asset<UMapAsset>(TEXT("/Game/Maps/MainMap.MainMap"), [](UMapAsset* Map)
																{
		Map->PlaceActor(TEXT("/Script/Engine.PlayerStart"), FVector(0.0, 0.0, 92.0), FRotator(0.0, 90.0, 0.0));
		Map->AddStreamingLevel(FName(TEXT("Level_01")), 1.0f);
		Map->AddStreamingLevel(FName(TEXT("Level_02")), 1.0f); }); });
