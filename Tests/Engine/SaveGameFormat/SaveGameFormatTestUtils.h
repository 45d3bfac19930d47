#pragma once

#include "SaveFiles.h"
#include "SaveGameFormat.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace SaveGameFormatTest
{
	using SaveFiles::LoadEngineFile;

	struct FSampleFile
	{
		std::string Name;
		std::vector<uint8_t> Bytes;
	};

	// The slot files at hand: our own always, the engine-written ones where they are.
	std::vector<FSampleFile> LoadSampleFiles();

	// Reads Bytes and records a test failure with the reader's reason when it refuses them.
	SaveGameFormat::FSaveGameData ReadOrFail(const std::vector<uint8_t>& Bytes);

	// A property as the reader returns it, so that written and read-back properties compare equal.
	SaveGameFormat::FProperty MakeProperty(const std::string& Name, SaveGameFormat::EValueType Type);

	// A slot with a property of every decoded type, nested structs, an array index and a UTF-16 string.
	SaveGameFormat::FSaveGameData MakeSampleSaveGame();

	// Offset of the first occurrence of Pattern in Bytes, or SIZE_MAX.
	size_t FindBytes(const std::vector<uint8_t>& Bytes, const std::vector<uint8_t>& Pattern, size_t From = 0);

	// A length-prefixed ASCII string the way slots store it, closing NUL included.
	std::vector<uint8_t> EncodeString(const std::string& Text);

	// Offset just past the length-prefixed ASCII string that starts at Offset.
	size_t SkipString(const std::vector<uint8_t>& Bytes, size_t Offset);

	// Offset of the tag whose name is Name (the first string equal to it, which in these files is the tag).
	size_t TagOffset(const std::vector<uint8_t>& Bytes, const std::string& Name);
	// Old form: name, type name, then the int32 size.
	size_t OldTagSizeOffset(const std::vector<uint8_t>& Bytes, const std::string& Name);
	// 5.4 form, for a scalar: name, type node (name, child count), then the int32 size.
	size_t NewScalarTagSizeOffset(const std::vector<uint8_t>& Bytes, const std::string& Name);

	// Whatever the reader accepts must survive being written and read again, and a second save must not
	// change a byte: the fixed point that lets a slot be loaded and saved any number of times.
	void ExpectResaveIsStable(const SaveGameFormat::FSaveGameData& Data, const std::string& Label);

	void Append(std::vector<uint8_t>& Bytes, const std::vector<uint8_t>& More);
	void AppendInt32(std::vector<uint8_t>& Bytes, int32_t Value);
	void PutInt32(std::vector<uint8_t>& Bytes, size_t Offset, int32_t Value);
	int32_t GetInt32(const std::vector<uint8_t>& Bytes, size_t Offset);
} // namespace SaveGameFormatTest

namespace SaveGameFormat
{
	// Readable failure output for the codec's structs.
	void PrintTo(const FTypeName& Type, std::ostream* Out);
	void PrintTo(const FProperty& Property, std::ostream* Out);
} // namespace SaveGameFormat
