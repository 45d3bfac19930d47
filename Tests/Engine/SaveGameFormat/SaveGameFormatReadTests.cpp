/*
 * Reads save files written by four engine versions and compares the result with known contents. A
 * table drives two parameterized tests over each file's header and top-level properties; the
 * single tests then look up properties by name and check values, structs, containers and type
 * trees. Each file test first checks that the save files are present, then loads and parses its
 * own copy, so no parsed data is shared. The last test needs no file and covers GUID text alone.
 */
#include "SaveGameFormat.h"
#include "SaveGameFormatTestUtils.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

using namespace SaveGameFormat;
using namespace SaveGameFormatTest;

namespace
{
	// Both the type and its name are compared, because EValueType::Other stands for arrays, maps
	// and delegates alike and the name alone tells them apart.
	struct FTopLevelProperty
	{
		const char* Name;
		EValueType Type;
		const char* TypeName;
	};

	struct FEngineFileCase
	{
		const char* FileName;
		int32_t SaveGameFileVersion;
		int32_t PackageVersionUE4;
		// Zero in the rows for the engine 4 files, 1009 and 1017 in those for engine 5.
		int32_t PackageVersionUE5;
		FEngineVersion EngineVersion;
		size_t CustomVersionCount;
		const char* ClassPath;
		std::vector<FTopLevelProperty> Properties;
	};

	// As README.md beside the files lists them; the properties in the order the files hold them.
	// clang-format off
	const std::vector<FEngineFileCase>& GetEngineFileCases()
	{
		// Built on the first call and kept for the whole run, so the returned reference stays
		// valid.
		static const std::vector<FEngineFileCase> Cases = {
			{"Options-4.25.sav", 2, 518, 0, {4, 25, 3, 13942748, "++UE4+Release-4.25"}, 50,
				"/Game/UI/BP_SaveOptions.BP_SaveOptions_C",
				{
					{"Slider1", EValueType::Float, "FloatProperty"},
					{"Slider2", EValueType::Float, "FloatProperty"},
				}},
			{"Slot1-4.27.sav", 2, 522, 0, {4, 27, 2, 18319896, "++UE4+Release-4.27"}, 57,
				"/Script/UE4SaveFile.TestSaveGame",
				{
					{"u8_test", EValueType::Byte, "ByteProperty"},
					{"i8_test", EValueType::Int8, "Int8Property"},
					{"ushort_test", EValueType::UInt16, "UInt16Property"},
					{"short_test", EValueType::Int16, "Int16Property"},
					{"uint32_test", EValueType::UInt32, "UInt32Property"},
					{"int32_test", EValueType::Int, "IntProperty"},
					{"ulong_test", EValueType::UInt64, "UInt64Property"},
					{"long_test", EValueType::Int64, "Int64Property"},
					{"f_property", EValueType::Float, "FloatProperty"},
					{"d_property", EValueType::Double, "DoubleProperty"},
					{"str_property", EValueType::Str, "StrProperty"},
					{"struct_property", EValueType::Struct, "StructProperty"},
					{"date_time_property", EValueType::Struct, "StructProperty"},
					{"array_of_structs", EValueType::Other, "ArrayProperty"},
					{"array_of_ints", EValueType::Other, "ArrayProperty"},
					{"array_of_strings", EValueType::Other, "ArrayProperty"},
				}},
			{"SettingsStruct-5.3.sav", 3, 522, 1009, {5, 3, 2, 29314046, "++UE5+Release-5.3"}, 74,
				"/Game/_Blueprints/BP_SettingsSave.BP_SettingsSave_C",
				{
					{"SettingsChanged", EValueType::Other, "MulticastInlineDelegateProperty"},
					{"AudioSettings", EValueType::Struct, "StructProperty"},
					{"GameSettings", EValueType::Struct, "StructProperty"},
					{"HighScore", EValueType::Int, "IntProperty"},
				}},
			{"CompleteTypeName-5.6.sav", 3, 522, 1017, {5, 6, 1, 44394996, "++UE5+Release-5.6"}, 87,
				"/Game/MenuSystemPro/Blueprints/SaveGame/BP_CustomSaveGameObject.BP_CustomSaveGameObject_C",
				{
					{"AreaName", EValueType::Name, "NameProperty"},
					{"SavesCount", EValueType::Int, "IntProperty"},
					{"PlayTimeInSeconds", EValueType::Double, "DoubleProperty"},
					{"LastSavedTimestamp", EValueType::Struct, "StructProperty"},
					{"Money", EValueType::Int, "IntProperty"},
					{"Tools", EValueType::Other, "ArrayProperty"},
					{"structVehicle", EValueType::Other, "ArrayProperty"},
					{"CurrentLevel", EValueType::Int, "IntProperty"},
					{"LevelDetails", EValueType::Other, "ArrayProperty"},
					{"PlayerTransform", EValueType::Other, "MapProperty"},
					{"VoxelSaveLevel", EValueType::Other, "MapProperty"},
					{"ToolSaveContainer", EValueType::Other, "MapProperty"},
					{"ToolInventory", EValueType::Other, "MapProperty"},
					{"TimeOfDay", EValueType::Double, "DoubleProperty"},
					{"PreviousLevelIndex", EValueType::Int, "IntProperty"},
					{"LevelSaveGame", EValueType::Other, "MapProperty"},
					{"struct_ToolsAmount", EValueType::Other, "MapProperty"},
				}},
		};
		return Cases;
	}
	// clang-format on

	void PrintTo(const FEngineFileCase& Case, std::ostream* Out)
	{
		*Out << Case.FileName;
	}

	// Carries the table row alone; each TEST_P on it runs once per file and reads its row through
	// GetParam.
	class FEngineFileTest : public testing::TestWithParam<FEngineFileCase>
	{
	};

	// Test names may hold only letters, digits and underscores. The name is cut at the first dot,
	// so "Options-4.25.sav" becomes "Options_4". Names must be unique within the suite: two files
	// that differ only after that dot, such as a 4.25 and a 4.27 save of the same slot, would
	// collide.
	std::string NameOfCase(const testing::TestParamInfo<FEngineFileCase>& Info)
	{
		std::string Name;
		for (const char* C = Info.param.FileName; *C != '\0' && *C != '.'; ++C)
		{
			// The cast matters because isalnum is undefined for negative values, which a plain
			// char can hold.
			Name.push_back(std::isalnum(static_cast<unsigned char>(*C)) ? *C : '_');
		}
		return Name;
	}

	// Finds a property by name, at the top level or among a struct's fields. A missing name
	// records a failure and yields a shared default property, so the test goes on to its other
	// checks instead of following a null pointer. The result otherwise refers into the given
	// vector, which must outlive it.
	const FProperty& Get(const std::vector<FProperty>& Properties, const std::string& Name)
	{
		const FProperty* Property = FindProperty(Properties, Name);
		if (Property == nullptr)
		{
			ADD_FAILURE() << "no property " << Name;
			static const FProperty Missing;
			return Missing;
		}
		return *Property;
	}

	FSaveGameData ReadTestFile(const char* FileName)
	{
		return ReadOrFail(LoadEngineFile(FileName));
	}
} // namespace

TEST_P(FEngineFileTest, HeaderReadsAsListed)
{
	// Stands ahead of the read, which needs the file to be there.
	SKIP_WITHOUT_ENGINE_SAVE_FILES();
	const FEngineFileCase& Case = GetParam();
	// The header is taken by value, because the data it comes from is a temporary that ends with
	// this statement.
	const FHeader Header = ReadTestFile(Case.FileName).Header;
	EXPECT_EQ(Header.SaveGameFileVersion, Case.SaveGameFileVersion);
	EXPECT_EQ(Header.PackageVersionUE4, Case.PackageVersionUE4);
	EXPECT_EQ(Header.PackageVersionUE5, Case.PackageVersionUE5);
	EXPECT_EQ(Header.EngineVersion, Case.EngineVersion);
	// The same in all four files, so it is written here and not in the table.
	EXPECT_EQ(Header.CustomVersionFormat, 3);
	EXPECT_EQ(Header.CustomVersions.size(), Case.CustomVersionCount);
	EXPECT_EQ(Header.SaveGameClassPath, Case.ClassPath);
}

TEST_P(FEngineFileTest, TopLevelPropertiesHaveTheirNamesAndTypesInOrder)
{
	SKIP_WITHOUT_ENGINE_SAVE_FILES();
	const FEngineFileCase& Case = GetParam();
	const FSaveGameData Data = ReadTestFile(Case.FileName);
	// The loop indexes both lists by the table's size, so a shorter result has to stop the test
	// here.
	ASSERT_EQ(Data.Properties.size(), Case.Properties.size());
	for (size_t Index = 0; Index < Case.Properties.size(); ++Index)
	{
		// Adds the property's name to a failure inside the loop, where the index alone would say
		// little.
		SCOPED_TRACE(Case.Properties[Index].Name);
		EXPECT_EQ(Data.Properties[Index].Name, Case.Properties[Index].Name);
		EXPECT_EQ(Data.Properties[Index].Type, Case.Properties[Index].Type);
		EXPECT_EQ(Data.Properties[Index].TypeName, Case.Properties[Index].TypeName);
		EXPECT_EQ(Data.Properties[Index].ArrayIndex, 0);
	}
}

// Four rows and two TEST_P bodies make eight tests, with names ending in /Options_4, /Slot1_4 and
// so on.
INSTANTIATE_TEST_SUITE_P(EngineFiles, FEngineFileTest, testing::ValuesIn(GetEngineFileCases()), NameOfCase);

TEST(SaveGameFormatRead, CustomVersionsKeepTheirGuidsAndVersions)
{
	SKIP_WITHOUT_ENGINE_SAVE_FILES();
	const FHeader Header = ReadTestFile("Slot1-4.27.sav").Header;
	ASSERT_FALSE(Header.CustomVersions.empty());
	// The bytes in file order; the GUID test at the end uses the same sixteen to show how their
	// text form reorders them.
	const FGuidBytes FirstGuid = {0x22, 0xd5, 0x54, 0x9c, 0xbe, 0x4f, 0x26, 0xa8, 0x46, 0x07, 0x21, 0x94, 0xd0, 0x82, 0xb4, 0x61};
	EXPECT_EQ(Header.CustomVersions.front().Guid, FirstGuid);
	EXPECT_EQ(Header.CustomVersions.front().Version, 0x2b);
}

TEST(SaveGameFormatRead, OldFormFloatsOfOptions)
{
	SKIP_WITHOUT_ENGINE_SAVE_FILES();
	const FSaveGameData Data = ReadTestFile("Options-4.25.sav");
	// The expected values are rounded to four decimals, hence the tolerance of 1e-4.
	EXPECT_NEAR(Get(Data.Properties, "Slider1").Float, 0.1661f, 1e-4f);
	EXPECT_NEAR(Get(Data.Properties, "Slider2").Float, 0.2825f, 1e-4f);
}

TEST(SaveGameFormatRead, OldFormScalarsOfSlot1KeepSignAndWidth)
{
	SKIP_WITHOUT_ENGINE_SAVE_FILES();
	const FSaveGameData Data = ReadTestFile("Slot1-4.27.sav");
	const std::vector<FProperty>& Properties = Data.Properties;
	// The values sit where a wrong sign or width would show: 0x81 is 129 but -127 as a signed
	// byte, 65530 would be -6 in 16 signed bits, and 0xFFFFFFFE would be -2 in 32. Signed results
	// are read from Int, unsigned ones from UInt.
	EXPECT_EQ(Get(Properties, "u8_test").UInt, 0x81u);
	EXPECT_EQ(Get(Properties, "u8_test").EnumName, "");
	EXPECT_EQ(Get(Properties, "i8_test").Int, -123);
	EXPECT_EQ(Get(Properties, "ushort_test").UInt, 65530u);
	EXPECT_EQ(Get(Properties, "short_test").Int, -32764);
	EXPECT_EQ(Get(Properties, "uint32_test").UInt, 0xFFFFFFFEu);
	EXPECT_EQ(Get(Properties, "int32_test").Int, -2147483647);
	EXPECT_EQ(Get(Properties, "ulong_test").UInt, 0xFFFFFFFFFFFFFFFEull);
	EXPECT_EQ(Get(Properties, "long_test").Int, -9223372036854775807ll);
	EXPECT_NEAR(Get(Properties, "f_property").Float, 3.14159f, 1e-5f);
	EXPECT_DOUBLE_EQ(Get(Properties, "d_property").Double, 3.14159265358979);
	EXPECT_EQ(Get(Properties, "str_property").String, "Hello world");
}

TEST(SaveGameFormatRead, OldFormStructsAreTaggedOrBinaryByName)
{
	SKIP_WITHOUT_ENGINE_SAVE_FILES();
	const FSaveGameData Data = ReadTestFile("Slot1-4.27.sav");

	// A tagged struct is broken down into StructFields, each a property with its own name and
	// type.
	const FProperty& Tagged = Get(Data.Properties, "struct_property");
	EXPECT_EQ(Tagged.StructName, "CustomStruct");
	EXPECT_FALSE(Tagged.bNativeSerialized);
	ASSERT_EQ(Tagged.StructFields.size(), 1u);
	EXPECT_EQ(Tagged.StructFields[0].Name, "test_field");
	EXPECT_EQ(Tagged.StructFields[0].Type, EValueType::UInt64);
	EXPECT_EQ(Tagged.StructFields[0].UInt, 12345u);

	// A binary struct has no named fields to list, so its eight bytes stay in Raw exactly as
	// stored.
	const FProperty& Binary = Get(Data.Properties, "date_time_property");
	EXPECT_EQ(Binary.StructName, "DateTime");
	EXPECT_TRUE(Binary.bNativeSerialized);
	EXPECT_TRUE(Binary.StructFields.empty());
	EXPECT_EQ(Binary.Raw, (std::vector<uint8_t>{0x20, 0x27, 0xf6, 0xf3, 0x24, 0x26, 0xda, 0x08}));
}

TEST(SaveGameFormatRead, OldFormContainersAreKeptWholeWithTheirInnerType)
{
	SKIP_WITHOUT_ENGINE_SAVE_FILES();
	const FSaveGameData Data = ReadTestFile("Slot1-4.27.sav");
	const struct
	{
		const char* Name;
		const char* InnerType;
		size_t Size;
	} Cases[] = {
		{"array_of_structs", "StructProperty", 206},
		{"array_of_ints", "IntProperty", 24},
		{"array_of_strings", "StrProperty", 85},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		const FProperty& Array = Get(Data.Properties, Case.Name);
		ASSERT_EQ(Array.TypeParameters.size(), 1u);
		// The old form gives just the name of the inner type, so the node has no children, even
		// for the array of structs.
		EXPECT_EQ(Array.TypeParameters[0], (FTypeName{Case.InnerType, {}}));
		EXPECT_EQ(Array.Raw.size(), Case.Size);
	}
	// Five int32 twelves, behind the element count.
	const FProperty& Ints = Get(Data.Properties, "array_of_ints");
	// The size of 24 is a 4-byte count and five 4-byte elements. Offset 20 is 4 + 4 * 4, the last
	// element, so both ends of the data are checked.
	EXPECT_EQ(GetInt32(Ints.Raw, 0), 5);
	EXPECT_EQ(GetInt32(Ints.Raw, 20), 12);
}

TEST(SaveGameFormatRead, FloatsAndBoolsInsideStructsOfSettings)
{
	SKIP_WITHOUT_ENGINE_SAVE_FILES();
	const FSaveGameData Data = ReadTestFile("SettingsStruct-5.3.sav");

	const FProperty& Audio = Get(Data.Properties, "AudioSettings");
	EXPECT_EQ(Audio.StructName, "GameAudioSettings");
	ASSERT_EQ(Audio.StructFields.size(), 3u);
	// The fields of a struct are properties too, so the same lookup serves one level down.
	EXPECT_NEAR(Get(Audio.StructFields, "MasterLevel").Float, 0.2035f, 1e-4f);
	EXPECT_NEAR(Get(Audio.StructFields, "MusicLevel").Float, 0.1512f, 1e-4f);
	EXPECT_NEAR(Get(Audio.StructFields, "SFXLevel").Float, 0.5436f, 1e-4f);

	const FProperty& Game = Get(Data.Properties, "GameSettings");
	ASSERT_EQ(Game.StructFields.size(), 9u);
	EXPECT_EQ(Get(Game.StructFields, "CurrentSaveSlot").String, "SAVE2");
	// Both true and false occur among the four flags, so a reader that gave the same answer for
	// each would fail.
	EXPECT_FALSE(Get(Game.StructFields, "LoadTutorial").bBool);
	EXPECT_TRUE(Get(Game.StructFields, "UseDarkMode").bBool);
	EXPECT_TRUE(Get(Game.StructFields, "ShowInventory").bBool);
	EXPECT_FALSE(Get(Game.StructFields, "EnableTractorCollision").bBool);

	// Engine 5 stores Vector2D as two doubles.
	const FProperty& Camera = Get(Game.StructFields, "CameraAngle");
	EXPECT_EQ(Camera.StructName, "Vector2D");
	EXPECT_TRUE(Camera.bNativeSerialized);
	EXPECT_EQ(Camera.Raw.size(), 16u);

	EXPECT_EQ(Get(Data.Properties, "HighScore").Int, 2649);
	// The delegate is kept as raw bytes. It is the first property in the file, so a wrong length
	// here would also throw off the reading of the properties behind it.
	EXPECT_EQ(Get(Data.Properties, "SettingsChanged").Raw.size(), 8250u);
}

TEST(SaveGameFormatRead, NewFormScalarsOfCompleteTypeName)
{
	SKIP_WITHOUT_ENGINE_SAVE_FILES();
	const FSaveGameData Data = ReadTestFile("CompleteTypeName-5.6.sav");
	EXPECT_EQ(Get(Data.Properties, "AreaName").String, "00_Hubworld");
	EXPECT_EQ(Get(Data.Properties, "SavesCount").Int, 51);
	// The expected value has two decimals, so the tolerance is 1e-2; TimeOfDay below has four and
	// is held to 1e-3.
	EXPECT_NEAR(Get(Data.Properties, "PlayTimeInSeconds").Double, 37296.34, 1e-2);
	EXPECT_EQ(Get(Data.Properties, "Money").Int, 2664);
	EXPECT_NEAR(Get(Data.Properties, "TimeOfDay").Double, 1650.6667, 1e-3);
}

TEST(SaveGameFormatRead, NewFormStructTakesNameAndPackageFromTheTypeTree)
{
	SKIP_WITHOUT_ENGINE_SAVE_FILES();
	const FSaveGameData Data = ReadTestFile("CompleteTypeName-5.6.sav");
	const FProperty& Timestamp = Get(Data.Properties, "LastSavedTimestamp");
	EXPECT_EQ(Timestamp.StructName, "DateTime");
	EXPECT_EQ(Timestamp.StructPackage, "/Script/CoreUObject");
	EXPECT_EQ(Timestamp.StructGuid, FGuidBytes{});
	// The tag itself says the value is binary.
	EXPECT_TRUE(Timestamp.bNativeSerialized);
	EXPECT_EQ(Timestamp.Raw.size(), 8u);
}

TEST(SaveGameFormatRead, NewFormContainersKeepTheirWholeTypeTree)
{
	SKIP_WITHOUT_ENGINE_SAVE_FILES();
	const FSaveGameData Data = ReadTestFile("CompleteTypeName-5.6.sav");
	const FProperty& Tools = Get(Data.Properties, "Tools");
	// In the tree, the struct's name is a node with its package path as child, and the struct's
	// GUID follows as a sibling node in text form. Both hang below StructProperty, the array's one
	// type parameter.
	const FTypeName StructNode{"struct_tools", {{"/Game/DrainSim/Blueprints/Whiteboard/Widget/struct_tools", {}}}};
	const FTypeName GuidNode{"e2692ebb-4f6e-af48-bb59-bc96ceeb20fe", {}};
	const std::vector<FTypeName> Expected = {{"StructProperty", {StructNode, GuidNode}}};
	EXPECT_EQ(Tools.TypeParameters, Expected);
	EXPECT_EQ(Tools.Raw.size(), 9189u);
	// As in the old form, the raw bytes open with the element count, here 11.
	EXPECT_EQ(GetInt32(Tools.Raw, 0), 11);

	const FProperty& Voxel = Get(Data.Properties, "VoxelSaveLevel");
	EXPECT_TRUE(Voxel.bNativeSerialized);
	// A map has two type parameters, the key's and then the value's, so index 0 is the key type.
	// The assertion guards that access.
	ASSERT_EQ(Voxel.TypeParameters.size(), 2u);
	EXPECT_EQ(Voxel.TypeParameters[0].Name, "StrProperty");
}

TEST(SaveGameFormatRead, GuidTextMatchesTheEngineWordOrder)
{
	// Four little-endian words, each printed high digit first, the second and third split in halves.
	const FGuidBytes Bytes = {0x22, 0xd5, 0x54, 0x9c, 0xbe, 0x4f, 0x26, 0xa8, 0x46, 0x07, 0x21, 0x94, 0xd0, 0x82, 0xb4, 0x61};
	// The first word, 22 d5 54 9c, reads backwards as 9c54d522. The second, be 4f 26 a8, gives
	// a8264fbe and is split into a826-4fbe. The third gives 9421 and 0746, and its second half
	// joins the last word, 61b482d0, without a hyphen.
	EXPECT_EQ(GuidToString(Bytes), "9c54d522-a826-4fbe-9421-074661b482d0");
	FGuidBytes Parsed{};
	// Upper-case digits have to parse to the same bytes, although GuidToString writes lower case.
	ASSERT_TRUE(ParseGuid("9C54D522-A826-4FBE-9421-074661B482D0", Parsed));
	EXPECT_EQ(Parsed, Bytes);

	// Each text breaks one rule: it is empty, lacks the hyphens, ends in a character that is no
	// hex digit, or has an underscore in place of a hyphen. What a failed parse leaves in Parsed
	// is not checked.
	for (const char* Malformed : {"", "9c54d522a8264fbe9421074661b482d0", "9c54d522-a826-4fbe-9421-074661b482dg", "9c54d522-a826-4fbe-9421_074661b482d0"})
	{
		EXPECT_FALSE(ParseGuid(Malformed, Parsed)) << Malformed;
	}
}
