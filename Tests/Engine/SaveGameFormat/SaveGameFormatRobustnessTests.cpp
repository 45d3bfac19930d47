/*
 * Feeds Read damaged, random, oversized, deeply nested and unusual input, and checks that it
 * either refuses with a reason or returns data that holds up. The input starts as engine-written
 * files or as bytes from Write, and is then patched at offsets that the shared helpers find by
 * searching for a stored name. Corruptions are rows of one table run by a single parameterized
 * test, while the other tests build their own buffers. The tests share constants and helpers but
 * no mutable state, and those that need an engine file check for it before loading.
 */
#include "SaveGameFormat.h"
#include "SaveGameFormatTestUtils.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

using namespace SaveGameFormat;
using namespace SaveGameFormatTest;

namespace
{
	// Never an empty list, whatever is at hand.
	std::vector<FSampleFile> LoadAllFiles()
	{
		// The written sample is added last, so the list has an entry that depends on no file on
		// disk.
		std::vector<FSampleFile> Files = LoadSampleFiles();
		Files.push_back({"written sample", Write(MakeSampleSaveGame())});
		return Files;
	}

	// A written slot with no properties, cut before its closing "None" so that tags can be appended by hand.
	std::vector<uint8_t> MakeNewFormPrefix()
	{
		// The part removed below is 13 bytes: "None" takes 4 for its length, 4 for its letters and
		// 1 for the NUL, and the closing zero int32 takes another 4. Whoever appends tags must put
		// both back if the slot is meant to read as complete.
		FSaveGameData Empty;
		Empty.Header = MakeDefaultHeader("/Script/Tessaryn.Settings_SaveGame");
		std::vector<uint8_t> Bytes = Write(Empty);
		Bytes.resize(Bytes.size() - EncodeString("None").size() - 4);
		return Bytes;
	}

	// A tag whose type is Levels nested ArrayProperty nodes around an IntProperty.
	std::vector<uint8_t> MakeDeepTypeTree(int Levels)
	{
		// The bytes stop after the type tree, with no size, value or closing "None", so they serve
		// only for input that is refused while the tree is being read.
		std::vector<uint8_t> Bytes = MakeNewFormPrefix();
		Append(Bytes, EncodeString("Deep"));
		for (int Level = 0; Level < Levels; ++Level)
		{
			// Each node is a name followed by its child count. The count of 1 makes the next node
			// the child of this one, and the IntProperty after the loop ends the chain with a
			// count of 0.
			Append(Bytes, EncodeString("ArrayProperty"));
			AppendInt32(Bytes, 1);
		}
		Append(Bytes, EncodeString("IntProperty"));
		AppendInt32(Bytes, 0);
		return Bytes;
	}

	// One row of the corruption table: where the bytes come from, how they are damaged and the
	// exact refusal that must follow.
	struct FCorruptionCase
	{
		// Becomes part of the test's name through LabelOf, so it must be unique in the table and
		// hold only letters, digits and underscores.
		const char* Label;
		// Null for a case that needs no file and builds its whole buffer in Corrupt.
		const char* FileName;
		// Changes the loaded bytes in place, or receives an empty vector when FileName is null. It
		// runs inside the test, not when the table is built.
		std::function<void(std::vector<uint8_t>&)> Corrupt;
		// Compared as a whole, so an offset such as 1053 ties the row to the exact contents of its
		// file. The count of unexpected bytes includes the closing int32: spoiling its last byte
		// reports 4, and adding one byte after it reports 5.
		const char* ExpectedError;
	};

	// The first file has old-form tags and the second new-form ones, so a row must use the
	// size-offset helper that matches its file.
	const char* const OptionsFile = "Options-4.25.sav";
	const char* const CompleteFile = "CompleteTypeName-5.6.sav";
	// The class paths are landmarks: TagOffset finds any stored string, not just property names,
	// and the serialization control byte comes right after the second path.
	const char* const OptionsClassPath = "/Game/UI/BP_SaveOptions.BP_SaveOptions_C";
	const char* const CompleteClassPath = "/Game/MenuSystemPro/Blueprints/SaveGame/BP_CustomSaveGameObject.BP_CustomSaveGameObject_C";

	// One corruption a line reads better than what the formatter makes of lambdas in a table.
	// clang-format off
	const std::vector<FCorruptionCase>& GetCorruptionCases()
	{
		// Patches near a tag count from its size field. In the old form the array index is at + 4
		// and the GUID flag byte at + 8; in the new form the tag flags are at + 4 and the type's
		// child count at - 4. AreaName's value takes 16 bytes, 4 of length and 12 of text with its
		// NUL, so a declared 17 leaves a byte over, while 10 leaves only 6 for the 12. INT32_MIN
		// has a row of its own because negating it overflows an int32_t.
		static const std::vector<FCorruptionCase> Cases = {
			{"BadMagic", OptionsFile, [](std::vector<uint8_t>& Bytes) { Bytes[3] = 'X'; },
				"not a save game (bad magic)"},
			{"UnknownFileVersion", OptionsFile, [](std::vector<uint8_t>& Bytes) { PutInt32(Bytes, 4, 4); },
				"unsupported save game file version 4"},
			{"UnknownCustomVersionFormat", OptionsFile, [](std::vector<uint8_t>& Bytes) { PutInt32(Bytes, 45, 2); },
				"unsupported custom version format 2"},
			{"HugeCustomVersionCount", OptionsFile, [](std::vector<uint8_t>& Bytes) { PutInt32(Bytes, 49, 0x10000000); },
				"custom version count 268435456 exceeds file"},
			{"HugeStringLength", OptionsFile, [](std::vector<uint8_t>& Bytes) { PutInt32(Bytes, TagOffset(Bytes, OptionsClassPath), 0x7FFFFFFF); },
				"string length 2147483647 at byte 1053 exceeds file"},
			{"MostNegativeStringLength", OptionsFile, [](std::vector<uint8_t>& Bytes) { PutInt32(Bytes, TagOffset(Bytes, OptionsClassPath), INT32_MIN); },
				"string length -2147483648 at byte 1053 exceeds file"},
			{"StringWithoutClosingNul", OptionsFile, [](std::vector<uint8_t>& Bytes) { Bytes[SkipString(Bytes, TagOffset(Bytes, OptionsClassPath)) - 1] = 'C'; },
				"string at byte 1053 lacks its closing NUL"},
			{"HugePropertySize", OptionsFile, [](std::vector<uint8_t>& Bytes) { PutInt32(Bytes, OldTagSizeOffset(Bytes, "Slider1"), 0x7FFFFF00); },
				"property Slider1: size 2147483392 exceeds file"},
			{"NegativePropertySize", OptionsFile, [](std::vector<uint8_t>& Bytes) { PutInt32(Bytes, OldTagSizeOffset(Bytes, "Slider1"), -1); },
				"property Slider1: negative size -1"},
			{"OldFormSizeMismatch", OptionsFile, [](std::vector<uint8_t>& Bytes) { PutInt32(Bytes, OldTagSizeOffset(Bytes, "Slider1"), 5); },
				"property Slider1: size mismatch (declared 5, FloatProperty takes 4)"},
			{"OldFormGuidFlagOutOfRange", OptionsFile, [](std::vector<uint8_t>& Bytes) { Bytes[OldTagSizeOffset(Bytes, "Slider2") + 8] = 2; },
				"property Slider2: property GUID flag byte is 2, not 0 or 1"},
			{"NegativeArrayIndex", OptionsFile, [](std::vector<uint8_t>& Bytes) { PutInt32(Bytes, OldTagSizeOffset(Bytes, "Slider1") + 4, -3); },
				"property Slider1: negative array index -3"},
			{"NonZeroTrailer", OptionsFile, [](std::vector<uint8_t>& Bytes) { Bytes.back() = 1; },
				"4 unexpected bytes after the property list"},
			{"BytesAfterTrailer", OptionsFile, [](std::vector<uint8_t>& Bytes) { Bytes.push_back(0); },
				"5 unexpected bytes after the property list"},
			{"SerializationControlByteSet", CompleteFile, [](std::vector<uint8_t>& Bytes) { Bytes[SkipString(Bytes, TagOffset(Bytes, CompleteClassPath))] = 1; },
				"unsupported serialization control byte 0x01"},
			{"NewFormHugePropertySize", CompleteFile, [](std::vector<uint8_t>& Bytes) { PutInt32(Bytes, NewScalarTagSizeOffset(Bytes, "AreaName"), 0x7FFFFFFF); },
				"property AreaName: size 2147483647 exceeds file"},
			{"NewFormSizeTooLarge", CompleteFile, [](std::vector<uint8_t>& Bytes) { PutInt32(Bytes, NewScalarTagSizeOffset(Bytes, "AreaName"), 17); },
				"property AreaName: size mismatch (declared 17, value takes 16)"},
			{"NewFormSizeTooSmall", CompleteFile, [](std::vector<uint8_t>& Bytes) { PutInt32(Bytes, NewScalarTagSizeOffset(Bytes, "AreaName"), 10); },
				"property AreaName: string length 12 at byte 1930 exceeds its property"},
			{"NewFormIntSizeMismatch", CompleteFile, [](std::vector<uint8_t>& Bytes) { PutInt32(Bytes, NewScalarTagSizeOffset(Bytes, "Money"), 8); },
				"property Money: size mismatch (declared 8, IntProperty takes 4)"},
			{"NewFormUnknownTagFlag", CompleteFile, [](std::vector<uint8_t>& Bytes) { Bytes[NewScalarTagSizeOffset(Bytes, "AreaName") + 4] = 0x04; },
				"property AreaName: unsupported tag flags 0x04"},
			{"NewFormHugeChildCount", CompleteFile, [](std::vector<uint8_t>& Bytes) { PutInt32(Bytes, NewScalarTagSizeOffset(Bytes, "AreaName") - 4, 0x20000000); },
				"property AreaName: type tree child count 536870912 exceeds file"},
			{"DeepTypeTree", nullptr, [](std::vector<uint8_t>& Bytes) { Bytes = MakeDeepTypeTree(40); },
				"property Deep: type tree deeper than 32"},
			{"EmptyPropertyName", nullptr, [](std::vector<uint8_t>& Bytes) { Bytes = MakeNewFormPrefix(); AppendInt32(Bytes, 0); },
				"empty property name at byte 96"},
		};
		return Cases;
	}
	// clang-format on

	std::string LabelOf(const testing::TestParamInfo<FCorruptionCase>& Info)
	{
		return Info.param.Label;
	}

	// GoogleTest finds this by argument-dependent lookup and prints the label instead of a dump of
	// the struct's raw bytes.
	void PrintTo(const FCorruptionCase& Case, std::ostream* Out)
	{
		*Out << Case.Label;
	}

	class FCorruptionTest : public testing::TestWithParam<FCorruptionCase>
	{
	};
} // namespace

TEST_P(FCorruptionTest, IsRejectedWithItsReason)
{
	const FCorruptionCase& Case = GetParam();
	std::vector<uint8_t> Bytes;
	if (Case.FileName != nullptr)
	{
		// Rows without a file never reach this check, so they run whether or not the engine files
		// are present.
		SKIP_WITHOUT_ENGINE_SAVE_FILES();
		Bytes = LoadEngineFile(Case.FileName);
	}
	Case.Corrupt(Bytes);

	FSaveGameData Data;
	// A marker that must survive the failed read. Had Read cleared or partly filled Data before
	// refusing, the size or the name checked at the end would differ.
	Data.Properties.push_back(MakeProperty("Untouched", EValueType::Int));
	std::string Error;
	EXPECT_FALSE(Read(Bytes.data(), Bytes.size(), Data, Error));
	EXPECT_EQ(Error, Case.ExpectedError);
	// A refused file leaves the caller's data as it was.
	ASSERT_EQ(Data.Properties.size(), 1u);
	EXPECT_EQ(Data.Properties[0].Name, "Untouched");
}

// The label function replaces GoogleTest's numeric suffixes, so a row can be picked by name and
// keeps that name when others are added before it.
INSTANTIATE_TEST_SUITE_P(Corruptions, FCorruptionTest, testing::ValuesIn(GetCorruptionCases()), LabelOf);

TEST(SaveGameFormatRobustness, EveryTruncationIsRejectedOrReadCleanly)
{
	for (const FSampleFile& File : LoadAllFiles())
	{
		SCOPED_TRACE(File.Name);
		// Keeps File.Bytes.size() - 4 below from wrapping around, as it would for a shorter file.
		ASSERT_GT(File.Bytes.size(), 4u);
		size_t Accepted = 0;
		size_t Unexplained = 0;
		// Starts at 0, the empty buffer, and stops one byte short of the whole file, which is not
		// a truncation.
		for (size_t Length = 0; Length < File.Bytes.size(); ++Length)
		{
			// A buffer of exactly the cut length, so that a read past it is caught by the memory checkers.
			const std::vector<uint8_t> Cut(File.Bytes.begin(), File.Bytes.begin() + std::ptrdiff_t(Length));
			FSaveGameData Data;
			std::string Error;
			if (Read(Cut.data(), Cut.size(), Data, Error))
			{
				// Only dropping the closing zero int32 leaves a complete slot.
				++Accepted;
				EXPECT_EQ(Length, File.Bytes.size() - 4);
			}
			else if (Error.empty())
			{
				++Unexplained;
			}
		}
		// Exactly one cut may be accepted. Together with the check in the loop this also fails
		// when the cut at size - 4 is refused, which the loop alone would not notice.
		EXPECT_EQ(Accepted, 1u);
		EXPECT_EQ(Unexplained, 0u);
	}
}

TEST(SaveGameFormatRobustness, RandomAndMutatedBytesNeverFault)
{
	const std::vector<FSampleFile> Files = LoadAllFiles();
	// The fixed seed makes a failing buffer number reproducible with the same standard library;
	// the distribution's results may differ between libraries. All draws share this generator, so
	// adding or removing one changes every later buffer.
	std::mt19937 Random(20240611);
	// Returns a value from 0 to Bound - 1. Bound must not be 0, since the subtraction would wrap
	// to the largest size_t; the list of files is never empty, which keeps the first draw valid.
	auto Below = [&Random](size_t Bound)
	{ return std::uniform_int_distribution<size_t>(0, Bound - 1)(Random); };

	size_t AcceptedMutations = 0;
	constexpr int BufferCount = 3000;
	for (int Iteration = 0; Iteration < BufferCount; ++Iteration)
	{
		const std::vector<uint8_t>& Source = Files[Below(Files.size())].Bytes;
		std::vector<uint8_t> Bytes;
		// The three kinds of input take turns, so 3000 buffers give 1000 of each.
		switch (Iteration % 3)
		{
			case 0:
				// Noise, sometimes behind a valid magic so that the header is parsed too.
				Bytes.resize(Below(600));
				for (uint8_t& Byte : Bytes)
				{
					Byte = uint8_t(Below(256));
				}
				// The size check comes first because the noise may be shorter than the 4 bytes
				// copied over it.
				if (Bytes.size() >= 4 && Below(2) == 0)
				{
					std::copy(Source.begin(), Source.begin() + 4, Bytes.begin());
				}
				break;
			case 1:
				// A real header and the start of the tags, then noise.
				Bytes.assign(Source.begin(), Source.begin() + std::ptrdiff_t(Below(Source.size())));
				for (size_t Extra = Below(200); Extra > 0; --Extra)
				{
					Bytes.push_back(uint8_t(Below(256)));
				}
				break;
			default:
				// A whole file with a few bytes changed, mostly past the header where the tags are.
				Bytes = Source;
				// Makes one to four changes. Two may land on the same offset, and a drawn byte may
				// equal the one it replaces.
				for (size_t Change = 1 + Below(4); Change > 0; --Change)
				{
					Bytes[Below(Bytes.size())] = uint8_t(Below(256));
				}
				break;
		}

		FSaveGameData Data;
		std::string Error;
		if (Read(Bytes.data(), Bytes.size(), Data, Error))
		{
			// Only the whole-file kind counts, so an accepted buffer of another kind cannot
			// satisfy the check after the loop.
			AcceptedMutations += Iteration % 3 == 2 ? 1 : 0;
			ExpectResaveIsStable(Data, "buffer " + std::to_string(Iteration));
		}
		else
		{
			EXPECT_FALSE(Error.empty()) << "buffer " << Iteration;
		}
	}
	// Changes inside opaque values still read: the walk must have reached the re-save check.
	EXPECT_GT(AcceptedMutations, 0u);
}

TEST(SaveGameFormatRobustness, OversizedFileIsRefusedBeforeParsing)
{
	// Zeros have no valid magic either, so getting the size message instead of the magic one shows
	// that the size is checked first.
	const std::vector<uint8_t> Bytes(MaxFileSize + 1, 0);
	FSaveGameData Data;
	std::string Error;
	EXPECT_FALSE(Read(Bytes.data(), Bytes.size(), Data, Error));
	EXPECT_EQ(Error, "file of 67108865 bytes exceeds the limit of 67108864");
}

TEST(SaveGameFormatRobustness, StructNestingIsLimited)
{
	const struct
	{
		int32_t Depth;
		bool bReadable;
	} Cases[] = {
		{MaxStructDepth, true},
		{MaxStructDepth + 1, false},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Depth);
		FProperty Inner = MakeProperty("Leaf", EValueType::Int);
		// Builds from the inside out: each pass wraps what exists so far in a new struct, so Depth
		// passes leave the leaf inside Depth structs. Inner is moved from and then assigned again
		// before its next use.
		for (int32_t Level = 0; Level < Case.Depth; ++Level)
		{
			FProperty Outer = MakeProperty("Nest", EValueType::Struct);
			Outer.StructName = "NestedStruct";
			Outer.StructFields.push_back(std::move(Inner));
			Inner = std::move(Outer);
		}
		FSaveGameData Data;
		Data.Header = MakeDefaultHeader("/Script/Tessaryn.Deep");
		Data.Properties.push_back(std::move(Inner));
		const std::vector<uint8_t> Bytes = Write(Data);

		FSaveGameData Reread;
		std::string Error;
		EXPECT_EQ(Read(Bytes.data(), Bytes.size(), Reread, Error), Case.bReadable);
		if (!Case.bReadable)
		{
			// Searches for the reason instead of comparing the whole text, because a nested
			// failure also names the path of properties leading to it.
			EXPECT_NE(Error.find("structs nested deeper than 32"), std::string::npos) << Error;
		}
	}
}

TEST(SaveGameFormatRobustness, NewFormNestedFailureNamesTheWholePath)
{
	FProperty Level = MakeProperty("MusicLevel", EValueType::Float);
	Level.Float = 0.5f;
	FProperty Audio = MakeProperty("AudioSettings", EValueType::Struct);
	Audio.StructName = "GameAudioSettings";
	Audio.StructFields.push_back(Level);
	FSaveGameData Data;
	Data.Header = MakeDefaultHeader("/Script/Tessaryn.Settings_SaveGame");
	Data.Properties.push_back(Audio);
	std::vector<uint8_t> Bytes = Write(Data);
	// Only the inner size is changed, so the enclosing struct's own size still fits and the
	// failure arises at MusicLevel. A new-form struct is refused here, not kept raw as an old-form
	// one is.
	PutInt32(Bytes, NewScalarTagSizeOffset(Bytes, "MusicLevel"), 2);

	FSaveGameData Reread;
	std::string Error;
	EXPECT_FALSE(Read(Bytes.data(), Bytes.size(), Reread, Error));
	EXPECT_EQ(Error, "property AudioSettings.MusicLevel: size mismatch (declared 2, FloatProperty takes 4)");
}

TEST(SaveGameFormatRobustness, OldFormStructThatIsNotTaggedIsKeptOpaque)
{
	SKIP_WITHOUT_ENGINE_SAVE_FILES();
	// Old tags do not say whether a struct serialized itself, so one whose bytes do not read as tags stays
	// raw while the rest of the slot is still decoded.
	std::vector<uint8_t> Bytes = LoadEngineFile("SettingsStruct-5.3.sav");
	// Steps over the int32 size and the int32 array index to the byte after them. The value 2
	// there stops the fields of GameSettings from reading as tags.
	Bytes[OldTagSizeOffset(Bytes, "UseDarkMode") + 8] = 2;

	const FSaveGameData Data = ReadOrFail(Bytes);
	const FProperty* Game = FindProperty(Data.Properties, "GameSettings");
	ASSERT_NE(Game, nullptr);
	EXPECT_TRUE(Game->bNativeSerialized);
	EXPECT_TRUE(Game->StructFields.empty());
	// All the struct's bytes are kept and no half-decoded fields remain beside them.
	EXPECT_EQ(Game->Raw.size(), 481u);
	const FProperty* Audio = FindProperty(Data.Properties, "AudioSettings");
	ASSERT_NE(Audio, nullptr);
	EXPECT_EQ(Audio->StructFields.size(), 3u);
	const FProperty* Score = FindProperty(Data.Properties, "HighScore");
	ASSERT_NE(Score, nullptr);
	EXPECT_EQ(Score->Int, 2649);
}

TEST(SaveGameFormatRobustness, StoredStringsDecodeToUtf8)
{
	const struct
	{
		const char* Label;
		// Counts characters with the NUL. Positive means one byte each, negative means UTF-16
		// units: -3 stands for three units, or 6 bytes.
		int32_t Length;
		std::vector<uint8_t> Stored;
		// The surrogate case stores D83D DE00 in little-endian order, which combines to U+1F600
		// and takes four bytes in UTF-8. The A after a replacement character is written \x41
		// because a plain A would be read as part of the hex escape before it.
		const char* Expected;
	} Cases[] = {
		// One byte a character is Latin-1, widened as it is.
		{"Latin1", 5, {'c', 'a', 'f', 0xE9, 0}, "caf\xC3\xA9"},
		{"Utf16SurrogatePair", -3, {0x3D, 0xD8, 0x00, 0xDE, 0x00, 0x00}, "\xF0\x9F\x98\x80"},
		// Broken UTF-16 is replaced rather than refused: the rest of the slot is still worth having.
		{"LoneHighSurrogate", -3, {0x00, 0xD8, 'A', 0x00, 0x00, 0x00}, "\xEF\xBF\xBD\x41"},
		{"LoneLowSurrogate", -2, {0x00, 0xDC, 0x00, 0x00}, "\xEF\xBF\xBD"},
		{"OnlyTheNul", 1, {0}, ""},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Label);
		std::vector<uint8_t> Bytes = MakeNewFormPrefix();
		Append(Bytes, EncodeString("Title"));
		Append(Bytes, EncodeString("StrProperty"));
		AppendInt32(Bytes, 0);
		// The size covers the length field as well as the text: 9 for the Latin-1 case with its 5
		// stored bytes.
		AppendInt32(Bytes, int32_t(4 + Case.Stored.size()));
		// A zero flags byte, so the value follows directly.
		Bytes.push_back(0);
		AppendInt32(Bytes, Case.Length);
		Append(Bytes, Case.Stored);
		// Puts back the ending that MakeNewFormPrefix cut off.
		Append(Bytes, EncodeString("None"));
		AppendInt32(Bytes, 0);

		const FSaveGameData Data = ReadOrFail(Bytes);
		ASSERT_EQ(Data.Properties.size(), 1u);
		EXPECT_EQ(Data.Properties[0].String, Case.Expected);
	}
}
