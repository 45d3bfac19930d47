#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Reads and writes save-game slot files ("GVAS") the way the engine we stand in for lays them out, so
// that slots written here and slots written by engine builds are interchangeable. Plain data only: the
// glue that maps engine objects onto these structs lives elsewhere.
namespace SaveGameFormat
{
	// Slots of this game are a few kilobytes; anything this large is refused before a byte is parsed.
	inline constexpr size_t MaxFileSize = 64u * 1024u * 1024u;
	// Real type trees are three levels deep; the limit keeps a corrupt tree from exhausting the stack.
	inline constexpr int32_t MaxTypeTreeDepth = 32;
	// Structs nested deeper than this are refused for the same reason.
	inline constexpr int32_t MaxStructDepth = 32;

	// From this UE5 package version on, tags carry their type as a tree and a flags byte.
	inline constexpr int32_t PackageVersionUE5CompleteTypeName = 1012;

	using FGuidBytes = std::array<uint8_t, 16>;

	struct FEngineVersion
	{
		uint16_t Major = 0;
		uint16_t Minor = 0;
		uint16_t Patch = 0;
		uint32_t Changelist = 0;
		std::string Branch;

		bool operator==(const FEngineVersion&) const = default;
	};

	struct FCustomVersion
	{
		FGuidBytes Guid{};
		int32_t Version = 0;

		bool operator==(const FCustomVersion&) const = default;
	};

	struct FHeader
	{
		int32_t SaveGameFileVersion = 0;
		int32_t PackageVersionUE4 = 0;
		// Zero in files of save-game file version 2, which do not carry it.
		int32_t PackageVersionUE5 = 0;
		FEngineVersion EngineVersion;
		int32_t CustomVersionFormat = 0;
		std::vector<FCustomVersion> CustomVersions;
		std::string SaveGameClassPath;

		bool operator==(const FHeader&) const = default;
	};

	enum class EValueType : uint8_t
	{
		Bool,
		Int8,
		Int16,
		Int,
		Int64,
		Byte,
		UInt16,
		UInt32,
		UInt64,
		Float,
		Double,
		Name,
		Str,
		Enum,
		Struct,
		Other,
	};

	// One node of a tag's type as the 5.4 form writes it, e.g. ArrayProperty(StructProperty(Vector(/Script/CoreUObject))).
	struct FTypeName
	{
		std::string Name;
		std::vector<FTypeName> Parameters;

		bool operator==(const FTypeName&) const = default;
	};

	// One tagged property. Only the members that belong to Type are meaningful; the rest stay at their defaults.
	struct FProperty
	{
		std::string Name;
		// The tag's type, e.g. "FloatProperty". Filled on reading; writing derives it from Type and only
		// consults it for Enum (a "ByteProperty" here makes a byte property with an enum) and Other.
		std::string TypeName;
		EValueType Type = EValueType::Other;
		int32_t ArrayIndex = 0;
		bool bHasPropertyGuid = false;
		FGuidBytes PropertyGuid{};
		// The tag says its value is in the type's own binary layout rather than tagged; for a struct this
		// means Raw holds the value. Old-form files have no such flag: the reader sets it for the
		// well-known binary structs, so that writing them out gives what the engine writes.
		bool bNativeSerialized = false;

		bool bBool = false;
		// Int8 to Int64, sign-extended.
		int64_t Int = 0;
		// Byte and UInt16 to UInt64. Writing keeps only the bits that fit the property's width.
		uint64_t UInt = 0;
		float Float = 0.0f;
		double Double = 0.0;
		// The text of a Name, Str or Enum value, as UTF-8.
		std::string String;

		// Enum (and a Byte that names its enum): the enum's name, the package that declares it ("/Script/Tessaryn";
		// empty when the file did not say, as old-form files never do) and, for EnumProperty, the type of the
		// stored integer ("ByteProperty" when empty).
		std::string EnumName;
		std::string EnumPackage;
		std::string EnumUnderlyingType;

		// Struct: its name ("Vector"), its package ("/Script/CoreUObject"; writing fills that in for the
		// engine's well-known structs when empty) and its GUID, which only user-defined structs have.
		std::string StructName;
		std::string StructPackage;
		FGuidBytes StructGuid{};
		// Tagged struct members; unused when bNativeSerialized.
		std::vector<FProperty> StructFields;

		// Other: the children of the tag's type tree, written back as they are. Old-form tags only name an
		// inner, key or value type, which land here as leaves.
		std::vector<FTypeName> TypeParameters;
		// Other, and binary structs: the value bytes as read. Values of Other are opaque, so they stay in the
		// form of the file they came from (an old-form array of structs does not become a 5.4-form one).
		std::vector<uint8_t> Raw;

		bool operator==(const FProperty&) const = default;
	};

	struct FSaveGameData
	{
		FHeader Header;
		std::vector<FProperty> Properties;

		bool operator==(const FSaveGameData&) const = default;
	};

	// The header engine 5.4.4 writes, with an empty list of custom versions.
	FHeader MakeDefaultHeader(const std::string& ClassPath);

	// Writes the engine 5.4 form. Of Data.Header only the custom versions and the class path are used: the
	// version fields decide how readers parse the tags, so they always describe the form written here.
	// A property named "None" or with an empty name would end the list early and must not be passed.
	std::vector<uint8_t> Write(const FSaveGameData& Data);

	// Never trusts the bytes: returns false with a short reason in OutError for anything it cannot read,
	// leaving Out as it was. After the closing "None" it accepts the engine's four zero bytes or the end of
	// the file (other writers leave them out), and nothing else.
	bool Read(const uint8_t* Bytes, size_t Size, FSaveGameData& Out, std::string& OutError);

	// The tag type name ("IntProperty") for every Type but Enum and Other, which take theirs from the property.
	const char* GetTypeName(EValueType Type);

	// Struct GUIDs appear as 16 bytes in old-form tags and as text ("e2692ebb-4f6e-af48-bb59-bc96ceeb20fe") in type trees.
	std::string GuidToString(const FGuidBytes& Guid);
	bool ParseGuid(const std::string& Text, FGuidBytes& OutGuid);

	// The engine's own structs that are stored in binary form rather than as tagged members.
	bool IsWellKnownBinaryStruct(const std::string& StructName);

	const FProperty* FindProperty(const std::vector<FProperty>& Properties, const std::string& Name, int32_t ArrayIndex = 0);
} // namespace SaveGameFormat
