#include "ProjectDescriptor.h"

#include "MessageText.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>

namespace
{
	using FJson = nlohmann::json;

	/**
	 * Walks the text for the JSON reader and counts the lines it has passed, so that what the reader
	 * reports as it goes (an entry, a name) can be given the line it stands on.
	 */
	class FLineCountingIterator
	{
	public:
		using iterator_category = std::forward_iterator_tag;
		using value_type = char;
		using difference_type = std::ptrdiff_t;
		using pointer = const char*;
		using reference = const char&;

		FLineCountingIterator() = default;
		FLineCountingIterator(const char* InPosition, int32* InLine)
			: Position(InPosition), Line(InLine) {}

		reference operator*() const { return *Position; }
		FLineCountingIterator& operator++()
		{
			if (*Position == '\n')
			{
				++*Line;
			}
			++Position;
			return *this;
		}
		FLineCountingIterator operator++(int)
		{
			FLineCountingIterator Before = *this;
			++*this;
			return Before;
		}
		bool operator==(const FLineCountingIterator& Other) const { return Position == Other.Position; }
		bool operator!=(const FLineCountingIterator& Other) const { return Position != Other.Position; }

	private:
		const char* Position = nullptr;
		int32* Line = nullptr;
	};

	int32 LineOfByte(const std::string& Text, size_t Byte)
	{
		const size_t End = std::min(Byte, Text.size());
		return 1 + (int32)std::count(Text.begin(), Text.begin() + (std::ptrdiff_t)End, '\n');
	}

	/** The reader's own words, without its "[json.exception...] parse error at line L, column C: " prefix. */
	FString ParseErrorText(const char* What)
	{
		const char* Bracket = std::strchr(What, ']');
		const char* Colon = Bracket ? std::strstr(Bracket, ": ") : nullptr;
		return FString(Colon ? Colon + 2 : What);
	}
} // namespace

bool FProjectDescriptor::Read(const FString& InPath, FString& OutError)
{
	// Every way the file can fail stops start-up as FILE:LINE, as its mistakes do; the first line
	// stands for the file as a whole.
	auto Fail = [&](const FString& Why)
	{
		OutError = EscapeForMessage(FString::Printf(TEXT("%s:1: %s"), *InPath, *Why));
		return false;
	};
	const std::filesystem::path FilePath(InPath.ToStdString());
	std::error_code Error;
	if (std::filesystem::is_directory(FilePath, Error))
	{
		return Fail(TEXT("is a folder, not a project file"));
	}
	std::ifstream Stream(FilePath, std::ios::binary);
	if (!Stream)
	{
		return Fail(FString(TEXT("cannot be read: ")) + std::strerror(errno));
	}
	std::stringstream Buffer;
	Buffer << Stream.rdbuf();
	if (Stream.bad())
	{
		return Fail(FString(TEXT("cannot be read: ")) + std::strerror(errno));
	}
	return Parse(InPath, Buffer.str(), OutError);
}

bool FProjectDescriptor::Parse(const FString& InPath, const std::string& Text, FString& OutError)
{
	Modules.Reset();
	auto Fail = [&](int32 Line, const FString& Message)
	{
		OutError = EscapeForMessage(FString::Printf(TEXT("%s:%d: %s"), *InPath, Line, *Message));
		return false;
	};

	// The line each "Modules" entry starts on, and the line of its name, as the reader meets them.
	int32 Line = 1;
	FString TopLevelKey;
	FString EntryKey;
	TArray<int32> EntryLines;
	TArray<int32> NameLines;
	const auto Callback = [&](int Depth, FJson::parse_event_t Event, FJson& Parsed)
	{
		const bool bInModules = TopLevelKey == TEXT("Modules");
		if (Event == FJson::parse_event_t::key && Depth == 1)
		{
			// A key given twice counts once, as the reader keeps the last.
			TopLevelKey = FString(Parsed.get<std::string>());
			if (TopLevelKey == TEXT("Modules"))
			{
				EntryLines.Reset();
				NameLines.Reset();
			}
		}
		else if (bInModules && Depth == 2 && (Event == FJson::parse_event_t::object_start || Event == FJson::parse_event_t::array_start || Event == FJson::parse_event_t::value))
		{
			EntryLines.Add(Line);
			NameLines.Add(Line);
		}
		else if (bInModules && Depth == 3 && Event == FJson::parse_event_t::key)
		{
			EntryKey = FString(Parsed.get<std::string>());
		}
		else if (bInModules && Depth == 3 && Event == FJson::parse_event_t::value && EntryKey == TEXT("Name") && NameLines.Num() > 0)
		{
			NameLines.Last() = Line;
		}
		return true;
	};

	FJson Project;
	try
	{
		const char* Begin = Text.data();
		Project = FJson::parse(FLineCountingIterator(Begin, &Line), FLineCountingIterator(Begin + Text.size(), &Line), Callback);
	}
	catch (const FJson::parse_error& Error)
	{
		return Fail(LineOfByte(Text, Error.byte > 0 ? Error.byte - 1 : 0), ParseErrorText(Error.what()));
	}
	catch (const FJson::exception& Error)
	{
		return Fail(Line, ParseErrorText(Error.what()));
	}
	if (!Project.is_object())
	{
		return Fail(1, TEXT("a project file is a JSON object ({ ... })"));
	}
	const auto Found = Project.find("Modules");
	if (Found == Project.end())
	{
		return true;
	}
	if (!Found->is_array())
	{
		return Fail(LineOfByte(Text, Text.find("\"Modules\"")), TEXT("\"Modules\" is a list of modules ([ { \"Name\": ... } ])"));
	}
	for (size_t Index = 0; Index < Found->size(); ++Index)
	{
		const FJson& Entry = (*Found)[Index];
		const int32 EntryLine = (int32)Index < EntryLines.Num() ? EntryLines[(int32)Index] : 1;
		if (!Entry.is_object())
		{
			return Fail(EntryLine, FString::Printf(TEXT("module %d is not an object with a \"Name\""), (int32)Index + 1));
		}
		const auto Name = Entry.find("Name");
		if (Name == Entry.end() || !Name->is_string() || Name->get<std::string>().empty())
		{
			return Fail(EntryLine, FString::Printf(TEXT("module %d has no \"Name\""), (int32)Index + 1));
		}
		const int32 NameLine = (int32)Index < NameLines.Num() ? NameLines[(int32)Index] : EntryLine;
		Modules.Add(FModuleDescriptor{FString(Name->get<std::string>()), NameLine});
	}
	return true;
}
