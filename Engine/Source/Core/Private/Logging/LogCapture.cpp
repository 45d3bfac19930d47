/*
 * Records the lines the log sink emits while a capture object lives, and answers queries about
 * them. The constructor registers a listener that appends to Lines, and the destructor removes it.
 * Text queries scan whole lines, while category queries go through Select, which parses each line
 * and returns either the line or its message.
 */
#include "Logging/LogCapture.h"

#include "Misc/CString.h"

namespace
{
	// Splits "[Frame]Category: Message"; false for lines of another shape.
	bool SplitLine(const FString& Line, FString& OutCategory, FString& OutMessage)
	{
		if (Line.IsEmpty() || Line[0] != '[')
		{
			return false;
		}
		int32 CloseBracket = INDEX_NONE;
		if (!Line.FindChar(']', CloseBracket))
		{
			return false;
		}
		// The search starts after the bracket and takes the first separator, so later ones stay in
		// the message: "[12]LogCore: a: b" has its bracket at 3 and separator at 11, giving
		// "LogCore" and "a: b".
		const int32 Separator = Line.Find(TEXT(": "), ESearchCase::CaseSensitive, ESearchDir::FromStart, CloseBracket + 1);
		if (Separator == INDEX_NONE)
		{
			return false;
		}
		OutCategory = Line.Mid(CloseBracket + 1, Separator - CloseBracket - 1);
		OutMessage = Line.Mid(Separator + 2);
		return true;
	}

	template <typename ProjectionType>
	TArray<FString> Select(const TArray<FString>& Lines, const FString& CategoryName, ProjectionType Projection)
	{
		TArray<FString> Result;
		FString Category;
		FString Message;
		for (const FString& Line : Lines)
		{
			if (SplitLine(Line, Category, Message) && Category.Equals(CategoryName, ESearchCase::IgnoreCase))
			{
				Result.Add(Projection(Line, Message));
			}
		}
		return Result;
	}
}

FLogCapture::FLogCapture()
{
	// The listener holds this object's address, so the object must stay in place until the
	// destructor unregisters it.
	Handle = FLogSink::Get().AddListener([this](const FString& Line) { Lines.Add(Line); });
}

FLogCapture::~FLogCapture()
{
	FLogSink::Get().RemoveListener(Handle);
}

bool FLogCapture::Contains(const TCHAR* Substring) const
{
	return Count(Substring) > 0;
}

// Counts matching lines, not occurrences: a line that holds the substring twice adds one.
int32 FLogCapture::Count(const TCHAR* Substring) const
{
	int32 Matches = 0;
	for (const FString& Line : Lines)
	{
		if (Line.Contains(Substring, ESearchCase::CaseSensitive))
		{
			++Matches;
		}
	}
	return Matches;
}

TArray<FString> FLogCapture::LinesOf(FName CategoryName) const
{
	return Select(Lines, CategoryName.ToString(), [](const FString& Line, const FString&) { return Line; });
}

TArray<FString> FLogCapture::LinesOf(const FLogCategoryBase& Category) const
{
	return Select(Lines, Category.GetCategoryNameString(), [](const FString& Line, const FString&) { return Line; });
}

TArray<FString> FLogCapture::MessagesOf(FName CategoryName) const
{
	return Select(Lines, CategoryName.ToString(), [](const FString&, const FString& Message) { return Message; });
}

TArray<FString> FLogCapture::MessagesOf(const FLogCategoryBase& Category) const
{
	return Select(Lines, Category.GetCategoryNameString(), [](const FString&, const FString& Message) { return Message; });
}

FString FLogCapture::GetText() const
{
	return FString::Join(Lines, TEXT("\n"));
}
