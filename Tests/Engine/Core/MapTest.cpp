/*
 * Checks that the map and set iterate in insertion order and keep it through replacement, removal
 * and adding a key again. Small tests pin down single rules for lookup, iteration and equality,
 * and one long random test runs the map beside a plain vector of pairs that follows the same
 * rules. A checked lookup of a missing key has to end the process, so that case is a death test.
 */
#include "Containers/Map.h"
#include "Containers/Set.h"
#include "Containers/UnrealString.h"
#include "UObject/NameTypes.h"

#include "CoreTestPrinters.h"

#include <gtest/gtest.h>

#include <random>
#include <utility>
#include <vector>

namespace
{
	// Collects keys by iterating, so comparing the result checks the order as well as the
	// contents.
	template <typename KeyType, typename ValueType>
	TArray<KeyType> KeysInOrder(const TMap<KeyType, ValueType>& Map)
	{
		TArray<KeyType> Keys;
		for (const TPair<KeyType, ValueType>& Pair : Map)
		{
			Keys.Add(Pair.Key);
		}
		return Keys;
	}
}

TEST(Map, ReplacingAValueKeepsTheKeysPosition)
{
	TMap<FString, int32> Map;
	Map.Add(TEXT("b"), 1);
	Map.Add(TEXT("a"), 2);
	Map.Add(TEXT("c"), 3);
	// The key exists already, so only its value changes and "a" stays in second place.
	Map.Add(TEXT("a"), 20);
	// FindOrAdd returns a reference to the stored value: 1 + 100 gives the 101 expected below.
	Map.FindOrAdd(TEXT("b")) += 100;

	EXPECT_EQ(Map.Num(), 3);
	EXPECT_EQ(KeysInOrder(Map), TArray<FString>({TEXT("b"), TEXT("a"), TEXT("c")}));
	EXPECT_EQ(Map[TEXT("a")], 20);
	EXPECT_EQ(Map[TEXT("b")], 101);
}

TEST(Map, RemovalKeepsTheOrderOfTheRest)
{
	TMap<FName, int32> Map;
	for (const TCHAR* Key : {TEXT("One"), TEXT("Two"), TEXT("Three"), TEXT("Four")})
	{
		// Map.Num() is evaluated before the pair goes in, so the values are 0, 1, 2 and 3.
		Map.Add(FName(Key), Map.Num());
	}
	// Names ignore case, so "TWO" removes the pair stored under "Two"; the second attempt finds
	// nothing and returns 0.
	EXPECT_EQ(Map.Remove(FName(TEXT("TWO"))), 1);
	EXPECT_EQ(Map.Remove(FName(TEXT("Two"))), 0);
	// A key added again after removal goes to the end and does not return to its old place, which
	// gives the values 0, 2, 3, 9.
	Map.Add(FName(TEXT("Two")), 9);

	const TArray<FName> Expected = {FName(TEXT("One")), FName(TEXT("Three")), FName(TEXT("Four")), FName(TEXT("Two"))};
	EXPECT_EQ(KeysInOrder(Map), Expected);
	TArray<int32> Values;
	Map.GenerateValueArray(Values);
	EXPECT_EQ(Values, TArray<int32>({0, 2, 3, 9}));
}

TEST(Map, Lookup)
{
	TMap<int32, FString> Map = {{1, TEXT("one")}, {2, TEXT("two")}};

	ASSERT_NE(Map.Find(1), nullptr);
	EXPECT_EQ(*Map.Find(1), FString(TEXT("one")));
	EXPECT_EQ(Map.Find(3), nullptr);
	EXPECT_EQ(Map.FindChecked(2), FString(TEXT("two")));
	EXPECT_TRUE(Map.Contains(2));
	EXPECT_FALSE(Map.Contains(3));
	EXPECT_EQ(Map.FindRef(3), FString());
	// Searches by value and returns a pointer to the key, or null without a match, hence the
	// assertion before it is dereferenced.
	ASSERT_NE(Map.FindKey(TEXT("two")), nullptr);
	EXPECT_EQ(*Map.FindKey(TEXT("two")), 2);

	FString Removed;
	EXPECT_TRUE(Map.RemoveAndCopyValue(1, Removed));
	EXPECT_EQ(Removed, FString(TEXT("one")));
	EXPECT_FALSE(Map.RemoveAndCopyValue(1, Removed));
	EXPECT_FALSE(Map.Contains(1));
	EXPECT_EQ(Map.Num(), 1);

	// Keys compare like their type: FString keys match case.
	TMap<FString, int32> Strings = {{TEXT("Key"), 1}};
	EXPECT_EQ(Strings.Find(TEXT("key")), nullptr);
}

TEST(Map, IteratorRemovesTheCurrentPairAndCarriesOn)
{
	TMap<int32, int32> Map;
	for (int32 Key = 0; Key < 10; ++Key)
	{
		Map.Add(Key, Key * Key);
	}
	TArray<int32> Visited;
	for (auto It = Map.CreateIterator(); It; ++It)
	{
		Visited.Add(It.Key());
		if (It.Key() % 3 == 0)
		{
			// Removal must not make the following increment skip a pair: after 3 is removed, 4 is
			// still visited. The keys 0, 3, 6 and 9 go.
			It.RemoveCurrent();
		}
	}
	EXPECT_EQ(Visited, TArray<int32>({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
	EXPECT_EQ(KeysInOrder(Map), TArray<int32>({1, 2, 4, 5, 7, 8}));
	EXPECT_EQ(Map[8], 64);
}

// Random adds, replacements and removals against a plain ordered list of pairs, so the hash index's probing,
// deletion and compaction are all exercised.
TEST(Map, AgreesWithAReferenceModel)
{
	// A fixed seed repeats the same sequence on each run, so a step number in a failure message
	// can be reproduced.
	std::mt19937 Random(1234);
	// Only 201 keys for 20000 steps, so each comes up about a hundred times and replacements and
	// removals of present keys are common.
	std::uniform_int_distribution<int32> KeyDistribution(0, 200);
	// 0 to 2 use Add, 3 and 4 use FindOrAdd, and 5 to 9 remove, so adds and removals are equally
	// likely.
	std::uniform_int_distribution<int32> OperationDistribution(0, 9);

	TMap<int32, int32> Map;
	std::vector<std::pair<int32, int32>> Model;
	auto FindInModel = [&Model](int32 Key)
	{
		for (SIZE_T Index = 0; Index < Model.size(); ++Index)
		{
			if (Model[Index].first == Key)
			{
				return static_cast<int32>(Index);
			}
		}
		return INDEX_NONE;
	};

	for (int32 Step = 0; Step < 20000; ++Step)
	{
		const int32 Key = KeyDistribution(Random);
		const int32 Operation = OperationDistribution(Random);
		// Looked up before the map changes, because it decides both the expected result of a
		// removal and how the model is updated.
		const int32 ModelIndex = FindInModel(Key);
		if (Operation < 5)
		{
			// Writing through the returned reference checks it still points at the right pair after the add.
			if (Operation < 3)
			{
				// -1 is never a step number, so a write through a wrong reference would leave a
				// value that the comparison below catches.
				Map.Add(Key, -1) = Step;
			}
			else
			{
				Map.FindOrAdd(Key) = Step;
			}
			if (ModelIndex == INDEX_NONE)
			{
				// A new key goes to the end, while a known key is overwritten in place: the same
				// order rule the map must follow.
				Model.emplace_back(Key, Step);
			}
			else
			{
				Model[ModelIndex].second = Step;
			}
		}
		else
		{
			ASSERT_EQ(Map.Remove(Key), ModelIndex == INDEX_NONE ? 0 : 1) << "step " << Step;
			if (ModelIndex != INDEX_NONE)
			{
				// erase shifts the later pairs down and keeps their order, as removal from the map
				// must.
				Model.erase(Model.begin() + ModelIndex);
			}
		}

		ASSERT_EQ(Map.Num(), static_cast<int32>(Model.size())) << "step " << Step;
		// The full comparison walks all pairs and keys, so it runs only on every 97th step.
		if (Step % 97 == 0)
		{
			SIZE_T Index = 0;
			for (const TPair<int32, int32>& Pair : Map)
			{
				ASSERT_LT(Index, Model.size());
				ASSERT_EQ(Pair.Key, Model[Index].first) << "step " << Step;
				ASSERT_EQ(Pair.Value, Model[Index].second) << "step " << Step;
				++Index;
			}
			// Covers the whole key range, so absent keys are checked for a null result too.
			for (int32 Probe = 0; Probe <= 200; ++Probe)
			{
				const int32 Expected = FindInModel(Probe);
				const int32* Found = Map.Find(Probe);
				ASSERT_EQ(Found != nullptr, Expected != INDEX_NONE) << "key " << Probe << " step " << Step;
				if (Found != nullptr)
				{
					ASSERT_EQ(*Found, Model[Expected].second);
				}
			}
		}
	}
}

TEST(Map, EqualityIgnoresOrder)
{
	const TMap<int32, int32> A = {{1, 10}, {2, 20}};
	const TMap<int32, int32> B = {{2, 20}, {1, 10}};
	const TMap<int32, int32> C = {{1, 10}, {2, 21}};
	EXPECT_EQ(A, B);
	EXPECT_FALSE(A == C);
}

TEST(MapDeathTest, FindCheckedOnAMissingKeyIsFatal)
{
	TMap<int32, int32> Map = {{1, 1}};
	EXPECT_EXIT((void)Map.FindChecked(2), ::testing::ExitedWithCode(1), "Key not found in map");
}

TEST(Set, AddRemoveAndOrder)
{
	TSet<FString> Set;
	// Starts as true so that the false below can only come from Add.
	bool bAlreadyInSet = true;
	Set.Add(TEXT("c"), &bAlreadyInSet);
	EXPECT_FALSE(bAlreadyInSet);
	Set.Add(TEXT("a"));
	Set.Add(TEXT("b"));
	// Adding a present element reports it and leaves it in first place.
	Set.Add(TEXT("c"), &bAlreadyInSet);
	EXPECT_TRUE(bAlreadyInSet);

	EXPECT_EQ(Set.Num(), 3);
	EXPECT_EQ(Set.Array(), TArray<FString>({TEXT("c"), TEXT("a"), TEXT("b")}));
	EXPECT_TRUE(Set.Contains(TEXT("a")));
	EXPECT_EQ(Set.Remove(TEXT("a")), 1);
	EXPECT_EQ(Set.Remove(TEXT("a")), 0);
	EXPECT_EQ(Set.Find(TEXT("a")), nullptr);
	ASSERT_NE(Set.Find(TEXT("b")), nullptr);
	EXPECT_EQ(*Set.Find(TEXT("b")), FString(TEXT("b")));
	EXPECT_EQ(Set.Array(), TArray<FString>({TEXT("c"), TEXT("b")}));
}
