/*
 * A mark-and-sweep collector for UObjects. CollectGarbage clears old marks, marks the roots and
 * whatever registered FGCObject instances report, follows references until nothing new turns up,
 * and destroys the unmarked rest. FMarker receives both property references and hand-reported
 * ones, so the same rule decides whether a reference is followed or cleared.
 */
#include "UObject/GCObject.h"

#include "Logging/LogMacros.h"
#include "UObject/Class.h"
#include "UObject/UObjectArray.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"

void DestroyObjectNow(UObject* Object);

static TArray<FGCObject*>& GCObjects()
{
	static TArray<FGCObject*> Objects;
	return Objects;
}

FGCObject::FGCObject()
{
	GCObjects().Add(this);
}

// A copy is a referencer at its own address and needs its own entry, which its destructor later
// removes.
FGCObject::FGCObject(const FGCObject&)
{
	GCObjects().Add(this);
}

FGCObject::~FGCObject()
{
	GCObjects().RemoveSingle(this);
}

const TArray<FGCObject*>& FGCObject::GetAll()
{
	return GCObjects();
}

namespace
{
	int32 LastCollectedCount = 0;

	/** Marks what it reaches; a reference to an object marked for destruction is cleared. */
	class FMarker : public FReferenceVisitor, public FReferenceCollector
	{
	public:
		void Visit(UObject*& Reference) override
		{
			if (!Reference)
			{
				return;
			}
			FUObjectItem* Item = GUObjectArray.IndexToObjectItem(Reference->GetInternalIndex());
			// A rooted object survives even when marked as garbage, as in IsRoot, so references to
			// it are kept.
			if (Item->HasFlag(EInternalObjectFlags::Garbage) && !Item->HasFlag(EInternalObjectFlags::RootSet))
			{
				Reference = nullptr;
				return;
			}
			MarkReachable(Reference);
		}

		void AddReferencedObject(UObject*& Object) override { Visit(Object); }

		void MarkReachable(UObject* Object)
		{
			FUObjectItem* Item = GUObjectArray.IndexToObjectItem(Object->GetInternalIndex());
			// The flag is set before queueing, so an object is queued once and reference cycles
			// end.
			if (!Item->HasFlag(EInternalObjectFlags::Reachable))
			{
				Item->SetFlag(EInternalObjectFlags::Reachable);
				Pending.Add(Object);
			}
		}

		// Uses its own stack instead of recursion, so long reference chains don't deepen the call
		// stack.
		void Drain()
		{
			while (Pending.Num() > 0)
			{
				UObject* Object = Pending.Pop();
				// An object keeps its outer alive, but an outer doesn't keep its inner objects
				// through this link.
				if (UObject* Outer = Object->GetOuter())
				{
					MarkReachable(Outer);
				}
				for (FProperty* Property : Object->GetClass()->GetPropertyLink())
				{
					if (Property->ContainsObjectReference())
					{
						Property->VisitReferences(Property->ContainerPtrToValuePtr<void>(Object), *this);
					}
				}
				Object->AddReferencedObjects(*this);
			}
		}

	private:
		TArray<UObject*> Pending;
	};

	// The order matters: the root set outranks the garbage mark, which outranks the keep flags.
	bool IsRoot(const FUObjectItem& Item, EObjectFlags KeepFlags)
	{
		if (Item.HasFlag(EInternalObjectFlags::RootSet))
		{
			return true;
		}
		if (Item.HasFlag(EInternalObjectFlags::Garbage))
		{
			return false;
		}
		return Item.Object->HasAnyFlags(RF_ClassDefaultObject | RF_Standalone | KeepFlags);
	}
} // namespace

void CollectGarbage(EObjectFlags KeepFlags)
{
	FMarker Marker;
	for (int32 Index = 0; Index < GUObjectArray.Num(); ++Index)
	{
		if (FUObjectItem* Item = GUObjectArray.IndexToObjectItem(Index); Item->Object)
		{
			Item->ClearFlag(EInternalObjectFlags::Reachable);
		}
	}
	for (int32 Index = 0; Index < GUObjectArray.Num(); ++Index)
	{
		FUObjectItem* Item = GUObjectArray.IndexToObjectItem(Index);
		if (Item->Object && IsRoot(*Item, KeepFlags))
		{
			Marker.MarkReachable(Item->Object);
		}
	}
	// Must come before Drain, so that the objects reported here have their own references
	// followed.
	for (FGCObject* Referencer : FGCObject::GetAll())
	{
		Referencer->AddReferencedObjects(Marker);
	}
	Marker.Drain();

	// Gathered first, so the array isn't being walked while objects are destroyed.
	TArray<UObject*> Unreachable;
	for (int32 Index = 0; Index < GUObjectArray.Num(); ++Index)
	{
		FUObjectItem* Item = GUObjectArray.IndexToObjectItem(Index);
		if (Item->Object && !Item->HasFlag(EInternalObjectFlags::Reachable))
		{
			Unreachable.Add(Item->Object);
		}
	}
	// Every doomed object hears of its end before any of them is freed.
	for (UObject* Object : Unreachable)
	{
		Object->SetFlags(RF_BeginDestroyed);
		Object->BeginDestroy();
	}
	for (UObject* Object : Unreachable)
	{
		DestroyObjectNow(Object);
	}
	LastCollectedCount = Unreachable.Num();
}

int32 GetLastCollectedCount()
{
	return LastCollectedCount;
}
