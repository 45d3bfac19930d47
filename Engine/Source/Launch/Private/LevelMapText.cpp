/*
 * Draws the world from above as rows of characters centred on the pawn, and reads the pawn's quest
 * text. Draw starts from blank lines and marks each actor through one FMapFrame, which turns a
 * location into a cell and rejects those off the map. A later mark overwrites an earlier one, so
 * the drawing order decides what is seen. Height plays no part.
 */
#include "LevelMapText.h"

#include "Components/SphereComponent.h"
#include "Engine/World.h"
#include "GameFramework/Pawn.h"
#include "UObject/UnrealType.h"

namespace
{
	/** Where a place in the world falls on the map, its centre at Centre, the view's forward up. */
	struct FMapFrame
	{
		FVector Centre;
		int32 Columns = 0;
		int32 Rows = 0;
		double ViewYaw = 0.0;

		bool Cell(const FVector& Location, int32& OutRow, int32& OutColumn) const
		{
			const double Yaw = FMath::DegreesToRadians(ViewYaw);
			const double DeltaX = Location.X - Centre.X;
			const double DeltaY = Location.Y - Centre.Y;
			// Turns the offset into the view's own axes. At yaw 0, X is ahead and Y is right; at
			// yaw 90, an offset of 100 along Y gives Ahead 100 and Right 0.
			const double Ahead = DeltaX * FMath::Cos(Yaw) + DeltaY * FMath::Sin(Yaw);
			const double Right = DeltaY * FMath::Cos(Yaw) - DeltaX * FMath::Sin(Yaw);
			OutColumn = Columns / 2 + (int32)FMath::RoundToDouble(Right / FLevelMapText::UnitsPerColumn);
			// Row 0 is the top line, so ahead is subtracted: with 11 rows the centre is row 5, and
			// a place two rows ahead lands on row 3.
			OutRow = Rows / 2 - (int32)FMath::RoundToDouble(Ahead / FLevelMapText::UnitsPerRow);
			// Both outputs are written even when this is false, and may then lie outside the
			// lines.
			return OutRow >= 0 && OutRow < Rows && OutColumn >= 0 && OutColumn < Columns;
		}
	};

	void Plot(TArray<FString>& Lines, const FMapFrame& Frame, const FVector& Location, TCHAR Mark)
	{
		int32 Row = 0;
		int32 Column = 0;
		if (Frame.Cell(Location, Row, Column))
		{
			Lines[Row][Column] = Mark;
		}
	}

	/** The rim of a sphere seen from above: enough points that neighbouring ones share or touch cells. */
	void PlotRim(TArray<FString>& Lines, const FMapFrame& Frame, const FVector& Centre, double Radius, TCHAR Mark)
	{
		// Points lie about half a column apart: a radius of ten columns gives 125 steps. The
		// limits keep a tiny sphere visible and a huge one affordable.
		const int32 Steps = FMath::Clamp((int32)(Radius * 2.0 * UE_DOUBLE_PI / (FLevelMapText::UnitsPerColumn * 0.5)), 8, 720);
		for (int32 Step = 0; Step < Steps; ++Step)
		{
			const double Angle = 2.0 * UE_DOUBLE_PI * Step / Steps;
			Plot(Lines, Frame, Centre + FVector(FMath::Cos(Angle) * Radius, FMath::Sin(Angle) * Radius, 0.0), Mark);
		}
	}
} // namespace

TArray<FString> FLevelMapText::Draw(const UWorld* World, const APawn* Pawn, int32 Columns, int32 Rows, double ViewYaw)
{
	TArray<FString> Lines;
	for (int32 Row = 0; Row < FMath::Max(Rows, 0); ++Row)
	{
		Lines.Add(FString::ChrN(FMath::Max(Columns, 0), ' '));
	}
	// Without a world the caller still gets a blank map of the size it asked for.
	if (!World || Lines.IsEmpty() || Columns <= 0)
	{
		return Lines;
	}
	const FMapFrame Frame{Pawn ? Pawn->GetActorLocation() : FVector::ZeroVector, Columns, Rows, ViewYaw};
	const TArray<AActor*> Actors = World->GetAllActors();
	// Placed things first, the pawn last, so that it is always seen.
	for (const AActor* Actor : Actors)
	{
		if (Actor == Pawn || !Actor->GetRootComponent())
		{
			continue;
		}
		if (const USphereComponent* Sphere = Cast<USphereComponent>(Actor->GetRootComponent()))
		{
			// A sphere that has query collision switched off is drawn with dots.
			PlotRim(Lines, Frame, Sphere->GetComponentLocation(), Sphere->GetScaledSphereRadius(), Sphere->IsQueryCollisionEnabled() ? 'o' : '.');
		}
		else
		{
			Plot(Lines, Frame, Actor->GetActorLocation(), '#');
		}
	}
	if (Pawn)
	{
		Plot(Lines, Frame, Pawn->GetActorLocation(), '@');
	}
	return Lines;
}

FString FLevelMapText::Quest(const APawn* Pawn)
{
	// Found by name, so a pawn without this property, or with one that is not a string, gives an
	// empty text.
	const FStrProperty* Property = Pawn ? CastField<FStrProperty>(Pawn->GetClass()->FindPropertyByName(FName(TEXT("CurrentQuest")))) : nullptr;
	return Property ? *Property->ContainerPtrToValuePtr<FString>(Pawn) : FString();
}
