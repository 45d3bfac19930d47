#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/UnrealString.h"

enum EFileWrite
{
	FILEWRITE_None = 0x00,
	FILEWRITE_NoFail = 0x01,
	FILEWRITE_NoReplaceExisting = 0x02,
	FILEWRITE_EvenIfReadOnly = 0x04,
	FILEWRITE_Append = 0x08,
	FILEWRITE_AllowRead = 0x10,
	FILEWRITE_Silent = 0x20,
};

// Filesystem access on the local disk. Listings are sorted, so results are the same on every run.
class IFileManager
{
public:
	static CORE_API IFileManager& Get();

	// With bTree, creates missing parents too. True when the directory exists afterwards.
	CORE_API bool MakeDirectory(const TCHAR* Path, bool bTree = false);

	// With bTree, deletes the contents too.
	CORE_API bool DeleteDirectory(const TCHAR* Path, bool bRequireExists = false, bool bTree = false);

	CORE_API bool Delete(const TCHAR* Filename, bool bRequireExists = false, bool bEvenReadOnly = false, bool bQuiet = false);

	CORE_API bool Move(const TCHAR* Dest, const TCHAR* Src, bool bReplace = true);

	CORE_API bool Copy(const TCHAR* Dest, const TCHAR* Src, bool bReplace = true);

	CORE_API bool FileExists(const TCHAR* Filename);

	CORE_API bool DirectoryExists(const TCHAR* Directory);

	// Size in bytes, or -1 when the file does not exist.
	CORE_API int64 FileSize(const TCHAR* Filename);

	// Names (not paths) of the files directly in Directory. Extension is "txt" or ".txt"; null or empty
	// lists every file.
	CORE_API void FindFiles(TArray<FString>& FoundFiles, const TCHAR* Directory, const TCHAR* Extension = nullptr);

	// Full paths of files and/or directories under StartDirectory whose names match Wildcard ('*' and '?').
	CORE_API void FindFilesRecursive(TArray<FString>& FoundFiles, const TCHAR* StartDirectory, const TCHAR* Wildcard, bool bFiles,
		bool bDirectories, bool bClearFileNames = true);

private:
	IFileManager() = default;
};
