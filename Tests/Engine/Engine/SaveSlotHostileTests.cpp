// Save slots in a folder someone has tampered with: links, folders and pipes where the slot's files go,
// slots that cannot be moved out of the way. Nothing outside the folder may change, nothing in it be lost.
#include "SaveSlotTestUtils.h"

#include "EngineTestFixtures.h"
#include "GameFramework/SaveGame.h"
#include "Kismet/GameplayStatics.h"
#include "Logging/LogCapture.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

using namespace SaveSlotTest;

namespace
{
	const char* const Slot = "Settings";

	std::vector<uint8_t> Text(const std::string& Value)
	{
		return std::vector<uint8_t>(Value.begin(), Value.end());
	}

	// Lacks the opening magic of a save, so loading it fails with "bad magic".
	const std::vector<uint8_t> Garbage = Text("not a save game at all");
	// Differs from Garbage so that a file kept aside in the test can be told from one that was
	// there before.
	const std::vector<uint8_t> EarlierCopy = Text("a slot kept aside by an earlier run");

	/** What can stand where one of a slot's files should be. */
	enum class EPlanted
	{
		LinkToOutsideSave,
		LinkToOutsideGarbage,
		DanglingLink,
		LinkToOutsideFolder,
		LinkToDevice,
		Folder,
		Pipe,
		EarlierCopy,
	};

	// The name a save tries first for its temporary file. It contains the process id, so for
	// process 4711 it is "Settings.sav.tmp4711"; the test can work it out because the save runs in
	// the same process.
	std::string TemporaryName()
	{
		return std::string(Slot) + ".sav.tmp" + std::to_string(::getpid());
	}

	using FEntries = std::map<std::string, std::string>;

	// Works with two snapshots of the disk: everything outside the save folder, taken once in
	// SetUp, and the save folder itself, read when a test asks. Both are maps from relative path
	// to a short description, so one comparison catches added, missing and changed entries.
	class FSaveSlotHostileTest : public FSaveSlotTest
	{
	protected:
		void SetUp() override
		{
			FSaveSlotTest::SetUp();
			// Both reference saves are made by real saving and then read back as bytes. The slots
			// are deleted again, so a test starts with neither of them in the save folder.
			OldSave = SaveSampleSlot("Old");
			Fs::remove(SlotFile("Old"));
			ASSERT_TRUE(UGameplayStatics::SaveGameToSlot(NewObjectToSave(), TEXT("New"), 0));
			NewSave = ReadBytes(SlotFile("New"));
			Fs::remove(SlotFile("New"));
			Fs::create_directories(Outside() / "Folder");
			WriteFileBytes(Outside() / "Folder" / "Inside.txt", Text("inside"));
			WriteFileBytes(Outside() / "Victim.sav", OldSave);
			WriteFileBytes(Outside() / "Garbage.sav", Garbage);
			// Has to come last, once all the outside files exist. The save folder is left out
			// because the tests change it on purpose.
			OutsideBefore = Describe(Root, SaveGamesDir());
		}

		Fs::path Outside() const { return Root / "Outside"; }

		static USlotFixtureSaveGame* NewObjectToSave()
		{
			USlotFixtureSaveGame* Object = NewObject<USlotFixtureSaveGame>();
			// Differs from the 1234 that the old save loads with, so the bytes of the two saves
			// differ and DescribeBytes can tell them apart.
			Object->Int32Value = 555;
			return Object;
		}

		// Expects the parent folder to exist and the name to be free; otherwise the filesystem
		// calls throw.
		void Plant(EPlanted Kind, const Fs::path& Where) const
		{
			switch (Kind)
			{
				case EPlanted::LinkToOutsideSave:
					Fs::create_symlink(Outside() / "Victim.sav", Where);
					break;
				case EPlanted::LinkToOutsideGarbage:
					Fs::create_symlink(Outside() / "Garbage.sav", Where);
					break;
				case EPlanted::DanglingLink:
					// SetUp never creates Missing.sav. If a save wrote through this link, the file
					// would appear and the check on the outside would fail.
					Fs::create_symlink(Outside() / "Missing.sav", Where);
					break;
				case EPlanted::LinkToOutsideFolder:
					Fs::create_directory_symlink(Outside() / "Folder", Where);
					break;
				case EPlanted::LinkToDevice:
					Fs::create_symlink("/dev/null", Where);
					break;
				case EPlanted::Folder:
					Fs::create_directory(Where);
					break;
				case EPlanted::Pipe:
					// A failed assertion here leaves Plant only, not the calling test.
					ASSERT_EQ(::mkfifo(Where.c_str(), 0644), 0);
					break;
				case EPlanted::EarlierCopy:
					WriteFileBytes(Where, EarlierCopy);
					break;
			}
		}

		// How Describe shows what Plant put there.
		static std::string DescriptionOf(EPlanted Kind)
		{
			switch (Kind)
			{
				case EPlanted::LinkToOutsideSave:
					return "link to Outside/Victim.sav";
				case EPlanted::LinkToOutsideGarbage:
					return "link to Outside/Garbage.sav";
				case EPlanted::DanglingLink:
					return "link to Outside/Missing.sav";
				case EPlanted::LinkToOutsideFolder:
					return "link to Outside/Folder";
				case EPlanted::LinkToDevice:
					return "link to /dev/null";
				case EPlanted::Folder:
					return "folder";
				case EPlanted::Pipe:
					return "pipe";
				case EPlanted::EarlierCopy:
					return "earlier copy";
			}
			return "?";
		}

		std::string DescribeBytes(const std::vector<uint8_t>& Bytes) const
		{
			// Falls back to the size for unknown content, so a half-written save shows up as a
			// byte count in the failure message.
			return Bytes == OldSave ? "old save" : Bytes == NewSave   ? "new save"
											   : Bytes == Garbage     ? "garbage"
											   : Bytes == EarlierCopy ? "earlier copy"
																	  : std::to_string(Bytes.size()) + " bytes";
		}

		/** Every entry below Dir (links not followed, Skipped left out), with what it is or holds. */
		FEntries Describe(const Fs::path& Dir, const Fs::path& Skipped = Fs::path()) const
		{
			FEntries Entries;
			std::error_code Error;
			// Uses the forms that report through an error code, so a folder that does not exist
			// gives an empty map and no exception.
			for (Fs::recursive_directory_iterator It(Dir, Error), End; !Error && It != End; It.increment(Error))
			{
				if (It->path() == Skipped)
				{
					// Skipping the entry alone would still descend into the folder, so the descent
					// is cancelled too. The default empty path matches no entry.
					It.disable_recursion_pending();
					continue;
				}
				// Asks about the entry itself. The plain status call would follow a link and
				// report what it points to.
				const Fs::file_status Status = It->symlink_status();
				std::string What;
				if (Fs::is_symlink(Status))
				{
					const Fs::path Target = Fs::read_symlink(It->path());
					const std::string Relative = Target.lexically_relative(Root).string();
					// A target inside Root is shown relative to it, as in "link to
					// Outside/Victim.sav". For /dev/null the relative form starts with "..", so
					// the full path is used.
					What = "link to " + (Relative.starts_with("..") ? Target.string() : Relative);
				}
				else if (Fs::is_directory(Status))
				{
					What = "folder";
				}
				else if (Fs::is_fifo(Status))
				{
					// Pipes have to be sorted out before the branch that reads bytes, because
					// opening a pipe that has no writer would block the test.
					What = "pipe";
				}
				else
				{
					What = DescribeBytes(ReadBytes(It->path()));
				}
				Entries[It->path().lexically_relative(Dir).string()] = What;
			}
			return Entries;
		}

		FEntries SaveGames() const { return Describe(SaveGamesDir()); }

		// Compares names, link targets and file contents, so writing through a planted link is
		// noticed even if no file was added.
		void ExpectNothingOutsideChanged() const { EXPECT_EQ(Describe(Root, SaveGamesDir()), OutsideBefore) << "outside the saved folder"; }

		std::vector<uint8_t> OldSave;
		std::vector<uint8_t> NewSave;
		FEntries OutsideBefore;
	};

	struct FPlantedCase
	{
		const char* Label;
		EPlanted Kind;
	};

	void PrintTo(const FPlantedCase& Case, std::ostream* Out)
	{
		*Out << Case.Label;
	}

	std::string NameOfPlantedCase(const testing::TestParamInfo<FPlantedCase>& Info)
	{
		return Info.param.Label;
	}

	// Whatever stands at a name the save wants for a new file.
	const FPlantedCase PlantedKinds[] = {
		{"LinkToAnOutsideFile", EPlanted::LinkToOutsideSave},
		{"DanglingLink", EPlanted::DanglingLink},
		{"LinkToAnOutsideFolder", EPlanted::LinkToOutsideFolder},
		{"LinkToADevice", EPlanted::LinkToDevice},
		{"Folder", EPlanted::Folder},
		{"Pipe", EPlanted::Pipe},
		{"EarlierFile", EPlanted::EarlierCopy},
	};

	// The planted entry takes the name the save would use first for its temporary file.
	class FPlantedAtTheTemporaryNameTest : public FSaveSlotHostileTest, public testing::WithParamInterface<FPlantedCase>
	{
	};
} // namespace

TEST_P(FPlantedAtTheTemporaryNameTest, SaveTakesAFreshNameAndLeavesItAlone)
{
	PlaceSlot(Slot, OldSave);
	Plant(GetParam().Kind, SaveGamesDir() / TemporaryName());

	FLogCapture Capture;
	EXPECT_TRUE(UGameplayStatics::SaveGameToSlot(NewObjectToSave(), TEXT(Slot), 0));
	EXPECT_EQ(Capture.MessagesOf(FName(TEXT("LogSaveGame"))), TArray<FString>({TEXT("Save Settings")}));
	// The full comparison also proves that no second temporary file is left behind after the save.
	EXPECT_EQ(SaveGames(), (FEntries{{"Settings.sav", "new save"}, {TemporaryName(), DescriptionOf(GetParam().Kind)}}));
	ExpectNothingOutsideChanged();
}

INSTANTIATE_TEST_SUITE_P(Kinds, FPlantedAtTheTemporaryNameTest, testing::ValuesIn(PlantedKinds), NameOfPlantedCase);

namespace
{
	// The same kinds, this time at the first name an unreadable slot would be moved to.
	class FPlantedAtTheKeptAsideNameTest : public FSaveSlotHostileTest, public testing::WithParamInterface<FPlantedCase>
	{
	};
} // namespace

TEST_P(FPlantedAtTheKeptAsideNameTest, UnreadableSlotTakesTheNextNumberAndTheSaveFollows)
{
	PlaceSlot(Slot, Garbage);
	Plant(GetParam().Kind, UnreadableFile(Slot));
	const std::string Planted = DescriptionOf(GetParam().Kind);

	FLogCapture Capture;
	EXPECT_EQ(UGameplayStatics::LoadGameFromSlot(TEXT(Slot), 0), nullptr);
	// Loading alone already moves the slot: Settings.sav is gone before any save, and the garbage
	// sits at the next free number because the first name is taken.
	EXPECT_EQ(SaveGames(), (FEntries{{"Settings.sav.unreadable", Planted}, {"Settings.sav.unreadable.1", "garbage"}}));
	EXPECT_TRUE(UGameplayStatics::SaveGameToSlot(NewObjectToSave(), TEXT(Slot), 0));

	EXPECT_EQ(Capture.MessagesOf(FName(TEXT("LogSaveGame"))), TArray<FString>({TEXT("Load Settings failed: not a save game (bad magic)"), TEXT("Save Settings")}));
	EXPECT_EQ(SaveGames(), (FEntries{{"Settings.sav", "new save"}, {"Settings.sav.unreadable", Planted}, {"Settings.sav.unreadable.1", "garbage"}}));
	ExpectNothingOutsideChanged();
}

INSTANTIATE_TEST_SUITE_P(Kinds, FPlantedAtTheKeptAsideNameTest, testing::ValuesIn(PlantedKinds), NameOfPlantedCase);

namespace
{
	struct FPlantedSlotCase
	{
		const char* Label;
		EPlanted Kind;
		// What DoesSaveGameExist reports before the load. It does not judge the content, so a link
		// to garbage counts as existing, while a folder, pipe or device does not.
		bool bExists;
		// Empty: the load gives the old save.
		const char* LoadFailure;
		// Empty: the save succeeds.
		const char* SaveFailure;
		// The complete save folder after one load and one save.
		FEntries After;
	};

	void PrintTo(const FPlantedSlotCase& Case, std::ostream* Out)
	{
		*Out << Case.Label;
	}

	// clang-format off
	const FPlantedSlotCase PlantedAtTheSlotName[] = {
		// Read through, as a player's own link would be; the save then replaces the link, not what it points to.
		{"LinkToAnOutsideSave", EPlanted::LinkToOutsideSave, true, "", "",
			{{"Settings.sav", "new save"}}},
		{"LinkToOutsideGarbage", EPlanted::LinkToOutsideGarbage, true, "not a save game (bad magic)", "",
			{{"Settings.sav", "new save"}, {"Settings.sav.unreadable", "link to Outside/Garbage.sav"}}},
		{"DanglingLink", EPlanted::DanglingLink, false, "no such slot", "",
			{{"Settings.sav", "new save"}}},
		{"LinkToAnOutsideFolder", EPlanted::LinkToOutsideFolder, false, "no such slot", "",
			{{"Settings.sav", "new save"}}},
		{"LinkToADevice", EPlanted::LinkToDevice, false, "no such slot", "",
			{{"Settings.sav", "new save"}}},
		{"Folder", EPlanted::Folder, false, "no such slot", "rename failed: Is a directory",
			{{"Settings.sav", "folder"}}},
		{"Pipe", EPlanted::Pipe, false, "no such slot", "",
			{{"Settings.sav", "new save"}}},
	};
	// clang-format on

	class FPlantedAtTheSlotNameTest : public FSaveSlotHostileTest, public testing::WithParamInterface<FPlantedSlotCase>
	{
	};

	std::string NameOfPlantedSlotCase(const testing::TestParamInfo<FPlantedSlotCase>& Info)
	{
		return Info.param.Label;
	}
} // namespace

TEST_P(FPlantedAtTheSlotNameTest, IsNeverWrittenThrough)
{
	const FPlantedSlotCase& Case = GetParam();
	// Plant does not create parent folders, and no slot is placed first in this test.
	Fs::create_directories(SaveGamesDir());
	Plant(Case.Kind, SlotFile(Slot));

	FLogCapture Capture;
	EXPECT_EQ(UGameplayStatics::DoesSaveGameExist(TEXT(Slot), 0), Case.bExists);
	const USaveGame* Loaded = UGameplayStatics::LoadGameFromSlot(TEXT(Slot), 0);
	if (*Case.LoadFailure == '\0')
	{
		ASSERT_NE(Loaded, nullptr);
		// The old save's value, which can only have been reached by reading through the link.
		EXPECT_EQ(static_cast<const USlotFixtureSaveGame*>(Loaded)->Int32Value, 1234);
	}
	else
	{
		EXPECT_EQ(Loaded, nullptr);
		EXPECT_TRUE(Capture.Contains(*(FString(TEXT("LogSaveGame: Load Settings failed: ")) + Case.LoadFailure))) << *Capture.GetText();
	}
	// Drops the load's messages so that the save's message can be compared as the whole list.
	Capture.Clear();
	// The finished file is renamed onto the slot's name. That replaces a link or a pipe itself and
	// leaves a link's target untouched, but a file cannot replace a folder, so that row expects a
	// failure.
	EXPECT_EQ(UGameplayStatics::SaveGameToSlot(NewObjectToSave(), TEXT(Slot), 0), *Case.SaveFailure == '\0');
	const FString Saved = *Case.SaveFailure == '\0' ? FString(TEXT("Save Settings")) : FString(TEXT("Save Settings failed: ")) + Case.SaveFailure;
	EXPECT_EQ(Capture.MessagesOf(FName(TEXT("LogSaveGame"))), TArray<FString>({Saved}));

	EXPECT_EQ(SaveGames(), Case.After);
	ExpectNothingOutsideChanged();
}

INSTANTIATE_TEST_SUITE_P(Kinds, FPlantedAtTheSlotNameTest, testing::ValuesIn(PlantedAtTheSlotName), NameOfPlantedSlotCase);

namespace
{
	// Long enough that the slot's own name fits in a folder entry and its kept-aside name does not.
	const std::string LongSlot(246, 'L');

	// One way for an unreadable slot to be kept aside or to be stuck. For the long name, 246
	// characters plus ".sav" make 250, within the usual limit of 255 for a folder entry, while
	// adding ".unreadable" makes 261.
	struct FKeepAsideCase
	{
		const char* Label;
		// Folder permissions do not stop the superuser.
		bool bNeedsUnprivileged;
		// A reference, so the string must live as long as the table; the rows use constants at
		// namespace scope.
		const std::string& SlotName;
		// Runs after the slot has been placed and before it is loaded.
		void (*Prepare)(const Fs::path& SaveGamesDir, const std::string& SlotFileName);
		// Empty: nothing could be kept, and the slot must never be saved over.
		const char* KeptAs;
		// The end of the message logged for the refused save; not used when the slot could be
		// kept.
		const char* WhyNotKept;
	};

	void PrintTo(const FKeepAsideCase& Case, std::ostream* Out)
	{
		*Out << Case.Label;
	}

	void NothingInTheWay(const Fs::path&, const std::string&)
	{
	}

	void OneEarlierCopy(const Fs::path& Dir, const std::string& File)
	{
		WriteFileBytes(Dir / (File + ".unreadable"), EarlierCopy);
	}

	void TwoEarlierCopies(const Fs::path& Dir, const std::string& File)
	{
		WriteFileBytes(Dir / (File + ".unreadable"), EarlierCopy);
		WriteFileBytes(Dir / (File + ".unreadable.1"), EarlierCopy);
	}

	void EveryNameTaken(const Fs::path& Dir, const std::string& File)
	{
		Fs::create_directory(Dir / (File + ".unreadable"));
		// Together with the name without a number this takes a thousand names, up to the 999
		// quoted in the expected message. Folders block a name just as files do.
		for (int Number = 1; Number <= 999; ++Number)
		{
			Fs::create_directory(Dir / (File + ".unreadable." + std::to_string(Number)));
		}
	}

	void FolderReadOnly(const Fs::path& Dir, const std::string&)
	{
		// Without write permission no entry in the folder can be renamed, but the slot can still
		// be opened and read, so the load gets as far as finding it unreadable.
		Fs::permissions(Dir, Fs::perms::owner_read | Fs::perms::owner_exec);
	}

	const std::string SettingsSlot = Slot;

	// clang-format off
	const FKeepAsideCase KeepAsideCases[] = {
		{"FirstName", false, SettingsSlot, &NothingInTheWay, "Settings.sav.unreadable", ""},
		{"NextNameAfterAnEarlierCopy", false, SettingsSlot, &OneEarlierCopy, "Settings.sav.unreadable.1", ""},
		{"NextNameAfterTwoEarlierCopies", false, SettingsSlot, &TwoEarlierCopies, "Settings.sav.unreadable.2", ""},
		{"EveryNameTaken", false, SettingsSlot, &EveryNameTaken, "", "every name up to Settings.sav.unreadable.999 is taken"},
		{"NameTooLong", false, LongSlot, &NothingInTheWay, "", "File name too long"},
		{"FolderReadOnly", true, SettingsSlot, &FolderReadOnly, "", "Permission denied"},
	};
	// clang-format on

	class FKeepAsideTest : public FSaveSlotHostileTest, public testing::WithParamInterface<FKeepAsideCase>
	{
	};

	std::string NameOfKeepAsideCase(const testing::TestParamInfo<FKeepAsideCase>& Info)
	{
		return Info.param.Label;
	}
} // namespace

TEST_P(FKeepAsideTest, AnUnreadableSlotIsMovedAsideOrNeverSavedOver)
{
	const FKeepAsideCase& Case = GetParam();
	if (Case.bNeedsUnprivileged && ::geteuid() == 0)
	{
		GTEST_SKIP() << "running as root, where folder permissions stop nothing";
	}
	const FString SlotName(Case.SlotName);
	const std::string SlotFileName = Case.SlotName + ".sav";
	PlaceSlot(Case.SlotName, Garbage);
	// Must follow PlaceSlot, since a folder made read-only first would not accept the slot.
	Case.Prepare(SaveGamesDir(), SlotFileName);
	// Taken after the obstacles are in place. When nothing can be kept it is compared unchanged,
	// so the unreadable slot must still hold its own bytes after two refused saves.
	FEntries Expected = SaveGames();

	FLogCapture Capture;
	EXPECT_EQ(UGameplayStatics::LoadGameFromSlot(SlotName, 0), nullptr);
	const bool bKept = *Case.KeptAs != '\0';
	// A second save shows that the refusal holds for the whole run, and is logged once.
	EXPECT_EQ(UGameplayStatics::SaveGameToSlot(NewObjectToSave(), SlotName, 0), bKept);
	EXPECT_EQ(UGameplayStatics::SaveGameToSlot(NewObjectToSave(), SlotName, 0), bKept);

	TArray<FString> Messages = {TEXT("Load ") + SlotName + TEXT(" failed: not a save game (bad magic)")};
	if (bKept)
	{
		Messages.Add(TEXT("Save ") + SlotName);
		Messages.Add(TEXT("Save ") + SlotName);
		// The slot's garbage moves to the kept name and the new save takes its place. The second
		// save writes equal content and must not set anything else aside.
		Expected[SlotFileName] = "new save";
		Expected[Case.KeptAs] = "garbage";
	}
	else
	{
		// Added once although two saves were refused, which is how the test checks that the reason
		// is not logged again.
		Messages.Add(TEXT("Save ") + SlotName + TEXT(" skipped: ") + FString(SlotFileName) + TEXT(" could not be kept aside: ") + Case.WhyNotKept);
	}
	EXPECT_EQ(Capture.MessagesOf(FName(TEXT("LogSaveGame"))), Messages);
	EXPECT_EQ(SaveGames(), Expected);
	ExpectNothingOutsideChanged();
}

INSTANTIATE_TEST_SUITE_P(Ways, FKeepAsideTest, testing::ValuesIn(KeepAsideCases), NameOfKeepAsideCase);

TEST_F(FSaveSlotHostileTest, ASlotWithoutReadPermissionIsRenamedNotLost)
{
	if (::geteuid() == 0)
	{
		GTEST_SKIP() << "running as root, where a file without read permission can still be read";
	}
	PlaceSlot(Slot, OldSave);
	// The file cannot be opened now, but it can still be renamed, as that depends on the
	// permissions of the folder.
	Fs::permissions(SlotFile(Slot), Fs::perms::none);
	struct stat Before;
	// Needs no read permission on the file. The inode number recorded here survives a rename but
	// would differ for a copy.
	ASSERT_EQ(::stat(SlotFile(Slot).c_str(), &Before), 0);

	FLogCapture Capture;
	EXPECT_EQ(UGameplayStatics::LoadGameFromSlot(TEXT(Slot), 0), nullptr);
	EXPECT_TRUE(UGameplayStatics::SaveGameToSlot(NewObjectToSave(), TEXT(Slot), 0));

	EXPECT_EQ(Capture.MessagesOf(FName(TEXT("LogSaveGame"))), TArray<FString>({TEXT("Load Settings failed: cannot read the file: Permission denied"), TEXT("Save Settings")}));
	struct stat Kept;
	ASSERT_EQ(::stat(UnreadableFile(Slot).c_str(), &Kept), 0);
	EXPECT_EQ(Kept.st_ino, Before.st_ino) << "the player's file itself, not a copy";
	// Gives read permission back so that SaveGames can read the bytes and recognise the old save.
	Fs::permissions(UnreadableFile(Slot), Fs::perms::owner_read);
	EXPECT_EQ(SaveGames(), (FEntries{{"Settings.sav", "new save"}, {"Settings.sav.unreadable", "old save"}}));
}

TEST_F(FSaveSlotHostileTest, ASlotOfAnotherClassIsKeptAsideBeforeAnotherClassIsSavedOverIt)
{
	PlaceSlot(Slot, OldSave);
	FLogCapture Capture;
	ASSERT_NE(UGameplayStatics::LoadGameFromSlot(TEXT(Slot), 0), nullptr);
	USlotFixtureOtherSaveGame* Other = NewObject<USlotFixtureOtherSaveGame>();
	// The slot holds a good save of another class. It is moved aside first, which logs the "holds"
	// message, and then the save goes ahead.
	EXPECT_TRUE(UGameplayStatics::SaveGameToSlot(Other, TEXT(Slot), 0));
	// The slot now holds this class, so it is simply replaced. Setting it aside again would add a
	// third file and fail the size check.
	EXPECT_TRUE(UGameplayStatics::SaveGameToSlot(Other, TEXT(Slot), 0));

	EXPECT_EQ(Capture.MessagesOf(FName(TEXT("LogSaveGame"))),
			  TArray<FString>({TEXT("Load Settings"), TEXT("Load Settings failed: holds SlotFixtureSaveGame, not SlotFixtureOtherSaveGame"), TEXT("Save Settings"), TEXT("Save Settings")}));
	const FEntries After = SaveGames();
	ASSERT_EQ(After.size(), 2u);
	EXPECT_EQ(After.at("Settings.sav.unreadable"), "old save");
	USaveGame* Reloaded = UGameplayStatics::LoadGameFromSlot(TEXT(Slot), 0);
	ASSERT_NE(Reloaded, nullptr);
	// Proves that the slot itself was rewritten with the new class and that the load picks the
	// class from the file.
	EXPECT_EQ(Reloaded->GetClass(), USlotFixtureOtherSaveGame::StaticClass());
}
