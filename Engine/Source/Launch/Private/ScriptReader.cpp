/*
 * Reads a script one line at a time and cuts lines into words. ReadLine takes LF, CRLF or a lone
 * CR as the line end, counts lines and refuses a NUL byte. Callers strip the comment first and
 * split what is left, both by the same quote rule.
 */
#include "ScriptReader.h"

#include <string>

namespace
{
	constexpr int Utf8ByteOrderMark[] = {0xEF, 0xBB, 0xBF};
} // namespace

FScriptReader::EResult FScriptReader::ReadLine(FString& OutLine, FString& OutError)
{
	std::string Line;
	if (!bStarted)
	{
		bStarted = true;
		// A partial mark stays in Line as the start of the first line; only all three bytes
		// together are dropped.
		while (Line.size() < 3 && Input.peek() == Utf8ByteOrderMark[Line.size()])
		{
			Line += (char)Input.get();
		}
		if (Line.size() == 3)
		{
			Line.clear();
		}
	}
	int Char = Input.get();
	if (Char == std::char_traits<char>::eof() && Line.empty())
	{
		return EResult::End;
	}
	bool bHasNul = false;
	OutLine.Empty();
	while (Char != std::char_traits<char>::eof() && Char != '\n' && Char != '\r')
	{
		bHasNul = bHasNul || Char == 0;
		Line += (char)Char;
		Char = Input.get();
	}
	if (Char == '\r' && Input.peek() == '\n')
	{
		Input.get();
	}
	++LineNumber;
	if (bHasNul)
	{
		OutError = TEXT("the line holds a NUL byte");
		return EResult::Error;
	}
	OutLine = FString(std::move(Line));
	return EResult::Line;
}

// Reads on to the first command, so the lines it passes are used up. A bad line counts as a
// command.
bool FScriptReader::HasCommandsLeft()
{
	FString Line;
	FString Error;
	for (EResult Result = ReadLine(Line, Error); Result != EResult::End; Result = ReadLine(Line, Error))
	{
		TArray<FString> Words;
		if (Result == EResult::Error || !SplitScriptLine(StripScriptComment(Line), Words) || Words.Num() > 0)
		{
			return true;
		}
	}
	return false;
}

// Quotes join rather than split: a"b c"d is the one word ab cd, and "" is an empty word. Words are
// added to what OutWords holds, even when an open quote makes the result false.
bool SplitScriptLine(const FString& Line, TArray<FString>& OutWords)
{
	FString Word;
	bool bInQuotes = false;
	bool bHasWord = false;
	for (int32 Index = 0; Index < Line.Len(); ++Index)
	{
		const TCHAR Char = Line[Index];
		if (Char == '"')
		{
			bInQuotes = !bInQuotes;
			bHasWord = true;
			continue;
		}
		if (!bInQuotes && (Char == ' ' || Char == '\t'))
		{
			if (bHasWord)
			{
				OutWords.Add(Word);
				Word.Empty();
				bHasWord = false;
			}
			continue;
		}
		Word += Char;
		bHasWord = true;
	}
	if (bHasWord)
	{
		OutWords.Add(Word);
	}
	return !bInQuotes;
}

FString StripScriptComment(const FString& Line)
{
	bool bInQuotes = false;
	for (int32 Index = 0; Index < Line.Len(); ++Index)
	{
		if (Line[Index] == '"')
		{
			bInQuotes = !bInQuotes;
		}
		else if (Line[Index] == '#' && !bInQuotes)
		{
			return Line.Left(Index);
		}
	}
	return Line;
}
