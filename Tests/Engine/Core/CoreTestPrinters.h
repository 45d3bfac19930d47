#pragma once

#include "Containers/Array.h"
#include "Containers/UnrealString.h"
#include "UObject/NameTypes.h"

#include <ostream>

// Lets GoogleTest show array contents in failure messages; found by argument-dependent lookup.
template <typename ElementType>
std::ostream& operator<<(std::ostream& Stream, const TArray<ElementType>& Array)
{
	Stream << '[';
	for (int32 Index = 0; Index < Array.Num(); ++Index)
	{
		Stream << (Index > 0 ? ", " : "") << Array[Index];
	}
	return Stream << ']';
}

template <typename ElementType>
void PrintTo(const TArray<ElementType>& Array, std::ostream* Stream)
{
	*Stream << Array;
}
