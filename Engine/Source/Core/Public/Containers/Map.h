/*
 * Maps unique keys to values by wrapping an ordered hash table of pairs, adding map semantics on
 * top of its index-based interface. Additions funnel into two private helpers, one that overwrites
 * an existing value and one that leaves it alone; both hash the key once and use that hash for the
 * lookup and the insertion. Lookups turn a key into a table index and then into a pointer or
 * reference to the value. Iteration, bulk copies and sorting work directly on the table's order.
 */
#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/OrderedHashTable.h"
#include "Containers/Set.h"
#include "Misc/AssertionMacros.h"
#include "Templates/Tuple.h"

#include <initializer_list>
#include <type_traits>
#include <utility>

// Tells the table how to get a key from a pair, compare keys and hash them. Keys that compare
// equal must have equal hashes, or a lookup can miss a key that is present.
template <typename InKeyType, typename InValueType>
struct TDefaultMapKeyFuncs
{
	using KeyType = InKeyType;
	using ElementType = TPair<InKeyType, InValueType>;

	static const KeyType& GetSetKey(const ElementType& Element)
	{
		return Element.Key;
	}

	static bool Matches(const KeyType& A, const KeyType& B)
	{
		return A == B;
	}

	static uint32 GetKeyHash(const KeyType& Key)
	{
		return GetTypeHash(Key);
	}
};

// A hash map whose iteration yields TPair<Key, Value> in the order keys were first added. Replacing the value of
// an existing key keeps its position; removing a key keeps the order of the others.
template <typename InKeyType, typename InValueType>
class TMap
{
	using KeyFuncs = TDefaultMapKeyFuncs<InKeyType, InValueType>;

public:
	using KeyType = InKeyType;
	using ValueType = InValueType;
	using ElementType = TPair<InKeyType, InValueType>;

private:
	using TableType = UE::Core::Private::TOrderedHashTable<ElementType, KeyFuncs>;

	template <typename TableRefType, typename PairType>
	class TMapIterator : public UE::Core::Private::TOrderedHashTableIterator<TableRefType, PairType>
	{
		using Super = UE::Core::Private::TOrderedHashTableIterator<TableRefType, PairType>;

	public:
		using Super::Super;

		decltype(auto) Key() const
		{
			// The outer parentheses make decltype(auto) deduce a reference to the member; without
			// them the key would be returned by value. Value() depends on the same detail, so that
			// writing through it changes the map.
			return ((**this).Key);
		}

		decltype(auto) Value() const
		{
			return ((**this).Value);
		}
	};

public:
	using TIterator = TMapIterator<TableType, ElementType>;
	using TConstIterator = TMapIterator<const TableType, const ElementType>;

	TMap() = default;

	TMap(std::initializer_list<ElementType> InitList)
	{
		// An upper bound, as the list may repeat keys. A later pair replaces the value at the
		// first one's position: {1, A}, {2, B}, {1, C} gives 1 to C, then 2 to B.
		Reserve(static_cast<int32>(InitList.size()));
		for (const ElementType& Pair : InitList)
		{
			Add(Pair.Key, Pair.Value);
		}
	}

	// Adding. Add with a value replaces the value of an existing key in place.

	ValueType& Add(const KeyType& Key, const ValueType& Value)
	{
		return Emplace(Key, Value);
	}

	ValueType& Add(const KeyType& Key, ValueType&& Value)
	{
		return Emplace(Key, std::move(Value));
	}

	ValueType& Add(KeyType&& Key, const ValueType& Value)
	{
		return Emplace(std::move(Key), Value);
	}

	ValueType& Add(KeyType&& Key, ValueType&& Value)
	{
		return Emplace(std::move(Key), std::move(Value));
	}

	// Sets the key's value to a default-constructed one, adding the key if needed.
	ValueType& Add(const KeyType& Key)
	{
		return Emplace(Key, ValueType());
	}

	ValueType& Add(KeyType&& Key)
	{
		return Emplace(std::move(Key), ValueType());
	}

	ValueType& Add(const ElementType& Pair)
	{
		return Emplace(Pair.Key, Pair.Value);
	}

	ValueType& Add(ElementType&& Pair)
	{
		return Emplace(std::move(Pair.Key), std::move(Pair.Value));
	}

	template <typename KeyArgType, typename ValueArgType>
	ValueType& Emplace(KeyArgType&& Key, ValueArgType&& Value)
	{
		// A key of another type is converted to KeyType once, up front, so that hashing, lookup
		// and insertion all use the same object instead of each converting it again.
		if constexpr (std::is_same_v<std::remove_cvref_t<KeyArgType>, KeyType>)
		{
			return EmplaceImpl(std::forward<KeyArgType>(Key), std::forward<ValueArgType>(Value));
		}
		else
		{
			return EmplaceImpl(KeyType(std::forward<KeyArgType>(Key)), std::forward<ValueArgType>(Value));
		}
	}

	template <typename KeyArgType>
	ValueType& Emplace(KeyArgType&& Key)
	{
		// Passing a fresh value means an existing key has its value reset; FindOrAdd is the call
		// that preserves it.
		return Emplace(std::forward<KeyArgType>(Key), ValueType());
	}

	// Returns the existing value, or adds a default-constructed one.
	ValueType& FindOrAdd(const KeyType& Key)
	{
		return FindOrAddImpl(Key, [] { return ValueType(); });
	}

	ValueType& FindOrAdd(KeyType&& Key)
	{
		return FindOrAddImpl(std::move(Key), [] { return ValueType(); });
	}

	// Returns the existing value, or adds Value.
	template <typename ValueArgType>
	ValueType& FindOrAdd(const KeyType& Key, ValueArgType&& Value)
	{
		// The lambda returns a reference and runs only when the key is missing, so an rvalue
		// passed for an existing key is not moved from.
		return FindOrAddImpl(Key, [&Value]() -> decltype(auto) { return std::forward<ValueArgType>(Value); });
	}

	template <typename ValueArgType>
	ValueType& FindOrAdd(KeyType&& Key, ValueArgType&& Value)
	{
		return FindOrAddImpl(std::move(Key), [&Value]() -> decltype(auto) { return std::forward<ValueArgType>(Value); });
	}

	void Append(const TMap& Other)
	{
		// Merging a map into itself changes nothing, and returning here avoids adding to the table
		// while iterating over it.
		if (&Other == this)
		{
			return;
		}
		// Enough room even if no keys overlap. Maps of 3 and 4 pairs sharing 2 keys reserve 7 and
		// end up with 5.
		Reserve(Num() + Other.Num());
		for (const ElementType& Pair : Other)
		{
			Add(Pair.Key, Pair.Value);
		}
	}

	void Append(TMap&& Other)
	{
		if (&Other == this)
		{
			return;
		}
		Reserve(Num() + Other.Num());
		for (ElementType& Pair : Other)
		{
			Add(std::move(Pair.Key), std::move(Pair.Value));
		}
		// The pairs left in Other have been moved from, so their keys no longer fit the hashes
		// they were filed under; emptying it restores a usable map.
		Other.Empty();
	}

	// Lookup. Pointers stay valid until the next addition to the map.

	ValueType* Find(const KeyType& Key)
	{
		const int32 Index = Pairs.FindIndex(Key);
		// Points straight at the value in the table, so writing through it changes the map.
		return Index != INDEX_NONE ? &Pairs.At(Index).Value : nullptr;
	}

	const ValueType* Find(const KeyType& Key) const
	{
		const int32 Index = Pairs.FindIndex(Key);
		return Index != INDEX_NONE ? &Pairs.At(Index).Value : nullptr;
	}

	ValueType& FindChecked(const KeyType& Key)
	{
		ValueType* Value = Find(Key);
		checkf(Value != nullptr, TEXT("Key not found in map"));
		return *Value;
	}

	const ValueType& FindChecked(const KeyType& Key) const
	{
		const ValueType* Value = Find(Key);
		checkf(Value != nullptr, TEXT("Key not found in map"));
		return *Value;
	}

	// A copy of the value, or a default-constructed value when the key is missing.
	ValueType FindRef(const KeyType& Key) const
	{
		const ValueType* Value = Find(Key);
		// Returns by value, so changes to the result do not reach the map, and a missing key
		// cannot be told apart from a stored default.
		return Value != nullptr ? *Value : ValueType();
	}

	// The first key (in iteration order) mapped to Value; a linear search.
	const KeyType* FindKey(const ValueType& Value) const
	{
		for (const ElementType& Pair : Pairs)
		{
			if (Pair.Value == Value)
			{
				return &Pair.Key;
			}
		}
		return nullptr;
	}

	bool Contains(const KeyType& Key) const
	{
		return Pairs.FindIndex(Key) != INDEX_NONE;
	}

	ValueType& operator[](const KeyType& Key)
	{
		// Unlike std::map, indexing never adds a missing key; it fails the check in FindChecked.
		return FindChecked(Key);
	}

	const ValueType& operator[](const KeyType& Key) const
	{
		return FindChecked(Key);
	}

	// Removal

	// Returns the number of pairs removed (0 or 1).
	int32 Remove(const KeyType& Key)
	{
		return Pairs.RemoveByKey(Key) ? 1 : 0;
	}

	bool RemoveAndCopyValue(const KeyType& Key, ValueType& OutRemovedValue)
	{
		// One lookup serves both the move and the removal. When the key is missing,
		// OutRemovedValue is left as it was.
		const int32 Index = Pairs.FindIndex(Key);
		if (Index == INDEX_NONE)
		{
			return false;
		}
		OutRemovedValue = std::move(Pairs.At(Index).Value);
		Pairs.RemoveAt(Index);
		return true;
	}

	ValueType FindAndRemoveChecked(const KeyType& Key)
	{
		const int32 Index = Pairs.FindIndex(Key);
		checkf(Index != INDEX_NONE, TEXT("Key not found in map"));
		// The value must be moved out before RemoveAt, which removes the pair that holds it.
		ValueType Result = std::move(Pairs.At(Index).Value);
		Pairs.RemoveAt(Index);
		return Result;
	}

	void Empty(int32 ExpectedNumElements = 0)
	{
		Pairs.Empty(ExpectedNumElements);
	}

	void Reset()
	{
		Pairs.Reset();
	}

	// Size and memory

	int32 Num() const
	{
		return Pairs.Num();
	}

	bool IsEmpty() const
	{
		return Pairs.Num() == 0;
	}

	void Reserve(int32 Number)
	{
		Pairs.Reserve(Number);
	}

	void Shrink()
	{
		Pairs.Shrink();
	}

	void Compact()
	{
		Pairs.Compact();
	}

	void CompactStable()
	{
		// Makes the same call as Compact, so the two are interchangeable here.
		Pairs.Compact();
	}

	// Bulk access, in iteration order. The outputs are cleared first.

	int32 GetKeys(TArray<KeyType>& OutKeys) const
	{
		// Clears the output and reserves the final size, so the loop does not reallocate.
		OutKeys.Reset(Num());
		for (const ElementType& Pair : Pairs)
		{
			OutKeys.Add(Pair.Key);
		}
		return OutKeys.Num();
	}

	int32 GetKeys(TSet<KeyType>& OutKeys) const
	{
		OutKeys.Reset();
		for (const ElementType& Pair : Pairs)
		{
			OutKeys.Add(Pair.Key);
		}
		return OutKeys.Num();
	}

	void GenerateKeyArray(TArray<KeyType>& OutArray) const
	{
		GetKeys(OutArray);
	}

	// Walks the pairs in the same order as GenerateKeyArray, so without a change to the map in
	// between, element i of both arrays comes from the same pair.
	void GenerateValueArray(TArray<ValueType>& OutArray) const
	{
		OutArray.Reset(Num());
		for (const ElementType& Pair : Pairs)
		{
			OutArray.Add(Pair.Value);
		}
	}

	template <typename PredicateType>
	TMap FilterByPredicate(PredicateType Predicate) const
	{
		TMap Result;
		for (const ElementType& Pair : Pairs)
		{
			if (Predicate(Pair))
			{
				// Pairs are added in iteration order, so the result keeps this map's relative
				// order.
				Result.Add(Pair.Key, Pair.Value);
			}
		}
		return Result;
	}

	// Reorders the iteration order.

	template <typename PredicateType>
	void KeySort(PredicateType Predicate)
	{
		// The keys go to the predicate as they are: unlike TArray's Sort, pointer keys are not
		// dereferenced for it. ValueSort treats pointer values the same way.
		Pairs.Sort([&Predicate](const ElementType& A, const ElementType& B) { return Predicate(A.Key, B.Key); });
	}

	template <typename PredicateType>
	void ValueSort(PredicateType Predicate)
	{
		Pairs.Sort([&Predicate](const ElementType& A, const ElementType& B) { return Predicate(A.Value, B.Value); });
	}

	// Equal when both map the same keys to equal values, whatever the order.
	bool OrderIndependentCompareEqual(const TMap& Other) const
	{
		if (Num() != Other.Num())
		{
			return false;
		}
		// Checking one direction is enough: keys are unique and the counts match, so if each key
		// here is found in Other, Other has no room for an extra one.
		for (const ElementType& Pair : Pairs)
		{
			const ValueType* OtherValue = Other.Find(Pair.Key);
			if (OtherValue == nullptr || !(*OtherValue == Pair.Value))
			{
				return false;
			}
		}
		return true;
	}

	bool operator==(const TMap& Other) const
	{
		return OrderIndependentCompareEqual(Other);
	}

	// Iteration

	auto begin()
	{
		return Pairs.begin();
	}

	auto end()
	{
		return Pairs.end();
	}

	auto begin() const
	{
		return Pairs.begin();
	}

	auto end() const
	{
		return Pairs.end();
	}

	TIterator CreateIterator()
	{
		return TIterator(Pairs);
	}

	TConstIterator CreateConstIterator() const
	{
		return TConstIterator(Pairs);
	}

private:
	template <typename KeyArgType, typename ValueArgType>
	ValueType& EmplaceImpl(KeyArgType&& Key, ValueArgType&& Value)
	{
		// Hashed before anything is forwarded, because the key may be moved into the table by
		// AddNew.
		const uint32 Hash = KeyFuncs::GetKeyHash(Key);
		const int32 Existing = Pairs.FindIndexByHash(Key, Hash);
		if (Existing != INDEX_NONE)
		{
			// Only the value is replaced. The stored key stays, and the key passed in is dropped,
			// which matters when equal keys can still differ in some detail.
			ValueType& Slot = Pairs.At(Existing).Value;
			if constexpr (std::is_assignable_v<ValueType&, ValueArgType&&>)
			{
				Slot = std::forward<ValueArgType>(Value);
			}
			else
			{
				// Covers arguments that can construct a value but not be assigned to one, such as
				// those taken by an explicit constructor.
				Slot = ValueType(std::forward<ValueArgType>(Value));
			}
			return Slot;
		}
		return Pairs.At(Pairs.AddNew(Hash, std::forward<KeyArgType>(Key), std::forward<ValueArgType>(Value))).Value;
	}

	template <typename KeyArgType, typename ValueFactoryType>
	ValueType& FindOrAddImpl(KeyArgType&& Key, ValueFactoryType MakeValue)
	{
		const uint32 Hash = KeyFuncs::GetKeyHash(Key);
		const int32 Existing = Pairs.FindIndexByHash(Key, Hash);
		if (Existing != INDEX_NONE)
		{
			return Pairs.At(Existing).Value;
		}
		// MakeValue is called only on this path, so finding an existing key never constructs a
		// default value.
		return Pairs.At(Pairs.AddNew(Hash, std::forward<KeyArgType>(Key), MakeValue())).Value;
	}

	TableType Pairs;
};
