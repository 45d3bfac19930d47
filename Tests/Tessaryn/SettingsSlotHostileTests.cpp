// The game started on a settings slot that is damaged, of another kind, or tampered with: it starts, keeps
// the player's file, and changes nothing outside its saved folder.
#include "GameSession.h"

#include "SaveFiles.h"
#include "SaveGame/SaveGameFormat.h"
#include "framework/Quorvane_GameInstance.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace
{
	namespace Fs = std::filesystem;
	using FEntries = std::map<std::string, std::string>;

	// DescribeFile compares a file with this text, so "garbage" in an expectation means that the
	// bytes are exactly those written by the test.
	const std::string Garbage = "not a save game at all";

	void WriteText(const Fs::path& Path, const std::string& Text)
	{
		// An output stream does not create folders, so the missing ones are made first.
		Fs::create_directories(Path.parent_path());
		std::ofstream(Path, std::ios::binary) << Text;
	}

	/** What a file holds, in words: "settings 0.7", "Progress_SaveGame", "garbage". */
	std::string DescribeFile(const Fs::path& Path)
	{
		std::ifstream Stream(Path, std::ios::binary);
		if (!Stream)
		{
			return "not readable";
		}
		// The extra parentheses around the first iterator keep this from being parsed as a
		// function declaration.
		const std::string Bytes((std::istreambuf_iterator<char>(Stream)), std::istreambuf_iterator<char>());
		SaveGameFormat::FSaveGameData Data;
		std::string Error;
		if (!SaveGameFormat::Read(reinterpret_cast<const uint8_t*>(Bytes.data()), Bytes.size(), Data, Error))
		{
			// An unparsable file other than Garbage is described by its size, such as "12 bytes",
			// so a cut or overwritten file does not pass for the original.
			return Bytes == Garbage ? "garbage" : std::to_string(Bytes.size()) + " bytes";
		}
		const SaveGameFormat::FProperty* Volume = SaveGameFormat::FindProperty(Data.Properties, "MasterVolume");
		// Keeps what follows the last dot: "/Script/Tessaryn.Progress_SaveGame" gives
		// "Progress_SaveGame". A settings file without a MasterVolume ends here too and reads
		// "Settings_SaveGame", which no expectation mistakes for a volume.
		if (Data.Header.SaveGameClassPath != "/Script/Tessaryn.Settings_SaveGame" || !Volume)
		{
			return Data.Header.SaveGameClassPath.substr(Data.Header.SaveGameClassPath.rfind('.') + 1);
		}
		std::ostringstream Text;
		// A stream prints six significant digits, so the stored 0.7 reads "0.7" and not the
		// nearest binary fraction.
		Text << "settings " << Volume->Float;
		return Text.str();
	}

	/** Every entry below Dir, links not followed, Skipped left out. */
	FEntries Describe(const Fs::path& Dir, const Fs::path& Root, const Fs::path& Skipped = Fs::path())
	{
		FEntries Entries;
		std::error_code Error;
		// With an error code the iterator does not throw; a folder that is missing gives no
		// entries.
		for (Fs::recursive_directory_iterator It(Dir, Error), End; !Error && It != End; It.increment(Error))
		{
			if (It->path() == Skipped)
			{
				// Without this the walk would leave out the folder's own entry but still go down
				// into it.
				It.disable_recursion_pending();
				continue;
			}
			// Looks at the link itself. A status that follows links would report the target, and a
			// dangling link would look like a missing file.
			const Fs::file_status Status = It->symlink_status();
			const std::string Name = It->path().lexically_relative(Dir).string();
			if (Fs::is_symlink(Status))
			{
				// The target is written relative to Root, "link to Outside/Settings.sav", so it
				// does not depend on where the session's folder lies.
				Entries[Name] = "link to " + Fs::read_symlink(It->path()).lexically_relative(Root).string();
			}
			else if (Fs::is_directory(Status))
			{
				Entries[Name] = "folder";
			}
			else
			{
				Entries[Name] = DescribeFile(It->path());
			}
		}
		return Entries;
	}

	// One way of spoiling the slot: Prepare builds it before the game starts, and SaveGameLog and
	// Changed say what must come of it.
	struct FHostileSlotCase
	{
		const char* Label;
		// File permissions do not stop the superuser.
		bool bNeedsUnprivileged;
		void (*Prepare)(const Fs::path& SaveGames, const Fs::path& Outside);
		// What start-up and one volume change log about the slot.
		std::vector<std::string> SaveGameLog;
		// The entries of the SaveGames folder that differ afterwards; the rest stay as they were.
		FEntries Changed;
	};

	void PrintTo(const FHostileSlotCase& Case, std::ostream* Out)
	{
		*Out << Case.Label;
	}

	// Uses the project's own settings file, so the slot is a valid one and only the way it is
	// placed makes the case.
	void PlaceOurSlot(const Fs::path& Path)
	{
		Fs::create_directories(Path.parent_path());
		Fs::copy_file(SaveFiles::OwnFilePath(SaveFiles::OwnSettingsFileName), Path);
	}

	void Unreadable(const Fs::path& SaveGames, const Fs::path&)
	{
		WriteText(SaveGames / "Settings.sav", Garbage);
	}

	// A well-formed save game that names another class. Reading it succeeds, which is why the log
	// has "Load Settings" before the failure.
	void OfAnotherClass(const Fs::path& SaveGames, const Fs::path&)
	{
		SaveGameFormat::FSaveGameData Data;
		Data.Header = SaveGameFormat::MakeDefaultHeader("/Script/Tessaryn.Progress_SaveGame");
		const std::vector<uint8_t> Bytes = SaveGameFormat::Write(Data);
		WriteText(SaveGames / "Settings.sav", std::string(Bytes.begin(), Bytes.end()));
	}

	void UnreadableAndEveryNameBesideItTaken(const Fs::path& SaveGames, const Fs::path& Outside)
	{
		Unreadable(SaveGames, Outside);
		// Folders occupy the plain name and the numbers 1 to 999, leaving no name to move the file
		// to. The game must then skip saving, so this case expects no changed entry.
		Fs::create_directory(SaveGames / "Settings.sav.unreadable");
		for (int Number = 1; Number <= 999; ++Number)
		{
			Fs::create_directory(SaveGames / ("Settings.sav.unreadable." + std::to_string(Number)));
		}
	}

	// The save has to replace the link by a file of its own. Writing through it would alter the
	// outside slot, which the test compares before and after.
	void LinkToAnOutsideSlot(const Fs::path& SaveGames, const Fs::path& Outside)
	{
		PlaceOurSlot(Outside / "Settings.sav");
		Fs::create_directories(SaveGames);
		Fs::create_symlink(Outside / "Settings.sav", SaveGames / "Settings.sav");
	}

	// The link leads nowhere, so the log holds no load at all, only saves. Missing.sav must not
	// come into being outside.
	void DanglingLink(const Fs::path& SaveGames, const Fs::path& Outside)
	{
		Fs::create_directories(SaveGames);
		Fs::create_symlink(Outside / "Missing.sav", SaveGames / "Settings.sav");
	}

	void WithoutReadPermission(const Fs::path& SaveGames, const Fs::path&)
	{
		PlaceOurSlot(SaveGames / "Settings.sav");
		Fs::permissions(SaveGames / "Settings.sav", Fs::perms::none);
	}

	// clang-format off
	const FHostileSlotCase HostileSlotCases[] = {
		{"Unreadable", false, &Unreadable,
			{"Load Settings failed: not a save game (bad magic)", "Save Settings", "Save Settings"},
			{{"Settings.sav", "settings 0.7"}, {"Settings.sav.unreadable", "garbage"}}},
		{"OfAnotherClass", false, &OfAnotherClass,
			{"Load Settings", "Load Settings failed: holds Progress_SaveGame, not Settings_SaveGame", "Save Settings", "Save Settings"},
			{{"Settings.sav", "settings 0.7"}, {"Settings.sav.unreadable", "Progress_SaveGame"}}},
		{"UnreadableAndCannotBeMoved", false, &UnreadableAndEveryNameBesideItTaken,
			{"Load Settings failed: not a save game (bad magic)", "Save Settings skipped: Settings.sav could not be kept aside: every name up to Settings.sav.unreadable.999 is taken"},
			{}},
		{"LinkToAnOutsideSlot", false, &LinkToAnOutsideSlot,
			{"Load Settings", "Save Settings", "Save Settings"},
			{{"Settings.sav", "settings 0.7"}}},
		{"DanglingLink", false, &DanglingLink,
			{"Save Settings", "Save Settings"},
			{{"Settings.sav", "settings 0.7"}}},
		{"WithoutReadPermission", true, &WithoutReadPermission,
			{"Load Settings failed: cannot read the file: Permission denied", "Save Settings", "Save Settings"},
			{{"Settings.sav", "settings 0.7"}, {"Settings.sav.unreadable", "not readable"}}},
	};
	// clang-format on

	class FHostileSlotTest : public testing::TestWithParam<FHostileSlotCase>
	{
	};

	// The labels become part of the test names, so they must be unique and hold only letters,
	// digits and underscores.
	std::string NameOfHostileSlotCase(const testing::TestParamInfo<FHostileSlotCase>& Info)
	{
		return Info.param.Label;
	}
} // namespace

TEST_P(FHostileSlotTest, TheGameStartsKeepsThePlayersFileAndTouchesNothingOutside)
{
	const FHostileSlotCase& Case = GetParam();
	if (Case.bNeedsUnprivileged && ::geteuid() == 0)
	{
		GTEST_SKIP() << "running as root, where a file without read permission can still be read";
	}
	FGameSession Session;
	const Fs::path Root = Session.SavedDir().parent_path();
	const Fs::path SaveGames = Session.SavedDir() / "SaveGames";
	// The slot must be in place before Start, and both descriptions are taken before it too, as
	// the state to compare with.
	Case.Prepare(SaveGames, Root / "Outside");
	FEntries Expected = Describe(SaveGames, Root);
	// The saved folder is skipped here because the game may write in it; everything else below
	// Root must stay the same.
	const FEntries OutsideBefore = Describe(Root, Root, Session.SavedDir());

	ASSERT_EQ(Session.Start(), 0) << *Session.GetStartError();
	// This is the 0.7 that the cases expect to find as "settings 0.7".
	Session.GameInstance()->SetMasterVolume(0.7f);

	TArray<FString> Log;
	for (const std::string& Message : Case.SaveGameLog)
	{
		Log.Add(FString(Message));
	}
	// The whole list is compared, so a further message about the slot fails the test as much as a
	// missing one.
	EXPECT_EQ(Session.Log().MessagesOf(FName(TEXT("LogSaveGame"))), Log);
	EXPECT_FLOAT_EQ(Session.GameInstance()->GetMasterVolume(), 0.7f) << "the game plays on with the volume set";
	for (const auto& [Name, What] : Case.Changed)
	{
		// Replaces or adds an entry: in the first case Settings.sav turns from "garbage" into
		// "settings 0.7", and Settings.sav.unreadable is new with "garbage".
		Expected[Name] = What;
	}
	EXPECT_EQ(Describe(SaveGames, Root), Expected);
	EXPECT_EQ(Describe(Root, Root, Session.SavedDir()), OutsideBefore) << "outside the saved folder";
}

INSTANTIATE_TEST_SUITE_P(Slots, FHostileSlotTest, testing::ValuesIn(HostileSlotCases), NameOfHostileSlotCase);
