/*
 * Checks that names are case-insensitive handles into one shared table: equal names share an index
 * and stored text, and the first spelling entered is the one given back. The table lives as long
 * as the process, so names from one test remain visible to the next and each test uses spellings
 * of its own.
 */
#include "UObject/NameTypes.h"

#include "Containers/Set.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(NameTypes, SameNameIgnoringCaseKeepsTheFirstSpelling)
{
	// Has to come first, because the spelling that enters the table first is what the later
	// variants return.
	const FName First(TEXT("NameTest_Jump"));
	const FName Shouting(TEXT("NAMETEST_JUMP"));
	const FName FromString(FString(TEXT("nametest_jump")));
	// The length of 13 covers exactly "NameTest_JUMP", so this also shows that a name can be made
	// from text with no terminator at its end.
	const FName FromView(std::string_view("NameTest_JUMPandMore", 13));

	EXPECT_EQ(First.GetComparisonIndex(), Shouting.GetComparisonIndex());
	EXPECT_EQ(First, FromString);
	EXPECT_EQ(First, FromView);
	EXPECT_EQ(Shouting.ToString(), FString(TEXT("NameTest_Jump")));
	// Compares pointers, not characters: both names must refer to the same stored text.
	EXPECT_EQ(FromView.GetPlainNameString(), First.GetPlainNameString());
	EXPECT_NE(First, FName(TEXT("NameTest_Jumps")));
}

// The case folding works on eight bytes at a time; the neighbours of 'A'..'Z' must stay distinct.
TEST(NameTypes, OnlyAsciiLettersFoldCase)
{
	struct FCase
	{
		const TCHAR* A;
		const TCHAR* B;
		bool bSameName;
	};
	// '@' and '`' (0x40 and 0x60), '[' and '{', and '^' and '~' differ by 0x20, just as 'A' and
	// 'a' do, so folding that flips the bit without a range check would merge them. The bytes 0x89
	// and 0xA9 differ in the same way. The long names put the difference past the first eight
	// bytes.
	const FCase Cases[] = {
		{TEXT("Fold_A_z"), TEXT("fold_a_Z"), true},
		{TEXT("Fold_@"), TEXT("Fold_`"), false},
		{TEXT("Fold_["), TEXT("Fold_{"), false},
		{TEXT("Fold_^"), TEXT("Fold_~"), false},
		{TEXT("Fold_0123456789_LongTail_Q"), TEXT("FOLD_0123456789_longtail_q"), true},
		{TEXT("Fold_0123456789_LongTail_@"), TEXT("Fold_0123456789_LongTail_`"), false},
		{TEXT("Fold_\xC3\x89t\xC3\xA9"), TEXT("Fold_\xC3\xA9t\xC3\xA9"), false},
		{TEXT("Fold_Length"), TEXT("Fold_Length_"), false},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(FName(Case.A) == FName(Case.B), Case.bSameName) << Case.A << " vs " << Case.B;
	}
}

TEST(NameTypes, EveryFormOfNoneIsIndexZero)
{
	const TCHAR* Spellings[] = {TEXT(""), TEXT("None"), TEXT("none"), TEXT("NONE"), nullptr};
	for (const TCHAR* Spelling : Spellings)
	{
		const FName Name(Spelling);
		// A null char pointer must not be streamed, so the message substitutes a word for it.
		EXPECT_TRUE(Name.IsNone()) << (Spelling ? Spelling : "nullptr");
		EXPECT_EQ(Name, NAME_None);
		EXPECT_EQ(Name.GetComparisonIndex(), 0);
		EXPECT_EQ(Name.ToString(), FString(TEXT("None")));
	}
	const FName Default;
	const FName FromEnum = NAME_None;
	EXPECT_EQ(Default, FromEnum);
	EXPECT_TRUE(NAME_None == Default);
	// Neither a longer name that starts with None nor a shorter one counts as None.
	EXPECT_FALSE(FName(TEXT("Nonesuch")).IsNone());
	EXPECT_FALSE(FName(TEXT("Non")).IsNone());
}

TEST(NameTypes, ManyNamesKeepDistinctIndicesAndStableText)
{
	// Enough names to grow the lookup table and fill several text blocks.
	constexpr int32 NumNames = 20000;
	TArray<FName> Names;
	// Raw pointers kept from the first pass, so the second pass can show that stored text does not
	// move as the table grows.
	TArray<const TCHAR*> Texts;
	TSet<int32> Indices;
	for (int32 Number = 0; Number < NumNames; ++Number)
	{
		const FName Name(FString::Printf(TEXT("StableName_%d"), Number));
		Names.Add(Name);
		Texts.Add(Name.GetPlainNameString());
		// A set drops duplicates, so its size equals NumNames only if all indices differ.
		Indices.Add(Name.GetComparisonIndex());
		EXPECT_TRUE(Name.IsValid());
	}
	EXPECT_EQ(Indices.Num(), NumNames);

	for (int32 Number = 0; Number < NumNames; ++Number)
	{
		const FString Expected = FString::Printf(TEXT("StableName_%d"), Number);
		// The upper-case form has to find the existing entry, which still holds the mixed-case
		// text.
		const FName Again(Expected.ToUpper());
		ASSERT_EQ(Again, Names[Number]) << *Expected;
		ASSERT_EQ(Again.GetPlainNameString(), Texts[Number]) << *Expected;
		ASSERT_STREQ(Texts[Number], *Expected);
	}
}

TEST(NameTypes, FindingDoesNotAdd)
{
	const int32 NumBefore = FName::GetNumNames();
	// Looking up an unknown name gives None and leaves the number of names unchanged.
	EXPECT_TRUE(FName::FindName(TEXT("NameTest_NeverCreated")).IsNone());
	EXPECT_EQ(FName::GetNumNames(), NumBefore);

	const FName Created(TEXT("NameTest_Created"));
	EXPECT_EQ(FName::FindName(TEXT("nametest_created")), Created);
}

TEST(NameTypes, LexicalOrderIgnoresCase)
{
	const FName Banana(TEXT("NameOrder_Banana"));
	const FName Apple(TEXT("nameorder_apple"));
	// By raw bytes 'N' sorts before 'n' and Banana would come first, so this holds only if case is
	// ignored.
	EXPECT_TRUE(Apple.LexicalLess(Banana));
	EXPECT_FALSE(Banana.LexicalLess(Apple));
	EXPECT_EQ(Apple.Compare(FName(TEXT("NAMEORDER_APPLE"))), 0);
}
