/*
 * Checks that saves and copies are refused when a link, folder or pipe stands at the target name,
 * and that an ordinary file is replaced, appended to or kept according to the flags. The fixture
 * gives each test a fresh temporary folder with a file outside the write target. The parameterised
 * test plants one obstacle per case, tries the writes, then inspects the outside files through the
 * standard library, so the code under test does not vouch for itself.
 */
#include "HAL/FileManager.h"
#include "Misc/FileHelper.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace
{
	namespace Fs = std::filesystem;

	std::string ReadText(const Fs::path& Path)
	{
		std::ifstream Stream(Path, std::ios::binary);
		return std::string(std::istreambuf_iterator<char>(Stream), std::istreambuf_iterator<char>());
	}

	/** A folder of its own, with a file outside the place the writes go to. */
	class FFileWriteTest : public testing::Test
	{
	protected:
		void SetUp() override
		{
			// mkdtemp overwrites the trailing XXXXXX in place, so the template has to be a mutable
			// string; Root is taken from it only after the call.
			std::string Template = (Fs::temp_directory_path() / "CoreTests-XXXXXX").string();
			ASSERT_NE(::mkdtemp(Template.data()), nullptr);
			Root = Template;
			Fs::create_directories(Root / "Outside" / "Folder");
			std::ofstream(Root / "Outside" / "Victim.txt") << "the player's own file";
			Target = Root / "Here" / "Written.txt";
			// Only the parent folder is made. Target itself stays absent, so each test decides
			// what stands at that name.
			Fs::create_directories(Target.parent_path());
		}

		void TearDown() override { Fs::remove_all(Root); }

		Fs::path Root;
		Fs::path Target;
	};

	struct FPlantedCase
	{
		const char* Label;
		// A plain function pointer, so the table's lambdas cannot capture; the paths arrive as
		// arguments because Root is known only once SetUp has run.
		void (*Plant)(const Fs::path& Root, const Fs::path& Where);
	};

	// GoogleTest finds this by argument-dependent lookup and prints the label in failures instead
	// of raw bytes.
	void PrintTo(const FPlantedCase& Case, std::ostream* Out)
	{
		*Out << Case.Label;
	}

	// clang-format off
	const FPlantedCase PlantedCases[] = {
		{"LinkToAFile", [](const Fs::path& Root, const Fs::path& Where) { Fs::create_symlink(Root / "Outside" / "Victim.txt", Where); }},
		{"DanglingLink", [](const Fs::path& Root, const Fs::path& Where) { Fs::create_symlink(Root / "Outside" / "Missing.txt", Where); }},
		{"LinkToAFolder", [](const Fs::path& Root, const Fs::path& Where) { Fs::create_directory_symlink(Root / "Outside" / "Folder", Where); }},
		{"Folder", [](const Fs::path&, const Fs::path& Where) { Fs::create_directory(Where); }},
		{"Pipe", [](const Fs::path&, const Fs::path& Where) { ASSERT_EQ(::mkfifo(Where.c_str(), 0644), 0); }},
	};
	// clang-format on

	class FPlantedWriteTest : public FFileWriteTest, public testing::WithParamInterface<FPlantedCase>
	{
	};

	// The label becomes part of the test name, so labels must be unique and hold only letters,
	// digits or underscores.
	std::string NameOfPlantedCase(const testing::TestParamInfo<FPlantedCase>& Info)
	{
		return Info.param.Label;
	}
} // namespace

TEST_P(FPlantedWriteTest, NoWriteGoesThroughWhatStandsAtTheName)
{
	GetParam().Plant(Root, Target);
	std::ofstream(Root / "Source.txt") << "copied";
	// symlink_status does not follow links, so this records the type of the planted entry itself.
	const Fs::file_status Before = Fs::symlink_status(Target);
	for (const uint32 Flags : {uint32(FILEWRITE_None), uint32(FILEWRITE_Append), uint32(FILEWRITE_NoReplaceExisting)})
	{
		SCOPED_TRACE(Flags);
		EXPECT_FALSE(FFileHelper::SaveStringToFile(TEXT("written"), Target.c_str(), FFileHelper::EEncodingOptions::AutoDetect, &IFileManager::Get(), Flags));
	}
	// The destination comes first and the source second.
	EXPECT_FALSE(IFileManager::Get().Copy(Target.c_str(), (Root / "Source.txt").c_str()));

	EXPECT_EQ(Fs::symlink_status(Target).type(), Before.type());
	EXPECT_EQ(ReadText(Root / "Outside" / "Victim.txt"), "the player's own file");
	// Matters for the dangling link: a write that followed it would create this file.
	EXPECT_FALSE(Fs::exists(Root / "Outside" / "Missing.txt"));
	EXPECT_TRUE(Fs::is_empty(Root / "Outside" / "Folder"));
}

INSTANTIATE_TEST_SUITE_P(Kinds, FPlantedWriteTest, testing::ValuesIn(PlantedCases), NameOfPlantedCase);

TEST_F(FFileWriteTest, AFileIsReplacedAppendedToOrKeptAsAsked)
{
	ASSERT_TRUE(FFileHelper::SaveStringToFile(TEXT("first"), Target.c_str()));
	ASSERT_TRUE(FFileHelper::SaveStringToFile(TEXT(" more"), Target.c_str(), FFileHelper::EEncodingOptions::AutoDetect, &IFileManager::Get(), FILEWRITE_Append));
	EXPECT_EQ(ReadText(Target), "first more");
	// The file exists by now, so this mode reports failure and must leave the text as it was.
	EXPECT_FALSE(FFileHelper::SaveStringToFile(TEXT("other"), Target.c_str(), FFileHelper::EEncodingOptions::AutoDetect, &IFileManager::Get(), FILEWRITE_NoReplaceExisting));
	EXPECT_EQ(ReadText(Target), "first more");
	// The new text is shorter than the ten characters of "first more", so any leftover tail would
	// show in the next comparison.
	ASSERT_TRUE(FFileHelper::SaveStringToFile(TEXT("second"), Target.c_str()));
	EXPECT_EQ(ReadText(Target), "second");
	EXPECT_TRUE(IFileManager::Get().Copy((Root / "Here" / "Copy.txt").c_str(), Target.c_str()));
	EXPECT_EQ(ReadText(Root / "Here" / "Copy.txt"), "second");
}
