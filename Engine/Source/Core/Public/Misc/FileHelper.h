#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/UnrealString.h"
#include "HAL/FileManager.h"

// Whole-file reads and writes. Text is UTF-8; a leading UTF-8 byte-order mark is dropped on load.
struct FFileHelper
{
	// Accepted for compatibility; files are always written as UTF-8 without a byte-order mark.
	enum class EEncodingOptions
	{
		AutoDetect,
		ForceAnsi,
		ForceUnicode,
		ForceUTF8,
		ForceUTF8WithoutBOM,
	};

	static CORE_API bool LoadFileToArray(TArray<uint8>& Result, const TCHAR* Filename);

	static CORE_API bool LoadFileToString(FString& Result, const TCHAR* Filename);

	// One element per line, "\n" or "\r\n"; empty lines are kept, a final line break adds no empty line.
	static CORE_API bool LoadFileToStringArray(TArray<FString>& Result, const TCHAR* Filename);

	// Creates missing parent directories. WriteFlags takes FILEWRITE_Append.
	static CORE_API bool SaveArrayToFile(const TArray<uint8>& Array, const TCHAR* Filename, IFileManager* FileManager = &IFileManager::Get(),
		uint32 WriteFlags = 0);

	static CORE_API bool SaveStringToFile(const FString& String, const TCHAR* Filename, EEncodingOptions EncodingOptions = EEncodingOptions::AutoDetect,
		IFileManager* FileManager = &IFileManager::Get(), uint32 WriteFlags = 0);

	// Writes each line followed by "\n".
	static CORE_API bool SaveStringArrayToFile(const TArray<FString>& Lines, const TCHAR* Filename,
		EEncodingOptions EncodingOptions = EEncodingOptions::AutoDetect, IFileManager* FileManager = &IFileManager::Get(), uint32 WriteFlags = 0);
};
