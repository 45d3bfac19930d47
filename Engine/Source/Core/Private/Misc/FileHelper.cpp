/*
 * Loads and saves whole files as bytes, strings or lines. Loads pass through ReadWholeFile and
 * saves through WriteWholeFile, so opening rules and error handling sit in one place each. Text
 * loads also drop a UTF-8 byte order mark, and line loads build on string loads. Each public
 * function reports failure by returning false.
 */
#include "Misc/FileHelper.h"

#include "Misc/Paths.h"

#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
	bool ReadWholeFile(const TCHAR* Filename, std::string& OutBytes)
	{
		if (Filename == nullptr)
		{
			return false;
		}
		std::ifstream Stream(Filename, std::ios::binary);
		if (!Stream)
		{
			return false;
		}
		OutBytes.assign(std::istreambuf_iterator<char>(Stream), std::istreambuf_iterator<char>());
		return !Stream.bad();
	}

	bool WriteWholeFile(const TCHAR* Filename, const char* Bytes, SIZE_T Size, IFileManager* FileManager, uint32 WriteFlags)
	{
		if (Filename == nullptr)
		{
			return false;
		}
		IFileManager& Manager = FileManager != nullptr ? *FileManager : IFileManager::Get();
		const FString Directory = FPaths::GetPath(FString(Filename));
		// A bare file name has no directory part, so nothing is created for it.
		if (!Directory.IsEmpty() && !Manager.MakeDirectory(*Directory, true))
		{
			return false;
		}
		// Never through a link, never into a pipe or a device, and a file that must be new only where
		// nothing has its name yet.
		int Flags = O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
		// Without the append flag, existing content is discarded on opening.
		Flags |= (WriteFlags & FILEWRITE_Append) != 0 ? O_APPEND : O_TRUNC;
		Flags |= (WriteFlags & FILEWRITE_NoReplaceExisting) != 0 ? O_EXCL : 0;
		const int File = ::open(Filename, Flags, 0644);
		if (File < 0)
		{
			return false;
		}
		struct stat Status;
		// Checks the descriptor already open rather than the path, so the answer concerns the very
		// file that gets written. O_NONBLOCK keeps the open itself from waiting on a pipe with no
		// reader.
		bool bWritten = ::fstat(File, &Status) == 0 && S_ISREG(Status.st_mode);
		for (SIZE_T Done = 0; bWritten && Done < Size;)
		{
			// write may accept fewer bytes than asked: if 4 of 10 are taken, the next pass sends 6
			// from offset 4. An interrupted call is repeated, and any other error or a count of
			// zero ends the loop as a failure.
			const ssize_t Count = ::write(File, Bytes + Done, Size - Done);
			if (Count < 0 && errno == EINTR)
			{
				continue;
			}
			bWritten = Count > 0;
			Done += bWritten ? static_cast<SIZE_T>(Count) : 0;
		}
		// close stands first so the descriptor is released even after a failed write, and its own
		// error also counts as failure.
		return ::close(File) == 0 && bWritten;
	}

	void StripByteOrderMark(std::string& Text)
	{
		// The casts matter where char is signed: a raw 0xEF byte would be negative and never
		// match.
		if (Text.size() >= 3 && static_cast<unsigned char>(Text[0]) == 0xEF && static_cast<unsigned char>(Text[1]) == 0xBB
			&& static_cast<unsigned char>(Text[2]) == 0xBF)
		{
			Text.erase(0, 3);
		}
	}
}

bool FFileHelper::LoadFileToArray(TArray<uint8>& Result, const TCHAR* Filename)
{
	std::string Bytes;
	if (!ReadWholeFile(Filename, Bytes))
	{
		return false;
	}
	// Bytes are delivered as read, including any byte order mark.
	Result = TArray<uint8>(reinterpret_cast<const uint8*>(Bytes.data()), static_cast<int32>(Bytes.size()));
	return true;
}

bool FFileHelper::LoadFileToString(FString& Result, const TCHAR* Filename)
{
	std::string Bytes;
	if (!ReadWholeFile(Filename, Bytes))
	{
		return false;
	}
	StripByteOrderMark(Bytes);
	Result = FString(std::move(Bytes));
	return true;
}

bool FFileHelper::LoadFileToStringArray(TArray<FString>& Result, const TCHAR* Filename)
{
	FString Text;
	if (!LoadFileToString(Text, Filename))
	{
		return false;
	}
	// Cleared only after the load succeeded, so a failure leaves the caller's array as it was.
	Result.Reset();
	const std::string& Bytes = Text.ToStdString();
	SIZE_T LineStart = 0;
	while (LineStart < Bytes.size())
	{
		SIZE_T LineEnd = Bytes.find('\n', LineStart);
		// Next is fixed before LineEnd is trimmed, so removing a '\r' doesn't shift the next
		// start. "a\r\n\nb\n" gives "a", an empty line and "b"; the final newline adds no extra
		// line.
		const SIZE_T Next = LineEnd == std::string::npos ? Bytes.size() : LineEnd + 1;
		if (LineEnd == std::string::npos)
		{
			LineEnd = Bytes.size();
		}
		// The first test keeps the look-back inside the current line, which may be empty.
		if (LineEnd > LineStart && Bytes[LineEnd - 1] == '\r')
		{
			--LineEnd;
		}
		Result.Emplace(std::string_view(Bytes).substr(LineStart, LineEnd - LineStart));
		LineStart = Next;
	}
	return true;
}

bool FFileHelper::SaveArrayToFile(const TArray<uint8>& Array, const TCHAR* Filename, IFileManager* FileManager, uint32 WriteFlags)
{
	return WriteWholeFile(Filename, reinterpret_cast<const char*>(Array.GetData()), static_cast<SIZE_T>(Array.Num()), FileManager, WriteFlags);
}

bool FFileHelper::SaveStringToFile(const FString& String, const TCHAR* Filename, EEncodingOptions EncodingOptions, IFileManager* FileManager,
	uint32 WriteFlags)
{
	(void)EncodingOptions;
	// The string's bytes are written unchanged, with no byte order mark, whatever encoding is
	// asked for.
	return WriteWholeFile(Filename, *String, static_cast<SIZE_T>(String.Len()), FileManager, WriteFlags);
}

bool FFileHelper::SaveStringArrayToFile(const TArray<FString>& Lines, const TCHAR* Filename, EEncodingOptions EncodingOptions,
	IFileManager* FileManager, uint32 WriteFlags)
{
	FString Text;
	for (const FString& Line : Lines)
	{
		// The last line gets a newline too, which LoadFileToStringArray doesn't turn into an extra
		// entry.
		Text += Line;
		Text += TEXT("\n");
	}
	return SaveStringToFile(Text, Filename, EncodingOptions, FileManager, WriteFlags);
}
