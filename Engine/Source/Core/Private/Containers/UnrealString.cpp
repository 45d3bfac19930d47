/*
 * Implements the out-of-line FString operations and text-to-value parsing on top of a std::string
 * held in Data. Find, StartsWith, EndsWith and ReplaceInline share one position-by-position
 * matcher, the printf-style functions share one formatter, and the ParseIntoArray family shares
 * one piece collector. Functions that return a changed string often copy this one and run the
 * in-place variant on the copy. The numeric LexTryParseString overloads pass a C library parser to
 * a common template that accepts a number only if it fills the whole text, while the bool overload
 * matches fixed words.
 */
#include "Containers/UnrealString.h"

#include "Misc/CString.h"
#include "Misc/Char.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <ostream>
#include <vector>

namespace
{
	// Folds both sides to lower case one character at a time, so a match under IgnoreCase has the
	// same length as the needle.
	bool CharsEqual(TCHAR A, TCHAR B, ESearchCase::Type SearchCase)
	{
		return SearchCase == ESearchCase::CaseSensitive ? A == B : FChar::ToLower(A) == FChar::ToLower(B);
	}

	bool MatchesAt(const std::string& Haystack, SIZE_T Position, const TCHAR* Needle, SIZE_T NeedleLength, ESearchCase::Type SearchCase)
	{
		// Rejects a needle that would run past the end, which keeps the indexing below in bounds.
		// An empty needle passes here and matches at any position up to the size.
		if (Position + NeedleLength > Haystack.size())
		{
			return false;
		}
		for (SIZE_T Index = 0; Index < NeedleLength; ++Index)
		{
			if (!CharsEqual(Haystack[Position + Index], Needle[Index], SearchCase))
			{
				return false;
			}
		}
		return true;
	}

	// Lets callers treat a null pointer as an empty string before strlen, which requires a real
	// string.
	const TCHAR* SafeString(const TCHAR* String)
	{
		return String != nullptr ? String : "";
	}

	// vsnprintf into a stack buffer first; only long results pay for a second pass.
	void AppendFormatted(std::string& Out, const TCHAR* Format, va_list Args)
	{
		if (Format == nullptr)
		{
			return;
		}
		char StackBuffer[512];
		va_list ArgsCopy;
		// vsnprintf leaves the list it reads in an indeterminate state, so the first pass works on
		// a copy and Args stays fresh for a second one.
		va_copy(ArgsCopy, Args);
		const int Needed = std::vsnprintf(StackBuffer, sizeof(StackBuffer), Format, ArgsCopy);
		va_end(ArgsCopy);
		if (Needed < 0)
		{
			// A formatting error appends nothing and leaves Out as it was.
			return;
		}
		// vsnprintf returns the length without the terminator, so 511 characters still fit in the
		// buffer, while 512 would have been cut and take the second pass.
		if (static_cast<SIZE_T>(Needed) < sizeof(StackBuffer))
		{
			Out.append(StackBuffer, static_cast<SIZE_T>(Needed));
			return;
		}
		const SIZE_T OldSize = Out.size();
		// The extra character gives vsnprintf room for its terminator; the last resize removes it
		// again so that it does not count towards the length.
		Out.resize(OldSize + static_cast<SIZE_T>(Needed) + 1);
		std::vsnprintf(Out.data() + OldSize, static_cast<SIZE_T>(Needed) + 1, Format, Args);
		Out.resize(OldSize + static_cast<SIZE_T>(Needed));
	}

	// Adds the characters from Start up to but not including End. Returning the array size lets
	// callers finish with their last piece and return the total in one statement.
	int32 AddPiece(TArray<FString>& OutArray, const std::string& Source, SIZE_T Start, SIZE_T End, bool bCullEmpty)
	{
		if (End > Start || !bCullEmpty)
		{
			OutArray.Emplace(std::string_view(Source).substr(Start, End - Start));
		}
		return OutArray.Num();
	}
}

FString& FString::Appendf(const TCHAR* Format, ...)
{
	va_list Args;
	va_start(Args, Format);
	AppendFormatted(Data, Format, Args);
	va_end(Args);
	return *this;
}

// Args may have been consumed on return, so the caller has to restart or copy its list before
// using it again.
FString FString::PrintfV(const TCHAR* Format, va_list Args)
{
	FString Result;
	AppendFormatted(Result.Data, Format, Args);
	return Result;
}

FString FString::Printf(const TCHAR* Format, ...)
{
	FString Result;
	va_list Args;
	va_start(Args, Format);
	AppendFormatted(Result.Data, Format, Args);
	va_end(Args);
	return Result;
}

void FString::InsertAt(int32 Index, TCHAR Character)
{
	// Index may equal Len(), which appends.
	checkf(Index >= 0 && Index <= Len(), TEXT("String insert index out of bounds: %d into a string of length %d"), Index, Len());
	Data.insert(Data.begin() + Index, Character);
}

void FString::InsertAt(int32 Index, const FString& Characters)
{
	checkf(Index >= 0 && Index <= Len(), TEXT("String insert index out of bounds: %d into a string of length %d"), Index, Len());
	Data.insert(static_cast<SIZE_T>(Index), Characters.Data);
}

void FString::RemoveAt(int32 Index, int32 Count)
{
	// Comparing with Len() - Count rather than adding Index and Count avoids overflow for large
	// arguments. Since Count is already known not to be negative, the subtraction cannot overflow
	// either.
	checkf(Index >= 0 && Count >= 0 && Index <= Len() - Count, TEXT("String remove range out of bounds: %d characters at %d from a string of length %d"),
		Count, Index, Len());
	Data.erase(static_cast<SIZE_T>(Index), static_cast<SIZE_T>(Count));
}

bool FString::Equals(const FString& Other, ESearchCase::Type SearchCase) const
{
	if (SearchCase == ESearchCase::CaseSensitive)
	{
		return Data == Other.Data;
	}
	// The cheap length test comes first, so strings of different sizes never reach the character
	// comparison.
	return Data.size() == Other.Data.size() && FCString::Stricmp(Data.c_str(), Other.Data.c_str()) == 0;
}

int32 FString::Compare(const FString& Other, ESearchCase::Type SearchCase) const
{
	if (SearchCase == ESearchCase::CaseSensitive)
	{
		const int Result = Data.compare(Other.Data);
		// std::string::compare promises only the sign of its result, so it is reduced to -1, 0 or
		// 1.
		return Result < 0 ? -1 : (Result > 0 ? 1 : 0);
	}
	const int32 Result = FCString::Stricmp(Data.c_str(), Other.Data.c_str());
	return Result < 0 ? -1 : (Result > 0 ? 1 : 0);
}

int32 FString::Find(const TCHAR* SubStr, ESearchCase::Type SearchCase, ESearchDir::Type SearchDir, int32 StartPosition) const
{
	if (SubStr == nullptr)
	{
		return INDEX_NONE;
	}
	const SIZE_T SubLength = std::strlen(SubStr);
	// Must come before the subtraction below, which is unsigned and would wrap to a huge
	// LastStart.
	if (SubLength > Data.size())
	{
		return INDEX_NONE;
	}
	const SIZE_T LastStart = Data.size() - SubLength;
	if (SearchDir == ESearchDir::FromStart)
	{
		// A negative start, INDEX_NONE included, searches from the beginning. A start beyond
		// LastStart skips the loop and finds nothing.
		const SIZE_T First = StartPosition > 0 ? static_cast<SIZE_T>(StartPosition) : 0;
		for (SIZE_T Position = First; Position <= LastStart; ++Position)
		{
			if (MatchesAt(Data, Position, SubStr, SubLength, SearchCase))
			{
				return static_cast<int32>(Position);
			}
		}
		return INDEX_NONE;
	}

	// From the end the match has to begin before StartPosition.
	int64 Position = static_cast<int64>(LastStart);
	// With "abcabc" and "abc", LastStart is 3. No StartPosition finds 3, while a StartPosition of
	// 3 lowers the first candidate to 2 and finds 0. The position is signed so that the loop can
	// step below zero and end.
	if (StartPosition != INDEX_NONE)
	{
		Position = std::min<int64>(Position, static_cast<int64>(StartPosition) - 1);
	}
	for (; Position >= 0; --Position)
	{
		if (MatchesAt(Data, static_cast<SIZE_T>(Position), SubStr, SubLength, SearchCase))
		{
			return static_cast<int32>(Position);
		}
	}
	return INDEX_NONE;
}

// A null or empty prefix matches every string.
bool FString::StartsWith(const TCHAR* Prefix, ESearchCase::Type SearchCase) const
{
	Prefix = SafeString(Prefix);
	return MatchesAt(Data, 0, Prefix, std::strlen(Prefix), SearchCase);
}

bool FString::EndsWith(const TCHAR* Suffix, ESearchCase::Type SearchCase) const
{
	Suffix = SafeString(Suffix);
	const SIZE_T SuffixLength = std::strlen(Suffix);
	// The length test guards the unsigned subtraction after it, which would wrap for a suffix
	// longer than the string.
	return SuffixLength <= Data.size() && MatchesAt(Data, Data.size() - SuffixLength, Suffix, SuffixLength, SearchCase);
}

// Out-of-range requests are clamped instead of asserting. On "abcdef", Mid(-2, 5) loses two
// characters of its count and returns "abc", and Mid(4, 10) returns "ef".
FString FString::Mid(int32 Start, int32 Count) const
{
	if (Start < 0)
	{
		// A negative start eats into the count, as if the string were padded on the left.
		Count = Count > MIN_int32 - Start ? Count + Start : 0;
		Start = 0;
	}
	if (Start >= Len() || Count <= 0)
	{
		return FString();
	}
	// Start is inside the string here, so comparing Count with what remains avoids computing Start
	// + Count, which could overflow.
	const int32 Available = Len() - Start;
	return FString(Data.substr(static_cast<SIZE_T>(Start), static_cast<SIZE_T>(Count < Available ? Count : Available)));
}

// Cuts around the first match, or the last one with a search from the end; the separator itself
// lands in neither part. Without a match both outputs stay untouched, and either pointer may be
// null.
bool FString::Split(const FString& InS, FString* LeftS, FString* RightS, ESearchCase::Type SearchCase, ESearchDir::Type SearchDir) const
{
	const int32 Index = Find(*InS, SearchCase, SearchDir);
	if (Index == INDEX_NONE)
	{
		return false;
	}
	// Compute both parts before writing, in case an output aliases this string.
	FString LeftPart = Left(Index);
	FString RightPart = Mid(Index + InS.Len());
	if (LeftS != nullptr)
	{
		*LeftS = std::move(LeftPart);
	}
	if (RightS != nullptr)
	{
		*RightS = std::move(RightPart);
	}
	return true;
}

int32 FString::ParseIntoArray(TArray<FString>& OutArray, const TCHAR* Delimiter, bool bCullEmpty) const
{
	// The source is copied first: OutArray may hold this very string.
	const std::string Source = Data;
	OutArray.Reset();
	const SIZE_T DelimiterLength = std::strlen(SafeString(Delimiter));
	// An empty delimiter would be found at PieceStart again and again without advancing, so the
	// loop below would never end. An empty source yields no pieces, even when empty ones are kept.
	if (DelimiterLength == 0 || Source.empty())
	{
		return 0;
	}
	SIZE_T PieceStart = 0;
	for (SIZE_T Found = Source.find(Delimiter, 0, DelimiterLength); Found != std::string::npos;
		 Found = Source.find(Delimiter, PieceStart, DelimiterLength))
	{
		// Adjacent delimiters produce an empty piece: "a,,b" split at "," gives "a", "" and "b",
		// or just "a" and "b" with bCullEmpty.
		AddPiece(OutArray, Source, PieceStart, Found, bCullEmpty);
		PieceStart = Found + DelimiterLength;
	}
	// The text after the last delimiter. When the source ends in a delimiter this is an empty
	// piece, kept or dropped by bCullEmpty like the others.
	return AddPiece(OutArray, Source, PieceStart, Source.size(), bCullEmpty);
}

// Splits at single whitespace characters and, if given, at ExtraDelimiter as a whole. Runs of
// whitespace therefore give empty pieces unless bCullEmpty is set.
int32 FString::ParseIntoArrayWS(TArray<FString>& OutArray, const TCHAR* ExtraDelimiter, bool bCullEmpty) const
{
	const std::string Source = Data;
	OutArray.Reset();
	const SIZE_T ExtraLength = std::strlen(SafeString(ExtraDelimiter));
	SIZE_T PieceStart = 0;
	SIZE_T Position = 0;
	while (Position < Source.size())
	{
		SIZE_T DelimiterLength = 0;
		// Whitespace is tested first, so an extra delimiter that begins with whitespace is never
		// matched as a unit.
		if (FChar::IsWhitespace(Source[Position]))
		{
			DelimiterLength = 1;
		}
		else if (ExtraLength > 0 && Source.compare(Position, ExtraLength, ExtraDelimiter) == 0)
		{
			DelimiterLength = ExtraLength;
		}
		if (DelimiterLength > 0)
		{
			AddPiece(OutArray, Source, PieceStart, Position, bCullEmpty);
			Position += DelimiterLength;
			PieceStart = Position;
		}
		else
		{
			++Position;
		}
	}
	return AddPiece(OutArray, Source, PieceStart, Source.size(), bCullEmpty);
}

int32 FString::ParseIntoArrayLines(TArray<FString>& OutArray, bool bCullEmpty) const
{
	const std::string Source = Data;
	OutArray.Reset();
	SIZE_T PieceStart = 0;
	SIZE_T Position = 0;
	while (Position < Source.size())
	{
		if (Source[Position] == '\n' || Source[Position] == '\r')
		{
			AddPiece(OutArray, Source, PieceStart, Position, bCullEmpty);
			// A carriage return followed by a line feed counts as one break; treating them
			// separately would add an empty line between them. Either character alone also ends a
			// line.
			const bool bCrLf = Source[Position] == '\r' && Position + 1 < Source.size() && Source[Position + 1] == '\n';
			Position += bCrLf ? 2 : 1;
			PieceStart = Position;
		}
		else
		{
			++Position;
		}
	}
	// Text ending in a line break does not gain an empty last line: "a\r\nb\n" gives "a" and "b".
	// Empty lines in the middle are still subject to bCullEmpty.
	if (PieceStart < Source.size())
	{
		AddPiece(OutArray, Source, PieceStart, Source.size(), bCullEmpty);
	}
	return OutArray.Num();
}

FString FString::ToLower() const
{
	FString Result(*this);
	Result.ToLowerInline();
	return Result;
}

FString FString::ToUpper() const
{
	FString Result(*this);
	Result.ToUpperInline();
	return Result;
}

void FString::ToLowerInline()
{
	for (TCHAR& Character : Data)
	{
		Character = FChar::ToLower(Character);
	}
}

void FString::ToUpperInline()
{
	for (TCHAR& Character : Data)
	{
		Character = FChar::ToUpper(Character);
	}
}

FString FString::TrimStart() const
{
	SIZE_T First = 0;
	while (First < Data.size() && FChar::IsWhitespace(Data[First]))
	{
		++First;
	}
	return FString(Data.substr(First));
}

FString FString::TrimEnd() const
{
	// End is one past the last character kept, so a string of nothing but whitespace brings it to
	// 0 and returns an empty string.
	SIZE_T End = Data.size();
	while (End > 0 && FChar::IsWhitespace(Data[End - 1]))
	{
		--End;
	}
	return FString(Data.substr(0, End));
}

FString FString::Replace(const TCHAR* From, const TCHAR* To, ESearchCase::Type SearchCase) const
{
	FString Result(*this);
	Result.ReplaceInline(From, To, SearchCase);
	return Result;
}

int32 FString::ReplaceInline(const TCHAR* From, const TCHAR* To, ESearchCase::Type SearchCase)
{
	const SIZE_T FromLength = std::strlen(SafeString(From));
	// An empty From would match without moving Position, so the loop would never finish.
	if (FromLength == 0 || Data.empty())
	{
		return 0;
	}
	const std::string Replacement = SafeString(To);
	// Building the result apart from Data means inserted text is never searched again, and From
	// may point into this string. Replacing "aa" with "a" in "aaa" makes one replacement and gives
	// "aa".
	std::string Result;
	Result.reserve(Data.size());
	int32 NumReplaced = 0;
	SIZE_T Position = 0;
	while (Position < Data.size())
	{
		if (MatchesAt(Data, Position, From, FromLength, SearchCase))
		{
			Result += Replacement;
			Position += FromLength;
			++NumReplaced;
		}
		else
		{
			Result += Data[Position];
			++Position;
		}
	}
	Data = std::move(Result);
	return NumReplaced;
}

bool FString::RemoveFromStart(const TCHAR* Prefix, ESearchCase::Type SearchCase)
{
	const SIZE_T PrefixLength = std::strlen(SafeString(Prefix));
	// StartsWith accepts an empty prefix, so the length is tested separately to report true only
	// when characters were removed.
	if (PrefixLength == 0 || !StartsWith(Prefix, SearchCase))
	{
		return false;
	}
	Data.erase(0, PrefixLength);
	return true;
}

bool FString::RemoveFromEnd(const TCHAR* Suffix, ESearchCase::Type SearchCase)
{
	const SIZE_T SuffixLength = std::strlen(SafeString(Suffix));
	// As with the prefix, an empty suffix reports false. EndsWith has confirmed the length, so the
	// subtraction below cannot wrap.
	if (SuffixLength == 0 || !EndsWith(Suffix, SearchCase))
	{
		return false;
	}
	Data.erase(Data.size() - SuffixLength);
	return true;
}

FString FString::Reverse() const
{
	return FString(std::string(Data.rbegin(), Data.rend()));
}

// CharacterCount is the wanted total length, not the number of spaces to add; a string already
// that long comes back unchanged.
FString FString::LeftPad(int32 CharacterCount) const
{
	const int32 Padding = CharacterCount - Len();
	return Padding > 0 ? ChrN(Padding, ' ') + *this : *this;
}

FString FString::RightPad(int32 CharacterCount) const
{
	const int32 Padding = CharacterCount - Len();
	return Padding > 0 ? *this + ChrN(Padding, ' ') : *this;
}

bool FString::IsNumeric() const
{
	return FCString::IsNumeric(Data.c_str());
}

bool FString::ToBool() const
{
	const FString Trimmed = TrimStartAndEnd();
	if (Trimmed.Equals(TEXT("true"), ESearchCase::IgnoreCase) || Trimmed.Equals(TEXT("yes"), ESearchCase::IgnoreCase)
		|| Trimmed.Equals(TEXT("on"), ESearchCase::IgnoreCase))
	{
		return true;
	}
	// Beyond the three words, any number other than zero is true. Other text, including "false",
	// gives false.
	return Trimmed.IsNumeric() && FCString::Atod(*Trimmed) != 0.0;
}

FString FString::SanitizeFloat(double Value, int32 MinFractionalDigits)
{
	if (std::isnan(Value))
	{
		return FString(TEXT("nan"));
	}
	if (std::isinf(Value))
	{
		return FString(Value < 0 ? TEXT("-inf") : TEXT("inf"));
	}
	// "%f" writes six decimals. With a minimum of one digit, 1.5 goes from "1.500000" to "1.5" and
	// 2.0 becomes "2.0"; with a minimum of zero, 2.0 becomes "2".
	std::string Text = Printf(TEXT("%f"), Value).Data;
	const SIZE_T Dot = Text.find('.');
	if (Dot == std::string::npos)
	{
		return FString(std::move(Text));
	}
	SIZE_T KeepUntil = Text.size();
	// The shortest length trimming may leave: the point plus the wanted digits. A negative minimum
	// counts as zero.
	const SIZE_T MinimumEnd = Dot + 1 + static_cast<SIZE_T>(MinFractionalDigits > 0 ? MinFractionalDigits : 0);
	while (KeepUntil > MinimumEnd && Text[KeepUntil - 1] == '0')
	{
		--KeepUntil;
	}
	if (KeepUntil == Dot + 1)
	{
		// No fractional digits wanted: drop the point too.
		KeepUntil = Dot;
	}
	Text.resize(KeepUntil);
	// rfind with position 0 tests only the start of the text. Values such as "-0.5" get in here
	// too, so the digits are checked before the sign is dropped.
	if (Text == "-0" || Text.rfind("-0.", 0) == 0)
	{
		// "-0.0" reads as a sign error; a value that rounds to zero prints without one.
		bool bAllZero = true;
		for (SIZE_T Index = 1; Index < Text.size(); ++Index)
		{
			if (Text[Index] != '0' && Text[Index] != '.')
			{
				bAllZero = false;
			}
		}
		if (bAllZero)
		{
			Text.erase(0, 1);
		}
	}
	return FString(std::move(Text));
}

// Joins two path parts with exactly one slash at the seam when neither is empty: "a" and "b", "a/"
// and "b", or "a/" and "/b" all give "a/b". An empty side adds no slash.
FString operator/(const FString& Lhs, const FString& Rhs)
{
	if (Lhs.IsEmpty())
	{
		return Rhs;
	}
	if (Rhs.IsEmpty())
	{
		return Lhs;
	}
	const bool bLhsSlash = Lhs.EndsWith(TEXT("/"));
	const bool bRhsSlash = Rhs.StartsWith(TEXT("/"));
	if (bLhsSlash && bRhsSlash)
	{
		return Lhs + Rhs.RightChop(1);
	}
	if (bLhsSlash || bRhsSlash)
	{
		return Lhs + Rhs;
	}
	return Lhs + TEXT("/") + Rhs;
}

std::ostream& operator<<(std::ostream& Stream, const FString& Str)
{
	return Stream << Str.ToStdString();
}

namespace
{
	// Parse follows the strtoll convention of reporting through its second argument where it
	// stopped. OutValue is written only on success, so a caller's default survives a failure.
	template <typename ValueType, typename ParseFunctionType>
	bool ParseWhole(ValueType& OutValue, const TCHAR* Buffer, ParseFunctionType Parse)
	{
		if (Buffer == nullptr)
		{
			return false;
		}
		while (FChar::IsWhitespace(*Buffer))
		{
			++Buffer;
		}
		if (*Buffer == 0)
		{
			return false;
		}
		char* End = nullptr;
		// The strto functions set errno on a range error but do not clear it on success, so an old
		// ERANGE would otherwise reject a good number.
		errno = 0;
		const auto Parsed = Parse(Buffer, &End);
		if (errno == ERANGE || End == Buffer)
		{
			return false;
		}
		// Trailing whitespace is allowed, but nothing else: " 12 " parses and "12abc" does not.
		while (FChar::IsWhitespace(*End))
		{
			++End;
		}
		if (*End != 0)
		{
			return false;
		}
		if constexpr (std::is_integral_v<ValueType>)
		{
			// Catches values that fit the wide type of the parser but not the target. For int32,
			// "3000000000" parses as a 64-bit number and is refused here because it exceeds
			// 2147483647.
			if (Parsed < static_cast<decltype(Parsed)>(std::numeric_limits<ValueType>::min())
				|| Parsed > static_cast<decltype(Parsed)>(std::numeric_limits<ValueType>::max()))
			{
				return false;
			}
		}
		OutValue = static_cast<ValueType>(Parsed);
		return true;
	}
}

bool LexTryParseString(int32& OutValue, const TCHAR* Buffer)
{
	// Base 10 is fixed, so "010" is ten rather than octal.
	return ParseWhole(OutValue, Buffer, [](const char* Start, char** End) { return std::strtoll(Start, End, 10); });
}

bool LexTryParseString(int64& OutValue, const TCHAR* Buffer)
{
	return ParseWhole(OutValue, Buffer, [](const char* Start, char** End) { return std::strtoll(Start, End, 10); });
}

bool LexTryParseString(uint32& OutValue, const TCHAR* Buffer)
{
	// strtoull accepts a minus sign and wraps the value, so "-18446744073709551615" would arrive
	// as 1 and pass the range check.
	if (Buffer != nullptr && FCString::Strchr(Buffer, '-') != nullptr)
	{
		return false;
	}
	return ParseWhole(OutValue, Buffer, [](const char* Start, char** End) { return std::strtoull(Start, End, 10); });
}

bool LexTryParseString(float& OutValue, const TCHAR* Buffer)
{
	// strtof reports ERANGE by the limits of float, so "1e50" fails here though it would parse as
	// a double.
	return ParseWhole(OutValue, Buffer, [](const char* Start, char** End) { return std::strtof(Start, End); });
}

bool LexTryParseString(double& OutValue, const TCHAR* Buffer)
{
	return ParseWhole(OutValue, Buffer, [](const char* Start, char** End) { return std::strtod(Start, End); });
}

// Stricter than ToBool: only the listed words and digits are accepted, and anything else, such as
// "2", returns false and leaves bOutValue alone.
bool LexTryParseString(bool& bOutValue, const TCHAR* Buffer)
{
	const FString Text(Buffer);
	const FString Trimmed = Text.TrimStartAndEnd();
	if (Trimmed.Equals(TEXT("true"), ESearchCase::IgnoreCase) || Trimmed.Equals(TEXT("yes"), ESearchCase::IgnoreCase)
		|| Trimmed.Equals(TEXT("on"), ESearchCase::IgnoreCase) || Trimmed == TEXT("1"))
	{
		bOutValue = true;
		return true;
	}
	if (Trimmed.Equals(TEXT("false"), ESearchCase::IgnoreCase) || Trimmed.Equals(TEXT("no"), ESearchCase::IgnoreCase)
		|| Trimmed.Equals(TEXT("off"), ESearchCase::IgnoreCase) || Trimmed == TEXT("0"))
	{
		bOutValue = false;
		return true;
	}
	return false;
}
