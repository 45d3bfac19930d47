// Whole numbers as text, the way scripts and content give them to properties.
#include "UObject/PropertyFactory.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

namespace
{
	// T picks both the kind of property and the type of the variable it writes to, so the two
	// always agree in size. The property lives only for the call.
	template <typename T>
	bool Import(const TCHAR* Text, T& OutValue, FString& OutError)
	{
		std::unique_ptr<FProperty> Property(MakeProperty<T>(FName(TEXT("Value")), CPF_None, 0));
		return Property->ImportText(Text, &OutValue, OutError);
	}

	template <typename T>
	FString Export(T Value)
	{
		std::unique_ptr<FProperty> Property(MakeProperty<T>(FName(TEXT("Value")), CPF_None, 0));
		return Property->ExportText(&Value);
	}
} // namespace

TEST(PropertyText, WholeNumbersArePlainDecimalWithinTheirTypesRange)
{
	struct FCase
	{
		const TCHAR* Text;
		const char* Error;
	};
	// A null Error means the text must be accepted. 2147483648 is one past the top of int32, and
	// 9223372036854775807 must be refused rather than cut down to its low 32 bits, which would
	// read as -1.
	const FCase Int32Cases[] = {
		{TEXT("7"), nullptr},
		{TEXT("-2147483648"), nullptr},
		{TEXT(" 12 "), nullptr},
		{TEXT("2147483648"), "2147483648 is out of range (-2147483648 to 2147483647)"},
		{TEXT("9223372036854775807"), "9223372036854775807 is out of range (-2147483648 to 2147483647)"},
		{TEXT("0x10"), "'0x10' is not a whole number"},
		{TEXT("+5"), "'+5' is not a whole number"},
		{TEXT("1.5"), "'1.5' is not a whole number"},
		{TEXT(""), "a number is missing"},
	};
	for (const FCase& Case : Int32Cases)
	{
		// No accepted case yields 99, so finding it afterwards shows that a refused text wrote
		// nothing.
		int32 Value = 99;
		FString Error;
		EXPECT_EQ(Import<int32>(Case.Text, Value, Error), Case.Error == nullptr) << Case.Text;
		EXPECT_EQ(Error, FString(Case.Error ? Case.Error : "")) << Case.Text;
		if (Case.Error)
		{
			EXPECT_EQ(Value, 99) << "left as it was: " << Case.Text;
		}
	}
	int32 Octal = 0;
	FString Error;
	// A parser that took the leading zero as a base prefix would give 8.
	ASSERT_TRUE(Import<int32>(TEXT("010"), Octal, Error));
	EXPECT_EQ(Octal, 10) << "decimal, never octal";

	uint8 Byte = 0;
	EXPECT_TRUE(Import<uint8>(TEXT("255"), Byte, Error));
	EXPECT_EQ(Byte, 255);
	EXPECT_FALSE(Import<uint8>(TEXT("256"), Byte, Error));
	EXPECT_EQ(Error, TEXT("256 is out of range (0 to 255)"));
	EXPECT_FALSE(Import<uint8>(TEXT("-1"), Byte, Error));
	// Error still held the message about 256, so equality also shows that a new failure replaces
	// the old text instead of adding to it.
	EXPECT_EQ(Error, TEXT("-1 is out of range (0 to 255)"));

	uint64 Large = 0;
	// This is 2^64 - 1, which does not fit a signed 64-bit number; printed as signed, it would
	// come out as -1.
	EXPECT_TRUE(Import<uint64>(TEXT("18446744073709551615"), Large, Error));
	EXPECT_EQ(Large, std::numeric_limits<uint64>::max());
	EXPECT_EQ(Export<uint64>(Large), TEXT("18446744073709551615")) << "unsigned numbers print unsigned";
	EXPECT_EQ(Export<int64>(-5), TEXT("-5"));
}
