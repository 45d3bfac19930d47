#pragma once

#include "CoreMinimal.h"
#include "SaveFiles.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

class USaveGame;

namespace SaveSlotTest
{
	namespace Fs = std::filesystem;

	using SaveFiles::LoadEngineFile;
	using SaveFiles::ReadBytes;

	void WriteFileBytes(const Fs::path& Path, const std::vector<uint8_t>& Bytes);

	// Every regular file under Root, relative to it, sorted.
	std::vector<std::string> ListFiles(const Fs::path& Root);

	// Defines, once per process, content classes of the paths the engine files name; false with the
	// library's messages when it refuses one.
	bool DefineEngineFileClasses(FString& OutErrors);

	/** Points the saved folder at a fresh temporary folder for each test, removed afterwards. */
	class FSaveSlotTest : public testing::Test
	{
	protected:
		void SetUp() override;
		void TearDown() override;

		Fs::path SaveGamesDir() const { return Root / "Saved" / "SaveGames"; }
		Fs::path SlotFile(const std::string& Slot) const { return SaveGamesDir() / (Slot + ".sav"); }
		Fs::path UnreadableFile(const std::string& Slot) const { return SaveGamesDir() / (Slot + ".sav.unreadable"); }

		// Puts Bytes in place as the slot's file, as if an earlier run or another build had written it.
		void PlaceSlot(const std::string& Slot, const std::vector<uint8_t>& Bytes) const;

		// A saved fixture object with values that differ from its class defaults; returns the file's bytes.
		std::vector<uint8_t> SaveSampleSlot(const std::string& Slot) const;

		Fs::path Root;
	};
} // namespace SaveSlotTest
