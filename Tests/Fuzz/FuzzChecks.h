#pragma once

#include <cstddef>
#include <string>

/** What every fuzz target holds its subject to; a broken rule stops the run where it broke. */
namespace FuzzChecks
{
	/** A message for a person names where it comes from and holds no raw control character. */
	inline void ExpectReadableMessage(const std::string& Message, const std::string& Prefix)
	{
		if (Message.compare(0, Prefix.size(), Prefix) != 0)
		{
			__builtin_trap();
		}
		for (const char Char : Message)
		{
			const unsigned char Byte = (unsigned char)Char;
			if (Byte < 0x20 || Byte == 0x7F)
			{
				__builtin_trap();
			}
		}
	}

	inline void Expect(bool bHolds)
	{
		if (!bHolds)
		{
			__builtin_trap();
		}
	}
} // namespace FuzzChecks
