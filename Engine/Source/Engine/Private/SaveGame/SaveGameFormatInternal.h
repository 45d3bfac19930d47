#pragma once

#include "SaveGameFormat.h"

#include <cstdint>
#include <string>

// Shared by the reader and the writer; not for use outside the codec.
namespace SaveGameFormat::Private
{
	inline constexpr char Magic[4] = {'G', 'V', 'A', 'S'};

	// Save-game file version 3 added the UE5 package version to the header.
	inline constexpr int32_t SaveGameFileVersionUE5 = 3;
	// Custom versions as (GUID, int32) pairs; the only layout the files show.
	inline constexpr int32_t CustomVersionFormatGuids = 3;

	// Bits of the 5.4-form tag flags byte.
	inline constexpr uint8_t TagFlagArrayIndex = 0x01;
	inline constexpr uint8_t TagFlagPropertyGuid = 0x02;
	inline constexpr uint8_t TagFlagNativeSerialized = 0x08;
	inline constexpr uint8_t TagFlagBoolTrue = 0x10;
	// 0x04 announces tag extensions whose layout no file shows; refusing beats misreading what follows.
	inline constexpr uint8_t KnownTagFlags = TagFlagArrayIndex | TagFlagPropertyGuid | TagFlagNativeSerialized | TagFlagBoolTrue;

	inline constexpr const char* NoneName = "None";
	inline constexpr const char* CoreObjectPackage = "/Script/CoreUObject";

	// Maps a tag type name onto the value types the codec decodes; false for everything kept as Other.
	bool FindValueType(const std::string& TypeName, EValueType& OutType);
	// Bytes a fixed-size value takes, or 0 for types whose size varies.
	size_t GetFixedValueSize(EValueType Type);

	std::string Latin1ToUtf8(const uint8_t* Chars, size_t Count);
	// Unpaired surrogates become U+FFFD rather than failing the whole file.
	std::string Utf16ToUtf8(const uint16_t* Units, size_t Count);
	// Malformed UTF-8 becomes U+FFFD, one per offending byte.
	std::u16string Utf8ToUtf16(const std::string& Text);
	bool IsPureAscii(const std::string& Text);
} // namespace SaveGameFormat::Private
