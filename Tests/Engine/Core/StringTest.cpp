/*
 * Checks formatting, splitting, comparing, searching and slicing of strings, along with strict
 * decimal parsing, mostly through tables of inputs and expected results. The defaults differ by
 * operation and are easy to mix up: equality, ordering and ParseIntoArray match case, while
 * searching ignores it unless told otherwise.
 */
#include "Containers/UnrealString.h"
#include "Misc/CString.h"

#include "CoreTestPrinters.h"

#include <gtest/gtest.h>

#include <string>

// The formatter uses a fixed buffer for short results; lengths around its size must come out whole.
TEST(String, PrintfProducesOutputOfAnyLength)
{
	// The format adds three characters and the digits of the length, so payloads of 505, 506 and
	// 507 give results of 511, 512 and 513 characters.
	const int32 Lengths[] = {0, 1, 500, 505, 506, 507, 511, 512, 513, 10000};
	for (const int32 Length : Lengths)
	{
		const std::string Payload(static_cast<SIZE_T>(Length), 'x');
		const FString Result = FString::Printf(TEXT("<%s|%d>"), Payload.c_str(), Length);
		// Built without the formatter under test, so a truncated result cannot match by accident.
		const std::string Expected = "<" + Payload + "|" + std::to_string(Length) + ">";
		EXPECT_EQ(Result.ToStdString(), Expected) << "payload length " << Length;
		EXPECT_EQ(Result.Len(), static_cast<int32>(Expected.size()));
	}

	FString Appended(TEXT("start"));
	Appended.Appendf(TEXT("%s"), std::string(3000, 'y').c_str());
	// Five characters of "start" plus 3000 appended.
	EXPECT_EQ(Appended.Len(), 3005);
	EXPECT_TRUE(Appended.StartsWith(TEXT("starty")));
}

TEST(String, ParseIntoArray)
{
	struct FCase
	{
		const TCHAR* Source;
		const TCHAR* Delimiter;
		bool bCullEmpty;
		TArray<FString> Expected;
	};
	// Without culling, each delimiter yields a part on both sides, so ",a," gives three parts with
	// empty ends. An empty source gives no parts at all even then. "A,a" split on "a" shows that
	// delimiters match case: only the last letter splits.
	const FCase Cases[] = {
		{TEXT("a,b,,c"), TEXT(","), true, {TEXT("a"), TEXT("b"), TEXT("c")}},
		{TEXT("a,b,,c"), TEXT(","), false, {TEXT("a"), TEXT("b"), TEXT(""), TEXT("c")}},
		{TEXT(",a,"), TEXT(","), false, {TEXT(""), TEXT("a"), TEXT("")}},
		{TEXT(",a,"), TEXT(","), true, {TEXT("a")}},
		{TEXT("one::two::"), TEXT("::"), true, {TEXT("one"), TEXT("two")}},
		{TEXT("a:b"), TEXT("::"), true, {TEXT("a:b")}},
		{TEXT("A,a"), TEXT("a"), false, {TEXT("A,"), TEXT("")}},
		{TEXT(""), TEXT(","), false, {}},
	};
	for (const FCase& Case : Cases)
	{
		// The old entry must be gone afterwards, which shows that the output array is emptied
		// before it is filled.
		TArray<FString> Parts = {TEXT("stale")};
		const int32 Count = FString(Case.Source).ParseIntoArray(Parts, Case.Delimiter, Case.bCullEmpty);
		EXPECT_EQ(Parts, Case.Expected) << '"' << Case.Source << "\" split on \"" << Case.Delimiter << '"';
		EXPECT_EQ(Count, Case.Expected.Num());
	}
}

TEST(String, EqualityMatchesCaseUnlessToldOtherwise)
{
	const FString Mixed(TEXT("Tessaryn"));
	EXPECT_TRUE(Mixed.Equals(TEXT("TESSARYN"), ESearchCase::IgnoreCase));
	EXPECT_FALSE(Mixed.Equals(TEXT("TESSARYN")));
	EXPECT_FALSE(Mixed == TEXT("tessaryn"));
	// A prefix is not equal even when case is ignored; the lengths have to agree.
	EXPECT_FALSE(Mixed.Equals(TEXT("Tessary"), ESearchCase::IgnoreCase));
	EXPECT_EQ(Mixed.Compare(TEXT("tessaryn"), ESearchCase::IgnoreCase), 0);
	// 'T' (0x54) comes before 't' (0x74), so the result is negative; likewise "B" sorts before "a"
	// below.
	EXPECT_LT(Mixed.Compare(TEXT("tessaryn")), 0);
	EXPECT_TRUE(FString(TEXT("B")) < FString(TEXT("a")));
}

// As in the engine, searching ignores case by default.
TEST(String, SearchIgnoresCaseByDefault)
{
	// The two matches for "hello" start at 0 and 13, and the letter "o" first appears at 4 and 7.
	const FString Text(TEXT("Hello World, hello"));
	EXPECT_EQ(Text.Find(TEXT("HELLO")), 0);
	EXPECT_EQ(Text.Find(TEXT("hello"), ESearchCase::CaseSensitive), 13);
	EXPECT_EQ(Text.Find(TEXT("hello"), ESearchCase::IgnoreCase, ESearchDir::FromEnd), 13);
	// Searching backwards from 13 excludes the match that starts there, so the one at 0 is found.
	EXPECT_EQ(Text.Find(TEXT("hello"), ESearchCase::IgnoreCase, ESearchDir::FromEnd, 13), 0);
	// Starting at 5 skips the "o" at 4.
	EXPECT_EQ(Text.Find(TEXT("o"), ESearchCase::IgnoreCase, ESearchDir::FromStart, 5), 7);
	EXPECT_EQ(Text.Find(TEXT("absent")), INDEX_NONE);
	EXPECT_TRUE(Text.Contains(TEXT("WORLD")));
	EXPECT_FALSE(Text.Contains(TEXT("WORLD"), ESearchCase::CaseSensitive));
	EXPECT_TRUE(Text.StartsWith(TEXT("hello")));
	EXPECT_TRUE(Text.EndsWith(TEXT("HELLO")));
	EXPECT_FALSE(Text.EndsWith(TEXT("HELLO"), ESearchCase::CaseSensitive));
	EXPECT_EQ(Text.Replace(TEXT("HELLO"), TEXT("Bye")), FString(TEXT("Bye World, Bye")));
}

TEST(String, SubstringsClampOutOfRangeArguments)
{
	const FString Text(TEXT("abcdef"));
	struct FCase
	{
		FString Actual;
		const TCHAR* Expected;
	};
	// Counts that are too large stop at the end of the text and negative ones give nothing.
	// Mid(-2, 4) covers positions -2 to 1, of which only 0 and 1 exist, so the result is "ab" and
	// not four characters.
	const FCase Cases[] = {
		{Text.Left(2), TEXT("ab")},
		{Text.Left(100), TEXT("abcdef")},
		{Text.Left(-1), TEXT("")},
		{Text.Right(2), TEXT("ef")},
		{Text.Right(100), TEXT("abcdef")},
		{Text.Mid(2, 3), TEXT("cde")},
		{Text.Mid(4), TEXT("ef")},
		{Text.Mid(10, 2), TEXT("")},
		{Text.Mid(-2, 4), TEXT("ab")},
		{Text.LeftChop(2), TEXT("abcd")},
		{Text.LeftChop(10), TEXT("")},
		{Text.RightChop(2), TEXT("cdef")},
		{Text.RightChop(10), TEXT("")},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(Case.Actual, FString(Case.Expected));
	}
}

TEST(String, SplitTrimAndSanitizeFloat)
{
	FString Key;
	FString Value;
	// Splits at the first separator, so the rest, with its second "=", goes into Value.
	EXPECT_TRUE(FString(TEXT("Name=Value=More")).Split(TEXT("="), &Key, &Value));
	EXPECT_EQ(Key, FString(TEXT("Name")));
	EXPECT_EQ(Value, FString(TEXT("Value=More")));
	// From the end, the last separator counts and the first "=" stays in Key.
	EXPECT_TRUE(FString(TEXT("Name=Value=More")).Split(TEXT("="), &Key, &Value, ESearchCase::IgnoreCase, ESearchDir::FromEnd));
	EXPECT_EQ(Key, FString(TEXT("Name=Value")));
	// A failed split leaves the outputs alone, so Key keeps its earlier value. An output that is
	// not wanted may be null.
	EXPECT_FALSE(FString(TEXT("NoSeparator")).Split(TEXT("="), &Key, nullptr));
	EXPECT_EQ(Key, FString(TEXT("Name=Value")));

	EXPECT_EQ(FString(TEXT(" \t padded \r\n")).TrimStartAndEnd(), FString(TEXT("padded")));

	struct FFloatCase
	{
		double Value;
		const TCHAR* Expected;
	};
	// Whole numbers keep one decimal place, and a tiny negative value prints as 0.0 without a
	// sign.
	const FFloatCase FloatCases[] = {{1.0, TEXT("1.0")}, {0.25, TEXT("0.25")}, {-3.5, TEXT("-3.5")}, {100.0, TEXT("100.0")}, {-0.0000001, TEXT("0.0")}};
	for (const FFloatCase& Case : FloatCases)
	{
		EXPECT_EQ(FString::SanitizeFloat(Case.Value), FString(Case.Expected)) << Case.Value;
	}
}

TEST(CString, ParseDecimalTakesOnlyPlainDecimalWithinRange)
{
	struct FCase
	{
		const TCHAR* Text;
		// The minimum is signed and the maximum unsigned, so one function can cover the ranges of
		// both int64 and uint64.
		int64 Min;
		uint64 Max;
		bool bAccepted;
		int64 Value;
	};
	const uint64 Int32Max = 2147483647;
	// A leading zero does not mean octal: "010" is 10. Signs other than a leading minus, spaces,
	// hex and exponents are refused, and so is "-0" when the minimum is 0. 18446744073709551615
	// fits the unsigned maximum and comes back as -1, because its 64 bits are returned in an
	// int64; one more overflows and is refused.
	const FCase Cases[] = {
		{TEXT("0"), 0, Int32Max, true, 0},
		{TEXT("42"), 0, Int32Max, true, 42},
		{TEXT("010"), 0, Int32Max, true, 10},
		{TEXT("2147483647"), 0, Int32Max, true, 2147483647},
		{TEXT("2147483648"), 0, Int32Max, false, 0},
		{TEXT("9223372036854775807"), 0, Int32Max, false, 0},
		{TEXT("99999999999999999999999"), 0, Int32Max, false, 0},
		{TEXT(""), 0, Int32Max, false, 0},
		{TEXT("-"), -10, 10, false, 0},
		{TEXT("+5"), 0, Int32Max, false, 0},
		{TEXT(" 5"), 0, Int32Max, false, 0},
		{TEXT("5 "), 0, Int32Max, false, 0},
		{TEXT("0x10"), 0, Int32Max, false, 0},
		{TEXT("1e3"), 0, Int32Max, false, 0},
		{TEXT("-1"), 0, Int32Max, false, 0},
		{TEXT("-0"), 0, Int32Max, false, 0},
		{TEXT("-128"), -128, 127, true, -128},
		{TEXT("-129"), -128, 127, false, 0},
		{TEXT("-9223372036854775808"), MIN_int64, MAX_int64, true, MIN_int64},
		{TEXT("-9223372036854775809"), MIN_int64, MAX_int64, false, 0},
		{TEXT("18446744073709551615"), 0, ~uint64(0), true, -1},
		{TEXT("18446744073709551616"), 0, ~uint64(0), false, 0},
	};
	for (const FCase& Case : Cases)
	{
		int64 Value = 0;
		EXPECT_EQ(FCString::ParseDecimal(Case.Text, Case.Min, Case.Max, Value), Case.bAccepted) << Case.Text;
		// The result is compared only for accepted input, so the 0 in the refused rows is a filler
		// and states nothing about the output.
		if (Case.bAccepted)
		{
			EXPECT_EQ(Value, Case.Value) << Case.Text;
		}
	}
}
