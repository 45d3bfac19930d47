/*
 * Pins down what TArray promises its callers: which elements a removal moves, what a search
 * returns when it finds nothing, and which calls keep order. Small literal arrays are changed and
 * then compared whole, so a misplaced element fails as surely as a missing one. The last test
 * covers fatal errors, which end the process.
 */
#include "Containers/Array.h"

#include "CoreTestPrinters.h"

#include <gtest/gtest.h>

TEST(Array, RemoveAtSwapFillsTheHoleFromTheEnd)
{
	struct FCase
	{
		TArray<int32> Initial;
		int32 Index;
		int32 Count;
		TArray<int32> Expected;
	};
	// The hole is filled by as many elements from the end as fit, but only ones that lay behind
	// it. Index 0, count 2 leaves three behind, so 3 and 4 move in and give {3, 4, 2}. Index 1,
	// count 3 leaves only the 4 to move.
	const FCase Cases[] = {
		{{0, 1, 2, 3, 4}, 1, 1, {0, 4, 2, 3}},
		{{0, 1, 2, 3, 4}, 0, 1, {4, 1, 2, 3}},
		{{0, 1, 2, 3, 4}, 4, 1, {0, 1, 2, 3}},
		{{0, 1, 2, 3, 4}, 0, 2, {3, 4, 2}},
		{{0, 1, 2, 3, 4}, 1, 3, {0, 4}},
		{{0, 1, 2, 3, 4}, 2, 3, {0, 1}},
		{{7}, 0, 1, {}},
	};
	for (const FCase& Case : Cases)
	{
		TArray<int32> Array = Case.Initial;
		Array.RemoveAtSwap(Case.Index, Case.Count);
		EXPECT_EQ(Array, Case.Expected) << "RemoveAtSwap(" << Case.Index << ", " << Case.Count << ") on " << Case.Initial;
	}
}

TEST(Array, RemoveTakesEveryEqualElementAndReportsHowMany)
{
	TArray<int32> Array = {1, 2, 1, 3, 1};
	EXPECT_EQ(Array.Remove(1), 3);
	EXPECT_EQ(Array, TArray<int32>({2, 3}));
	EXPECT_EQ(Array.Remove(9), 0);
	EXPECT_EQ(Array, TArray<int32>({2, 3}));

	// The item may be a reference into the array itself; it must not change under the search.
	TArray<int32> Aliased = {5, 6, 5, 7};
	EXPECT_EQ(Aliased.Remove(Aliased[0]), 2);
	EXPECT_EQ(Aliased, TArray<int32>({6, 7}));

	TArray<int32> Single = {4, 8, 4};
	// Only the first 4 goes, and the rest shift down in order; a swap from the end would give {4,
	// 8}.
	EXPECT_EQ(Single.RemoveSingle(4), 1);
	EXPECT_EQ(Single, TArray<int32>({8, 4}));
}

TEST(Array, FindAndIndexValidity)
{
	const TArray<int32> Array = {10, 20, 10, 30};
	struct FCase
	{
		int32 Value;
		int32 First;
		int32 Last;
	};
	const FCase Cases[] = {{10, 0, 2}, {20, 1, 1}, {30, 3, 3}, {99, INDEX_NONE, INDEX_NONE}};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(Array.Find(Case.Value), Case.First) << Case.Value;
		EXPECT_EQ(Array.FindLast(Case.Value), Case.Last) << Case.Value;
		// Neither an index nor INDEX_NONE, so the check below proves that a failed Find writes
		// OutIndex too.
		int32 OutIndex = -2;
		EXPECT_EQ(Array.Find(Case.Value, OutIndex), Case.First != INDEX_NONE);
		EXPECT_EQ(OutIndex, Case.First);
		EXPECT_EQ(Array.Contains(Case.Value), Case.First != INDEX_NONE);
	}

	const int32 Indices[] = {-1, 0, 3, 4};
	const bool Valid[] = {false, true, true, false};
	for (int32 Case = 0; Case < 4; ++Case)
	{
		EXPECT_EQ(Array.IsValidIndex(Indices[Case]), Valid[Case]) << Indices[Case];
	}
	EXPECT_EQ(*Array.FindByPredicate([](int32 Value) { return Value > 15; }), 20);
	EXPECT_EQ(Array.FindByPredicate([](int32 Value) { return Value > 99; }), nullptr);
}

TEST(Array, AddUniqueReturnsTheExistingIndex)
{
	TArray<FString> Array;
	EXPECT_EQ(Array.AddUnique(TEXT("a")), 0);
	EXPECT_EQ(Array.AddUnique(TEXT("b")), 1);
	EXPECT_EQ(Array.AddUnique(TEXT("a")), 0);
	EXPECT_EQ(Array.Num(), 2);
	// Unlike AddUnique, Add does not look for an equal element, so the duplicate gets a new index.
	EXPECT_EQ(Array.Add(TEXT("a")), 2);
}

TEST(Array, InsertAndRemoveAtKeepOrder)
{
	TArray<int32> Array = {1, 4};
	Array.Insert(2, 1);
	Array.Insert({3}, 2);
	Array.Insert(0, 0);
	// Inserting at Num() is allowed and appends.
	Array.Insert(5, Array.Num());
	EXPECT_EQ(Array, TArray<int32>({0, 1, 2, 3, 4, 5}));
	Array.RemoveAt(1, 2);
	EXPECT_EQ(Array, TArray<int32>({0, 3, 4, 5}));
	EXPECT_EQ(Array.Pop(), 5);
	EXPECT_EQ(Array.Last(), 4);
	// Last counts back from the end: in {0, 3, 4}, 2 steps before the 4 is the 0.
	EXPECT_EQ(Array.Last(2), 0);
}

TEST(Array, PointerArraysSortByPointeeWhenThePredicateTakesReferences)
{
	int32 Values[] = {30, 10, 20};
	TArray<int32*> Pointers = {&Values[0], &Values[1], &Values[2]};
	// The predicate gets the pointed-to numbers, not the pointers; only the pointers are
	// reordered, and Values stays as it was.
	Pointers.Sort([](const int32& A, const int32& B) { return A < B; });
	EXPECT_EQ(*Pointers[0], 10);
	EXPECT_EQ(*Pointers[1], 20);
	EXPECT_EQ(*Pointers[2], 30);
}

TEST(Array, HeapPopsSmallestFirst)
{
	TArray<int32> Heap;
	for (const int32 Value : {5, 1, 4, 2, 3})
	{
		Heap.HeapPush(Value);
	}
	TArray<int32> Popped;
	while (!Heap.IsEmpty())
	{
		int32 Value = 0;
		Heap.HeapPop(Value);
		Popped.Add(Value);
	}
	EXPECT_EQ(Popped, TArray<int32>({1, 2, 3, 4, 5}));
}

TEST(Array, BoolArrayHoldsRealBools)
{
	TArray<bool> Flags;
	Flags.Init(false, 3);
	Flags[1] = true;
	bool& Reference = Flags[2];
	Reference = true;
	EXPECT_EQ(Flags, TArray<bool>({false, true, true}));
	EXPECT_EQ(Flags.Find(true), 1);
	// One addressable bool per element, unlike the packed std::vector<bool>.
	EXPECT_EQ(&Flags[1], Flags.GetData() + 1);
}

TEST(ArrayDeathTest, OutOfBoundsIndexIsFatal)
{
	TArray<int32> Array = {1, 2, 3};
	// EXPECT_EXIT runs the statement in a child process, so the test itself goes on to the next
	// check.
	EXPECT_EXIT((void)Array[3], ::testing::ExitedWithCode(1), "Array index out of bounds: 3 from an array of size 3");
	TArray<int32> Empty;
	// Pop on an empty array asks for index Num() - 1, hence the -1 in the message.
	EXPECT_EXIT((void)Empty.Pop(), ::testing::ExitedWithCode(1), "Array index out of bounds: -1 from an array of size 0");
}
