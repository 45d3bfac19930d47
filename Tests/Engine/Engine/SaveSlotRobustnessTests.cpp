/*
 * Checks how loading a save slot copes with truncated, random, damaged, mislabelled and oversized
 * files, and how saving treats a slot that already exists. On the usual path the fixture saves a
 * sample slot through the engine, the test alters its bytes and puts them back under the slot
 * name, and a load runs while the log is captured. A refused load has to return null, log its
 * reason and leave the same bytes under the unreadable name. The last tests turn to saving, which
 * must either replace the slot as a whole or leave the old one as it was.
 */
#include "SaveSlotTestUtils.h"

#include "EngineTestFixtures.h"
#include "GameFramework/SaveGame.h"
#include "Kismet/GameplayStatics.h"
#include "Logging/LogCapture.h"
#include "SaveGameFormat.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstring>
#include <functional>
#include <random>
#include <ostream>
#include <string>
#include <vector>

using namespace SaveSlotTest;
namespace Gvas = SaveGameFormat;

namespace
{
	// The expected log lines and file names below spell out "Settings" themselves, so renaming the
	// slot means changing those literals too.
	const char* const Slot = "Settings";

	// Copies with memcpy because Offset need not be a multiple of four. Nothing checks the range:
	// Offset + 4 must not exceed Bytes.size().
	int32_t GetInt32(const std::vector<uint8_t>& Bytes, size_t Offset)
	{
		int32_t Value = 0;
		std::memcpy(&Value, Bytes.data() + Offset, sizeof(Value));
		return Value;
	}

	// Overwrites four existing bytes under the same range rule as GetInt32. The vector does not
	// grow, so offsets found earlier stay valid.
	void PutInt32(std::vector<uint8_t>& Bytes, size_t Offset, int32_t Value)
	{
		std::memcpy(Bytes.data() + Offset, &Value, sizeof(Value));
	}

	// Offset of the length of the first length-prefixed string equal to Text.
	size_t StringOffset(const std::vector<uint8_t>& Bytes, const std::string& Text)
	{
		std::vector<uint8_t> Pattern(4);
		// The stored length counts the closing zero: "Audio" gives 6, and the whole pattern is 4 +
		// 5 + 1 = 10 bytes. Matching the length and the zero as well keeps a longer string that
		// merely contains Text from being found.
		PutInt32(Pattern, 0, (int32_t)Text.size() + 1);
		Pattern.insert(Pattern.end(), Text.begin(), Text.end());
		Pattern.push_back(0);
		// Compares a sum because Bytes.size() - Pattern.size() would wrap round for a file shorter
		// than the pattern.
		for (size_t Offset = 0; Offset + Pattern.size() <= Bytes.size(); ++Offset)
		{
			if (std::memcmp(Bytes.data() + Offset, Pattern.data(), Pattern.size()) == 0)
			{
				return Offset;
			}
		}
		// ADD_FAILURE marks the test as failed without stopping it, so the caller carries on with
		// offset 0.
		ADD_FAILURE() << "no string " << Text;
		return 0;
	}

	// The format writer itself produces the file, with one ordinary property, so that the class
	// path is what the load has to object to.
	std::vector<uint8_t> WriteWithClass(const std::string& ClassPath)
	{
		Gvas::FSaveGameData Data;
		Data.Header = Gvas::MakeDefaultHeader(ClassPath);
		Gvas::FProperty Property;
		Property.Name = "Int32Value";
		Property.Type = Gvas::EValueType::Int;
		Property.Int = 3;
		Data.Properties.push_back(Property);
		return Gvas::Write(Data);
	}

	class FSaveSlotRobustnessTest : public FSaveSlotTest
	{
	protected:
		// Loads the slot, whose file holds OnDisk, and expects the clean failure: null, the reason in
		// the log, and the file whole, moved out of the way of the next save.
		void ExpectLoadFailsCleanly(const std::vector<uint8_t>& OnDisk, const char* Why)
		{
			FLogCapture Capture;
			EXPECT_EQ(UGameplayStatics::LoadGameFromSlot(TEXT(Slot), 0), nullptr);
			// Why is looked for as part of the log, so a case may give just the start of a reason,
			// such as "string length ".
			const FString Line = FString(TEXT("LogSaveGame: Load Settings failed: ")) + Why;
			EXPECT_TRUE(Capture.Contains(*Line)) << *(TEXT("expected ") + Line + TEXT(" in\n") + Capture.GetText());
			EXPECT_EQ(ReadBytes(UnreadableFile(Slot)), OnDisk);
			// The listing catches what the byte comparison cannot: a slot file still in place, or
			// a stray file left beside the renamed one.
			EXPECT_EQ(ListFiles(SaveGamesDir()), std::vector<std::string>{"Settings.sav.unreadable"});
		}
	};
} // namespace

namespace
{
	struct FTruncationSource
	{
		// Becomes part of the test name, where googletest accepts only letters, digits and
		// underscores; hence "4_25" here and "4.25" in the file name.
		const char* Label;
		// Empty: a slot written here.
		const char* EngineFile;
	};

	// googletest finds this through argument-dependent lookup, so it must stay in the namespace of
	// its type. Without it the parameter would be printed as raw bytes.
	void PrintTo(const FTruncationSource& Case, std::ostream* Out)
	{
		*Out << Case.Label;
	}

	const FTruncationSource TruncationSources[] = {
		{"WrittenHere", ""},
		{"Options_4_25", "Options-4.25.sav"},
		{"Slot1_4_27", "Slot1-4.27.sav"},
		{"SettingsStruct_5_3", "SettingsStruct-5.3.sav"},
		{"CompleteTypeName_5_6", "CompleteTypeName-5.6.sav"},
	};

	class FSaveSlotTruncationTest : public FSaveSlotRobustnessTest, public testing::WithParamInterface<FTruncationSource>
	{
	};

	std::string NameOfTruncationSource(const testing::TestParamInfo<FTruncationSource>& Info)
	{
		return Info.param.Label;
	}
} // namespace

TEST_P(FSaveSlotTruncationTest, EveryCutFailsCleanlyButTheOneThatDropsOnlyTheTrailer)
{
	FString Errors;
	// The classes named in the engine files must exist before the first load, because a file with
	// an unknown class is refused even when it is whole.
	ASSERT_TRUE(DefineEngineFileClasses(Errors)) << *Errors;
	std::vector<uint8_t> Whole;
	if (*GetParam().EngineFile == '\0')
	{
		Whole = SaveSampleSlot(Slot);
	}
	else
	{
		SKIP_WITHOUT_ENGINE_SAVE_FILES();
		Whole = LoadEngineFile(GetParam().EngineFile);
		PlaceSlot(Slot, Whole);
	}
	// The steps below go back four bytes from the end, which needs at least that many.
	ASSERT_GT(Whole.size(), 4u);
	// The uncut file has to load first; otherwise the refusals in the loop would prove nothing
	// about cutting.
	ASSERT_NE(UGameplayStatics::LoadGameFromSlot(TEXT(Slot), 0), nullptr);
	// The files end with the closing "None" and four zero bytes, which readers may do without.
	ASSERT_EQ(std::vector<uint8_t>(Whole.end() - 4, Whole.end()), std::vector<uint8_t>(4, 0));
	const size_t WithoutTrailer = Whole.size() - 4;

	int32 Failures = 0;
	FLogCapture Capture;
	// Length is unsigned, so the loop ends when it wraps from 0 to the largest size_t; a condition
	// of >= 0 would hold forever. The empty file is therefore tried too.
	for (size_t Length = Whole.size() - 1; Length != (size_t)-1; --Length)
	{
		const std::vector<uint8_t> Cut(Whole.begin(), Whole.begin() + (std::ptrdiff_t)Length);
		// Drops the copy left by the previous cut, so the one compared below can only come from
		// this load.
		Fs::remove(UnreadableFile(Slot));
		PlaceSlot(Slot, Cut);
		// One capture serves the whole loop, and the count of exactly one message needs an empty
		// log for each cut.
		Capture.Clear();
		const USaveGame* Loaded = UGameplayStatics::LoadGameFromSlot(TEXT(Slot), 0);
		bool bClean = Loaded != nullptr;
		// With a file of 1000 bytes, the cut to 996 must load, while 999 to 997 and 995 to 0 must
		// be refused.
		if (Length != WithoutTrailer)
		{
			bClean = Loaded == nullptr && Capture.Count(TEXT("LogSaveGame: Load Settings failed: ")) == 1 && !Fs::exists(SlotFile(Slot)) && ReadBytes(UnreadableFile(Slot)) == Cut;
		}
		// The increment runs only for a cut that went wrong. Each of those is counted, but just
		// the first five are reported, to keep the output readable.
		if (!bClean && ++Failures <= 5)
		{
			ADD_FAILURE() << "cut to " << Length << " of " << Whole.size() << " bytes, " << (Loaded ? "loaded: " : "refused: ") << Capture.GetText();
		}
	}
	EXPECT_EQ(Failures, 0);
}

INSTANTIATE_TEST_SUITE_P(Sources, FSaveSlotTruncationTest, testing::ValuesIn(TruncationSources), NameOfTruncationSource);

TEST_F(FSaveSlotRobustnessTest, RandomBytesNeverLoad)
{
	// The fixed seed makes a reported round repeatable with the same standard library; the
	// distributions may give other values in another one.
	std::mt19937 Random(20240611u);
	const std::vector<uint8_t> Magic = {'G', 'V', 'A', 'S'};
	for (int32 Round = 0; Round < 300; ++Round)
	{
		// Both bounds are included, so an empty file can come up.
		std::vector<uint8_t> Bytes(std::uniform_int_distribution<size_t>(0, 2048)(Random));
		for (uint8_t& Byte : Bytes)
		{
			Byte = (uint8_t)Random();
		}
		// Half of them past the magic, so the header fields are what is random.
		if (Round % 2 == 0 && Bytes.size() >= Magic.size())
		{
			std::copy(Magic.begin(), Magic.end(), Bytes.begin());
		}
		PlaceSlot(Slot, Bytes);
		Fs::remove(UnreadableFile(Slot));
		FLogCapture Capture;
		// A fatal assertion ends the test at the first bad round, so the message names the one to
		// reproduce.
		ASSERT_EQ(UGameplayStatics::LoadGameFromSlot(TEXT(Slot), 0), nullptr) << "round " << Round;
		ASSERT_EQ(Capture.Count(TEXT("LogSaveGame: Load Settings failed: ")), 1) << "round " << Round;
		ASSERT_EQ(ReadBytes(UnreadableFile(Slot)), Bytes) << "round " << Round;
		ASSERT_FALSE(Fs::exists(SlotFile(Slot))) << "round " << Round;
	}
}

// Either outcome is accepted, since damage may hit just a stored value, or write the byte that was
// already there. What is checked is that a refusal logs its reason once and keeps the bytes.
TEST_F(FSaveSlotRobustnessTest, DamagedBytesOfAWrittenSlotLoadOrFailCleanly)
{
	const std::vector<uint8_t> Whole = SaveSampleSlot(Slot);
	std::mt19937 Random(7u);
	for (int32 Round = 0; Round < 500; ++Round)
	{
		std::vector<uint8_t> Bytes = Whole;
		const int32 Damaged = std::uniform_int_distribution<int32>(1, 8)(Random);
		for (int32 Count = 0; Count < Damaged; ++Count)
		{
			// The same position can be drawn twice, so Damaged is an upper limit on the bytes
			// changed. The range needs a non-empty slot, as size() - 1 would wrap on an empty one.
			Bytes[std::uniform_int_distribution<size_t>(0, Bytes.size() - 1)(Random)] = (uint8_t)Random();
		}
		PlaceSlot(Slot, Bytes);
		Fs::remove(UnreadableFile(Slot));
		FLogCapture Capture;
		if (UGameplayStatics::LoadGameFromSlot(TEXT(Slot), 0) == nullptr)
		{
			ASSERT_EQ(Capture.Count(TEXT("LogSaveGame: Load Settings failed: ")), 1) << "round " << Round;
			ASSERT_EQ(ReadBytes(UnreadableFile(Slot)), Bytes) << "round " << Round;
		}
	}
}

namespace
{
	struct FBadFileCase
	{
		const char* Label;
		// Receives the sample slot by value, so a case can edit and return it, or ignore it and
		// build its own bytes.
		std::function<std::vector<uint8_t>(std::vector<uint8_t> Written)> Make;
		const char* Why;
	};

	void PrintTo(const FBadFileCase& Case, std::ostream* Out)
	{
		*Out << Case.Label;
	}

	// clang-format off
	const std::vector<FBadFileCase>& GetBadFileCases()
	{
		static const std::vector<FBadFileCase> Cases = {
			{"Empty", [](std::vector<uint8_t>) { return std::vector<uint8_t>(); }, "truncated at byte 0"},
			{"ForeignFile", [](std::vector<uint8_t>) {
				const char* Text = "[/Script/Engine.GameUserSettings]\nbUseVSync=False\n";
				return std::vector<uint8_t>(Text, Text + std::strlen(Text)); },
				"not a save game (bad magic)"},
			{"ClassPathLengthHuge", [](std::vector<uint8_t> Bytes) {
				// The expected text fixes byte 56, so a change in the size of the header fields
				// before the class path affects this case and the next.
				PutInt32(Bytes, StringOffset(Bytes, "/Script/TessarynTests.SlotFixtureSaveGame"), 0x7fffffff);
				return Bytes; }, "string length 2147483647 at byte 56 exceeds file"},
			{"ClassPathLengthNegativeHuge", [](std::vector<uint8_t> Bytes) {
				// In Unreal's string format a negative length counts UTF-16 units. This value is
				// one above the int32 minimum, so it can still be negated without overflow.
				PutInt32(Bytes, StringOffset(Bytes, "/Script/TessarynTests.SlotFixtureSaveGame"), -0x7fffffff);
				return Bytes; }, "string length -2147483647 at byte 56 exceeds file"},
			{"TagNameLengthPastTheEnd", [](std::vector<uint8_t> Bytes) {
				// A string as long as the whole file cannot fit behind its own length field,
				// wherever the tag lies.
				PutInt32(Bytes, StringOffset(Bytes, "Int32Value"), (int32_t)Bytes.size());
				return Bytes; }, "string length "},
			{"StructSizePastTheEnd", [](std::vector<uint8_t> Bytes) {
				// The 5.4 tag of Audio: name, a type tree of three nodes, then the value's size.
				const size_t NameEnd = StringOffset(Bytes, "Audio") + 4 + 6;
				// The name takes ten bytes, four for the length and six for "Audio" with its zero:
				// a tag at 200 has its first type node at 210.
				size_t Offset = NameEnd;
				for (int32 Node = 0; Node < 3; ++Node)
				{
					// A node is a length-prefixed string followed by four more bytes, so a stored
					// length of 15 moves Offset on by 4 + 15 + 4 = 23.
					Offset += 4 + (size_t)GetInt32(Bytes, Offset) + 4;
				}
				PutInt32(Bytes, Offset, 0x40000000);
				return Bytes; }, "property Audio: size 1073741824 exceeds file"},
			{"UnknownClass", [](std::vector<uint8_t>) { return WriteWithClass("/Script/TessarynTests.NoSuchSaveGame"); },
				"unknown save game class /Script/TessarynTests.NoSuchSaveGame"},
			{"ClassThatIsNotASaveGame", [](std::vector<uint8_t>) { return WriteWithClass("/Script/Engine.SoundMix"); },
				"unknown save game class /Script/Engine.SoundMix"},
			{"AbstractSaveGameClass", [](std::vector<uint8_t>) { return WriteWithClass("/Script/Engine.SaveGame"); },
				"unknown save game class /Script/Engine.SaveGame"},
			{"EmptyClassPath", [](std::vector<uint8_t>) { return WriteWithClass(""); }, "unknown save game class"},
		};
		return Cases;
	}
	// clang-format on

	class FSaveSlotBadFileTest : public FSaveSlotRobustnessTest, public testing::WithParamInterface<FBadFileCase>
	{
	};

	std::string NameOfBadFileCase(const testing::TestParamInfo<FBadFileCase>& Info)
	{
		return Info.param.Label;
	}
} // namespace

TEST_P(FSaveSlotBadFileTest, LoadFailsWithTheReasonAndKeepsACopy)
{
	// SaveSampleSlot also leaves an intact slot on disk, which PlaceSlot then overwrites with the
	// altered bytes.
	const std::vector<uint8_t> Bytes = GetParam().Make(SaveSampleSlot(Slot));
	PlaceSlot(Slot, Bytes);
	ExpectLoadFailsCleanly(Bytes, GetParam().Why);
}

INSTANTIATE_TEST_SUITE_P(Files, FSaveSlotBadFileTest, testing::ValuesIn(GetBadFileCases()), NameOfBadFileCase);

// Compares inode and size instead of using the shared check, which would read the 2 GiB file into
// memory.
TEST_F(FSaveSlotRobustnessTest, OversizedFileIsRefusedBeforeItIsReadAndKeptAsideWithoutACopy)
{
	SaveSampleSlot(Slot);
	// Sparse: the size is what is refused, so no 2 GiB need be written.
	const uintmax_t Size = uintmax_t(2) << 30;
	Fs::resize_file(SlotFile(Slot), Size);
	struct stat Before;
	// Taken before the load, because the slot name is expected to be gone afterwards.
	ASSERT_EQ(::stat(SlotFile(Slot).c_str(), &Before), 0);
	FLogCapture Capture;
	EXPECT_EQ(UGameplayStatics::LoadGameFromSlot(TEXT(Slot), 0), nullptr);
	const FString Line = FString::Printf(TEXT("LogSaveGame: Load Settings failed: file of %llu bytes is too large"), (unsigned long long)Size);
	EXPECT_TRUE(Capture.Contains(*Line)) << *Capture.GetText();
	// The very same file under its new name: renamed, not copied.
	struct stat After;
	ASSERT_EQ(::stat(UnreadableFile(Slot).c_str(), &After), 0);
	EXPECT_EQ(After.st_ino, Before.st_ino);
	EXPECT_EQ((uintmax_t)After.st_size, Size);
	EXPECT_EQ(ListFiles(SaveGamesDir()), std::vector<std::string>{"Settings.sav.unreadable"});
}

TEST_F(FSaveSlotRobustnessTest, SaveAfterAFailedLoadKeepsTheUnreadableData)
{
	std::vector<uint8_t> Damaged = SaveSampleSlot(Slot);
	Damaged.resize(Damaged.size() / 2);
	PlaceSlot(Slot, Damaged);
	ASSERT_EQ(UGameplayStatics::LoadGameFromSlot(TEXT(Slot), 0), nullptr);

	USlotFixtureSaveGame* Fresh = NewObject<USlotFixtureSaveGame>();
	Fresh->Int32Value = 555;
	// The slot name is free by now, and this save must not touch the file that was set aside.
	ASSERT_TRUE(UGameplayStatics::SaveGameToSlot(Fresh, TEXT(Slot), 0));
	EXPECT_EQ(ReadBytes(UnreadableFile(Slot)), Damaged);
	USaveGame* Loaded = UGameplayStatics::LoadGameFromSlot(TEXT(Slot), 0);
	ASSERT_NE(Loaded, nullptr);
	EXPECT_EQ(static_cast<USlotFixtureSaveGame*>(Loaded)->Int32Value, 555);
}

TEST_F(FSaveSlotRobustnessTest, SavingReplacesTheFileInsteadOfWritingIntoIt)
{
	// A link to the old file still sees the old bytes: the new ones went to a new file renamed over the slot.
	const std::vector<uint8_t> Old = SaveSampleSlot(Slot);
	const Fs::path Link = Root / "old-link.sav";
	// The link lies in Root and not in the save folder, so the listing at the end does not include
	// it. Writing into the old file would show through the link, as both names share one inode.
	Fs::create_hard_link(SlotFile(Slot), Link);
	USlotFixtureSaveGame* Fresh = NewObject<USlotFixtureSaveGame>();
	Fresh->Int32Value = 555;
	ASSERT_TRUE(UGameplayStatics::SaveGameToSlot(Fresh, TEXT(Slot), 0));
	EXPECT_EQ(ReadBytes(Link), Old);
	EXPECT_NE(ReadBytes(SlotFile(Slot)), Old);
	EXPECT_EQ(ListFiles(SaveGamesDir()), std::vector<std::string>{"Settings.sav"});
}

namespace
{
	struct FBlockedWriteCase
	{
		const char* Label;
		// Folder permissions do not stop the superuser.
		bool bNeedsUnprivileged;
		// Runs on the save folder after the sample slot is written and before the save that has to
		// fail.
		void (*Block)(const Fs::path& SaveGamesDir);
	};

	void PrintTo(const FBlockedWriteCase& Case, std::ostream* Out)
	{
		*Out << Case.Label;
	}

	void MakeTheFolderReadOnly(const Fs::path& Dir)
	{
		// Replaces the whole mode. Read and execute still let the test list the folder and open
		// the slot, but without write no entry can be created, renamed or removed.
		Fs::permissions(Dir, Fs::perms::owner_read | Fs::perms::owner_exec);
	}

	const FBlockedWriteCase BlockedWriteCases[] = {
		{"FolderIsReadOnly", true, &MakeTheFolderReadOnly},
	};

	class FSaveSlotBlockedWriteTest : public FSaveSlotRobustnessTest, public testing::WithParamInterface<FBlockedWriteCase>
	{
	};

	std::string NameOfBlockedWriteCase(const testing::TestParamInfo<FBlockedWriteCase>& Info)
	{
		return Info.param.Label;
	}
} // namespace

TEST_P(FSaveSlotBlockedWriteTest, FailedSaveLeavesTheOldSlotWhole)
{
	if (GetParam().bNeedsUnprivileged && ::geteuid() == 0)
	{
		GTEST_SKIP() << "running as root, where folder permissions do not stop writes";
	}
	const std::vector<uint8_t> Old = SaveSampleSlot(Slot);
	GetParam().Block(SaveGamesDir());
	// Listed after Block, so the later comparison shows only what the failed save itself left
	// behind.
	const std::vector<std::string> FilesBefore = ListFiles(SaveGamesDir());

	USlotFixtureSaveGame* Fresh = NewObject<USlotFixtureSaveGame>();
	Fresh->Int32Value = 555;
	FLogCapture Capture;
	EXPECT_FALSE(UGameplayStatics::SaveGameToSlot(Fresh, TEXT(Slot), 0));
	EXPECT_TRUE(Capture.Contains(TEXT("LogSaveGame: Save Settings failed: "))) << *Capture.GetText();
	EXPECT_EQ(ReadBytes(SlotFile(Slot)), Old);
	EXPECT_EQ(ListFiles(SaveGamesDir()), FilesBefore);
	USaveGame* Loaded = UGameplayStatics::LoadGameFromSlot(TEXT(Slot), 0);
	ASSERT_NE(Loaded, nullptr);
	// 1234 is the value from SaveSampleSlot; 555 would mean that the failed save had got through.
	EXPECT_EQ(static_cast<USlotFixtureSaveGame*>(Loaded)->Int32Value, 1234);
}

INSTANTIATE_TEST_SUITE_P(Ways, FSaveSlotBlockedWriteTest, testing::ValuesIn(BlockedWriteCases), NameOfBlockedWriteCase);
