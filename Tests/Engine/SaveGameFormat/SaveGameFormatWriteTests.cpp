/*
 * Exercises the save-slot writer by handing it properties built in memory or read from files, then
 * reading the bytes back or comparing them with expected ones. One parameterized test sends a
 * single property per case through Write and ReadOrFail; the others look at whole slots, headers,
 * tags, strings and type trees. A round trip cannot show a mistake that reader and writer share,
 * which is why exact byte comparisons stand beside it. Tests that call LoadEngineFile go through a
 * skip macro first.
 */
#include "SaveGameFormat.h"
#include "SaveGameFormatTestUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace SaveGameFormat;
using namespace SaveGameFormatTest;

namespace
{
	const char* const SettingsClassPath = "/Script/Tessaryn.Settings_SaveGame";

	// The header is the default one for the settings class, so tests that compare bytes know all
	// that precedes the first tag.
	FSaveGameData MakeSlot(std::vector<FProperty> Properties)
	{
		FSaveGameData Data;
		Data.Header = MakeDefaultHeader(SettingsClassPath);
		Data.Properties = std::move(Properties);
		return Data;
	}

	// Label becomes the end of a gtest name, so it must be unique among the cases and hold only
	// ASCII letters, digits or underscores.
	struct FRoundTripCase
	{
		const char* Label;
		FProperty Property;
	};

	// Value lands in the 64-bit Int field whatever the width of Type, and nothing narrows it here,
	// so the caller must pass a number that Type can hold.
	FRoundTripCase Signed(const char* Label, EValueType Type, int64_t Value)
	{
		FProperty Property = MakeProperty("Value", Type);
		Property.Int = Value;
		return {Label, Property};
	}

	// Fills UInt rather than Int, because the largest uint64_t has no int64_t counterpart.
	FRoundTripCase Unsigned(const char* Label, EValueType Type, uint64_t Value)
	{
		FProperty Property = MakeProperty("Value", Type);
		Property.UInt = Value;
		return {Label, Property};
	}

	// Name and Str values share the String field, which holds UTF-8; only Type tells the two
	// apart.
	FRoundTripCase Text(const char* Label, EValueType Type, const std::string& Value)
	{
		FProperty Property = MakeProperty("Value", Type);
		Property.String = Value;
		return {Label, Property};
	}

	// Runs when gtest builds the parameterized tests, before the body of any of them. Later cases
	// copy earlier properties, so the order of the blocks matters: the tagged struct nests Vector
	// and Enum.
	std::vector<FRoundTripCase> MakeRoundTripCases()
	{
		// Both ends of a range show a lost sign or a value cut to fewer bytes. The strings cover
		// plain ASCII, the empty string, and text that needs UTF-16, where the emoji takes two
		// units.
		std::vector<FRoundTripCase> Cases = {
			Signed("Int8Min", EValueType::Int8, -128),
			Signed("Int8Max", EValueType::Int8, 127),
			Signed("Int16Min", EValueType::Int16, -32768),
			Signed("IntMin", EValueType::Int, std::numeric_limits<int32_t>::min()),
			Signed("IntMax", EValueType::Int, std::numeric_limits<int32_t>::max()),
			Signed("Int64Min", EValueType::Int64, std::numeric_limits<int64_t>::min()),
			Signed("Int64Max", EValueType::Int64, std::numeric_limits<int64_t>::max()),
			Unsigned("ByteMax", EValueType::Byte, 255),
			Unsigned("UInt16Max", EValueType::UInt16, 65535),
			Unsigned("UInt32Max", EValueType::UInt32, 0xFFFFFFFFu),
			Unsigned("UInt64Max", EValueType::UInt64, std::numeric_limits<uint64_t>::max()),
			Text("Name", EValueType::Name, "Level_02"),
			Text("AsciiStr", EValueType::Str, "Hello world"),
			Text("EmptyStr", EValueType::Str, ""),
			Text("Latin1Str", EValueType::Str, "Grüße, Zoë"),
			Text("WideStr", EValueType::Str, "世界 😀"),
			Text("NonAsciiName", EValueType::Name, "Höhle_1"),
		};

		// Both values are needed: a bool has no value bytes, only a flag in its tag, so a writer
		// that never set the flag would still pass with false alone.
		for (const bool bValue : {false, true})
		{
			FProperty Bool = MakeProperty("bValue", EValueType::Bool);
			Bool.bBool = bValue;
			Cases.push_back({bValue ? "BoolTrue" : "BoolFalse", Bool});
		}
		// These are values that careless conversion loses: the sign of negative zero, a denormal
		// flushed to zero, and infinity.
		const struct
		{
			const char* Label;
			float Value;
		} Floats[] = {
			{"Float", 3.14159f},
			{"FloatNegativeZero", -0.0f},
			{"FloatDenormal", std::numeric_limits<float>::denorm_min()},
			{"FloatInfinity", std::numeric_limits<float>::infinity()},
		};
		for (const auto& Entry : Floats)
		{
			FProperty Float = MakeProperty("Value", EValueType::Float);
			Float.Float = Entry.Value;
			Cases.push_back({Entry.Label, Float});
		}
		// A third has no exact binary form and uses the full precision of a double, so a detour
		// through float would change it.
		FProperty Double = MakeProperty("Value", EValueType::Double);
		Double.Double = -1.0 / 3.0;
		Cases.push_back({"Double", Double});

		// The value of an enum is its full name in String; the three Enum fields describe its
		// type.
		FProperty Enum = MakeProperty("Mission", EValueType::Enum);
		Enum.EnumName = "EMissionID";
		Enum.EnumPackage = "/Script/Tessaryn";
		Enum.EnumUnderlyingType = "ByteProperty";
		Enum.String = "EMissionID::Mission_3";
		Cases.push_back({"EnumProperty", Enum});

		// ByteProperty is also what the writer fills in for an empty underlying type, so only a
		// different one proves that the given type is kept.
		FProperty WideEnum = Enum;
		WideEnum.EnumUnderlyingType = "IntProperty";
		Cases.push_back({"EnumPropertyOverInt", WideEnum});

		// Has the type name of a plain byte but stores its value as a name. The case after it
		// stores a number under the same type name, so reading must tell the two apart.
		FProperty ByteEnum = MakeProperty("State", EValueType::Enum);
		ByteEnum.TypeName = "ByteProperty";
		ByteEnum.EnumName = "EGameState";
		ByteEnum.EnumPackage = "/Script/Tessaryn";
		ByteEnum.String = "EGameState::GS_InGame";
		Cases.push_back({"ByteWithEnumAsName", ByteEnum});

		FProperty ByteWithEnumValue = MakeProperty("State", EValueType::Byte);
		ByteWithEnumValue.EnumName = "EGameState";
		ByteWithEnumValue.UInt = 4;
		Cases.push_back({"ByteWithEnumAsNumber", ByteWithEnumValue});

		// An index without a GUID; the next case has both, so the two optional parts of a tag are
		// not tested only together.
		FProperty Indexed = MakeProperty("Scores", EValueType::Float);
		Indexed.ArrayIndex = 3;
		Indexed.Float = 12.5f;
		Cases.push_back({"ArrayIndex", Indexed});

		FProperty WithGuid = MakeProperty("Tracked", EValueType::Int);
		WithGuid.bHasPropertyGuid = true;
		// Sixteen different bytes, so that swapped or dropped ones show.
		WithGuid.PropertyGuid = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
		WithGuid.ArrayIndex = 1;
		WithGuid.Int = 99;
		Cases.push_back({"PropertyGuid", WithGuid});

		// A natively serialized struct is carried as raw bytes, so StructFields stays empty and
		// equality rests on Raw.
		FProperty Vector = MakeProperty("Location", EValueType::Struct);
		Vector.StructName = "Vector";
		Vector.StructPackage = "/Script/CoreUObject";
		Vector.bNativeSerialized = true;
		Vector.Raw = std::vector<uint8_t>(24, 0x40);
		Cases.push_back({"BinaryStruct", Vector});

		FProperty Inner = MakeProperty("Volume", EValueType::Float);
		Inner.Float = 0.25f;
		// Its fields are tags themselves, one of them a binary struct, so writing and reading must
		// recurse and find where each nested value ends.
		FProperty Tagged = MakeProperty("Settings", EValueType::Struct);
		Tagged.StructName = "struct_Settings";
		Tagged.StructPackage = "/Game/Blueprints/struct_Settings";
		EXPECT_TRUE(ParseGuid("e2692ebb-4f6e-af48-bb59-bc96ceeb20fe", Tagged.StructGuid));
		Tagged.StructFields = {Inner, Vector, Enum};
		Cases.push_back({"TaggedStructWithGuid", Tagged});

		// A type without a value field of its own: the type parameters describe it and Raw carries
		// the whole payload, which must return unchanged.
		FProperty Map = MakeProperty("Scores", EValueType::Other);
		Map.TypeName = "MapProperty";
		Map.TypeParameters = {FTypeName{"StrProperty", {}}, FTypeName{"IntProperty", {}}};
		Map.Raw = {0, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 'A', 0, 7, 0, 0, 0};
		Map.bNativeSerialized = true;
		Cases.push_back({"OtherKeptWhole", Map});
		return Cases;
	}

	std::string LabelOf(const testing::TestParamInfo<FRoundTripCase>& Info)
	{
		return Info.param.Label;
	}

	// gtest finds this by argument-dependent lookup, so it must stay in the namespace of
	// FRoundTripCase; otherwise a failure prints the bytes of the struct instead of its label.
	void PrintTo(const FRoundTripCase& Case, std::ostream* Out)
	{
		*Out << Case.Label;
	}

	class FRoundTripTest : public testing::TestWithParam<FRoundTripCase>
	{
	};

	// The bytes of the value of the scalar tag named Name in a written slot.
	std::vector<uint8_t> WrittenValueOf(const std::vector<uint8_t>& Bytes, const std::string& Name)
	{
		const size_t SizeOffset = NewScalarTagSizeOffset(Bytes, Name);
		// Four bytes of size and one of flags precede the value. This holds only for a tag without
		// array index and GUID, which would sit between the flags and the value.
		const size_t ValueOffset = SizeOffset + 5;
		const size_t Size = size_t(GetInt32(Bytes, SizeOffset));
		return std::vector<uint8_t>(Bytes.begin() + std::ptrdiff_t(ValueOffset), Bytes.begin() + std::ptrdiff_t(ValueOffset + Size));
	}

	// Offset of the first tag: just past the class path and the zero byte that follows it in the 5.4 form.
	size_t FirstTagOffset(const std::vector<uint8_t>& Bytes, const std::string& ClassPath)
	{
		return SkipString(Bytes, TagOffset(Bytes, ClassPath)) + 1;
	}

	// Offset just past the type tree node that starts at Offset.
	size_t SkipTypeNode(const std::vector<uint8_t>& Bytes, size_t Offset)
	{
		// A node is a name, an int32 child count and then the children, each a node again. A leaf
		// such as BoolProperty takes 21 bytes: 4 for the length, 13 for the text with its zero, 4
		// for the count.
		Offset = SkipString(Bytes, Offset);
		const int32_t ChildCount = GetInt32(Bytes, Offset);
		Offset += 4;
		for (int32_t Child = 0; Child < ChildCount; ++Child)
		{
			Offset = SkipTypeNode(Bytes, Offset);
		}
		return Offset;
	}

	// What writing fills in for fields an old-form file leaves empty.
	void FillWrittenDefaults(std::vector<FProperty>& Properties)
	{
		for (FProperty& Property : Properties)
		{
			// Other structs keep their empty package, as it cannot be told from the name alone.
			if (Property.Type == EValueType::Struct && Property.StructPackage.empty() && IsWellKnownBinaryStruct(Property.StructName))
			{
				Property.StructPackage = "/Script/CoreUObject";
			}
			// An enum stored under the type name ByteProperty is left alone, because it has no
			// underlying type to fill in.
			if (Property.Type == EValueType::Enum && Property.TypeName == "EnumProperty" && Property.EnumUnderlyingType.empty())
			{
				Property.EnumUnderlyingType = "ByteProperty";
			}
			// Struct fields can lack the same things at any depth; an empty field list ends the
			// recursion.
			FillWrittenDefaults(Property.StructFields);
		}
	}
} // namespace

TEST_P(FRoundTripTest, WrittenPropertyReadsBackUnchanged)
{
	const FProperty& Property = GetParam().Property;
	const FSaveGameData Read = ReadOrFail(Write(MakeSlot({Property})));
	// Fatal, because the lines below index the first property.
	ASSERT_EQ(Read.Properties.size(), 1u);
	EXPECT_EQ(Read.Properties[0], Property);
	if (Property.Type == EValueType::Float)
	{
		// Bit for bit, which == on floats does not check for -0.
		EXPECT_EQ(std::signbit(Read.Properties[0].Float), std::signbit(Property.Float));
	}
}

INSTANTIATE_TEST_SUITE_P(Values, FRoundTripTest, testing::ValuesIn(MakeRoundTripCases()), LabelOf);

TEST(SaveGameFormatWrite, WholeSlotReadsBackUnchangedInOrder)
{
	// With several tags in a row, a wrong size in one would throw off the reading of those after
	// it, which a slot of one property cannot show.
	const FSaveGameData Sample = MakeSampleSaveGame();
	const FSaveGameData Read = ReadOrFail(Write(Sample));
	EXPECT_EQ(Read.Header, Sample.Header);
	EXPECT_EQ(Read.Properties, Sample.Properties);
}

TEST(SaveGameFormatWrite, EmptySlotIsTheEngine54LayoutByteForByte)
{
	// Magic, file version 3, package versions 522 and 1012, engine 5.4.4 at changelist 0 and its branch,
	// custom-version format 3 with no entries, the class path, the zero byte, no tags, the closing int32.
	std::vector<uint8_t> Expected = {'G', 'V', 'A', 'S'};
	AppendInt32(Expected, 3);
	AppendInt32(Expected, 522);
	AppendInt32(Expected, 1012);
	// Major, minor and patch take two bytes each, low byte first: 5, 4, 4.
	Append(Expected, {5, 0, 4, 0, 4, 0});
	AppendInt32(Expected, 0);
	Append(Expected, EncodeString("++UE5+Release-5.4"));
	AppendInt32(Expected, 3);
	AppendInt32(Expected, 0);
	Append(Expected, EncodeString(SettingsClassPath));
	Expected.push_back(0);
	// The name None ends the list of tags and is there even when the list is empty.
	Append(Expected, EncodeString("None"));
	AppendInt32(Expected, 0);
	EXPECT_EQ(Write(MakeSlot({})), Expected);
}

TEST(SaveGameFormatWrite, TagLayoutOfBoolsIndexedAndGuidProperties)
{
	FProperty Bool = MakeProperty("bOn", EValueType::Bool);
	Bool.bBool = true;
	FProperty Indexed = MakeProperty("Slot", EValueType::Int8);
	Indexed.ArrayIndex = 2;
	Indexed.bHasPropertyGuid = true;
	Indexed.PropertyGuid.fill(0xAB);
	// As a single byte, -1 is 0xFF, the last byte expected below.
	Indexed.Int = -1;
	const std::vector<uint8_t> Bytes = Write(MakeSlot({Bool, Indexed}));

	// Name, type node, size 0 and the bool-true flag: the value lives in the flag alone.
	std::vector<uint8_t> ExpectedBool = EncodeString("bOn");
	const std::vector<uint8_t> BoolType = EncodeString("BoolProperty");
	ExpectedBool.insert(ExpectedBool.end(), BoolType.begin(), BoolType.end());
	// The first four zeros are the child count of the type node, the next four the size, and 0x10
	// is the flag for true.
	ExpectedBool.insert(ExpectedBool.end(), {0, 0, 0, 0, 0, 0, 0, 0, 0x10});
	EXPECT_NE(FindBytes(Bytes, ExpectedBool), SIZE_MAX);

	// Size, flags (array index and GUID), the index, the GUID, then the value.
	const size_t SizeOffset = NewScalarTagSizeOffset(Bytes, "Slot");
	// The size of 1 counts the int8 alone, not the index and GUID that stand between it and the
	// value.
	std::vector<uint8_t> ExpectedTail = {1, 0, 0, 0, 0x03, 2, 0, 0, 0};
	ExpectedTail.insert(ExpectedTail.end(), 16, 0xAB);
	ExpectedTail.push_back(0xFF);
	EXPECT_EQ(std::vector<uint8_t>(Bytes.begin() + std::ptrdiff_t(SizeOffset), Bytes.begin() + std::ptrdiff_t(SizeOffset + ExpectedTail.size())), ExpectedTail);
}

TEST(SaveGameFormatWrite, StringsAreAsciiBytesOrUtf16LikeTheEngine)
{
	// The leading int32 counts characters with the closing zero: 4 for "abc". A negative count
	// means UTF-16 units: -2 for "é" with its zero, -4 for "a😀", where the emoji is the pair D83D
	// DE00. The empty string is a bare 0 without a closing zero.
	const struct
	{
		const char* Text;
		std::vector<uint8_t> Encoded;
	} Cases[] = {
		{"abc", {4, 0, 0, 0, 'a', 'b', 'c', 0}},
		{"", {0, 0, 0, 0}},
		{"é", {0xfe, 0xff, 0xff, 0xff, 0xe9, 0x00, 0x00, 0x00}},
		{"a😀", {0xfc, 0xff, 0xff, 0xff, 'a', 0x00, 0x3d, 0xd8, 0x00, 0xde, 0x00, 0x00}},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Text);
		FProperty Str = MakeProperty("Text", EValueType::Str);
		Str.String = Case.Text;
		EXPECT_EQ(WrittenValueOf(Write(MakeSlot({Str})), "Text"), Case.Encoded);
	}
}

TEST(SaveGameFormatWrite, VersionFieldsOfTheGivenHeaderAreReplaced)
{
	SKIP_WITHOUT_ENGINE_SAVE_FILES();
	// A 4.25 slot written again is a 5.4 slot: the old version numbers would send readers to the old tag form.
	const FSaveGameData Old = ReadOrFail(LoadEngineFile("Options-4.25.sav"));
	const FSaveGameData Resaved = ReadOrFail(Write(Old));
	// Only the class path and the custom versions carry over from the old header; the rest must be
	// the default.
	FHeader Expected = MakeDefaultHeader(Old.Header.SaveGameClassPath);
	Expected.CustomVersions = Old.Header.CustomVersions;
	EXPECT_EQ(Resaved.Header, Expected);
	EXPECT_EQ(Resaved.Properties, Old.Properties);
}

TEST(SaveGameFormatWrite, EngineTagsAreReproducedByteForByte)
{
	SKIP_WITHOUT_ENGINE_SAVE_FILES();
	// The 5.6 slot has the tag form 5.4 introduced: everything after its header must come out unchanged.
	const std::vector<uint8_t> Original = LoadEngineFile("CompleteTypeName-5.6.sav");
	const FSaveGameData Data = ReadOrFail(Original);
	const std::vector<uint8_t> Written = Write(Data);

	const std::string& ClassPath = Data.Header.SaveGameClassPath;
	// The offset is worked out for each buffer on its own, since the two headers name different
	// engine versions and may differ in length.
	const std::vector<uint8_t> OriginalTags(Original.begin() + std::ptrdiff_t(FirstTagOffset(Original, ClassPath)), Original.end());
	const std::vector<uint8_t> WrittenTags(Written.begin() + std::ptrdiff_t(FirstTagOffset(Written, ClassPath)), Written.end());
	EXPECT_EQ(WrittenTags.size(), OriginalTags.size());
	// Compared inside EXPECT_TRUE so that a mismatch does not print both buffers; the size check
	// above gives the first hint.
	EXPECT_TRUE(WrittenTags == OriginalTags);
	// Custom versions lie in the header, which the byte comparison leaves out.
	EXPECT_EQ(ReadOrFail(Written).Header.CustomVersions, Data.Header.CustomVersions);
}

TEST(SaveGameFormatWrite, TypeTreesHaveTheEngineShapes)
{
	SKIP_WITHOUT_ENGINE_SAVE_FILES();
	// Each tree written here must appear as it is in the engine-written 5.6 slot.
	const std::vector<uint8_t> Engine = LoadEngineFile("CompleteTypeName-5.6.sav");

	// The underlying type stays empty, so the writer has to supply the one the engine's tree has.
	FProperty Enum = MakeProperty("OverlayStates", EValueType::Enum);
	Enum.EnumName = "EALSOverlayState";
	Enum.EnumPackage = "/Script/ALSV4_CPP";
	Enum.String = "EALSOverlayState::Default";

	FProperty UserStruct = MakeProperty("Tools", EValueType::Struct);
	UserStruct.StructName = "struct_tools";
	UserStruct.StructPackage = "/Game/DrainSim/Blueprints/Whiteboard/Widget/struct_tools";
	ASSERT_TRUE(ParseGuid("e2692ebb-4f6e-af48-bb59-bc96ceeb20fe", UserStruct.StructGuid));

	// The package of an engine struct is filled in when left empty.
	FProperty EngineStruct = MakeProperty("LastSavedTimestamp", EValueType::Struct);
	EngineStruct.StructName = "DateTime";
	EngineStruct.bNativeSerialized = true;
	// The content is of no matter here, as only the type tree is compared.
	EngineStruct.Raw.assign(8, 0);

	for (const FProperty& Property : {Enum, UserStruct, EngineStruct})
	{
		SCOPED_TRACE(Property.Name);
		const std::vector<uint8_t> Bytes = Write(MakeSlot({Property}));
		// The tree starts right after the property's name and ends before the size, so neither
		// name nor value takes part in the search.
		const size_t TreeStart = SkipString(Bytes, TagOffset(Bytes, Property.Name));
		const std::vector<uint8_t> Tree(Bytes.begin() + std::ptrdiff_t(TreeStart), Bytes.begin() + std::ptrdiff_t(SkipTypeNode(Bytes, TreeStart)));
		EXPECT_NE(FindBytes(Engine, Tree), SIZE_MAX);
	}
}

TEST(SaveGameFormatWrite, OurSettingsSlotIsWrittenByteForByteAsBefore)
{
	// The fixture other tests lean on is what this writer makes: a change of layout shows here first.
	FProperty Volume = MakeProperty("MasterVolume", EValueType::Float);
	Volume.Float = 0.6f;
	// An intended change of layout needs the stored file made anew as well, or this fails.
	EXPECT_EQ(Write(MakeSlot({Volume})), SaveFiles::LoadOwnFile(SaveFiles::OwnSettingsFileName));
}

TEST(SaveGameFormatWrite, ResavingAnySampleSlotIsStableAndKeepsItsValues)
{
	for (const FSampleFile& File : LoadSampleFiles())
	{
		SCOPED_TRACE(File.Name);
		FSaveGameData Original = ReadOrFail(File.Bytes);
		ExpectResaveIsStable(Original, File.Name);
		const FSaveGameData Resaved = ReadOrFail(Write(Original));
		// Must come after the write above: the writer gets the properties as they were read, and
		// has to fill the gaps by itself to match.
		FillWrittenDefaults(Original.Properties);
		EXPECT_EQ(Resaved.Properties, Original.Properties);
	}
}
