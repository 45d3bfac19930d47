/*
 * Hashes a raw byte range exactly, with no ASCII case folding.
 */
#include "Templates/TypeHash.h"

#include "HashFunctions.h"

uint32 HashBytes(const void* Data, SIZE_T Length)
{
	return UE::Core::Private::HashWords<false>(Data, Length);
}
