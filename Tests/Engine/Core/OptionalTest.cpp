/*
 * Checks that an optional creates and destroys its value exactly when it should, by counting live
 * instances after each assignment, Emplace, reset and scope end, and that reading an unset one is
 * fatal.
 */
#include "Misc/Optional.h"

#include "Containers/UnrealString.h"

#include <gtest/gtest.h>

namespace
{
	// Counts live instances, so a missed or doubled destruction shows up as a wrong count.
	struct FTracked
	{
		static inline int32 NumAlive = 0;

		int32 Value;

		explicit FTracked(int32 InValue)
			: Value(InValue)
		{
			++NumAlive;
		}

		// Declaring this suppresses the implicit move constructor, so moves come through here and
		// are counted too.
		FTracked(const FTracked& Other)
			: Value(Other.Value)
		{
			++NumAlive;
		}

		// Assignment overwrites an existing object, so the count rightly stays the same.
		FTracked& operator=(const FTracked& Other) = default;

		~FTracked()
		{
			--NumAlive;
		}

		bool operator==(const FTracked& Other) const
		{
			return Value == Other.Value;
		}
	};
}

TEST(Optional, HoldsReplacesAndReleasesItsValue)
{
	{
		TOptional<FTracked> Empty;
		EXPECT_FALSE(Empty.IsSet());
		EXPECT_EQ(Empty.GetPtrOrNull(), nullptr);
		// The fallback is a temporary that dies at the end of this statement, so the count is back
		// to 0 on the next line.
		EXPECT_EQ(Empty.Get(FTracked(7)).Value, 7);
		EXPECT_EQ(FTracked::NumAlive, 0);

		TOptional<FTracked> Set(FTracked(1));
		EXPECT_EQ(FTracked::NumAlive, 1);
		Set = FTracked(2);
		EXPECT_EQ(Set.GetValue().Value, 2);
		Empty = Set;
		EXPECT_EQ(FTracked::NumAlive, 2);
		EXPECT_EQ(Empty, Set);
		// The old value must be destroyed as the new one is built: Set and Empty hold one each, so
		// the count stays 2.
		Set.Emplace(3);
		EXPECT_EQ(FTracked::NumAlive, 2);
		EXPECT_FALSE(Empty == Set);
		Set = NullOpt;
		EXPECT_EQ(FTracked::NumAlive, 1);
		EXPECT_FALSE(Set.IsSet());
		Empty = Set;
		EXPECT_EQ(FTracked::NumAlive, 0);
		EXPECT_EQ(Empty, Set);
		// Leaves a value in place so that the end of the scope has something to destroy.
		Set = FTracked(4);
	}
	EXPECT_EQ(FTracked::NumAlive, 0);

	TOptional<int32> Number;
	Number = 5;
	EXPECT_EQ(*Number, 5);
	TOptional<FString> Text;
	Text = TEXT("abc");
	EXPECT_EQ(Text.GetValue(), FString(TEXT("abc")));
}

TEST(OptionalDeathTest, GetValueOfAnUnsetOptionalIsFatal)
{
	const TOptional<int32> Unset;
	EXPECT_EXIT((void)Unset.GetValue(), ::testing::ExitedWithCode(1), "GetValue\\(\\) called on an unset TOptional");
}
