/*
 * Gives the save slot tests a private folder on disk, ways to write and list files in it, and the
 * classes that the engine-made save files refer to. SetUp creates a temporary root and points the
 * project's saved directory at it, so slots written through the engine and bytes placed by hand
 * end up in the same tree. TearDown undoes this and deletes the tree, even when a test has taken
 * away folder permissions.
 */
#include "SaveSlotTestUtils.h"

#include "EngineTestFixtures.h"
#include "Kismet/GameplayStatics.h"
#include "Misc/Paths.h"
#include "UObject/ContentClass.h"
#include "UObject/UObjectGlobals.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace SaveSlotTest
{
	// The assertion needs a void function and leaves only this helper when it fails; the calling
	// test goes on with the failure recorded.
	void WriteFileBytes(const Fs::path& Path, const std::vector<uint8_t>& Bytes)
	{
		// The save folder may not exist yet when a test places a file before saving anything.
		Fs::create_directories(Path.parent_path());
		std::ofstream Stream(Path, std::ios::binary | std::ios::trunc);
		Stream.write(reinterpret_cast<const char*>(Bytes.data()), (std::streamsize)Bytes.size());
		ASSERT_TRUE(Stream.good()) << "cannot write " << Path;
	}

	std::vector<std::string> ListFiles(const Fs::path& Root)
	{
		std::vector<std::string> Files;
		std::error_code Error;
		// With the error code overloads, a missing folder gives an empty list instead of an
		// exception.
		for (Fs::recursive_directory_iterator It(Root, Error), End; !Error && It != End; It.increment(Error))
		{
			if (It->is_regular_file())
			{
				Files.push_back(Fs::relative(It->path(), Root).string());
			}
		}
		// Directory order is unspecified, so sorting is what lets callers compare two listings
		// directly.
		std::sort(Files.begin(), Files.end());
		return Files;
	}

	bool DefineEngineFileClasses(FString& OutErrors)
	{
		// These statics make the build happen once per process; later calls return the first
		// result and its messages.
		static bool bBuilt = false;
		static FString Errors;
		static bool bDone = false;
		if (!bDone)
		{
			// Set before the build, so a failed build is not tried again.
			bDone = true;
			UObjectBuildAll();
			FContentLibrary Library;
			Library.Class(TEXT("/Game/UI/BP_SaveOptions.BP_SaveOptions_C"), TEXT("/Script/Engine.SaveGame"))
				.Variable<float>(TEXT("Slider1"), 0.0f, CPF_SaveGame)
				.Variable<float>(TEXT("Slider2"), 0.0f, CPF_SaveGame);
			Library.Class(TEXT("/Script/UE4SaveFile.TestSaveGame"), TEXT("/Script/Engine.SaveGame"))
				.Variable<uint8>(TEXT("u8_test"), 0, CPF_SaveGame)
				.Variable<int8>(TEXT("i8_test"), 0, CPF_SaveGame)
				.Variable<uint16>(TEXT("ushort_test"), 0, CPF_SaveGame)
				.Variable<int16>(TEXT("short_test"), 0, CPF_SaveGame)
				.Variable<uint32>(TEXT("uint32_test"), 0, CPF_SaveGame)
				.Variable<int32>(TEXT("int32_test"), 0, CPF_SaveGame)
				.Variable<uint64>(TEXT("ulong_test"), 0, CPF_SaveGame)
				.Variable<int64>(TEXT("long_test"), 0, CPF_SaveGame)
				.Variable<float>(TEXT("f_property"), 0.0f, CPF_SaveGame)
				.Variable<double>(TEXT("d_property"), 0.0, CPF_SaveGame)
				.Variable<FString>(TEXT("str_property"), FString(), CPF_SaveGame);
			// HighScore is an integer in the file: a string variable of that name keeps its default.
			Library.Class(TEXT("/Game/_Blueprints/BP_SettingsSave.BP_SettingsSave_C"), TEXT("/Script/Engine.SaveGame"))
				.Variable<FString>(TEXT("HighScore"), FString(TEXT("none yet")), CPF_SaveGame)
				.Variable<int32>(TEXT("Volume"), 11, CPF_SaveGame);
			Library.Class(TEXT("/Game/MenuSystemPro/Blueprints/SaveGame/BP_CustomSaveGameObject.BP_CustomSaveGameObject_C"), TEXT("/Script/Engine.SaveGame"))
				.Variable<FName>(TEXT("AreaName"), FName(), CPF_SaveGame)
				.Variable<int32>(TEXT("SavesCount"), 0, CPF_SaveGame)
				.Variable<double>(TEXT("PlayTimeInSeconds"), 0.0, CPF_SaveGame)
				.Variable<int32>(TEXT("Money"), 0, CPF_SaveGame)
				.Variable<double>(TEXT("TimeOfDay"), 0.0, CPF_SaveGame);
			TArray<FString> Messages;
			bBuilt = Library.Build(Messages);
			Errors = FString::Join(Messages, TEXT("\n"));
		}
		OutErrors = Errors;
		return bBuilt;
	}

	void FSaveSlotTest::SetUp()
	{
		UObjectBuildAll();
		// mkdtemp overwrites the six X characters in place, so it needs this writable string. Each
		// test gets a folder of its own and cannot meet another's slots.
		std::string Template = (Fs::temp_directory_path() / "EngineTests-XXXXXX").string();
		ASSERT_NE(::mkdtemp(Template.data()), nullptr);
		Root = Template;
		FPaths::SetProjectSavedDir(FString((Root / "Saved").string()));
	}

	void FSaveSlotTest::TearDown()
	{
		FPaths::SetProjectSavedDir(FString());
		std::error_code Error;
		// A test may leave a folder read-only; give it back before removing everything.
		for (Fs::recursive_directory_iterator It(Root, Error), End; !Error && It != End; It.increment(Error))
		{
			if (It->is_directory())
			{
				// Entries in a folder can be deleted only if it is writable. The iterator enters a
				// folder on the next increment, after this line has restored access to it.
				Fs::permissions(It->path(), Fs::perms::owner_all, Fs::perm_options::add, Error);
			}
		}
		Fs::remove_all(Root, Error);
	}

	void FSaveSlotTest::PlaceSlot(const std::string& Slot, const std::vector<uint8_t>& Bytes) const
	{
		WriteFileBytes(SlotFile(Slot), Bytes);
	}

	// Other tests rely on these values: the blocked save test expects 1234 after reloading, and
	// the bad file cases search the bytes for Int32Value and Audio.
	std::vector<uint8_t> FSaveSlotTest::SaveSampleSlot(const std::string& Slot) const
	{
		USlotFixtureSaveGame* Object = NewObject<USlotFixtureSaveGame>();
		Object->Int32Value = 1234;
		Object->StringValue = TEXT("saved");
		Object->Quality = ESlotFixtureQuality::Epic;
		Object->Audio.Master = 0.75f;
		// A fatal assertion cannot be used in a function that returns a value, so a failed save is
		// recorded and the read still runs.
		EXPECT_TRUE(UGameplayStatics::SaveGameToSlot(Object, FString(Slot), 0));
		return ReadBytes(SlotFile(Slot));
	}
} // namespace SaveSlotTest
