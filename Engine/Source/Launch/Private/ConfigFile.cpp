/*
 * Turns INI-style text into sections of keys and values, each value kept with the line it stands
 * on, and answers look-ups by section and key. Read loads a file's bytes and hands them to Parse,
 * which fills Sections afresh; Find and FindArray then scan Sections in file order. A section name
 * that appears twice makes two separate entries, and the look-ups go through both.
 */
#include "ConfigFile.h"

#include "MessageText.h"

#include <fstream>
#include <sstream>

bool FConfigFile::Read(const FString& InPath, FString& OutError)
{
	std::ifstream Stream(InPath.ToStdString(), std::ios::binary);
	if (!Stream)
	{
		OutError = InPath + TEXT(": cannot be read (missing?)");
		return false;
	}
	std::stringstream Buffer;
	Buffer << Stream.rdbuf();
	return Parse(InPath, FString(Buffer.str()), OutError);
}

bool FConfigFile::Parse(const FString& InPath, const FString& Text, FString& OutError)
{
	Path = InPath;
	// An error returns at once, so after a failed parse Sections holds just what stood above the
	// bad line.
	Sections.Reset();
	// Editors on some systems start a UTF-8 file with a byte-order mark; it is no part of the first line.
	const std::string& Bytes = Text.ToStdString();
	// compare stops at the end of the text, so a file of fewer than three bytes is simply no
	// match.
	const bool bHasByteOrderMark = Bytes.compare(0, 3, "\xEF\xBB\xBF") == 0;
	std::istringstream Lines(bHasByteOrderMark ? Bytes.substr(3) : Bytes);
	std::string RawLine;
	int32 LineNumber = 0;
	while (std::getline(Lines, RawLine))
	{
		++LineNumber;
		// Read as text, a NUL would silently end its line where the bytes go on.
		if (RawLine.find('\0') != std::string::npos)
		{
			OutError = EscapeForMessage(FString::Printf(TEXT("%s:%d: the line holds a NUL byte"), *Path, LineNumber));
			return false;
		}
		const FString Line = FString(RawLine).TrimStartAndEnd();
		if (Line.IsEmpty() || Line[0] == ';' || Line[0] == '#')
		{
			continue;
		}
		if (Line[0] == '[')
		{
			// The shortest header is three characters, as in [A]; "[]" and a lone "[" are refused.
			if (Line[Line.Len() - 1] != ']' || Line.Len() < 3)
			{
				OutError = EscapeForMessage(FString::Printf(TEXT("%s:%d: a section header is written [Name]"), *Path, LineNumber));
				return false;
			}
			Sections.Add(FSection{Line.Mid(1, Line.Len() - 2).TrimStartAndEnd(), {}});
			continue;
		}
		FString Key;
		FString Value;
		// Only an empty key is refused; "Key=" is kept with an empty value.
		if (!Line.Split(TEXT("="), &Key, &Value) || Key.TrimStartAndEnd().IsEmpty())
		{
			OutError = EscapeForMessage(FString::Printf(TEXT("%s:%d: expected Key=Value, found '%s'"), *Path, LineNumber, *Line));
			return false;
		}
		if (Sections.Num() == 0)
		{
			OutError = EscapeForMessage(FString::Printf(TEXT("%s:%d: '%s' stands before any [Section]"), *Path, LineNumber, *Key));
			return false;
		}
		Sections.Last().Entries.Add(TPair<FString, FValue>{Key.TrimStartAndEnd(), FValue{Value.TrimStartAndEnd(), LineNumber}});
	}
	return true;
}

const FConfigFile::FValue* FConfigFile::Find(const FString& Section, const FString& Key) const
{
	// The scan goes on after a match, through later sections of the same name too. The result
	// points into Sections, so the next Parse makes it invalid; null means the key is not there.
	const FValue* Found = nullptr;
	for (const FSection& Candidate : Sections)
	{
		if (!Candidate.Name.Equals(Section, ESearchCase::IgnoreCase))
		{
			continue;
		}
		for (const TPair<FString, FValue>& Entry : Candidate.Entries)
		{
			// The last assignment wins, as in layered configuration.
			if (Entry.Key.Equals(Key, ESearchCase::IgnoreCase))
			{
				Found = &Entry.Value;
			}
		}
	}
	return Found;
}

TArray<FConfigFile::FValue> FConfigFile::FindArray(const FString& Section, const FString& Key) const
{
	TArray<FValue> Values;
	// The plus sign is stored as part of the key, so Find with a bare key does not see "+Key"
	// lines. Here both spellings add to the list in file order; a plain "Key=" does not clear it.
	const FString Added = TEXT("+") + Key;
	for (const FSection& Candidate : Sections)
	{
		if (!Candidate.Name.Equals(Section, ESearchCase::IgnoreCase))
		{
			continue;
		}
		for (const TPair<FString, FValue>& Entry : Candidate.Entries)
		{
			if (Entry.Key.Equals(Added, ESearchCase::IgnoreCase) || Entry.Key.Equals(Key, ESearchCase::IgnoreCase))
			{
				Values.Add(Entry.Value);
			}
		}
	}
	return Values;
}
