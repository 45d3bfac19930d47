/*
 * Implements file and directory operations over std::filesystem, using the error_code overloads so
 * that file-system failures show in the return value instead of as exceptions. Copy is the
 * exception and goes through FFileHelper. The two find functions gather matches in a local array,
 * sort it and then append it to the caller's.
 */
#include "HAL/FileManager.h"

#include "Misc/FileHelper.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace
{
	namespace fs = std::filesystem;

	fs::path ToPath(const TCHAR* Path)
	{
		return fs::path(Path != nullptr ? Path : "");
	}

	// '*' matches any run of characters, '?' any single one.
	bool MatchesWildcard(const char* Name, const char* Pattern)
	{
		if (*Pattern == 0)
		{
			return *Name == 0;
		}
		// Tries the rest of the pattern against every remaining suffix of the name, the empty one
		// included. For "ab.txt" and "*.txt", the suffixes "ab.txt" and "b.txt" fail and ".txt"
		// matches.
		if (*Pattern == '*')
		{
			for (const char* Rest = Name;; ++Rest)
			{
				if (MatchesWildcard(Rest, Pattern + 1))
				{
					return true;
				}
				if (*Rest == 0)
				{
					return false;
				}
			}
		}
		if (*Name == 0)
		{
			return false;
		}
		return (*Pattern == '?' || *Pattern == *Name) && MatchesWildcard(Name + 1, Pattern + 1);
	}

	void SortStrings(TArray<FString>& Strings)
	{
		Strings.Sort();
	}
}

IFileManager& IFileManager::Get()
{
	// Created on first use and not destroyed here, so it stays usable while other static objects
	// are being torn down.
	static IFileManager* Manager = new IFileManager();
	return *Manager;
}

bool IFileManager::MakeDirectory(const TCHAR* Path, bool bTree)
{
	std::error_code Error;
	const fs::path Directory = ToPath(Path);
	if (fs::is_directory(Directory, Error))
	{
		return true;
	}
	if (bTree)
	{
		fs::create_directories(Directory, Error);
	}
	else
	{
		fs::create_directory(Directory, Error);
	}
	// Asks the disk instead of Error, so a directory that something else created in the meantime
	// still counts as success.
	return fs::is_directory(Directory, Error);
}

bool IFileManager::DeleteDirectory(const TCHAR* Path, bool bRequireExists, bool bTree)
{
	std::error_code Error;
	const fs::path Directory = ToPath(Path);
	if (!fs::is_directory(Directory, Error))
	{
		// A path that is missing or not a directory is a failure only if the caller required it to
		// exist.
		return !bRequireExists;
	}
	if (bTree)
	{
		fs::remove_all(Directory, Error);
	}
	else
	{
		// Removes only an empty directory; one with contents stays, and the check below returns
		// false.
		fs::remove(Directory, Error);
	}
	return !fs::exists(Directory, Error);
}

bool IFileManager::Delete(const TCHAR* Filename, bool bRequireExists, bool bEvenReadOnly, bool bQuiet)
{
	(void)bEvenReadOnly;
	(void)bQuiet;
	std::error_code Error;
	const fs::path File = ToPath(Filename);
	if (!fs::is_regular_file(File, Error))
	{
		return !bRequireExists;
	}
	return fs::remove(File, Error);
}

bool IFileManager::Move(const TCHAR* Dest, const TCHAR* Src, bool bReplace)
{
	std::error_code Error;
	const fs::path Target = ToPath(Dest);
	if (!bReplace && fs::exists(Target, Error))
	{
		return false;
	}
	if (Target.has_parent_path())
	{
		fs::create_directories(Target.parent_path(), Error);
	}
	// The call resets Error, so the rename alone decides the result, whatever happened while
	// creating the parent directories.
	fs::rename(ToPath(Src), Target, Error);
	return !Error;
}

bool IFileManager::Copy(const TCHAR* Dest, const TCHAR* Src, bool bReplace)
{
	// Written as any file is, so that a link where the copy goes is never written through.
	TArray<uint8> Bytes;
	// The source is read completely into memory first, and a failed read leaves the destination
	// untouched.
	return FFileHelper::LoadFileToArray(Bytes, Src) && FFileHelper::SaveArrayToFile(Bytes, Dest, this, bReplace ? FILEWRITE_None : FILEWRITE_NoReplaceExisting);
}

bool IFileManager::FileExists(const TCHAR* Filename)
{
	std::error_code Error;
	return fs::is_regular_file(ToPath(Filename), Error);
}

bool IFileManager::DirectoryExists(const TCHAR* Directory)
{
	std::error_code Error;
	return fs::is_directory(ToPath(Directory), Error);
}

int64 IFileManager::FileSize(const TCHAR* Filename)
{
	std::error_code Error;
	const uintmax_t Size = fs::file_size(ToPath(Filename), Error);
	// -1 marks failure, which keeps a missing file distinct from an empty one.
	return Error ? -1 : static_cast<int64>(Size);
}

void IFileManager::FindFiles(TArray<FString>& FoundFiles, const TCHAR* Directory, const TCHAR* Extension)
{
	// "txt", ".txt" and "*.txt" all end up as ".txt". A lone "*" becomes empty, which accepts
	// every file.
	FString WantedExtension(Extension);
	if (WantedExtension.StartsWith(TEXT("*")))
	{
		WantedExtension.RightChopInline(1);
	}
	if (!WantedExtension.IsEmpty() && !WantedExtension.StartsWith(TEXT(".")))
	{
		WantedExtension = FString(TEXT(".")) + WantedExtension;
	}

	TArray<FString> Found;
	std::error_code Error;
	for (fs::directory_iterator It(ToPath(Directory), Error), End; !Error && It != End; It.increment(Error))
	{
		// Kept apart from Error, so that one unreadable entry is skipped instead of ending the
		// loop.
		std::error_code StatusError;
		if (!It->is_regular_file(StatusError))
		{
			continue;
		}
		// Only the name is stored, without the directory; FindFilesRecursive stores the path.
		const FString Name(It->path().filename().generic_string());
		if (WantedExtension.IsEmpty() || WantedExtension == TEXT(".*") || Name.EndsWith(WantedExtension))
		{
			Found.Add(Name);
		}
	}
	SortStrings(Found);
	FoundFiles.Append(std::move(Found));
}

void IFileManager::FindFilesRecursive(TArray<FString>& FoundFiles, const TCHAR* StartDirectory, const TCHAR* Wildcard, bool bFiles,
	bool bDirectories, bool bClearFileNames)
{
	if (bClearFileNames)
	{
		FoundFiles.Reset();
	}
	const char* Pattern = Wildcard != nullptr && *Wildcard != 0 ? Wildcard : "*";
	TArray<FString> Found;
	std::error_code Error;
	for (fs::recursive_directory_iterator It(ToPath(StartDirectory), Error), End; !Error && It != End; It.increment(Error))
	{
		std::error_code StatusError;
		const bool bIsDirectory = It->is_directory(StatusError);
		// Whatever is not a directory counts as a file. Skipping a directory here only leaves it
		// out of the results; the iterator still descends into it.
		if ((bIsDirectory && !bDirectories) || (!bIsDirectory && !bFiles))
		{
			continue;
		}
		if (MatchesWildcard(It->path().filename().generic_string().c_str(), Pattern))
		{
			Found.Add(FString(It->path().generic_string()));
		}
	}
	// Sorting before the append leaves entries already in FoundFiles in their order, ahead of the
	// new ones.
	SortStrings(Found);
	FoundFiles.Append(std::move(Found));
}
