/*
 * Checks what a garbage collection keeps alive and what becomes of references to the objects it
 * destroys. The tests hang objects from a rooted Holder or leave them loose, call CollectGarbage,
 * then look at the result through Holder's fields or through weak pointers, which do not keep
 * their object alive. A raw local pointer dangles once its object is collected, so only weak
 * pointers are used to ask about those.
 */
#include "ConventionFixtures.h"

#include "UObject/GCObject.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

namespace
{
	class GarbageCollectionTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			UObjectBuildAll();
			Holder = NewObject<UFixtureHolder>();
			Holder->AddToRoot();
		}
		void TearDown() override
		{
			// Unrooting must come before the collection, or Holder and what it refers to would
			// outlive the test.
			Holder->RemoveFromRoot();
			CollectGarbage();
		}

		UFixtureHolder* Holder = nullptr;
	};

	/** A native holder of a reference, outside any object. */
	class FNativeHolder : public FGCObject
	{
	public:
		void AddReferencedObjects(FReferenceCollector& Collector) override { Collector.AddReferencedObject(Held); }
		UObject* Held = nullptr;
	};
} // namespace

TEST_F(GarbageCollectionTest, ObjectsReachedThroughReflectedReferencesSurvive)
{
	UObject* ByPtr = NewObject<UFixtureUnrelated>();
	UObject* ByPlain = NewObject<UFixtureUnrelated>();
	UObject* InArray = NewObject<UFixtureUnrelated>();
	UObject* Orphan = NewObject<UFixtureUnrelated>();
	Holder->Strong = ByPtr;
	Holder->Plain = ByPlain;
	Holder->Many.Add(InArray);
	FWeakObjectPtr WeakOrphan(Orphan);
	FWeakObjectPtr WeakKept(ByPtr);

	CollectGarbage();

	EXPECT_TRUE(WeakKept.IsValid());
	EXPECT_EQ(Holder->Strong.Get(), ByPtr);
	EXPECT_EQ(Holder->Plain, ByPlain);
	EXPECT_EQ(Holder->Many[0].Get(), InArray);
	EXPECT_FALSE(WeakOrphan.IsValid()) << "nothing referred to it, so it was collected";
	EXPECT_TRUE(WeakOrphan.IsStale());
}

TEST_F(GarbageCollectionTest, ReferencesToDestroyedObjectsAreCleared)
{
	// Three fields refer to Doomed, so it is the mark, not a lack of references, that lets the
	// collection destroy it.
	UObject* Doomed = NewObject<UFixtureUnrelated>();
	Holder->Strong = Doomed;
	Holder->Plain = Doomed;
	Holder->Many.Add(Doomed);
	Holder->Weak = Doomed;

	Doomed->MarkAsGarbage();
	EXPECT_FALSE(Holder->Weak.IsValid()) << "a weak pointer to an object marked for destruction no longer resolves";
	CollectGarbage();

	EXPECT_EQ(Holder->Strong.Get(), nullptr);
	EXPECT_EQ(Holder->Plain, nullptr);
	// The array keeps its element and only the reference inside becomes null, so the count stays
	// 1.
	ASSERT_EQ(Holder->Many.Num(), 1);
	EXPECT_EQ(Holder->Many[0].Get(), nullptr);
	EXPECT_EQ(Holder->Weak.Get(), nullptr);
}

TEST_F(GarbageCollectionTest, AWeakPointerStaysStaleWhenItsSlotIsReused)
{
	UObject* First = NewObject<UFixtureUnrelated>();
	TWeakObjectPtr<UObject> Weak(First);
	// The slot is read now because First dangles after the collection.
	const int32 Slot = First->GetInternalIndex();
	CollectGarbage();
	UObject* Second = nullptr;
	for (int32 Attempt = 0; Attempt < 64 && (!Second || Second->GetInternalIndex() != Slot); ++Attempt)
	{
		Second = NewObject<UFixtureUnrelated>();
		Holder->Many.Add(Second);
	}
	// Without a real reuse of the slot, the null check below would prove nothing.
	ASSERT_EQ(Second->GetInternalIndex(), Slot);
	EXPECT_EQ(Weak.Get(), nullptr);
}

TEST_F(GarbageCollectionTest, NativeHoldersAndOutersKeepObjectsAlive)
{
	FNativeHolder Native;
	UObject* Held = NewObject<UFixtureUnrelated>();
	UObject* Inner = NewObject<UFixtureUnrelated>(Held);
	Native.Held = Held;
	Holder->Strong = Inner;
	FWeakObjectPtr WeakHeld(Held);
	// With the native reference cleared, Held survives only by way of Holder->Strong, Inner and
	// Inner's outer.
	Native.Held = nullptr;
	CollectGarbage();
	EXPECT_TRUE(WeakHeld.IsValid()) << "an object keeps its outer";
	Holder->Strong = nullptr;
	CollectGarbage();
	EXPECT_FALSE(WeakHeld.IsValid());
}

TEST_F(GarbageCollectionTest, ObjectsHaveUniqueIdsNamesAndOuters)
{
	UObject* A = NewObject<UFixtureUnrelated>();
	UObject* B = NewObject<UFixtureUnrelated>(A, FName(TEXT("Named")));
	Holder->Many.Add(A);
	EXPECT_NE(A->GetUniqueID(), B->GetUniqueID());
	EXPECT_EQ(B->GetOuter(), A);
	EXPECT_EQ(B->GetName(), TEXT("Named"));
	EXPECT_TRUE(A->GetName().StartsWith(TEXT("FixtureUnrelated_")));
	// The class name comes first, then the path, with a colon before an object inside another:
	// "FixtureUnrelated /Engine/Transient.FixtureUnrelated_5:Named" if A were FixtureUnrelated_5.
	EXPECT_EQ(B->GetFullName(), TEXT("FixtureUnrelated /Engine/Transient.") + A->GetName() + TEXT(":Named"));
}
