/*
 * Loads save files written by several engine versions into classes of the same path and checks the
 * values that arrive. Each table row names a file, the class path it is expected to carry and a
 * function that checks the loaded object. The single test body defines the classes, puts the
 * file's bytes into a slot, loads that slot and then hands the object to the row's check. It is
 * skipped when the save files are not available.
 */
#include "SaveSlotTestUtils.h"

#include "GameFramework/SaveGame.h"
#include "Kismet/GameplayStatics.h"
#include "Logging/LogCapture.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

using namespace SaveSlotTest;

namespace
{
	// Looks the property up by name at run time, as these classes have no C++ type to use. T must
	// be the property's real storage type, because the memory is read as T. A missing name fails
	// the test but returns a default value, so the remaining checks still run.
	template <typename T>
	T ValueOf(const USaveGame* Object, const TCHAR* Name)
	{
		FProperty* Property = Object->GetClass()->FindPropertyByName(FName(Name));
		if (!Property)
		{
			ADD_FAILURE() << "no property " << Name;
			return T();
		}
		return *Property->ContainerPtrToValuePtr<T>(Object);
	}

	struct FEngineFileCase
	{
		const char* Label;
		const char* FileName;
		const char* ClassPath;
		void (*Check)(const USaveGame* Loaded);
	};

	// Found by the test library when it prints a parameter, so a failure shows the label and not
	// raw bytes.
	void PrintTo(const FEngineFileCase& Case, std::ostream* Out)
	{
		*Out << Case.Label;
	}

	// clang-format off
	const FEngineFileCase EngineFileCases[] = {
		{"Options_4_25", "Options-4.25.sav", "/Game/UI/BP_SaveOptions.BP_SaveOptions_C", [](const USaveGame* Loaded) {
			// The expected values are given to four decimals, hence the tolerance.
			EXPECT_NEAR(ValueOf<float>(Loaded, TEXT("Slider1")), 0.1661f, 1e-4f);
			EXPECT_NEAR(ValueOf<float>(Loaded, TEXT("Slider2")), 0.2825f, 1e-4f);
		}},
		{"Slot1_4_27", "Slot1-4.27.sav", "/Script/UE4SaveFile.TestSaveGame", [](const USaveGame* Loaded) {
			// These integers lie near the ends of their ranges or have the top bit set, so a value
			// read with the wrong width or sign comes out different. For example, 65530 read as a
			// signed 16-bit number would be -6.
			EXPECT_EQ(ValueOf<uint8>(Loaded, TEXT("u8_test")), 0x81);
			EXPECT_EQ(ValueOf<int8>(Loaded, TEXT("i8_test")), -123);
			EXPECT_EQ(ValueOf<uint16>(Loaded, TEXT("ushort_test")), 65530);
			EXPECT_EQ(ValueOf<int16>(Loaded, TEXT("short_test")), -32764);
			EXPECT_EQ(ValueOf<uint32>(Loaded, TEXT("uint32_test")), 0xFFFFFFFEu);
			EXPECT_EQ(ValueOf<int32>(Loaded, TEXT("int32_test")), -2147483647);
			EXPECT_EQ(ValueOf<uint64>(Loaded, TEXT("ulong_test")), 0xFFFFFFFFFFFFFFFEull);
			EXPECT_EQ(ValueOf<int64>(Loaded, TEXT("long_test")), -9223372036854775807ll);
			EXPECT_NEAR(ValueOf<float>(Loaded, TEXT("f_property")), 3.14159f, 1e-5f);
			EXPECT_DOUBLE_EQ(ValueOf<double>(Loaded, TEXT("d_property")), 3.14159265358979);
			EXPECT_EQ(ValueOf<FString>(Loaded, TEXT("str_property")), TEXT("Hello world"));
		}},
		{"SettingsStruct_5_3", "SettingsStruct-5.3.sav", "/Game/_Blueprints/BP_SettingsSave.BP_SettingsSave_C", [](const USaveGame* Loaded) {
			// HighScore is an integer in the file and a string here; Volume is not in the file.
			EXPECT_EQ(ValueOf<FString>(Loaded, TEXT("HighScore")), TEXT("none yet"));
			EXPECT_EQ(ValueOf<int32>(Loaded, TEXT("Volume")), 11);
		}},
		{"CompleteTypeName_5_6", "CompleteTypeName-5.6.sav",
			"/Game/MenuSystemPro/Blueprints/SaveGame/BP_CustomSaveGameObject.BP_CustomSaveGameObject_C", [](const USaveGame* Loaded) {
			EXPECT_EQ(ValueOf<FName>(Loaded, TEXT("AreaName")), FName(TEXT("00_Hubworld")));
			EXPECT_EQ(ValueOf<int32>(Loaded, TEXT("SavesCount")), 51);
			EXPECT_NEAR(ValueOf<double>(Loaded, TEXT("PlayTimeInSeconds")), 37296.34, 1e-2);
			EXPECT_EQ(ValueOf<int32>(Loaded, TEXT("Money")), 2664);
			EXPECT_NEAR(ValueOf<double>(Loaded, TEXT("TimeOfDay")), 1650.6667, 1e-3);
		}},
	};
	// clang-format on

	class FSaveSlotEngineFileTest : public FSaveSlotTest, public testing::WithParamInterface<FEngineFileCase>
	{
	};

	// Test names may hold letters, digits and underscores, which is why the labels say 4_25 where
	// the file names say 4.25.
	std::string NameOfEngineFileCase(const testing::TestParamInfo<FEngineFileCase>& Info)
	{
		return Info.param.Label;
	}
} // namespace

TEST_P(FSaveSlotEngineFileTest, LoadsIntoAClassOfThePathItNames)
{
	SKIP_WITHOUT_ENGINE_SAVE_FILES();
	FString Errors;
	// The classes must exist before the load, which has to find one by the path in the file.
	ASSERT_TRUE(DefineEngineFileClasses(Errors)) << *Errors;
	PlaceSlot("Imported", LoadEngineFile(GetParam().FileName));
	FLogCapture Capture;
	USaveGame* Loaded = UGameplayStatics::LoadGameFromSlot(TEXT("Imported"), 0);
	ASSERT_NE(Loaded, nullptr) << *Capture.GetText();
	EXPECT_EQ(Loaded->GetClass(), FindClassByPath(FString(GetParam().ClassPath)));
	EXPECT_EQ(Loaded->GetClass()->GetPathName(), FString(GetParam().ClassPath));
	GetParam().Check(Loaded);
	// A slot that loads must stay where it is and not be set aside as unreadable.
	EXPECT_FALSE(Fs::exists(UnreadableFile("Imported")));
}

INSTANTIATE_TEST_SUITE_P(EngineFiles, FSaveSlotEngineFileTest, testing::ValuesIn(EngineFileCases), NameOfEngineFileCase);
