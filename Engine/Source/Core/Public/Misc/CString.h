/*
 * Compares, searches and parses null-terminated strings, reading a null pointer as an empty
 * string. Most functions pass their arguments through Safe and hand them to the C library. The
 * case-insensitive ones fold ASCII letters through FChar and share the loop in Strnicmp. Atoi and
 * its relatives read a leading number and ignore what follows it, while ParseDecimal and IsNumeric
 * judge the whole string.
 */
#pragma once

#include "CoreTypes.h"
#include "Misc/Char.h"

#include <cstdlib>
#include <cstring>

// C-string helpers. Null pointers read as empty strings so callers need not guard every call.
struct FCString
{
	static int32 Strlen(const TCHAR* String)
	{
		return String != nullptr ? static_cast<int32>(std::strlen(String)) : 0;
	}

	static int32 Strcmp(const TCHAR* A, const TCHAR* B)
	{
		return std::strcmp(Safe(A), Safe(B));
	}

	static int32 Strncmp(const TCHAR* A, const TCHAR* B, SIZE_T Count)
	{
		return std::strncmp(Safe(A), Safe(B), Count);
	}

	static int32 Stricmp(const TCHAR* A, const TCHAR* B)
	{
		// The largest SIZE_T as the count leaves a difference or the terminator to end the
		// comparison.
		return Strnicmp(A, B, static_cast<SIZE_T>(-1));
	}

	static int32 Strnicmp(const TCHAR* A, const TCHAR* B, SIZE_T Count)
	{
		A = Safe(A);
		B = Safe(B);
		for (SIZE_T Index = 0; Index < Count; ++Index)
		{
			// Going through unsigned char makes bytes above 127 sort after ASCII, whether or not
			// TCHAR is signed.
			const unsigned char LowerA = static_cast<unsigned char>(FChar::ToLower(A[Index]));
			const unsigned char LowerB = static_cast<unsigned char>(FChar::ToLower(B[Index]));
			// Stopping at a shared zero byte, or at a difference when one string ends first, keeps
			// Index from passing either terminator.
			if (LowerA != LowerB || LowerA == 0)
			{
				return static_cast<int32>(LowerA) - static_cast<int32>(LowerB);
			}
		}
		return 0;
	}

	static const TCHAR* Strstr(const TCHAR* String, const TCHAR* Find)
	{
		return std::strstr(Safe(String), Safe(Find));
	}

	static const TCHAR* Stristr(const TCHAR* String, const TCHAR* Find)
	{
		String = Safe(String);
		Find = Safe(Find);
		const SIZE_T FindLength = std::strlen(Find);
		// An empty Find matches at once, even at the terminator of an empty String.
		for (; *String != 0 || FindLength == 0; ++String)
		{
			if (Strnicmp(String, Find, FindLength) == 0)
			{
				return String;
			}
			if (*String == 0)
			{
				break;
			}
		}
		return nullptr;
	}

	static const TCHAR* Strchr(const TCHAR* String, TCHAR Character)
	{
		return std::strchr(Safe(String), Character);
	}

	static const TCHAR* Strrchr(const TCHAR* String, TCHAR Character)
	{
		return std::strrchr(Safe(String), Character);
	}

	static int32 Atoi(const TCHAR* String)
	{
		return static_cast<int32>(std::strtol(Safe(String), nullptr, 10));
	}

	static int64 Atoi64(const TCHAR* String)
	{
		return std::strtoll(Safe(String), nullptr, 10);
	}

	static float Atof(const TCHAR* String)
	{
		return std::strtof(Safe(String), nullptr);
	}

	static double Atod(const TCHAR* String)
	{
		return std::strtod(Safe(String), nullptr);
	}

	static int32 Strtoi(const TCHAR* String, TCHAR** End, int32 Base)
	{
		return static_cast<int32>(std::strtol(Safe(String), End, Base));
	}

	// A whole number in plain decimal: an optional '-' and digits, nothing else (no '+', no spaces, no
	// other base), within [Min, Max]. Values above the largest int64 come back as their uint64 bits.
	static bool ParseDecimal(const TCHAR* String, int64 Min, uint64 Max, int64& OutValue)
	{
		String = Safe(String);
		const bool bNegative = *String == '-';
		if (bNegative)
		{
			++String;
		}
		if (*String == 0)
		{
			return false;
		}
		uint64 Magnitude = 0;
		for (; *String != 0; ++String)
		{
			if (!FChar::IsDigit(*String))
			{
				return false;
			}
			const uint64 Digit = static_cast<uint64>(*String - '0');
			// Tests before multiplying, since unsigned overflow would wrap unnoticed. With
			// Magnitude at 1844674407370955161, a next digit of 5 still fits in uint64 and 6 is
			// refused.
			if (Magnitude > (~uint64(0) - Digit) / 10)
			{
				return false;
			}
			Magnitude = Magnitude * 10 + Digit;
		}
		// A Min of -128 allows magnitudes up to 127 + 1 = 128, so "-128" passes and "-129" fails.
		// A Min of zero or more refuses any '-', even in "-0".
		if (bNegative)
		{
			// -Min as a magnitude, computed without overflowing at the smallest int64.
			if (Min >= 0 || Magnitude > uint64(-(Min + 1)) + 1)
			{
				return false;
			}
			OutValue = static_cast<int64>(0 - Magnitude);
			return true;
		}
		// Min is compared as unsigned only when positive; a negative Min would turn into a huge
		// number and refuse valid input.
		if (Magnitude > Max || (Min > 0 && Magnitude < uint64(Min)))
		{
			return false;
		}
		OutValue = static_cast<int64>(Magnitude);
		return true;
	}

	// Accepts one optional sign, then digits with at most one dot: "-.5" and "5." pass, while "."
	// and "1e5" fail.
	static bool IsNumeric(const TCHAR* String)
	{
		String = Safe(String);
		if (*String == '-' || *String == '+')
		{
			++String;
		}
		bool bHasDigits = false;
		bool bHasDot = false;
		for (; *String != 0; ++String)
		{
			if (*String == '.')
			{
				if (bHasDot)
				{
					return false;
				}
				bHasDot = true;
			}
			else if (FChar::IsDigit(*String))
			{
				bHasDigits = true;
			}
			else
			{
				return false;
			}
		}
		return bHasDigits;
	}

private:
	static const TCHAR* Safe(const TCHAR* String)
	{
		return String != nullptr ? String : "";
	}
};

using FCStringAnsi = FCString;
