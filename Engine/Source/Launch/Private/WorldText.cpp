/*
 * Builds a one-line description of where the player is, joining the visible streamed levels to the
 * pawn's name and rounded position. DescribeWhere handles a null world before it calls the two
 * helpers, which both use the world unchecked.
 */
#include "WorldText.h"

#include "Engine/LevelStreaming.h"
#include "Engine/World.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"

FString FWorldText::ShownLevels(const UWorld* World)
{
	TArray<FString> Shown;
	for (const ULevelStreaming* Level : World->GetStreamingLevels())
	{
		if (Level->IsLevelVisible())
		{
			Shown.Add(Level->GetWorldAssetPackageFName().ToString());
		}
	}
	// With no streamed level visible, the world's own name stands in, so the part before the bar
	// is not left blank.
	return Shown.IsEmpty() ? World->GetName() : FString::Join(Shown, TEXT(", "));
}

namespace
{

	FString PawnWhere(const UWorld* World)
	{
		const APlayerController* Player = World->GetFirstPlayerController();
		// A missing controller and a controller without a pawn both end in "no hero".
		const APawn* Pawn = Player ? Player->GetPawn() : nullptr;
		if (!Pawn)
		{
			return TEXT("no hero");
		}
		// Whole units are close enough for a player to find the way.
		const FVector Location = Pawn->GetActorLocation();
		return FString::Printf(TEXT("%s at (%d, %d, %d)"), *Pawn->GetName(), FMath::RoundToInt(Location.X), FMath::RoundToInt(Location.Y), FMath::RoundToInt(Location.Z));
	}
} // namespace

FString FWorldText::DescribeWhere(const UWorld* World)
{
	if (!World)
	{
		return TEXT("no map");
	}
	return ShownLevels(World) + TEXT(" | ") + PawnWhere(World);
}
