#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Misc/AssertionMacros.h"
#include "Templates/TypeHash.h"

#include <compare>
#include <cstdarg>
#include <iosfwd>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace ESearchCase
{
	enum Type
	{
		CaseSensitive,
		IgnoreCase,
	};
}

namespace ESearchDir
{
	enum Type
	{
		FromStart,
		FromEnd,
	};
}

// A UTF-8 string over std::string. Case-insensitive operations fold ASCII letters only.
//
// As in the engine, searching (Find, Contains, StartsWith, EndsWith, Replace, Split) ignores case unless told
// otherwise, while Equals and Compare default to case-sensitive. ==, != and < are always case-sensitive so that
// they agree with GetTypeHash and ordered containers.
class FString
{
public:
	FString() = default;
	FString(const FString&) = default;
	FString(FString&&) noexcept = default;
	FString& operator=(const FString&) = default;
	FString& operator=(FString&&) noexcept = default;

	FString(const TCHAR* Str)
		: Data(Str != nullptr ? Str : "")
	{
	}

	FString(const std::string& Str)
		: Data(Str)
	{
	}

	FString(std::string&& Str) noexcept
		: Data(std::move(Str))
	{
	}

	FString(std::string_view Str)
		: Data(Str)
	{
	}

	// The first Count characters of Str.
	FString(int32 Count, const TCHAR* Str)
		: Data(Str != nullptr ? std::string(Str, static_cast<SIZE_T>(Count > 0 ? Count : 0)) : std::string())
	{
	}

	FString& operator=(const TCHAR* Str)
	{
		Data.assign(Str != nullptr ? Str : "");
		return *this;
	}

	// Access

	const TCHAR* operator*() const
	{
		return Data.c_str();
	}

	const std::string& ToStdString() const
	{
		return Data;
	}

	std::string& GetStdString()
	{
		return Data;
	}

	std::string_view ToView() const
	{
		return Data;
	}

	int32 Len() const
	{
		return static_cast<int32>(Data.size());
	}

	bool IsEmpty() const
	{
		return Data.empty();
	}

	bool IsValidIndex(int32 Index) const
	{
		return Index >= 0 && Index < Len();
	}

	TCHAR& operator[](int32 Index)
	{
		checkf(IsValidIndex(Index), TEXT("String index out of bounds: %d from a string of length %d"), Index, Len());
		return Data[Index];
	}

	const TCHAR& operator[](int32 Index) const
	{
		checkf(IsValidIndex(Index), TEXT("String index out of bounds: %d from a string of length %d"), Index, Len());
		return Data[Index];
	}

	TCHAR* begin()
	{
		return Data.data();
	}

	TCHAR* end()
	{
		return Data.data() + Data.size();
	}

	const TCHAR* begin() const
	{
		return Data.data();
	}

	const TCHAR* end() const
	{
		return Data.data() + Data.size();
	}

	// Memory

	void Empty(int32 Slack = 0)
	{
		std::string().swap(Data);
		Reserve(Slack);
	}

	void Reset(int32 Slack = 0)
	{
		Data.clear();
		Reserve(Slack);
	}

	void Reserve(int32 CharacterCount)
	{
		if (CharacterCount > 0)
		{
			Data.reserve(CharacterCount);
		}
	}

	void Shrink()
	{
		Data.shrink_to_fit();
	}

	// Appending

	FString& operator+=(const FString& Str)
	{
		Data += Str.Data;
		return *this;
	}

	FString& operator+=(const TCHAR* Str)
	{
		if (Str != nullptr)
		{
			Data += Str;
		}
		return *this;
	}

	// A template so that integers do not silently convert to a character.
	template <typename CharType>
		requires std::is_same_v<CharType, TCHAR>
	FString& operator+=(CharType Character)
	{
		Data += Character;
		return *this;
	}

	FString& Append(const FString& Str)
	{
		return *this += Str;
	}

	FString& Append(const TCHAR* Str)
	{
		return *this += Str;
	}

	FString& Append(const TCHAR* Str, int32 Count)
	{
		if (Str != nullptr && Count > 0)
		{
			Data.append(Str, static_cast<SIZE_T>(Count));
		}
		return *this;
	}

	FString& AppendChar(TCHAR Character)
	{
		Data += Character;
		return *this;
	}

	FString& AppendInt(int32 Value)
	{
		Data += std::to_string(Value);
		return *this;
	}

	CORE_API FString& Appendf(const TCHAR* Format, ...) UE_PRINTF_FORMAT(2, 3);

	CORE_API void InsertAt(int32 Index, TCHAR Character);
	CORE_API void InsertAt(int32 Index, const FString& Characters);
	CORE_API void RemoveAt(int32 Index, int32 Count = 1);

	// Comparison

	bool operator==(const FString& Other) const
	{
		return Data == Other.Data;
	}

	bool operator==(const TCHAR* Other) const
	{
		return Data == (Other != nullptr ? Other : "");
	}

	std::strong_ordering operator<=>(const FString& Other) const
	{
		return Data.compare(Other.Data) <=> 0;
	}

	std::strong_ordering operator<=>(const TCHAR* Other) const
	{
		return Data.compare(Other != nullptr ? Other : "") <=> 0;
	}

	CORE_API bool Equals(const FString& Other, ESearchCase::Type SearchCase = ESearchCase::CaseSensitive) const;

	// Negative, zero or positive like strcmp.
	CORE_API int32 Compare(const FString& Other, ESearchCase::Type SearchCase = ESearchCase::CaseSensitive) const;

	// Searching

	// Index of the first (or, from the end, last) occurrence, or INDEX_NONE. From the start the match begins at or
	// after StartPosition; from the end it begins before StartPosition.
	CORE_API int32 Find(const TCHAR* SubStr, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase,
		ESearchDir::Type SearchDir = ESearchDir::FromStart, int32 StartPosition = INDEX_NONE) const;

	int32 Find(const FString& SubStr, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase, ESearchDir::Type SearchDir = ESearchDir::FromStart,
		int32 StartPosition = INDEX_NONE) const
	{
		return Find(*SubStr, SearchCase, SearchDir, StartPosition);
	}

	bool Contains(const TCHAR* SubStr, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase, ESearchDir::Type SearchDir = ESearchDir::FromStart) const
	{
		return Find(SubStr, SearchCase, SearchDir) != INDEX_NONE;
	}

	bool Contains(const FString& SubStr, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase, ESearchDir::Type SearchDir = ESearchDir::FromStart) const
	{
		return Find(*SubStr, SearchCase, SearchDir) != INDEX_NONE;
	}

	CORE_API bool StartsWith(const TCHAR* Prefix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;

	bool StartsWith(const FString& Prefix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const
	{
		return StartsWith(*Prefix, SearchCase);
	}

	CORE_API bool EndsWith(const TCHAR* Suffix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;

	bool EndsWith(const FString& Suffix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const
	{
		return EndsWith(*Suffix, SearchCase);
	}

	bool FindChar(TCHAR Character, int32& OutIndex) const
	{
		const SIZE_T Position = Data.find(Character);
		OutIndex = Position == std::string::npos ? INDEX_NONE : static_cast<int32>(Position);
		return OutIndex != INDEX_NONE;
	}

	bool FindLastChar(TCHAR Character, int32& OutIndex) const
	{
		const SIZE_T Position = Data.rfind(Character);
		OutIndex = Position == std::string::npos ? INDEX_NONE : static_cast<int32>(Position);
		return OutIndex != INDEX_NONE;
	}

	// Substrings. Out-of-range counts and positions are clamped, never fatal.

	CORE_API FString Mid(int32 Start, int32 Count = MAX_int32) const;

	FString Left(int32 Count) const
	{
		return Mid(0, Count);
	}

	FString Right(int32 Count) const
	{
		const int32 Clamped = Count < 0 ? 0 : (Count > Len() ? Len() : Count);
		return Mid(Len() - Clamped, Clamped);
	}

	FString LeftChop(int32 Count) const
	{
		return Left(Len() - (Count < 0 ? 0 : Count));
	}

	FString RightChop(int32 Count) const
	{
		return Mid(Count);
	}

	void MidInline(int32 Start, int32 Count = MAX_int32)
	{
		*this = Mid(Start, Count);
	}

	void LeftInline(int32 Count)
	{
		*this = Left(Count);
	}

	void RightInline(int32 Count)
	{
		*this = Right(Count);
	}

	void LeftChopInline(int32 Count)
	{
		*this = LeftChop(Count);
	}

	void RightChopInline(int32 Count)
	{
		*this = RightChop(Count);
	}

	// Splits around the first (or last) occurrence of InS; false, leaving the outputs alone, if it is absent.
	CORE_API bool Split(const FString& InS, FString* LeftS, FString* RightS, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase,
		ESearchDir::Type SearchDir = ESearchDir::FromStart) const;

	// Replaces OutArray with the pieces between delimiters; returns their number. An empty string or delimiter
	// gives no pieces.
	CORE_API int32 ParseIntoArray(TArray<FString>& OutArray, const TCHAR* Delimiter, bool bCullEmpty = true) const;

	// Splits on any run of whitespace, plus ExtraDelimiter if given.
	CORE_API int32 ParseIntoArrayWS(TArray<FString>& OutArray, const TCHAR* ExtraDelimiter = nullptr, bool bCullEmpty = true) const;

	// Splits on \n, \r and \r\n.
	CORE_API int32 ParseIntoArrayLines(TArray<FString>& OutArray, bool bCullEmpty = true) const;

	// Transformations

	CORE_API FString ToLower() const;
	CORE_API FString ToUpper() const;
	CORE_API void ToLowerInline();
	CORE_API void ToUpperInline();

	CORE_API FString TrimStart() const;
	CORE_API FString TrimEnd() const;

	FString TrimStartAndEnd() const
	{
		return TrimStart().TrimEnd();
	}

	void TrimStartInline()
	{
		*this = TrimStart();
	}

	void TrimEndInline()
	{
		*this = TrimEnd();
	}

	void TrimStartAndEndInline()
	{
		*this = TrimStartAndEnd();
	}

	CORE_API FString Replace(const TCHAR* From, const TCHAR* To, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;

	// Returns the number of replacements.
	CORE_API int32 ReplaceInline(const TCHAR* From, const TCHAR* To, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase);

	CORE_API bool RemoveFromStart(const TCHAR* Prefix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase);
	CORE_API bool RemoveFromEnd(const TCHAR* Suffix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase);

	bool RemoveFromStart(const FString& Prefix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase)
	{
		return RemoveFromStart(*Prefix, SearchCase);
	}

	bool RemoveFromEnd(const FString& Suffix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase)
	{
		return RemoveFromEnd(*Suffix, SearchCase);
	}

	CORE_API FString Reverse() const;

	// Pads with spaces on the left (or right) to at least CharacterCount characters.
	CORE_API FString LeftPad(int32 CharacterCount) const;
	CORE_API FString RightPad(int32 CharacterCount) const;

	// Conversions

	// Optional sign, digits, and at most one decimal point.
	CORE_API bool IsNumeric() const;

	// "true", "yes", "on" (any case) or a non-zero number.
	CORE_API bool ToBool() const;

	// Formatting and construction helpers

	// printf-style formatting of any length.
	static CORE_API FString Printf(const TCHAR* Format, ...) UE_PRINTF_FORMAT(1, 2);

	// Printf for wrappers that take their own variadic arguments.
	static CORE_API FString PrintfV(const TCHAR* Format, va_list Args) UE_PRINTF_FORMAT(1, 0);

	static FString FromInt(int32 Value)
	{
		return FString(std::to_string(Value));
	}

	// Shortest round-trip-free rendering the engine uses for floats: no trailing zeros, but at least
	// MinFractionalDigits after the point ("1.0", "0.25", "-3.5").
	static CORE_API FString SanitizeFloat(double Value, int32 MinFractionalDigits = 1);

	static FString Chr(TCHAR Character)
	{
		return FString(std::string(1, Character));
	}

	static FString ChrN(int32 Count, TCHAR Character)
	{
		return FString(std::string(static_cast<SIZE_T>(Count > 0 ? Count : 0), Character));
	}

	template <typename RangeType>
	static FString Join(const RangeType& Range, const TCHAR* Separator)
	{
		FString Result;
		bool bFirst = true;
		for (const auto& Element : Range)
		{
			if (!bFirst)
			{
				Result += Separator;
			}
			Result += Element;
			bFirst = false;
		}
		return Result;
	}

	template <typename RangeType, typename ProjectionType>
	static FString JoinBy(const RangeType& Range, const TCHAR* Separator, ProjectionType Projection)
	{
		FString Result;
		bool bFirst = true;
		for (const auto& Element : Range)
		{
			if (!bFirst)
			{
				Result += Separator;
			}
			Result += Projection(Element);
			bFirst = false;
		}
		return Result;
	}

	friend uint32 GetTypeHash(const FString& Str)
	{
		return HashBytes(Str.Data.data(), Str.Data.size());
	}

private:
	std::string Data;
};

inline FString operator+(const FString& Lhs, const FString& Rhs)
{
	FString Result(Lhs);
	Result += Rhs;
	return Result;
}

inline FString operator+(FString&& Lhs, const FString& Rhs)
{
	Lhs += Rhs;
	return std::move(Lhs);
}

inline FString operator+(const FString& Lhs, const TCHAR* Rhs)
{
	FString Result(Lhs);
	Result += Rhs;
	return Result;
}

inline FString operator+(FString&& Lhs, const TCHAR* Rhs)
{
	Lhs += Rhs;
	return std::move(Lhs);
}

inline FString operator+(const TCHAR* Lhs, const FString& Rhs)
{
	FString Result(Lhs);
	Result += Rhs;
	return Result;
}

template <typename CharType>
	requires std::is_same_v<CharType, TCHAR>
FString operator+(const FString& Lhs, CharType Rhs)
{
	FString Result(Lhs);
	Result += Rhs;
	return Result;
}

template <typename CharType>
	requires std::is_same_v<CharType, TCHAR>
FString operator+(FString&& Lhs, CharType Rhs)
{
	Lhs += Rhs;
	return std::move(Lhs);
}

// Path concatenation: exactly one '/' between the parts.
CORE_API FString operator/(const FString& Lhs, const FString& Rhs);

inline FString operator/(const FString& Lhs, const TCHAR* Rhs)
{
	return Lhs / FString(Rhs);
}

// Lets GoogleTest and streams print strings.
CORE_API std::ostream& operator<<(std::ostream& Stream, const FString& Str);

template <>
struct std::hash<FString>
{
	SIZE_T operator()(const FString& Str) const
	{
		return GetTypeHash(Str);
	}
};

// Conversions to and from text, for templates that stringify values of any type.

inline FString LexToString(const FString& Value)
{
	return Value;
}

inline FString LexToString(const TCHAR* Value)
{
	return FString(Value);
}

inline FString LexToString(bool bValue)
{
	return FString(bValue ? TEXT("true") : TEXT("false"));
}

template <typename IntegralType>
	requires(std::is_integral_v<IntegralType> && !std::is_same_v<IntegralType, bool> && !std::is_same_v<IntegralType, TCHAR>)
FString LexToString(IntegralType Value)
{
	return FString(std::to_string(Value));
}

inline FString LexToString(float Value)
{
	return FString::SanitizeFloat(Value);
}

inline FString LexToString(double Value)
{
	return FString::SanitizeFloat(Value);
}

CORE_API bool LexTryParseString(int32& OutValue, const TCHAR* Buffer);
CORE_API bool LexTryParseString(int64& OutValue, const TCHAR* Buffer);
CORE_API bool LexTryParseString(uint32& OutValue, const TCHAR* Buffer);
CORE_API bool LexTryParseString(float& OutValue, const TCHAR* Buffer);
CORE_API bool LexTryParseString(double& OutValue, const TCHAR* Buffer);
CORE_API bool LexTryParseString(bool& OutValue, const TCHAR* Buffer);

// Leaves OutValue at zero (false) when Buffer does not parse.
template <typename ValueType>
void LexFromString(ValueType& OutValue, const TCHAR* Buffer)
{
	if (!LexTryParseString(OutValue, Buffer))
	{
		OutValue = ValueType();
	}
}

inline void LexFromString(FString& OutValue, const TCHAR* Buffer)
{
	OutValue = Buffer;
}
