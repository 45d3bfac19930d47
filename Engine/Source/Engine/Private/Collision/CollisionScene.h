#pragma once

#include "CoreMinimal.h"
#include "Containers/Map.h"
#include "Math/IntVector.h"
#include "UObject/WeakObjectPtr.h"

class AActor;
class UPrimitiveComponent;

/**
 * Where a world's primitives are, and which of them overlap. Primitives that answer queries sit in a
 * uniform grid of cells; a primitive that moves or changes is marked, and each world tick looks only at
 * the marked ones and their neighbours in the grid, so a map full of triggers that stand still costs
 * nothing while the hero walks among them.
 */
class FCollisionScene
{
public:
	/** The edge of a grid cell: a little more than a trigger's width. */
	static constexpr double CellSize = 512.0;
	/** A primitive wider than this many cells on an axis is tested against everything that moves instead. */
	static constexpr int32 MaxCellsPerAxis = 8;

	FCollisionScene() = default;
	FCollisionScene(const FCollisionScene&) = delete;
	FCollisionScene& operator=(const FCollisionScene&) = delete;
	~FCollisionScene();

	void AddComponent(UPrimitiveComponent* Component);
	/** Ends its overlaps without events. */
	void RemoveComponent(UPrimitiveComponent* Component);
	/** It moved or changed: looked at again at the next update. */
	void MarkDirty(UPrimitiveComponent* Component);

	/** Brings the overlaps of the marked primitives up to date, then broadcasts the ones that began. */
	void UpdateOverlaps();

	int32 NumComponents() const { return Entries.Num() - FreeEntries.Num(); }

private:
	struct FEntry
	{
		UPrimitiveComponent* Component = nullptr;
		AActor* Owner = nullptr;
		// The shape as a segment swept by a sphere; a sphere's segment is a point.
		FVector SegmentStart;
		FVector SegmentEnd;
		double Radius = 0.0;
		FIntVector MinCell;
		FIntVector MaxCell;
		bool bInGrid = false;
		bool bOversized = false;
		bool bDirty = false;
		uint32 QueryStamp = 0;
	};

	struct FBeginOverlap
	{
		FWeakObjectPtr Overlapped;
		FWeakObjectPtr Other;
	};

	void Place(int32 Index);
	void LeaveGrid(int32 Index);
	void EnterGrid(int32 Index);
	template <typename FVisit>
	void ForEachCell(const FEntry& Entry, FVisit&& Visit) const;
	void FindOverlaps(int32 Index, TArray<UPrimitiveComponent*>& OutOverlaps);
	void UpdateOverlapsOf(int32 Index, TArray<FBeginOverlap>& OutBegun);
	static bool ShapesOverlap(const FEntry& A, const FEntry& B);
	static void AddPair(UPrimitiveComponent* A, UPrimitiveComponent* B);
	static void RemovePair(UPrimitiveComponent* A, UPrimitiveComponent* B);

	TArray<FEntry> Entries;
	TArray<int32> FreeEntries;
	TArray<int32> DirtyEntries;
	TMap<FIntVector, TArray<int32>> Cells;
	TArray<int32> OversizedEntries;
	uint32 QueryStamp = 0;
};
