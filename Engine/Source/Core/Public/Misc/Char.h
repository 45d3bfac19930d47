/*
 * Classifies and converts single characters by constexpr range checks that do not depend on the
 * locale. The wider classes build on the narrower ones, so a change to IsDigit or IsAlpha also
 * reaches IsAlnum and IsIdentifier.
 */
#pragma once

#include "CoreTypes.h"

// Character classification on ASCII; bytes of multi-byte UTF-8 sequences are never letters, digits or space.
struct FChar
{
	static constexpr bool IsUpper(TCHAR Character)
	{
		return Character >= 'A' && Character <= 'Z';
	}

	static constexpr bool IsLower(TCHAR Character)
	{
		return Character >= 'a' && Character <= 'z';
	}

	static constexpr bool IsAlpha(TCHAR Character)
	{
		return IsUpper(Character) || IsLower(Character);
	}

	static constexpr bool IsDigit(TCHAR Character)
	{
		return Character >= '0' && Character <= '9';
	}

	static constexpr bool IsAlnum(TCHAR Character)
	{
		return IsAlpha(Character) || IsDigit(Character);
	}

	static constexpr bool IsHexDigit(TCHAR Character)
	{
		return IsDigit(Character) || (Character >= 'a' && Character <= 'f') || (Character >= 'A' && Character <= 'F');
	}

	static constexpr bool IsWhitespace(TCHAR Character)
	{
		return Character == ' ' || Character == '\t' || Character == '\n' || Character == '\r' || Character == '\v' || Character == '\f';
	}

	static constexpr bool IsLinebreak(TCHAR Character)
	{
		return Character == '\n' || Character == '\r' || Character == '\v' || Character == '\f';
	}

	static constexpr bool IsPunct(TCHAR Character)
	{
		// The four ranges are the printable ASCII gaps around digits and letters. '_' lies between
		// '[' and '`', so it is punctuation here and also passes IsIdentifier.
		return (Character >= '!' && Character <= '/') || (Character >= ':' && Character <= '@') || (Character >= '[' && Character <= '`')
			|| (Character >= '{' && Character <= '~');
	}

	static constexpr bool IsIdentifier(TCHAR Character)
	{
		return IsAlnum(Character) || Character == '_';
	}

	static constexpr TCHAR ToUpper(TCHAR Character)
	{
		// The two cases lie 32 apart in ASCII: 'q' is 113 and becomes 81, 'Q'.
		return IsLower(Character) ? static_cast<TCHAR>(Character - ('a' - 'A')) : Character;
	}

	static constexpr TCHAR ToLower(TCHAR Character)
	{
		return IsUpper(Character) ? static_cast<TCHAR>(Character + ('a' - 'A')) : Character;
	}

	static constexpr int32 ConvertCharDigitToInt(TCHAR Character)
	{
		// Does no range check, so test with IsDigit first: '7' gives 55 - 48 = 7, but 'a' gives
		// 49.
		return static_cast<int32>(Character) - '0';
	}
};
