#pragma once

#include "CoreTypes.h"

#include <cstring>

namespace UE::Core::Private
{
	// Word-at-a-time hashing shared by HashBytes and the name table; the name table feeds words through
	// LowerAscii8 first so that case-insensitive keys hash alike.
	// Up to seven trailing bytes as a little-endian word; a loop, because a variable-length memcpy is a call.
	inline uint64 LoadWordPartial(const unsigned char* Bytes, SIZE_T Length)
	{
		uint64 Word = 0;
		for (SIZE_T Index = 0; Index < Length; ++Index)
		{
			Word |= static_cast<uint64>(Bytes[Index]) << (8 * Index);
		}
		return Word;
	}

	inline uint64 MixWord(uint64 State, uint64 Word)
	{
		State ^= Word;
		State *= 0x9FB21C651E98DF25ULL;
		return State ^ (State >> 29);
	}

	inline uint32 FinalizeHash(uint64 State, SIZE_T Length)
	{
		State ^= static_cast<uint64>(Length) * 0xD6E8FEB86659FD93ULL;
		State ^= State >> 33;
		State *= 0xFF51AFD7ED558CCDULL;
		State ^= State >> 33;
		State *= 0xC4CEB9FE1A85EC53ULL;
		State ^= State >> 33;
		return static_cast<uint32>(State);
	}

	// Maps 'A'..'Z' to 'a'..'z' in all eight bytes at once and leaves every other byte alone.
	inline uint64 LowerAscii8(uint64 Word)
	{
		constexpr uint64 HighBits = 0x8080808080808080ULL;
		const uint64 Heptets = Word & ~HighBits;
		// Bit 7 of each byte: set where the byte is >= 'A', and where it is > 'Z'.
		const uint64 AtLeastA = Heptets + 0x3F3F3F3F3F3F3F3FULL;
		const uint64 AboveZ = Heptets + 0x2525252525252525ULL;
		const uint64 IsUpper = (AtLeastA ^ AboveZ) & ~Word & HighBits;
		return Word | (IsUpper >> 2);
	}

	template <bool bIgnoreCase>
	inline uint32 HashWords(const void* Data, SIZE_T Length)
	{
		const unsigned char* Bytes = static_cast<const unsigned char*>(Data);
		uint64 State = 0x243F6A8885A308D3ULL;
		SIZE_T Offset = 0;
		for (; Offset + 8 <= Length; Offset += 8)
		{
			uint64 Word;
			std::memcpy(&Word, Bytes + Offset, 8);
			State = MixWord(State, bIgnoreCase ? LowerAscii8(Word) : Word);
		}
		if (Offset < Length)
		{
			const uint64 Word = LoadWordPartial(Bytes + Offset, Length - Offset);
			State = MixWord(State, bIgnoreCase ? LowerAscii8(Word) : Word);
		}
		return FinalizeHash(State, Length);
	}
}
