/*
 * Holds the helpers of the save-game format: the tables of value types and binary structs, the
 * default header, GUID text, property lookup and string conversion. Strings in the format's
 * structs are UTF-8; Latin1ToUtf8 and Utf16ToUtf8 produce that from stored characters, and
 * Utf8ToUtf16 goes the other way. Malformed text does not fail: each bad piece becomes U+FFFD.
 * ParseGuid and FindValueType do report failure, and then leave their output as it was.
 */
#include "SaveGameFormat.h"
#include "SaveGameFormatInternal.h"

#include <cstdio>

namespace SaveGameFormat
{
	namespace
	{
		// Ties a type to its tag name and to the size of its value in bytes. A FixedSize of 0
		// means there is no fixed size to rely on; GetFixedValueSize also gives 0 for a type not
		// in the table.
		struct FValueTypeName
		{
			EValueType Type;
			const char* Name;
			size_t FixedSize;
		};

		// Every EValueType but Other has a row. A new type needs one too, or its name will not be
		// found and its own name will come out empty.
		constexpr FValueTypeName ValueTypeNames[] = {
			{EValueType::Bool, "BoolProperty", 0},
			{EValueType::Int8, "Int8Property", 1},
			{EValueType::Int16, "Int16Property", 2},
			{EValueType::Int, "IntProperty", 4},
			{EValueType::Int64, "Int64Property", 8},
			{EValueType::Byte, "ByteProperty", 1},
			{EValueType::UInt16, "UInt16Property", 2},
			{EValueType::UInt32, "UInt32Property", 4},
			{EValueType::UInt64, "UInt64Property", 8},
			{EValueType::Float, "FloatProperty", 4},
			{EValueType::Double, "DoubleProperty", 8},
			{EValueType::Name, "NameProperty", 0},
			{EValueType::Str, "StrProperty", 0},
			{EValueType::Enum, "EnumProperty", 0},
			{EValueType::Struct, "StructProperty", 0},
		};

		// All of them live in /Script/CoreUObject and serialize themselves rather than their members.
		constexpr const char* WellKnownBinaryStructs[] = {
			"Vector",
			"Vector2D",
			"Vector4",
			"Rotator",
			"Quat",
			"Guid",
			"DateTime",
			"Timespan",
			"LinearColor",
			"Color",
			"IntPoint",
			"IntVector",
		};

		// Takes both cases: 'c' and 'C' give 12. Anything but a hex digit gives -1, which callers
		// must check before using the value as unsigned.
		int HexDigitValue(char C)
		{
			if (C >= '0' && C <= '9')
			{
				return C - '0';
			}
			if (C >= 'a' && C <= 'f')
			{
				return C - 'a' + 10;
			}
			if (C >= 'A' && C <= 'F')
			{
				return C - 'A' + 10;
			}
			return -1;
		}

		// Cuts the code point into groups of six bits, with the length marked in the first byte:
		// U+00E9 becomes C3 A9. Nothing is checked here, so callers must keep out lone surrogates
		// and values above U+10FFFF.
		void AppendUtf8(std::string& Out, uint32_t CodePoint)
		{
			if (CodePoint < 0x80)
			{
				Out.push_back(static_cast<char>(CodePoint));
			}
			else if (CodePoint < 0x800)
			{
				Out.push_back(static_cast<char>(0xC0 | (CodePoint >> 6)));
				Out.push_back(static_cast<char>(0x80 | (CodePoint & 0x3F)));
			}
			else if (CodePoint < 0x10000)
			{
				Out.push_back(static_cast<char>(0xE0 | (CodePoint >> 12)));
				Out.push_back(static_cast<char>(0x80 | ((CodePoint >> 6) & 0x3F)));
				Out.push_back(static_cast<char>(0x80 | (CodePoint & 0x3F)));
			}
			else
			{
				Out.push_back(static_cast<char>(0xF0 | (CodePoint >> 18)));
				Out.push_back(static_cast<char>(0x80 | ((CodePoint >> 12) & 0x3F)));
				Out.push_back(static_cast<char>(0x80 | ((CodePoint >> 6) & 0x3F)));
				Out.push_back(static_cast<char>(0x80 | (CodePoint & 0x3F)));
			}
		}

		constexpr uint32_t ReplacementCharacter = 0xFFFD;
	} // namespace

	FHeader MakeDefaultHeader(const std::string& ClassPath)
	{
		FHeader Header;
		Header.SaveGameFileVersion = Private::SaveGameFileVersionUE5;
		Header.PackageVersionUE4 = 522;
		Header.PackageVersionUE5 = PackageVersionUE5CompleteTypeName;
		// The changelists in engine-written slots are those of the binary releases (4.27.2 stamps 18319896);
		// a source-built engine stamps 0, and loading a slot never compares it, so 0 claims nothing false.
		Header.EngineVersion = FEngineVersion{5, 4, 4, 0, "++UE5+Release-5.4"};
		Header.CustomVersionFormat = Private::CustomVersionFormatGuids;
		// The engine writes every custom version registered in the running build here (87 in a 5.6 slot).
		// Readers tolerate an empty list: a missing entry reads as the oldest version, and the tags and the
		// values decoded here depend on package versions only. Opaque values (text, containers) may depend
		// on custom versions, so a slot that is read and written again keeps the list it came with.
		Header.SaveGameClassPath = ClassPath;
		return Header;
	}

	const char* GetTypeName(EValueType Type)
	{
		for (const FValueTypeName& Entry : ValueTypeNames)
		{
			if (Entry.Type == Type)
			{
				return Entry.Name;
			}
		}
		// Reached for Other, which has no row; the result is empty but not null.
		return "";
	}

	std::string GuidToString(const FGuidBytes& Guid)
	{
		// Four little-endian uint32 words, printed as the engine prints them: A-B.hi-B.lo-C.hi-C.lo+D.
		uint32_t Words[4];
		for (int WordIndex = 0; WordIndex < 4; ++WordIndex)
		{
			const uint8_t* Bytes = Guid.data() + WordIndex * 4;
			// Each byte is widened before the shift, because a byte of 0x80 or more shifted by 24
			// as an int would run into the sign bit. Bytes bb 2e 69 e2 give 0xe2692ebb.
			Words[WordIndex] = uint32_t(Bytes[0]) | (uint32_t(Bytes[1]) << 8) | (uint32_t(Bytes[2]) << 16) | (uint32_t(Bytes[3]) << 24);
		}
		// 32 digits, 4 dashes and the terminating zero.
		char Text[37];
		// The two middle words are printed as halves: 0x4f6eaf48 becomes 4f6e-af48.
		std::snprintf(Text, sizeof(Text), "%08x-%04x-%04x-%04x-%04x%08x", Words[0], Words[1] >> 16, Words[1] & 0xFFFF, Words[2] >> 16, Words[2] & 0xFFFF, Words[3]);
		return std::string(Text);
	}

	// Reverses GuidToString and accepts upper-case digits as well.
	bool ParseGuid(const std::string& Text, FGuidBytes& OutGuid)
	{
		// The length is tested first, which keeps the indexing that follows in range.
		if (Text.size() != 36 || Text[8] != '-' || Text[13] != '-' || Text[18] != '-' || Text[23] != '-')
		{
			return false;
		}
		// With the dashes gone, the 32 digits fall into four words of eight, whichever words the
		// dashes had split.
		std::string Digits;
		for (size_t Index = 0; Index < Text.size(); ++Index)
		{
			if (Index == 8 || Index == 13 || Index == 18 || Index == 23)
			{
				continue;
			}
			if (HexDigitValue(Text[Index]) < 0)
			{
				return false;
			}
			Digits.push_back(Text[Index]);
		}
		FGuidBytes Guid{};
		for (size_t WordIndex = 0; WordIndex < 4; ++WordIndex)
		{
			uint32_t Word = 0;
			for (size_t DigitIndex = 0; DigitIndex < 8; ++DigitIndex)
			{
				Word = (Word << 4) | uint32_t(HexDigitValue(Digits[WordIndex * 8 + DigitIndex]));
			}
			for (size_t ByteIndex = 0; ByteIndex < 4; ++ByteIndex)
			{
				// Stores the lowest byte first, as GuidToString expects: 0xe2692ebb becomes bb 2e
				// 69 e2.
				Guid[WordIndex * 4 + ByteIndex] = uint8_t(Word >> (8 * ByteIndex));
			}
		}
		OutGuid = Guid;
		return true;
	}

	bool IsWellKnownBinaryStruct(const std::string& StructName)
	{
		// Compares the bare name, case included, without its package.
		for (const char* Name : WellKnownBinaryStructs)
		{
			if (StructName == Name)
			{
				return true;
			}
		}
		return false;
	}

	// Both name and index must match, since the elements of a fixed-size array share one name.
	// Only the given list is searched, not the fields of structs in it. The pointer refers into
	// Properties and is good only until that vector changes.
	const FProperty* FindProperty(const std::vector<FProperty>& Properties, const std::string& Name, int32_t ArrayIndex)
	{
		for (const FProperty& Property : Properties)
		{
			if (Property.Name == Name && Property.ArrayIndex == ArrayIndex)
			{
				return &Property;
			}
		}
		return nullptr;
	}

	namespace Private
	{
		bool FindValueType(const std::string& TypeName, EValueType& OutType)
		{
			for (const FValueTypeName& Entry : ValueTypeNames)
			{
				// The match is exact. A name without a row, such as "ArrayProperty", gives false.
				if (TypeName == Entry.Name)
				{
					OutType = Entry.Type;
					return true;
				}
			}
			return false;
		}

		size_t GetFixedValueSize(EValueType Type)
		{
			for (const FValueTypeName& Entry : ValueTypeNames)
			{
				if (Entry.Type == Type)
				{
					return Entry.FixedSize;
				}
			}
			return 0;
		}

		std::string Latin1ToUtf8(const uint8_t* Chars, size_t Count)
		{
			// Positive-length strings hold one byte per character, and the engine widens each byte as it is.
			std::string Out;
			// A lower bound only: bytes from 0x80 up take two bytes in UTF-8, so the string may
			// still grow.
			Out.reserve(Count);
			for (size_t Index = 0; Index < Count; ++Index)
			{
				AppendUtf8(Out, Chars[Index]);
			}
			return Out;
		}

		std::string Utf16ToUtf8(const uint16_t* Units, size_t Count)
		{
			std::string Out;
			Out.reserve(Count);
			for (size_t Index = 0; Index < Count; ++Index)
			{
				const uint32_t Unit = Units[Index];
				// The bound is tested before the next unit is read, so a high surrogate at the
				// very end falls through to the next branch.
				if (Unit >= 0xD800 && Unit <= 0xDBFF && Index + 1 < Count && Units[Index + 1] >= 0xDC00 && Units[Index + 1] <= 0xDFFF)
				{
					const uint32_t Low = Units[Index + 1];
					// Each half carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 =
					// U+1F600.
					AppendUtf8(Out, 0x10000 + ((Unit - 0xD800) << 10) + (Low - 0xDC00));
					// Skips the low half; the loop's own step skips the high one.
					++Index;
				}
				else if (Unit >= 0xD800 && Unit <= 0xDFFF)
				{
					// A surrogate without its partner is replaced alone, and the unit after it is
					// decoded afresh.
					AppendUtf8(Out, ReplacementCharacter);
				}
				else
				{
					AppendUtf8(Out, Unit);
				}
			}
			return Out;
		}

		std::u16string Utf8ToUtf16(const std::string& Text)
		{
			std::u16string Out;
			Out.reserve(Text.size());
			const size_t Count = Text.size();
			size_t Index = 0;
			while (Index < Count)
			{
				const uint8_t Lead = uint8_t(Text[Index]);
				size_t Length = 0;
				uint32_t CodePoint = 0;
				// The smallest code point that needs a sequence of this length. C0 80 decodes to
				// 0, which is below 0x80, and is therefore refused.
				uint32_t Minimum = 0;
				if (Lead < 0x80)
				{
					Length = 1;
					CodePoint = Lead;
				}
				else if ((Lead & 0xE0) == 0xC0)
				{
					Length = 2;
					CodePoint = Lead & 0x1F;
					Minimum = 0x80;
				}
				else if ((Lead & 0xF0) == 0xE0)
				{
					Length = 3;
					CodePoint = Lead & 0x0F;
					Minimum = 0x800;
				}
				else if ((Lead & 0xF8) == 0xF0)
				{
					Length = 4;
					CodePoint = Lead & 0x07;
					Minimum = 0x10000;
				}
				// Length is still 0 when the lead is a stray continuation byte or 0xF8 and above.
				// The second test catches a sequence cut off by the end of the text, before the
				// loop reads past it.
				bool bValid = Length > 0 && Index + Length <= Count;
				for (size_t Offset = 1; bValid && Offset < Length; ++Offset)
				{
					const uint8_t Continuation = uint8_t(Text[Index + Offset]);
					bValid = (Continuation & 0xC0) == 0x80;
					CodePoint = (CodePoint << 6) | (Continuation & 0x3F);
				}
				// Overlong forms, surrogates and code points past U+10FFFF are not characters.
				bValid = bValid && CodePoint >= Minimum && CodePoint <= 0x10FFFF && (CodePoint < 0xD800 || CodePoint > 0xDFFF);
				if (!bValid)
				{
					Out.push_back(char16_t(ReplacementCharacter));
					// Moves on by one byte, not by Length, so that a good character inside a
					// broken sequence is kept: E2 82 41 gives two replacements and then "A".
					++Index;
					continue;
				}
				if (CodePoint >= 0x10000)
				{
					// The reverse of the sum in Utf16ToUtf8: U+1F600 leaves 0xF600, whose upper
					// bits 0x3D give D83D and lower bits 0x200 give DE00.
					const uint32_t Offset = CodePoint - 0x10000;
					Out.push_back(char16_t(0xD800 + (Offset >> 10)));
					Out.push_back(char16_t(0xDC00 + (Offset & 0x3FF)));
				}
				else
				{
					Out.push_back(char16_t(CodePoint));
				}
				Index += Length;
			}
			return Out;
		}

		bool IsPureAscii(const std::string& Text)
		{
			for (const char C : Text)
			{
				// The cast matters where char is signed: without it bytes from 0x80 up would be
				// negative and pass as ASCII. Empty text counts as ASCII.
				if (uint8_t(C) >= 0x80)
				{
					return false;
				}
			}
			return true;
		}
	} // namespace Private
} // namespace SaveGameFormat
