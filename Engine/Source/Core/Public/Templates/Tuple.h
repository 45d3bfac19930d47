/*
 * Holds two values together, orders and hashes them as a unit, and offers helpers that deduce the
 * element types.
 */
#pragma once

#include "CoreTypes.h"
#include "Templates/TypeHash.h"

#include <type_traits>
#include <utility>

// A key/value pair; the element type TMap stores and iterates. Supports structured bindings.
template <typename KeyType, typename ValueType>
struct TPair
{
	KeyType Key{};
	ValueType Value{};

	TPair() = default;

	template <typename KeyArgType, typename ValueArgType>
	TPair(KeyArgType&& InKey, ValueArgType&& InValue)
		: Key(std::forward<KeyArgType>(InKey))
		, Value(std::forward<ValueArgType>(InValue))
	{
	}

	bool operator==(const TPair& Other) const
	{
		return Key == Other.Key && Value == Other.Value;
	}

	bool operator<(const TPair& Other) const
	{
		// Uses nothing but operator< on the elements. (1, 5) < (2, 0) is settled by the keys; for
		// (1, 5) < (1, 7) neither key is less, so the values decide.
		return Key < Other.Key || (!(Other.Key < Key) && Value < Other.Value);
	}
};

template <typename KeyType, typename ValueType>
TPair(KeyType, ValueType) -> TPair<KeyType, ValueType>;

template <typename KeyType, typename ValueType>
uint32 GetTypeHash(const TPair<KeyType, ValueType>& Pair)
{
	return HashCombine(GetTypeHash(Pair.Key), GetTypeHash(Pair.Value));
}

// Decay drops references and const, so the pair holds its own copies; a string literal, though, is
// stored as a pointer.
template <typename KeyType, typename ValueType>
TPair<std::decay_t<KeyType>, std::decay_t<ValueType>> MakeTuple(KeyType&& Key, ValueType&& Value)
{
	return TPair<std::decay_t<KeyType>, std::decay_t<ValueType>>(std::forward<KeyType>(Key), std::forward<ValueType>(Value));
}
