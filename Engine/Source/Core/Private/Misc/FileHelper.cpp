#include "Misc/FileHelper.h"

#include "Misc/Paths.h"

#include <fstream>
#include <iterator>
#include <string>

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
		if ((WriteFlags & FILEWRITE_NoReplaceExisting) != 0 && Manager.FileExists(Filename))
		{
			return false;
		}
		const FString Directory = FPaths::GetPath(FString(Filename));
		if (!Directory.IsEmpty() && !Manager.MakeDirectory(*Directory, true))
		{
			return false;
		}
		const std::ios::openmode Mode = std::ios::binary | ((WriteFlags & FILEWRITE_Append) != 0 ? std::ios::app : std::ios::trunc);
		std::ofstream Stream(Filename, Mode);
		if (!Stream)
		{
			return false;
		}
		Stream.write(Bytes, static_cast<std::streamsize>(Size));
		Stream.flush();
		return static_cast<bool>(Stream);
	}

	void StripByteOrderMark(std::string& Text)
	{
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
	Result.Reset();
	const std::string& Bytes = Text.ToStdString();
	SIZE_T LineStart = 0;
	while (LineStart < Bytes.size())
	{
		SIZE_T LineEnd = Bytes.find('\n', LineStart);
		const SIZE_T Next = LineEnd == std::string::npos ? Bytes.size() : LineEnd + 1;
		if (LineEnd == std::string::npos)
		{
			LineEnd = Bytes.size();
		}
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
	return WriteWholeFile(Filename, *String, static_cast<SIZE_T>(String.Len()), FileManager, WriteFlags);
}

bool FFileHelper::SaveStringArrayToFile(const TArray<FString>& Lines, const TCHAR* Filename, EEncodingOptions EncodingOptions,
	IFileManager* FileManager, uint32 WriteFlags)
{
	FString Text;
	for (const FString& Line : Lines)
	{
		Text += Line;
		Text += TEXT("\n");
	}
	return SaveStringToFile(Text, Filename, EncodingOptions, FileManager, WriteFlags);
}
