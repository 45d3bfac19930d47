#pragma once

// The sample save files the save-game tests read: those real engine builds wrote, kept outside the
// repository (the folder CMake was given as TESSARYN_ENGINE_SAVES_DIR), and our own in Tests/Fixtures.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace SaveFiles
{
	// As README.md beside them lists them.
	inline const char* const EngineFileNames[] = {
		"Options-4.25.sav",
		"Slot1-4.27.sav",
		"SettingsStruct-5.3.sav",
		"CompleteTypeName-5.6.sav",
	};

	// The settings slot our own writer makes (MasterVolume 0.6).
	inline const char* const OwnSettingsFileName = "Settings.sav";

	inline std::filesystem::path EngineFilesDir()
	{
		return TESSARYN_ENGINE_SAVES_DIR;
	}

	inline std::filesystem::path OwnFilePath(const std::string& FileName)
	{
		return std::filesystem::path(TESSARYN_TEST_FIXTURES_DIR) / "SaveGames" / FileName;
	}

	/** Empty when every engine file is there; otherwise why the tests that need them cannot run. */
	inline std::string WhyEngineFilesAreMissing()
	{
		std::error_code Error;
		for (const char* FileName : EngineFileNames)
		{
			if (!std::filesystem::is_regular_file(EngineFilesDir() / FileName, Error))
			{
				return "no engine save file " + std::string(FileName) + " in " + EngineFilesDir().string() + " (configure with -DTESSARYN_ENGINE_SAVES_DIR=<folder>)";
			}
		}
		return std::string();
	}

	/** CI sets TESSARYN_REQUIRE_ENGINE_SAVES where the files must be, so that their tests fail there instead of skipping. */
	inline bool AreEngineFilesRequired()
	{
		const char* Value = std::getenv("TESSARYN_REQUIRE_ENGINE_SAVES");
		return Value != nullptr && *Value != '\0' && std::string(Value) != "0";
	}

	inline bool HaveEngineFiles()
	{
		const std::string Why = WhyEngineFilesAreMissing();
		if (!Why.empty() && AreEngineFilesRequired())
		{
			ADD_FAILURE() << Why;
		}
		return Why.empty();
	}

	inline std::vector<uint8_t> ReadBytes(const std::filesystem::path& Path)
	{
		std::ifstream Stream(Path, std::ios::binary);
		EXPECT_TRUE(Stream.good()) << "cannot open " << Path;
		return std::vector<uint8_t>(std::istreambuf_iterator<char>(Stream), std::istreambuf_iterator<char>());
	}

	inline std::vector<uint8_t> LoadEngineFile(const std::string& FileName)
	{
		return ReadBytes(EngineFilesDir() / FileName);
	}

	inline std::vector<uint8_t> LoadOwnFile(const std::string& FileName)
	{
		return ReadBytes(OwnFilePath(FileName));
	}
} // namespace SaveFiles

// First statement of a test that needs the engine files: without them it skips, naming the folder (or,
// where CI requires them, fails).
#define SKIP_WITHOUT_ENGINE_SAVE_FILES()                                                           \
	if (const std::string WhyMissing = SaveFiles::WhyEngineFilesAreMissing(); !WhyMissing.empty()) \
	{                                                                                              \
		if (SaveFiles::AreEngineFilesRequired())                                                   \
		{                                                                                          \
			GTEST_FAIL() << WhyMissing;                                                            \
		}                                                                                          \
		GTEST_SKIP() << WhyMissing;                                                                \
	}
