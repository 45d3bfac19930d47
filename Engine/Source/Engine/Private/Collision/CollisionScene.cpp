/*
 * Tracks which primitive components overlap and announces new overlaps. Shapes are reduced to a
 * segment with a radius and filed in a uniform grid of cells, with very large ones kept in a
 * separate list. MarkDirty queues a component, and UpdateOverlaps handles the queue in three
 * passes: place all, compare old and new overlaps, then call handlers. A component stores its
 * index into Entries, and indices are reused through FreeEntries. Overlap lists are symmetric, so
 * pairs are changed through AddPair and RemovePair.
 */
#include "Collision/CollisionScene.h"

#include "Components/PrimitiveComponent.h"
#include "GameFramework/Actor.h"

namespace
{
	// Floors instead of truncating, so half a cell below zero is cell -1 and not 0, which would
	// make the cells around the origin twice as wide.
	int32 CellCoordinate(double Value)
	{
		// Far away (or not a number) is the grid's edge: the cell stays an integer.
		constexpr double Limit = 1.0e8;
		const double Cell = FMath::FloorToDouble(Value / FCollisionScene::CellSize);
		// Written as a negated comparison so that NaN, for which every comparison is false, also
		// ends up here instead of in the integer cast.
		if (!(Cell > -Limit))
		{
			return (int32)-Limit;
		}
		return (int32)FMath::Min(Cell, Limit);
	}

	FIntVector CellOf(const FVector& Location)
	{
		return FIntVector(CellCoordinate(Location.X), CellCoordinate(Location.Y), CellCoordinate(Location.Z));
	}

	double Clamp01(double Value)
	{
		return FMath::Clamp(Value, 0.0, 1.0);
	}

	/** The squared distance between the closest points of two segments. */
	double SegmentDistanceSquared(const FVector& P0, const FVector& P1, const FVector& Q0, const FVector& Q1)
	{
		constexpr double Tiny = 1e-12;
		const FVector D1 = P1 - P0;
		const FVector D2 = Q1 - Q0;
		const FVector R = P0 - Q0;
		const double A = FVector::DotProduct(D1, D1);
		const double E = FVector::DotProduct(D2, D2);
		const double F = FVector::DotProduct(D2, R);
		double S = 0.0;
		double T = 0.0;
		// Lengths near zero are handled apart, because the divisions by A and E below need real
		// segments. Two points leave just the distance between them.
		if (A <= Tiny && E <= Tiny)
		{
			return R.SizeSquared();
		}
		if (A <= Tiny)
		{
			T = Clamp01(F / E);
		}
		else
		{
			const double C = FVector::DotProduct(D1, R);
			if (E <= Tiny)
			{
				S = Clamp01(-C / A);
			}
			else
			{
				// The closest points of the two lines, pulled back onto the segments.
				const double B = FVector::DotProduct(D1, D2);
				const double Denominator = A * E - B * B;
				// For parallel segments the denominator vanishes and S = 0 serves as the starting
				// point. Take P from (0,0,0) to (10,0,0) and Q from (12,-5,0) to (12,5,0): S is
				// 1.2 clamped to 1, T is 0.5, and the squared distance is 4.
				S = Denominator > Tiny ? Clamp01((B * F - C * E) / Denominator) : 0.0;
				T = (B * S + F) / E;
				// Once T is clamped to an end of Q, the earlier S no longer belongs to it, so the
				// closest point on P is worked out again for that end.
				if (T < 0.0)
				{
					T = 0.0;
					S = Clamp01(-C / A);
				}
				else if (T > 1.0)
				{
					T = 1.0;
					S = Clamp01((B - C) / A);
				}
			}
		}
		return ((P0 + D1 * S) - (Q0 + D2 * T)).SizeSquared();
	}
} // namespace

FCollisionScene::~FCollisionScene()
{
	// Components that outlive the world forget it; their overlaps go with it.
	for (FEntry& Entry : Entries)
	{
		if (Entry.Component)
		{
			Entry.Component->CollisionScene = nullptr;
			Entry.Component->CollisionSceneIndex = INDEX_NONE;
			Entry.Component->OverlappingComponents.Reset();
		}
	}
}

void FCollisionScene::AddComponent(UPrimitiveComponent* Component)
{
	// A component belongs to one scene at a time, as it has room for a single scene pointer and
	// index.
	check(Component && !Component->CollisionScene);
	int32 Index;
	if (FreeEntries.Num() > 0)
	{
		Index = FreeEntries.Pop();
	}
	else
	{
		Index = Entries.Add(FEntry());
	}
	Entries[Index] = FEntry();
	Entries[Index].Component = Component;
	Entries[Index].Owner = Component->GetOwner();
	Component->CollisionScene = this;
	Component->CollisionSceneIndex = Index;
	// New components wait for the next UpdateOverlaps; until then they are not in the grid and
	// nobody finds them.
	MarkDirty(Component);
}

void FCollisionScene::RemoveComponent(UPrimitiveComponent* Component)
{
	check(Component && Component->CollisionScene == this);
	const int32 Index = Component->CollisionSceneIndex;
	LeaveGrid(Index);
	// Loops over a copy, since RemovePair takes entries out of the very list being walked.
	for (UPrimitiveComponent* Other : TArray<UPrimitiveComponent*>(Component->OverlappingComponents))
	{
		RemovePair(Component, Other);
	}
	// This also clears bDirty, so an index still waiting in DirtyEntries is skipped by the update
	// unless the slot has been taken again.
	Entries[Index] = FEntry();
	FreeEntries.Add(Index);
	Component->CollisionScene = nullptr;
	Component->CollisionSceneIndex = INDEX_NONE;
}

void FCollisionScene::MarkDirty(UPrimitiveComponent* Component)
{
	FEntry& Entry = Entries[Component->CollisionSceneIndex];
	// The flag keeps a component that moves many times between updates from being queued each
	// time.
	if (!Entry.bDirty)
	{
		Entry.bDirty = true;
		DirtyEntries.Add(Component->CollisionSceneIndex);
	}
}

void FCollisionScene::UpdateOverlaps()
{
	if (DirtyEntries.Num() == 0)
	{
		return;
	}
	// The queue is taken over and emptied first, so whatever handlers mark dirty later goes into a
	// fresh one.
	const TArray<int32> Marked = MoveTemp(DirtyEntries);
	DirtyEntries.Reset();
	// Everything marked moves first, so two movers see each other where they now are.
	for (int32 Index : Marked)
	{
		if (Entries[Index].bDirty)
		{
			Place(Index);
		}
	}
	TArray<FBeginOverlap> Begun;
	for (int32 Index : Marked)
	{
		if (Entries[Index].bDirty)
		{
			// Cleared before the work, so an index that was queued twice, through removal and
			// reuse of its slot, is handled once.
			Entries[Index].bDirty = false;
			UpdateOverlapsOf(Index, Begun);
		}
	}
	// Handlers run last: whatever they move or switch is looked at in the next update.
	for (const FBeginOverlap& Overlap : Begun)
	{
		// Resolved again for each event, because an earlier handler may have destroyed either
		// component.
		UPrimitiveComponent* Overlapped = Cast<UPrimitiveComponent>(Overlap.Overlapped.Get());
		UPrimitiveComponent* Other = Cast<UPrimitiveComponent>(Overlap.Other.Get());
		if (Overlapped && Other)
		{
			Overlapped->OnComponentBeginOverlap.Broadcast(Overlapped, Other->GetOwner(), Other, 0, false, FHitResult());
		}
	}
}

void FCollisionScene::Place(int32 Index)
{
	// Has to come before the new bounds are written: LeaveGrid uses the stored cell range to find
	// where the entry was filed.
	LeaveGrid(Index);
	FEntry& Entry = Entries[Index];
	UPrimitiveComponent* Component = Entry.Component;
	// Left out of the grid, the entry finds no overlaps, so the next pass removes the pairs it
	// still had.
	if (!Component->WantsOverlaps())
	{
		return;
	}
	const FCollisionShape Shape = Component->GetCollisionShape();
	const FVector Center = Component->GetComponentLocation();
	const FVector Axis = Component->GetUpVector();
	// The segment is the capsule's core without its round caps: half height 90 and radius 40 give
	// 50. A half height no larger than the radius gives 0, which is a sphere.
	const double SegmentHalfLength = FMath::Max(0.0, (double)Shape.HalfHeight - (double)Shape.Radius);
	Entry.SegmentStart = Center - Axis * SegmentHalfLength;
	Entry.SegmentEnd = Center + Axis * SegmentHalfLength;
	Entry.Radius = Shape.Radius;
	// Half the size of the box around the shape: upright with half length 50 and radius 40 this is
	// (40, 40, 90).
	const FVector Extent(FMath::Abs(Axis.X) * SegmentHalfLength + Entry.Radius, FMath::Abs(Axis.Y) * SegmentHalfLength + Entry.Radius,
						 FMath::Abs(Axis.Z) * SegmentHalfLength + Entry.Radius);
	Entry.MinCell = CellOf(Center - Extent);
	Entry.MaxCell = CellOf(Center + Extent);
	EnterGrid(Index);
}

template <typename FVisit>
void FCollisionScene::ForEachCell(const FEntry& Entry, FVisit&& Visit) const
{
	for (int32 X = Entry.MinCell.X; X <= Entry.MaxCell.X; ++X)
	{
		for (int32 Y = Entry.MinCell.Y; Y <= Entry.MaxCell.Y; ++Y)
		{
			for (int32 Z = Entry.MinCell.Z; Z <= Entry.MaxCell.Z; ++Z)
			{
				Visit(FIntVector(X, Y, Z));
			}
		}
	}
}

void FCollisionScene::EnterGrid(int32 Index)
{
	FEntry& Entry = Entries[Index];
	const FIntVector Span = Entry.MaxCell - Entry.MinCell;
	Entry.bInGrid = true;
	// The range includes both ends, so a span of 2 covers 3 cells. A shape may thus fill up to
	// MaxCellsPerAxis cells along an axis; beyond that, filing it in every cell would cost too
	// much.
	Entry.bOversized = FMath::Max(Span.X, FMath::Max(Span.Y, Span.Z)) >= MaxCellsPerAxis;
	if (Entry.bOversized)
	{
		OversizedEntries.Add(Index);
		return;
	}
	ForEachCell(Entry, [this, Index](const FIntVector& Cell)
				{ Cells.FindOrAdd(Cell).Add(Index); });
}

void FCollisionScene::LeaveGrid(int32 Index)
{
	FEntry& Entry = Entries[Index];
	if (!Entry.bInGrid)
	{
		return;
	}
	if (Entry.bOversized)
	{
		OversizedEntries.RemoveSingleSwap(Index);
	}
	else
	{
		ForEachCell(Entry, [this, Index](const FIntVector& Cell)
					{
			TArray<int32>& Members = *Cells.Find(Cell);
			Members.RemoveSingleSwap(Index);
			// Empty cells are dropped, so the map does not keep growing as things move about.
			// Members must not be used after the removal.
			if (Members.Num() == 0)
			{
				Cells.Remove(Cell);
			} });
	}
	Entry.bInGrid = false;
	Entry.bOversized = false;
}

void FCollisionScene::FindOverlaps(int32 Index, TArray<UPrimitiveComponent*>& OutOverlaps)
{
	const FEntry& Entry = Entries[Index];
	if (!Entry.bInGrid)
	{
		return;
	}
	// Each candidate is tested once, however many cells it shares with the entry.
	const uint32 Stamp = ++QueryStamp;
	// Stamping the entry itself first makes Consider pass over it.
	Entries[Index].QueryStamp = Stamp;
	auto Consider = [this, &Entry, Stamp, &OutOverlaps](int32 OtherIndex)
	{
		FEntry& Other = Entries[OtherIndex];
		if (Other.QueryStamp == Stamp)
		{
			return;
		}
		Other.QueryStamp = Stamp;
		// An actor does not overlap itself.
		if (Other.Owner != Entry.Owner && ShapesOverlap(Entry, Other))
		{
			OutOverlaps.Add(Other.Component);
		}
	};
	if (Entry.bOversized)
	{
		// An oversized entry would have to look up a great many cells, so it goes through all
		// entries and leaves out those not in the grid.
		for (FEntry& Other : Entries)
		{
			if (Other.bInGrid)
			{
				Consider((int32)(&Other - Entries.GetData()));
			}
		}
		return;
	}
	ForEachCell(Entry, [this, &Consider](const FIntVector& Cell)
				{
		if (const TArray<int32>* Members = Cells.Find(Cell))
		{
			for (int32 OtherIndex : *Members)
			{
				Consider(OtherIndex);
			}
		} });
	// Oversized entries are in no cell, so the search above cannot meet them.
	for (int32 OtherIndex : OversizedEntries)
	{
		Consider(OtherIndex);
	}
}

void FCollisionScene::UpdateOverlapsOf(int32 Index, TArray<FBeginOverlap>& OutBegun)
{
	UPrimitiveComponent* Component = Entries[Index].Component;
	TArray<UPrimitiveComponent*> Now;
	FindOverlaps(Index, Now);
	// Pairs that ended are dropped here from both sides, and no event is queued for them.
	for (UPrimitiveComponent* Before : TArray<UPrimitiveComponent*>(Component->OverlappingComponents))
	{
		if (!Now.Contains(Before))
		{
			RemovePair(Component, Before);
		}
	}
	for (UPrimitiveComponent* Other : Now)
	{
		// When two movers meet, the first one's update adds the pair on both sides, so the second
		// finds it present and the begin events are queued once.
		if (!Component->OverlappingComponents.Contains(Other))
		{
			AddPair(Component, Other);
			// One event per side, each naming the other as its partner. The references are weak
			// because handlers run later and may destroy either.
			OutBegun.Add(FBeginOverlap{FWeakObjectPtr(Component), FWeakObjectPtr(Other)});
			OutBegun.Add(FBeginOverlap{FWeakObjectPtr(Other), FWeakObjectPtr(Component)});
		}
	}
}

bool FCollisionScene::ShapesOverlap(const FEntry& A, const FEntry& B)
{
	const double Reach = A.Radius + B.Radius;
	// Comparing squares avoids a square root. The comparison is strict, so shapes that merely
	// touch do not overlap: radii 40 and 30 at a distance of exactly 70 give 4900 < 4900, which is
	// false.
	return SegmentDistanceSquared(A.SegmentStart, A.SegmentEnd, B.SegmentStart, B.SegmentEnd) < Reach * Reach;
}

void FCollisionScene::AddPair(UPrimitiveComponent* A, UPrimitiveComponent* B)
{
	// Does not look for duplicates; the caller checks that the pair is new, since RemovePair takes
	// out just one entry per side.
	A->OverlappingComponents.Add(B);
	B->OverlappingComponents.Add(A);
}

void FCollisionScene::RemovePair(UPrimitiveComponent* A, UPrimitiveComponent* B)
{
	A->OverlappingComponents.RemoveSingle(B);
	B->OverlappingComponents.RemoveSingle(A);
}
