/*
 * Supplies the save-game tests with sample data, byte-level editing and readable failure output.
 * The offset helpers build on each other: a name is encoded as it is stored, found by a plain byte
 * search, and then stepped over string by string to reach a field of its tag. Integers go through
 * one little-endian pair of functions with bounds-checked access, so a wrong offset throws instead
 * of touching other memory. The printing functions sit in the codec's own namespace, where
 * GoogleTest looks for them.
 */
#include "SaveGameFormatTestUtils.h"

#include <gtest/gtest.h>

#include <cstring>

namespace SaveGameFormatTest
{
	std::vector<FSampleFile> LoadSampleFiles()
	{
		// The own file is loaded without a check, while the engine files are added only when they
		// are present.
		std::vector<FSampleFile> Files = {{SaveFiles::OwnSettingsFileName, SaveFiles::LoadOwnFile(SaveFiles::OwnSettingsFileName)}};
		if (SaveFiles::HaveEngineFiles())
		{
			for (const char* FileName : SaveFiles::EngineFileNames)
			{
				Files.push_back({FileName, LoadEngineFile(FileName)});
			}
		}
		return Files;
	}

	SaveGameFormat::FSaveGameData ReadOrFail(const std::vector<uint8_t>& Bytes)
	{
		SaveGameFormat::FSaveGameData Data;
		std::string Error;
		// Does not stop the caller: after a refusal Data is still returned, so callers assert on a
		// count or a found pointer before using its contents.
		EXPECT_TRUE(SaveGameFormat::Read(Bytes.data(), Bytes.size(), Data, Error)) << Error;
		return Data;
	}

	SaveGameFormat::FProperty MakeProperty(const std::string& Name, SaveGameFormat::EValueType Type)
	{
		SaveGameFormat::FProperty Property;
		Property.Name = Name;
		Property.Type = Type;
		// The type name is derived from the type so that the two agree. A property of type Other
		// needs its own TypeName set afterwards, as the Tags property in the sample does.
		Property.TypeName = SaveGameFormat::GetTypeName(Type);
		return Property;
	}

	SaveGameFormat::FSaveGameData MakeSampleSaveGame()
	{
		using namespace SaveGameFormat;
		FSaveGameData Data;
		Data.Header = MakeDefaultHeader("/Script/Tessaryn.Progress_SaveGame");
		Data.Header.CustomVersions.push_back(FCustomVersion{{0x22, 0xd5, 0x54, 0x9c, 0xbe, 0x4f, 0x26, 0xa8, 0x46, 0x07, 0x21, 0x94, 0xd0, 0x82, 0xb4, 0x61}, 49});

		FProperty Volume = MakeProperty("MasterVolume", EValueType::Float);
		Volume.Float = 0.25f;
		FProperty Level = MakeProperty("LevelName", EValueType::Name);
		Level.String = "Level_02";
		FProperty Title = MakeProperty("SlotTitle", EValueType::Str);
		// The accented letters keep this from being plain ASCII, so it takes a different path from
		// the other strings.
		Title.String = "Sauvegarde été";
		FProperty Unlocked = MakeProperty("bUnlocked", EValueType::Bool);
		Unlocked.bBool = true;
		FProperty Score = MakeProperty("Scores", EValueType::Int);
		// A negative value with a non-zero array index, so losing either the sign or the index
		// shows up.
		Score.Int = -7;
		Score.ArrayIndex = 2;
		FProperty Mission = MakeProperty("Mission", EValueType::Enum);
		Mission.EnumName = "EMissionID";
		Mission.EnumPackage = "/Script/Tessaryn";
		Mission.EnumUnderlyingType = "ByteProperty";
		Mission.String = "EMissionID::Mission_2";

		FProperty Location = MakeProperty("Location", EValueType::Struct);
		Location.StructName = "Vector";
		Location.StructPackage = "/Script/CoreUObject";
		Location.bNativeSerialized = true;
		Location.Raw.assign(24, 0x3f);
		FProperty Health = MakeProperty("Health", EValueType::Double);
		Health.Double = 87.5;
		FProperty Stats = MakeProperty("Stats", EValueType::Struct);
		Stats.StructName = "VitalityProperty";
		Stats.StructPackage = "/Script/Tessaryn";
		// Fields are copied in, so a struct must be complete before it is placed in another.
		// Health and Location go into Stats, and Stats into Hero, giving structs three deep.
		Stats.StructFields = {Health, Location};
		FProperty Hero = MakeProperty("Hero", EValueType::Struct);
		Hero.StructName = "CharacterStats";
		Hero.StructPackage = "/Script/Tessaryn";
		Hero.StructFields = {Stats, Unlocked};

		FProperty Counter = MakeProperty("Counter", EValueType::UInt64);
		// All eight bytes differ, so a swapped order or a lost half shows, and the value is too
		// large for a double to hold exactly.
		Counter.UInt = 0x0123456789abcdefull;
		FProperty Blob = MakeProperty("Tags", EValueType::Other);
		Blob.TypeName = "ArrayProperty";
		Blob.TypeParameters = {FTypeName{"NameProperty", {}}};
		// An int32 count of 1, then one string of length 5 with its NUL, 13 bytes in all. The
		// "None" inside is part of the value and must not end the property list.
		Blob.Raw = {1, 0, 0, 0, 5, 0, 0, 0, 'N', 'o', 'n', 'e', 0};

		Data.Properties = {Volume, Level, Title, Unlocked, Score, Mission, Hero, Counter, Blob};
		return Data;
	}

	size_t FindBytes(const std::vector<uint8_t>& Bytes, const std::vector<uint8_t>& Pattern, size_t From)
	{
		// An empty pattern counts as not found; otherwise it would match at once at From.
		if (Pattern.empty() || Bytes.size() < Pattern.size())
		{
			return SIZE_MAX;
		}
		// Adding the pattern's size to the offset avoids an unsigned subtraction. With 10 bytes
		// and a pattern of 4 the last offset tried is 6, and a From past the end tries none.
		for (size_t Offset = From; Offset + Pattern.size() <= Bytes.size(); ++Offset)
		{
			if (std::memcmp(Bytes.data() + Offset, Pattern.data(), Pattern.size()) == 0)
			{
				return Offset;
			}
		}
		return SIZE_MAX;
	}

	std::vector<uint8_t> EncodeString(const std::string& Text)
	{
		std::vector<uint8_t> Bytes(4);
		// The stored length includes the NUL: "None" becomes 5, 0, 0, 0, the four letters and a 0.
		// Empty text therefore gives length 1, not the bare zero length that the empty-name case
		// appends by hand.
		PutInt32(Bytes, 0, int32_t(Text.size() + 1));
		Bytes.insert(Bytes.end(), Text.begin(), Text.end());
		Bytes.push_back(0);
		return Bytes;
	}

	size_t SkipString(const std::vector<uint8_t>& Bytes, size_t Offset)
	{
		// Works only for one-byte strings, whose length is positive. A UTF-16 string stores a
		// negative count of two-byte units, which this sum does not handle.
		return Offset + 4 + size_t(GetInt32(Bytes, Offset));
	}

	size_t TagOffset(const std::vector<uint8_t>& Bytes, const std::string& Name)
	{
		// The pattern includes the length and the NUL, so a search for Slider1 cannot match inside
		// a longer name such as Slider10.
		const size_t Offset = FindBytes(Bytes, EncodeString(Name));
		// The function returns a value, so it cannot use ASSERT. After a miss the offset is
		// SIZE_MAX, and the next GetInt32 on it throws from at().
		EXPECT_NE(Offset, SIZE_MAX) << "no tag " << Name;
		return Offset;
	}

	size_t OldTagSizeOffset(const std::vector<uint8_t>& Bytes, const std::string& Name)
	{
		// For Slider1, a FloatProperty, the name takes 12 bytes and the type name 18, so the size
		// is 30 bytes past the tag's start.
		return SkipString(Bytes, SkipString(Bytes, TagOffset(Bytes, Name)));
	}

	size_t NewScalarTagSizeOffset(const std::vector<uint8_t>& Bytes, const std::string& Name)
	{
		// The extra 4 steps over the child count, which must be 0; a type with parameters would
		// have further nodes before its size.
		return SkipString(Bytes, SkipString(Bytes, TagOffset(Bytes, Name))) + 4;
	}

	void ExpectResaveIsStable(const SaveGameFormat::FSaveGameData& Data, const std::string& Label)
	{
		// The comparison is between two saves, not with the bytes first read, since accepted input
		// need not be laid out exactly as Write would do it.
		const std::vector<uint8_t> FirstSave = SaveGameFormat::Write(Data);
		SaveGameFormat::FSaveGameData Reread;
		std::string Error;
		// Ends only this helper when it fails, so a caller looping over many buffers goes on with
		// the next.
		ASSERT_TRUE(SaveGameFormat::Read(FirstSave.data(), FirstSave.size(), Reread, Error)) << Label << ": " << Error;
		EXPECT_EQ(SaveGameFormat::Write(Reread), FirstSave) << Label;
	}

	void Append(std::vector<uint8_t>& Bytes, const std::vector<uint8_t>& More)
	{
		// More must be a different vector from Bytes, because insert does not accept iterators
		// into the container it changes.
		Bytes.insert(Bytes.end(), More.begin(), More.end());
	}

	void AppendInt32(std::vector<uint8_t>& Bytes, int32_t Value)
	{
		// The room must exist first, because PutInt32 overwrites bytes and throws past the end.
		Bytes.resize(Bytes.size() + 4);
		PutInt32(Bytes, Bytes.size() - 4, Value);
	}

	void PutInt32(std::vector<uint8_t>& Bytes, size_t Offset, int32_t Value)
	{
		// Shifting the unsigned form gives the two's complement bytes for negative values too: -3
		// is stored as FD FF FF FF.
		const uint32_t Bits = uint32_t(Value);
		for (size_t Index = 0; Index < 4; ++Index)
		{
			Bytes.at(Offset + Index) = uint8_t(Bits >> (8 * Index));
		}
	}

	int32_t GetInt32(const std::vector<uint8_t>& Bytes, size_t Offset)
	{
		uint32_t Bits = 0;
		for (size_t Index = 0; Index < 4; ++Index)
		{
			// Widened before the shift, because a uint8_t would be promoted to a signed int and a
			// high top byte would be shifted into its sign bit.
			Bits |= uint32_t(Bytes.at(Offset + Index)) << (8 * Index);
		}
		return int32_t(Bits);
	}
} // namespace SaveGameFormatTest

namespace SaveGameFormat
{
	void PrintTo(const FTypeName& Type, std::ostream* Out)
	{
		*Out << Type.Name;
		// Parameters are printed recursively in parentheses, as in ArrayProperty(NameProperty); a
		// type without any prints just its name.
		if (!Type.Parameters.empty())
		{
			*Out << "(";
			for (size_t Index = 0; Index < Type.Parameters.size(); ++Index)
			{
				*Out << (Index == 0 ? "" : ", ");
				PrintTo(Type.Parameters[Index], Out);
			}
			*Out << ")";
		}
	}

	void PrintTo(const FProperty& Property, std::ostream* Out)
	{
		*Out << "{" << Property.Name << " " << Property.TypeName << " type " << int(Property.Type) << " [" << Property.ArrayIndex << "]";
		*Out << " bool " << Property.bBool << " int " << Property.Int << " uint " << Property.UInt << " float " << Property.Float;
		*Out << " double " << Property.Double << " string '" << Property.String << "'";
		*Out << " enum " << Property.EnumName << "/" << Property.EnumPackage << "/" << Property.EnumUnderlyingType;
		*Out << " struct " << Property.StructName << "/" << Property.StructPackage << " guid " << GuidToString(Property.StructGuid);
		*Out << " native " << Property.bNativeSerialized << " raw " << Property.Raw.size() << " bytes";
		*Out << " has-guid " << Property.bHasPropertyGuid << " fields [";
		// Prints nested structs in full through recursion, while raw values appear only as a byte
		// count, so two properties that differ just in their raw bytes print alike.
		for (const FProperty& Field : Property.StructFields)
		{
			PrintTo(Field, Out);
		}
		*Out << "] params [";
		for (const FTypeName& Parameter : Property.TypeParameters)
		{
			PrintTo(Parameter, Out);
		}
		*Out << "]}";
	}
} // namespace SaveGameFormat
