/*
 * Drives save slots through UGameplayStatics and checks the results by return value, captured log
 * text and the files left in a temporary folder that each test gets for itself. Data goes both
 * ways: fixture objects are saved and then loaded or parsed with SaveGameFormat, and property
 * lists built by hand are written with that library, placed as a slot and loaded.
 * ExpectSameSlotValues compares a loaded object with the expected one. The parameterized suites
 * take their rows from tables, and a row's label becomes the end of the test's name.
 */
#include "SaveSlotTestUtils.h"

#include "EngineTestFixtures.h"
#include "GameFramework/SaveGame.h"
#include "Kismet/GameplayStatics.h"
#include "Logging/LogCapture.h"
#include "SaveGameFormat.h"
#include "UObject/ContentClass.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

using namespace SaveSlotTest;
namespace Gvas = SaveGameFormat;

namespace
{
	// The class path that a slot file of USlotFixtureSaveGame carries in its header. It is
	// compared with what saving writes and put into the files built by hand, so a rename of the
	// fixture class must be followed here.
	const char* const FixtureClassPath = "/Script/TessarynTests.SlotFixtureSaveGame";

	// Compares member by member with EXPECT, so one run reports every difference. A new SaveGame
	// property has to be added here, to the value sets and to the name list in
	// OnlySaveGamePropertiesAreWritten. SessionCounter is not saved, so it matches only because
	// both objects still hold the class default.
	void ExpectSameSlotValues(const USlotFixtureSaveGame& Actual, const USlotFixtureSaveGame& Expected)
	{
		EXPECT_EQ(Actual.bFlag, Expected.bFlag);
		EXPECT_EQ(Actual.Int8Value, Expected.Int8Value);
		EXPECT_EQ(Actual.Int16Value, Expected.Int16Value);
		EXPECT_EQ(Actual.Int32Value, Expected.Int32Value);
		EXPECT_EQ(Actual.Int64Value, Expected.Int64Value);
		EXPECT_EQ(Actual.UInt8Value, Expected.UInt8Value);
		EXPECT_EQ(Actual.UInt16Value, Expected.UInt16Value);
		EXPECT_EQ(Actual.UInt32Value, Expected.UInt32Value);
		EXPECT_EQ(Actual.UInt64Value, Expected.UInt64Value);
		EXPECT_EQ(Actual.FloatValue, Expected.FloatValue);
		EXPECT_EQ(Actual.DoubleValue, Expected.DoubleValue);
		EXPECT_EQ(Actual.NameValue, Expected.NameValue);
		EXPECT_EQ(Actual.StringValue, Expected.StringValue);
		EXPECT_EQ(Actual.Quality, Expected.Quality);
		EXPECT_EQ(Actual.Audio.Master, Expected.Audio.Master);
		EXPECT_EQ(Actual.Audio.Music, Expected.Audio.Music);
		EXPECT_EQ(Actual.Audio.bMuted, Expected.Audio.bMuted);
		EXPECT_EQ(Actual.Audio.Device, Expected.Audio.Device);
		EXPECT_EQ(Actual.Audio.Quality, Expected.Audio.Quality);
		EXPECT_EQ(Actual.Audio.Binding.Action, Expected.Audio.Binding.Action);
		EXPECT_EQ(Actual.Audio.Binding.Key, Expected.Audio.Binding.Key);
		EXPECT_EQ(Actual.Position.X, Expected.Position.X);
		EXPECT_EQ(Actual.Position.Y, Expected.Position.Y);
		EXPECT_EQ(Actual.Position.Z, Expected.Position.Z);
		EXPECT_EQ(Actual.Tint.B, Expected.Tint.B);
		EXPECT_EQ(Actual.Tint.G, Expected.Tint.G);
		EXPECT_EQ(Actual.Tint.R, Expected.Tint.R);
		EXPECT_EQ(Actual.Tint.A, Expected.Tint.A);
		EXPECT_EQ(Actual.Width, Expected.Width);
		EXPECT_EQ(Actual.SessionCounter, Expected.SessionCounter);
	}

	USlotFixtureSaveGame* NewFixture()
	{
		return NewObject<USlotFixtureSaveGame>();
	}

	// Each set gives every SaveGame property a value other than its class default, so a value that is
	// not restored shows.
	struct FValueSet
	{
		// Becomes part of the test's name, so it must be unique within the table and hold only
		// letters, digits and underscores.
		const char* Label;
		void (*Apply)(USlotFixtureSaveGame& Object);
	};

	// GoogleTest finds this by argument-dependent lookup when it prints a parameter. Without it
	// the struct would be shown as raw bytes.
	void PrintTo(const FValueSet& Case, std::ostream* Out)
	{
		*Out << Case.Label;
	}

	template <typename T>
	using TLimits = std::numeric_limits<T>;

	// The lower end of each numeric range, together with empty names and strings, which have to be
	// restored as values and not be taken for something that was never stored.
	void ApplyLowest(USlotFixtureSaveGame& O)
	{
		O.bFlag = false;
		O.Int8Value = TLimits<int8>::min();
		O.Int16Value = TLimits<int16>::min();
		O.Int32Value = TLimits<int32>::min();
		O.Int64Value = TLimits<int64>::min();
		O.UInt8Value = 0;
		O.UInt16Value = 0;
		O.UInt32Value = 0;
		O.UInt64Value = 0;
		// lowest() and not min(), because min() of a floating-point type is its smallest positive
		// normal value.
		O.FloatValue = TLimits<float>::lowest();
		O.DoubleValue = TLimits<double>::lowest();
		O.NameValue = FName();
		O.StringValue = FString();
		O.Quality = ESlotFixtureQuality::Medium;
		O.Audio.Master = -0.0f;
		// The smallest positive double turns into zero if it passes through a float on the way.
		O.Audio.Music = TLimits<double>::denorm_min();
		O.Audio.bMuted = true;
		O.Audio.Device = FString();
		O.Audio.Quality = ESlotFixtureQuality::Low;
		O.Audio.Binding.Action = FName();
		O.Audio.Binding.Key = TLimits<int32>::min();
		// Two of the components lie far outside the range of float, so a vector stored in single
		// precision would not compare equal.
		O.Position = FVector(-1.0e300, -0.5, TLimits<double>::lowest());
		O.Tint = FColor{0, 0, 0, 0};
	}

	void ApplyHighest(USlotFixtureSaveGame& O)
	{
		O.Width = ESlotFixtureWide::Broad;
		O.bFlag = false;
		O.Int8Value = TLimits<int8>::max();
		O.Int16Value = TLimits<int16>::max();
		O.Int32Value = TLimits<int32>::max();
		O.Int64Value = TLimits<int64>::max();
		O.UInt8Value = TLimits<uint8>::max();
		O.UInt16Value = TLimits<uint16>::max();
		O.UInt32Value = TLimits<uint32>::max();
		O.UInt64Value = TLimits<uint64>::max();
		O.FloatValue = TLimits<float>::max();
		O.DoubleValue = TLimits<double>::max();
		// The name ends in an underscore and a number, and must come back with both parts.
		O.NameValue = FName(TEXT("Checkpoint_12"));
		// Characters from beyond Latin-1, which a conversion to one byte per character would lose.
		O.StringValue = TEXT("Grüße, 世界");
		O.Quality = ESlotFixtureQuality::Epic;
		O.Audio.Master = TLimits<float>::max();
		O.Audio.Music = TLimits<double>::max();
		O.Audio.bMuted = true;
		O.Audio.Device = TEXT("♪ Headphones");
		O.Audio.Quality = ESlotFixtureQuality::Epic;
		O.Audio.Binding.Action = FName(TEXT("Fire"));
		O.Audio.Binding.Key = TLimits<int32>::max();
		O.Position = FVector(TLimits<double>::max(), 1.0e-300, 42.0);
		// Four different channel values, so that swapped channels show.
		O.Tint = FColor{255, 254, 253, 252};
	}

	void ApplyOrdinary(USlotFixtureSaveGame& O)
	{
		O.bFlag = false;
		// Each signed value is too large for the next narrower type: 300 does not fit 8 bits,
		// 70000 does not fit 16 and 5000000000 does not fit 32. A value cut down on its way
		// through the file therefore comes back different.
		O.Int8Value = 5;
		O.Int16Value = 300;
		O.Int32Value = 70000;
		O.Int64Value = 5000000000ll;
		// The unsigned values lie above the signed maximum of the same width, for example 200
		// against 127 and 40000 against 32767, so reading them as signed and widening them shows.
		O.UInt8Value = 200;
		O.UInt16Value = 40000;
		O.UInt32Value = 3000000000u;
		O.UInt64Value = 10000000000000000000ull;
		O.FloatValue = 0.1661f;
		O.DoubleValue = -3.14159265358979;
		O.NameValue = FName(TEXT("Level_Forest"));
		// A line break, quotes and a tab have to come back as they are, neither escaped nor
		// trimmed.
		O.StringValue = TEXT("line one\nline \"two\"\ttab");
		O.Quality = ESlotFixtureQuality::High;
		O.Audio.Master = 0.3f;
		O.Audio.Music = 0.8;
		O.Audio.bMuted = true;
		O.Audio.Device = TEXT("USB");
		O.Audio.Quality = ESlotFixtureQuality::High;
		O.Audio.Binding.Action = FName(TEXT("Crouch"));
		O.Audio.Binding.Key = 67;
		O.Position = FVector(-12.5, 0.0, 1024.0);
		O.Tint = FColor{1, 2, 3, 128};
	}

	const FValueSet ValueSets[] = {
		{"Lowest", &ApplyLowest},
		{"Highest", &ApplyHighest},
		{"Ordinary", &ApplyOrdinary},
	};

	// Adds only WithParamInterface, since FSaveSlotTest already brings in testing::Test.
	// TestWithParam would bring in a second copy of that base.
	class FSaveSlotRoundTripTest : public FSaveSlotTest, public testing::WithParamInterface<FValueSet>
	{
	};

	// GoogleTest appends the result to the test's name, which then ends in "/Lowest", for
	// instance, and can be used in a filter.
	std::string NameOfValueSet(const testing::TestParamInfo<FValueSet>& Info)
	{
		return Info.param.Label;
	}
} // namespace

TEST_P(FSaveSlotRoundTripTest, LoadRestoresEverySavedValueIntoANewObject)
{
	USlotFixtureSaveGame* Saved = NewFixture();
	GetParam().Apply(*Saved);
	// Starts before the save, so that the log lines of both the save and the load are captured.
	FLogCapture Capture;
	ASSERT_TRUE(UGameplayStatics::SaveGameToSlot(Saved, TEXT("Settings"), 0));
	EXPECT_TRUE(Capture.Contains(TEXT("LogSaveGame: Save Settings")));
	// The temporary file is renamed over the slot: nothing else is left in the folder.
	EXPECT_EQ(ListFiles(SaveGamesDir()), std::vector<std::string>{"Settings.sav"});

	USaveGame* Loaded = UGameplayStatics::LoadGameFromSlot(TEXT("Settings"), 0);
	ASSERT_NE(Loaded, nullptr) << *Capture.GetText();
	// If loading handed back the saved object itself, the comparison of values below would pass
	// without the file having been read.
	EXPECT_NE(Loaded, Saved);
	// A fatal check, because the static_cast below is valid only for an object of this class.
	ASSERT_EQ(Loaded->GetClass(), USlotFixtureSaveGame::StaticClass());
	ExpectSameSlotValues(*static_cast<USlotFixtureSaveGame*>(Loaded), *Saved);
	EXPECT_TRUE(Capture.Contains(TEXT("LogSaveGame: Load Settings")));
}

INSTANTIATE_TEST_SUITE_P(ValueSets, FSaveSlotRoundTripTest, testing::ValuesIn(ValueSets), NameOfValueSet);

// LoadGameFromSlot is given no class, so the type of the result has to come from the file. A
// second save class shows that the loader is not tied to one.
TEST_F(FSaveSlotTest, LoadMakesAnObjectOfTheClassTheFileNames)
{
	USlotFixtureOtherSaveGame* Saved = NewObject<USlotFixtureOtherSaveGame>();
	Saved->Int32Value = 9;
	ASSERT_TRUE(UGameplayStatics::SaveGameToSlot(Saved, TEXT("Other"), 0));
	USaveGame* Loaded = UGameplayStatics::LoadGameFromSlot(TEXT("Other"), 0);
	ASSERT_NE(Loaded, nullptr);
	ASSERT_EQ(Loaded->GetClass(), USlotFixtureOtherSaveGame::StaticClass());
	EXPECT_EQ(static_cast<USlotFixtureOtherSaveGame*>(Loaded)->Int32Value, 9);
}

// Parses the file with the format library instead of loading it, since a loaded object does not
// show the header. The expected numbers are written out here, so the test does not lean on the
// library's own default header.
TEST_F(FSaveSlotTest, WrittenSlotHasTheHeaderOfEngine54)
{
	SaveSampleSlot("Settings");
	const std::vector<uint8_t> Bytes = ReadBytes(SlotFile("Settings"));
	Gvas::FSaveGameData Data;
	std::string Error;
	ASSERT_TRUE(Gvas::Read(Bytes.data(), Bytes.size(), Data, Error)) << Error;
	EXPECT_EQ(Data.Header.SaveGameFileVersion, 3);
	EXPECT_EQ(Data.Header.PackageVersionUE4, 522);
	EXPECT_EQ(Data.Header.PackageVersionUE5, 1012);
	EXPECT_EQ(Data.Header.EngineVersion.Major, 5);
	EXPECT_EQ(Data.Header.EngineVersion.Minor, 4);
	EXPECT_EQ(Data.Header.EngineVersion.Patch, 4);
	EXPECT_EQ(Data.Header.EngineVersion.Branch, "++UE5+Release-5.4");
	EXPECT_EQ(Data.Header.SaveGameClassPath, FixtureClassPath);
}

// Saves an object whose only changes are to members without the SaveGame flag. All flagged
// properties are still at their defaults, so finding them in the file also shows that saving does
// not leave out default values.
TEST_F(FSaveSlotTest, OnlySaveGamePropertiesAreWritten)
{
	USlotFixtureSaveGame* Saved = NewFixture();
	// 99 differs from the class default of 7, so the load at the end can tell a restored value
	// from an untouched one.
	Saved->SessionCounter = 99;
	Saved->Audio.SessionVolumeChanges = 99;
	ASSERT_TRUE(UGameplayStatics::SaveGameToSlot(Saved, TEXT("Settings"), 0));
	const std::vector<uint8_t> Bytes = ReadBytes(SlotFile("Settings"));
	Gvas::FSaveGameData Data;
	std::string Error;
	ASSERT_TRUE(Gvas::Read(Bytes.data(), Bytes.size(), Data, Error)) << Error;

	std::vector<std::string> Names;
	for (const Gvas::FProperty& Property : Data.Properties)
	{
		Names.push_back(Property.Name);
	}
	// The comparison covers the order as well as the names, so a new SaveGame property must be
	// inserted at the place where it is written.
	const std::vector<std::string> Expected = {"bFlag", "Int8Value", "Int16Value", "Int32Value", "Int64Value", "UInt8Value", "UInt16Value", "UInt32Value", "UInt64Value", "FloatValue", "DoubleValue", "NameValue", "StringValue", "Quality", "Audio", "Position", "Tint", "Width"};
	EXPECT_EQ(Names, Expected);
	const Gvas::FProperty* Audio = Gvas::FindProperty(Data.Properties, "Audio");
	ASSERT_NE(Audio, nullptr);
	EXPECT_EQ(Gvas::FindProperty(Audio->StructFields, "SessionVolumeChanges"), nullptr) << "members keep to the SaveGame flag too";
	EXPECT_NE(Gvas::FindProperty(Audio->StructFields, "Master"), nullptr);
	const Gvas::FProperty* Width = Gvas::FindProperty(Data.Properties, "Width");
	ASSERT_NE(Width, nullptr);
	EXPECT_EQ(Width->EnumUnderlyingType, "IntProperty") << "the enum's tree names the integer it is kept in";

	USaveGame* Loaded = UGameplayStatics::LoadGameFromSlot(TEXT("Settings"), 0);
	ASSERT_NE(Loaded, nullptr);
	// Back at the class default: the 99 did not reach the file, and loading filled a new object.
	EXPECT_EQ(static_cast<USlotFixtureSaveGame*>(Loaded)->SessionCounter, 7);
	EXPECT_EQ(static_cast<USlotFixtureSaveGame*>(Loaded)->Audio.SessionVolumeChanges, 7);
}

namespace
{
	// Sets only the name and type. The caller adds the value in the member that goes with the
	// type, such as Int for an Int8 or Int property and UInt for a UInt64 one.
	Gvas::FProperty Stored(const char* Name, Gvas::EValueType Type)
	{
		Gvas::FProperty Property;
		Property.Name = Name;
		Property.Type = Type;
		return Property;
	}

	Gvas::FProperty StoredString(const char* Name, const char* Text)
	{
		Gvas::FProperty Property = Stored(Name, Gvas::EValueType::Str);
		Property.String = Text;
		return Property;
	}

	// Text is the full enumerator name with its enum in front, as in "ESlotFixtureQuality::Epic".
	// The enum name is fixed, so this serves only properties of that enum.
	Gvas::FProperty StoredEnum(const char* Name, const char* Text)
	{
		Gvas::FProperty Property = Stored(Name, Gvas::EValueType::Enum);
		Property.TypeName = "EnumProperty";
		Property.EnumName = "ESlotFixtureQuality";
		Property.String = Text;
		return Property;
	}

	// Fields are the tagged members. The cases that store a struct in binary form pass none and
	// set bNativeSerialized and Raw through With.
	Gvas::FProperty StoredStruct(const char* Name, const char* StructName, std::vector<Gvas::FProperty> Fields)
	{
		Gvas::FProperty Property = Stored(Name, Gvas::EValueType::Struct);
		Property.StructName = StructName;
		Property.StructFields = std::move(Fields);
		return Property;
	}

	// Takes the property by value and returns the changed copy, so calls can be nested inside the
	// table below. T is deduced from both the member and the value, which must agree exactly: a
	// plain 5 for the int64_t member Int would not compile, hence int64_t(5).
	template <typename T>
	Gvas::FProperty With(Gvas::FProperty Property, T Gvas::FProperty::*Member, T Value)
	{
		Property.*Member = Value;
		return Property;
	}

	// A file of the fixture class with a few stored properties; what the class takes of them is set
	// on Expected, everything else must keep its class default.
	struct FStoredCase
	{
		const char* Label;
		// Stored ahead of the marker property that the test appends.
		std::vector<Gvas::FProperty> Properties;
		// Null when the class should take none of Properties.
		std::function<void(USlotFixtureSaveGame&)> Taken;
	};

	void PrintTo(const FStoredCase& Case, std::ostream* Out)
	{
		*Out << Case.Label;
	}

	using EType = Gvas::EValueType;

	// clang-format off
	const std::vector<FStoredCase>& GetStoredCases()
	{
		// A row with a null last entry expects the stored value to be ignored, even where a
		// conversion would be possible, such as an int8 for a byte. VectorOfFloats holds 12 bytes,
		// enough for three floats, while the fixture's vector has three doubles, 24 bytes.
		// SecondArrayElement uses index 1 on a property that is a single value. The last row shows
		// that struct members are judged one by one: Music and Quality are taken, while the text
		// for Master and the unknown member are dropped.
		static const std::vector<FStoredCase> Cases = {
			{"NothingStored", {}, nullptr},
			{"UnknownProperty", {With(Stored("NoSuchProperty", EType::Int), &Gvas::FProperty::Int, int64_t(5))}, nullptr},
			{"IntegerStoredAsFloat", {With(Stored("Int32Value", EType::Float), &Gvas::FProperty::Float, 5.0f)}, nullptr},
			{"FloatStoredAsDouble", {With(Stored("FloatValue", EType::Double), &Gvas::FProperty::Double, 0.5)}, nullptr},
			{"ByteStoredAsInt8", {With(Stored("UInt8Value", EType::Int8), &Gvas::FProperty::Int, int64_t(3))}, nullptr},
			{"Int64StoredAsUInt64", {With(Stored("Int64Value", EType::UInt64), &Gvas::FProperty::UInt, uint64_t(3))}, nullptr},
			{"BoolStoredAsInt", {With(Stored("bFlag", EType::Int), &Gvas::FProperty::Int, int64_t(0))}, nullptr},
			{"NameStoredAsString", {StoredString("NameValue", "Elsewhere")}, nullptr},
			{"StringStoredAsName", {With(Stored("StringValue", EType::Name), &Gvas::FProperty::String, std::string("elsewhere"))}, nullptr},
			{"UnknownEnumerator", {StoredEnum("Quality", "ESlotFixtureQuality::Ultra")}, nullptr},
			{"EnumStoredAsInt", {With(Stored("Quality", EType::Int), &Gvas::FProperty::Int, int64_t(2))}, nullptr},
			{"StructOfAnotherName", {StoredStruct("Audio", "OtherAudio", {With(Stored("Master", EType::Float), &Gvas::FProperty::Float, 0.5f)})}, nullptr},
			{"StructStoredAsInt", {With(Stored("Audio", EType::Int), &Gvas::FProperty::Int, int64_t(1))}, nullptr},
			{"VectorOfFloats", {With(With(StoredStruct("Position", "Vector", {}), &Gvas::FProperty::bNativeSerialized, true),
				&Gvas::FProperty::Raw, std::vector<uint8_t>(12, 0))}, nullptr},
			// The engine's own Color is four bytes in binary form; the game's struct of that name is tagged.
			{"GameStructNamedLikeABinaryOne", {With(With(StoredStruct("Tint", "Color", {}), &Gvas::FProperty::bNativeSerialized, true),
				&Gvas::FProperty::Raw, std::vector<uint8_t>(32, 0xab))}, nullptr},
			{"SecondArrayElement", {With(With(Stored("Int32Value", EType::Int), &Gvas::FProperty::Int, int64_t(5)), &Gvas::FProperty::ArrayIndex, 1)}, nullptr},
			{"StructMembersThatFitAndDoNot", {StoredStruct("Audio", "SlotFixtureAudio", {
					StoredString("Master", "loud"),
					With(Stored("Music", EType::Double), &Gvas::FProperty::Double, 0.9),
					With(Stored("Unknown", EType::Int), &Gvas::FProperty::Int, int64_t(1)),
					StoredEnum("Quality", "ESlotFixtureQuality::Epic")})},
				[](USlotFixtureSaveGame& O) { O.Audio.Music = 0.9; O.Audio.Quality = ESlotFixtureQuality::Epic; }},
		};
		return Cases;
	}
	// clang-format on

	class FSaveSlotStoredTest : public FSaveSlotTest, public testing::WithParamInterface<FStoredCase>
	{
	};

	std::string NameOfStoredCase(const testing::TestParamInfo<FStoredCase>& Info)
	{
		return Info.param.Label;
	}
} // namespace

TEST_P(FSaveSlotStoredTest, ClassTakesWhatFitsAndKeepsItsDefaultsForTheRest)
{
	// A value that does fit marks that the file was read at all.
	Gvas::FSaveGameData Data;
	Data.Header = Gvas::MakeDefaultHeader(FixtureClassPath);
	Data.Properties = GetParam().Properties;
	// Comes last, so it is reached only if reading carries on after the properties of the case. In
	// StringStoredAsName it follows an entry of the same name and the wrong type, and still has to
	// be taken.
	Data.Properties.push_back(StoredString("StringValue", "from the file"));
	// Written by the format library and not by SaveGameToSlot, which could not produce properties
	// that disagree with the class.
	PlaceSlot("Settings", Gvas::Write(Data));

	USaveGame* Loaded = UGameplayStatics::LoadGameFromSlot(TEXT("Settings"), 0);
	ASSERT_NE(Loaded, nullptr);
	ASSERT_EQ(Loaded->GetClass(), USlotFixtureSaveGame::StaticClass());
	// A new object supplies the class defaults, and only the marker and what Taken sets may differ
	// from them.
	USlotFixtureSaveGame* Expected = NewFixture();
	Expected->StringValue = TEXT("from the file");
	// Calling an empty std::function would throw, and most cases leave it null.
	if (GetParam().Taken)
	{
		GetParam().Taken(*Expected);
	}
	ExpectSameSlotValues(*static_cast<USlotFixtureSaveGame*>(Loaded), *Expected);
}

INSTANTIATE_TEST_SUITE_P(Stored, FSaveSlotStoredTest, testing::ValuesIn(GetStoredCases()), NameOfStoredCase);

namespace
{
	// What lies at the slot's path before the functions are called.
	enum class ESlotState
	{
		Missing,
		RegularFile,
		Directory,
	};

	struct FExistCase
	{
		const char* Label;
		ESlotState State;
		// The user the functions are asked about. The file is put in place the same way whatever
		// this is.
		int32 UserIndex;
		// Expected of DoesSaveGameExist and of loading alike.
		bool bExists;
	};

	void PrintTo(const FExistCase& Case, std::ostream* Out)
	{
		*Out << Case.Label;
	}

	// The rows for other users have a loadable file in place, so the user index alone can be the
	// cause of the refusal.
	const FExistCase ExistCases[] = {
		{"Missing", ESlotState::Missing, 0, false},
		{"RegularFile", ESlotState::RegularFile, 0, true},
		{"DirectoryOfTheSlotName", ESlotState::Directory, 0, false},
		{"OtherUser", ESlotState::RegularFile, 1, false},
		{"NegativeUser", ESlotState::RegularFile, -1, false},
	};

	class FSaveSlotExistTest : public FSaveSlotTest, public testing::WithParamInterface<FExistCase>
	{
	};

	std::string NameOfExistCase(const testing::TestParamInfo<FExistCase>& Info)
	{
		return Info.param.Label;
	}
} // namespace

TEST_P(FSaveSlotExistTest, ExistsAndLoadsOnlyForARegularFileOfUserZero)
{
	const FExistCase& Case = GetParam();
	if (Case.State == ESlotState::RegularFile)
	{
		SaveSampleSlot("Settings");
	}
	else if (Case.State == ESlotState::Directory)
	{
		// Makes a folder called Settings.sav along with its parents, which a check for mere
		// existence of the path would accept.
		Fs::create_directories(SlotFile("Settings"));
	}
	FLogCapture Capture;
	EXPECT_EQ(UGameplayStatics::DoesSaveGameExist(TEXT("Settings"), Case.UserIndex), Case.bExists);
	USaveGame* Loaded = UGameplayStatics::LoadGameFromSlot(TEXT("Settings"), Case.UserIndex);
	EXPECT_EQ(Loaded != nullptr, Case.bExists);
	if (!Case.bExists)
	{
		EXPECT_TRUE(Capture.Contains(TEXT("LogSaveGame: Load Settings failed: "))) << *Capture.GetText();
		// A refused load must not leave a file under the .unreadable name, since no slot file was
		// found to be damaged.
		EXPECT_FALSE(Fs::exists(UnreadableFile("Settings")));
	}
}

INSTANTIATE_TEST_SUITE_P(States, FSaveSlotExistTest, testing::ValuesIn(ExistCases), NameOfExistCase);

// Tries a slot that exists and one that does not, so both overwriting and creating a file are
// covered.
TEST_F(FSaveSlotTest, SavingForAnotherUserWritesNothing)
{
	const std::vector<uint8_t> Before = SaveSampleSlot("Settings");
	for (const int32 UserIndex : {1, -1, 4})
	{
		SCOPED_TRACE(UserIndex);
		FLogCapture Capture;
		EXPECT_FALSE(UGameplayStatics::SaveGameToSlot(NewFixture(), TEXT("Settings"), UserIndex));
		EXPECT_FALSE(UGameplayStatics::SaveGameToSlot(NewFixture(), TEXT("Fresh"), UserIndex));
		// The capture is new for each user index, so the count is one message for each of the two
		// calls.
		EXPECT_EQ(Capture.Count(TEXT("failed: only user 0 has save slots")), 2) << *Capture.GetText();
	}
	// Lists from Root and not from the slot folder, so a file written elsewhere below the
	// temporary folder shows too.
	EXPECT_EQ(ListFiles(Root), std::vector<std::string>{"Saved/SaveGames/Settings.sav"});
	EXPECT_EQ(ReadBytes(SlotFile("Settings")), Before);
}

// The failure is still logged under the slot's name, and not even an empty slot file may appear.
TEST_F(FSaveSlotTest, SavingNoObjectFailsAndWritesNothing)
{
	FLogCapture Capture;
	EXPECT_FALSE(UGameplayStatics::SaveGameToSlot(nullptr, TEXT("Settings"), 0));
	EXPECT_TRUE(Capture.Contains(TEXT("LogSaveGame: Save Settings failed: ")));
	EXPECT_TRUE(ListFiles(Root).empty());
}

namespace
{
	struct FBadSlotName
	{
		const char* Label;
		const char* Name;
	};

	void PrintTo(const FBadSlotName& Case, std::ostream* Out)
	{
		*Out << Case.Label;
	}

	// "x..y" leads to no other folder but is refused as well, so two dots in a row are enough. The
	// control character is written in octal because an octal escape ends after three digits, while
	// a hexadecimal one would take the following b as another digit.
	const FBadSlotName BadSlotNames[] = {
		{"Empty", ""},
		{"ParentThenName", "../x"},
		{"Subfolder", "a/b"},
		{"Backslash", "a\\b"},
		{"Absolute", "/abs"},
		{"Parent", ".."},
		{"DotsInside", "x..y"},
		{"Newline", "a\nb"},
		{"ControlCharacter", "a\001b"},
	};

	class FSaveSlotBadNameTest : public FSaveSlotTest, public testing::WithParamInterface<FBadSlotName>
	{
	};

	std::string NameOfBadSlotName(const testing::TestParamInfo<FBadSlotName>& Info)
	{
		return Info.param.Label;
	}
} // namespace

TEST_P(FSaveSlotBadNameTest, IsRefusedByEveryFunctionAndNothingIsWritten)
{
	const std::string Name = GetParam().Name;
	const FString SlotName(Name);
	// A loadable slot where joining the name to the folder would lead, so that a missing check shows.
	const Fs::path Reached = Fs::path(SaveGamesDir().string() + "/" + Name + ".sav").lexically_normal();
	// Saving and removing a sample gives the bytes of a valid file and leaves the slot folder in
	// place. For "../x" the copy then goes to Saved/x.sav, and for "a/b" to a/b.sav inside the
	// slot folder.
	const std::vector<uint8_t> Planted = SaveSampleSlot("Planted");
	Fs::remove(SlotFile("Planted"));
	// Plants only below the temporary folder, so the test does not write to the rest of the disk.
	// The slash at the end keeps a sibling folder whose name merely starts the same from matching.
	const bool bPlanted = Reached.string().starts_with(Root.string() + "/");
	if (bPlanted)
	{
		WriteFileBytes(Reached, Planted);
	}
	// Taken after planting, so any later difference comes from the calls under test.
	const std::vector<std::string> FilesBefore = ListFiles(Root);

	FLogCapture Capture;
	EXPECT_FALSE(UGameplayStatics::DoesSaveGameExist(SlotName, 0));
	EXPECT_EQ(UGameplayStatics::LoadGameFromSlot(SlotName, 0), nullptr);
	EXPECT_FALSE(UGameplayStatics::SaveGameToSlot(NewFixture(), SlotName, 0));

	EXPECT_TRUE(Capture.Contains(*(FString(TEXT("LogSaveGame: Load ")) + SlotName + TEXT(" failed: ")))) << *Capture.GetText();
	EXPECT_TRUE(Capture.Contains(*(FString(TEXT("LogSaveGame: Save ")) + SlotName + TEXT(" failed: ")))) << *Capture.GetText();
	EXPECT_EQ(ListFiles(Root), FilesBefore);
	if (bPlanted)
	{
		// The list of names would not show a planted file that was overwritten in place.
		EXPECT_EQ(ReadBytes(Reached), Planted);
	}
	// Joining an absolute path with the / operator of std::filesystem drops the folder in front,
	// so "/abs" could end up here, outside what ListFiles sees.
	EXPECT_FALSE(Fs::exists("/abs.sav"));
	EXPECT_FALSE(Fs::exists("/abs.sav.unreadable"));
}

INSTANTIATE_TEST_SUITE_P(Names, FSaveSlotBadNameTest, testing::ValuesIn(BadSlotNames), NameOfBadSlotName);

TEST_F(FSaveSlotTest, CreateSaveGameObjectGivesTheClassDefaults)
{
	USaveGame* Created = UGameplayStatics::CreateSaveGameObject(USlotFixtureSaveGame::StaticClass());
	ASSERT_NE(Created, nullptr);
	ASSERT_EQ(Created->GetClass(), USlotFixtureSaveGame::StaticClass());
	const USlotFixtureSaveGame* Defaults = GetDefault<USlotFixtureSaveGame>();
	ExpectSameSlotValues(*static_cast<USlotFixtureSaveGame*>(Created), *Defaults);
	// A literal from the class, since the comparison above would also pass if the new object and
	// the defaults were wrong in the same way.
	EXPECT_EQ(static_cast<USlotFixtureSaveGame*>(Created)->Audio.Device, TEXT("Default"));
	// A second call must make another object and not hand out a shared one.
	EXPECT_NE(Created, UGameplayStatics::CreateSaveGameObject(USlotFixtureSaveGame::StaticClass()));
}

// The class comes from content and has no C++ type, so it is looked up by path and its property is
// read through reflection. The classes must be defined before the lookup.
TEST_F(FSaveSlotTest, CreateSaveGameObjectOfAContentClassGivesItsDefaults)
{
	FString Errors;
	ASSERT_TRUE(DefineEngineFileClasses(Errors)) << *Errors;
	UClass* Class = FindClassByPath(TEXT("/Game/_Blueprints/BP_SettingsSave.BP_SettingsSave_C"));
	ASSERT_NE(Class, nullptr);
	USaveGame* Created = UGameplayStatics::CreateSaveGameObject(Class);
	ASSERT_NE(Created, nullptr);
	EXPECT_EQ(Created->GetClass(), Class);
	FProperty* Volume = Class->FindPropertyByName(FName(TEXT("Volume")));
	ASSERT_NE(Volume, nullptr);
	// The int32 here has to match the property's real type, because the pointer is only an offset
	// into the object. 11 is the default that the content class gives Volume.
	EXPECT_EQ(*Volume->ContainerPtrToValuePtr<int32>(Created), 11);
}

TEST_F(FSaveSlotTest, CreateSaveGameObjectRefusesNoClassAndAnAbstractOne)
{
	EXPECT_EQ(UGameplayStatics::CreateSaveGameObject(nullptr), nullptr);
	// USaveGame itself serves as the abstract class.
	EXPECT_EQ(UGameplayStatics::CreateSaveGameObject(USaveGame::StaticClass()), nullptr);
}
