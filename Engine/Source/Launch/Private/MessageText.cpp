/*
 * Makes any text fit for a single-line message. EscapeForMessage copies printable ASCII as it is
 * and asks Utf8SequenceLength about higher bytes: a well-formed sequence is copied whole unless it
 * is a control character. Whatever remains is escaped one byte at a time.
 */
#include "MessageText.h"

#include <string>

namespace
{
	/** The length of the well-formed UTF-8 sequence at Bytes[Index], or 0 when it is not one. */
	int32 Utf8SequenceLength(const std::string& Bytes, size_t Index)
	{
		const unsigned char Lead = (unsigned char)Bytes[Index];
		int32 Length = 0;
		unsigned char Low = 0x80;
		unsigned char High = 0xBF;
		// C0 and C1 are left out because they could only begin overlong forms of ASCII; a
		// continuation byte cannot lead either.
		if (Lead >= 0xC2 && Lead <= 0xDF)
		{
			Length = 2;
		}
		else if (Lead >= 0xE0 && Lead <= 0xEF)
		{
			Length = 3;
			Low = Lead == 0xE0 ? 0xA0 : 0x80;
			High = Lead == 0xED ? 0x9F : 0xBF;
		}
		else if (Lead >= 0xF0 && Lead <= 0xF4)
		{
			Length = 4;
			Low = Lead == 0xF0 ? 0x90 : 0x80;
			// F4 followed by 90 or more would go beyond U+10FFFF, the last code point.
			High = Lead == 0xF4 ? 0x8F : 0xBF;
		}
		else
		{
			return 0;
		}
		// A sequence cut off by the end of the text is refused before its missing bytes are read.
		if (Index + Length > Bytes.size())
		{
			return 0;
		}
		for (int32 Offset = 1; Offset < Length; ++Offset)
		{
			const unsigned char Next = (unsigned char)Bytes[Index + Offset];
			// Only the byte after the lead has the narrower range (no overlong forms, no surrogates).
			if (Next < (Offset == 1 ? Low : 0x80) || Next > (Offset == 1 ? High : 0xBF))
			{
				return 0;
			}
		}
		return Length;
	}
} // namespace

FString EscapeForMessage(const FString& Text)
{
	const std::string& Bytes = Text.ToStdString();
	std::string Out;
	Out.reserve(Bytes.size());
	for (size_t Index = 0; Index < Bytes.size();)
	{
		const unsigned char Byte = (unsigned char)Bytes[Index];
		if (Byte >= 0x20 && Byte < 0x7F)
		{
			Out += (char)Byte;
			++Index;
			continue;
		}
		if (Byte >= 0x80)
		{
			const int32 Length = Utf8SequenceLength(Bytes, Index);
			// U+0080..U+009F are control characters too.
			const bool bControl = Length == 2 && Byte == 0xC2 && (unsigned char)Bytes[Index + 1] < 0xA0;
			if (Length > 0 && !bControl)
			{
				Out.append(Bytes, Index, (size_t)Length);
				Index += (size_t)Length;
				continue;
			}
		}
		static const char* const Digits = "0123456789abcdef";
		switch (Byte)
		{
			case '\n':
				Out += "\\n";
				break;
			case '\r':
				Out += "\\r";
				break;
			case '\t':
				Out += "\\t";
				break;
			default:
				// Byte 1B becomes \x1b. The control character C2 85 takes two rounds and becomes
				// \xc2\x85, since 85 alone is no valid lead.
				Out += "\\x";
				Out += Digits[Byte >> 4];
				Out += Digits[Byte & 0xF];
		}
		++Index;
	}
	return FString(std::move(Out));
}
