/*
 * Stores unique values in insertion order, with the whole element acting as its own key through ==
 * and GetTypeHash. TSet is a thin layer over the shared ordered hash table, which owns the
 * storage, the probing and the compaction. The adding calls end in AddImpl, which hashes once,
 * looks for an equal element, then overwrites it or appends a new one. FSetElementId wraps a slot
 * index in that table, so whatever renumbers the slots (compacting, sorting, or an add that
 * triggers compaction) makes earlier ids stale.
 */
#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/OrderedHashTable.h"

#include <initializer_list>
#include <type_traits>
#include <utility>

// Identifies an element of a TSet; valid until the set is next modified.
class FSetElementId
{
public:
	FSetElementId() = default;

	static FSetElementId FromInteger(int32 Integer)
	{
		FSetElementId Id;
		Id.Index = Integer;
		return Id;
	}

	// Tells only whether an index was set; whether a live element sits there is answered by
	// TSet::IsValidId.
	bool IsValidId() const
	{
		return Index != INDEX_NONE;
	}

	int32 AsInteger() const
	{
		return Index;
	}

	bool operator==(const FSetElementId& Other) const = default;

private:
	int32 Index = INDEX_NONE;
};

// A hash set that iterates in insertion order. Removal keeps the order of the other elements.
template <typename InElementType>
class TSet
{
	using KeyFuncs = DefaultKeyFuncs<InElementType>;
	using TableType = UE::Core::Private::TOrderedHashTable<InElementType, KeyFuncs>;

public:
	using ElementType = InElementType;
	using TIterator = UE::Core::Private::TOrderedHashTableIterator<TableType, ElementType>;
	using TConstIterator = UE::Core::Private::TOrderedHashTableIterator<const TableType, const ElementType>;

	TSet() = default;

	TSet(std::initializer_list<ElementType> InitList)
	{
		Append(InitList);
	}

	explicit TSet(const TArray<ElementType>& Array)
	{
		Append(Array);
	}

	// Adds the element, replacing an equal one in place if present.
	FSetElementId Add(const ElementType& Element, bool* bIsAlreadyInSetPtr = nullptr)
	{
		return AddImpl(Element, bIsAlreadyInSetPtr);
	}

	FSetElementId Add(ElementType&& Element, bool* bIsAlreadyInSetPtr = nullptr)
	{
		return AddImpl(std::move(Element), bIsAlreadyInSetPtr);
	}

	template <typename ArgType>
	FSetElementId Emplace(ArgType&& Arg, bool* bIsAlreadyInSetPtr = nullptr)
	{
		// An argument that already is an element is forwarded without a temporary. Anything else
		// must become an element first, because hashing and comparing need one before it is known
		// whether it will be stored.
		if constexpr (std::is_same_v<std::remove_cvref_t<ArgType>, ElementType>)
		{
			return AddImpl(std::forward<ArgType>(Arg), bIsAlreadyInSetPtr);
		}
		else
		{
			return AddImpl(ElementType(std::forward<ArgType>(Arg)), bIsAlreadyInSetPtr);
		}
	}

	void Append(const TArray<ElementType>& Elements)
	{
		// Sized as if nothing overlaps: 3 elements plus 5 new ones reserve 8 slots and 16 buckets,
		// so the index is not rebuilt midway.
		Reserve(Num() + Elements.Num());
		for (const ElementType& Element : Elements)
		{
			Add(Element);
		}
	}

	void Append(const TSet& Other)
	{
		// Each element is already present, so going on would only reserve double the room.
		if (&Other == this)
		{
			return;
		}
		Reserve(Num() + Other.Num());
		for (const ElementType& Element : Other)
		{
			Add(Element);
		}
	}

	void Append(std::initializer_list<ElementType> Elements)
	{
		for (const ElementType& Element : Elements)
		{
			Add(Element);
		}
	}

	bool Contains(const ElementType& Key) const
	{
		return Table.FindIndex(Key) != INDEX_NONE;
	}

	// The pointer is writable, but a change that affects the hash or equality would break later
	// lookups, since the table keeps the hash taken at insertion. An add may move the elements and
	// leave the pointer dangling.
	ElementType* Find(const ElementType& Key)
	{
		const int32 Index = Table.FindIndex(Key);
		return Index != INDEX_NONE ? &Table.At(Index) : nullptr;
	}

	const ElementType* Find(const ElementType& Key) const
	{
		const int32 Index = Table.FindIndex(Key);
		return Index != INDEX_NONE ? &Table.At(Index) : nullptr;
	}

	FSetElementId FindId(const ElementType& Key) const
	{
		return FSetElementId::FromInteger(Table.FindIndex(Key));
	}

	bool IsValidId(FSetElementId Id) const
	{
		return Table.IsValidIndex(Id.AsInteger());
	}

	ElementType& operator[](FSetElementId Id)
	{
		return Table.At(Id.AsInteger());
	}

	const ElementType& operator[](FSetElementId Id) const
	{
		return Table.At(Id.AsInteger());
	}

	// Returns the number of elements removed (0 or 1).
	int32 Remove(const ElementType& Key)
	{
		return Table.RemoveByKey(Key) ? 1 : 0;
	}

	// Unlike removal by key, this requires a live id; a stale or unset one trips the table's
	// check.
	void Remove(FSetElementId Id)
	{
		Table.RemoveAt(Id.AsInteger());
	}

	int32 Num() const
	{
		return Table.Num();
	}

	bool IsEmpty() const
	{
		return Table.Num() == 0;
	}

	void Empty(int32 ExpectedNumElements = 0)
	{
		Table.Empty(ExpectedNumElements);
	}

	// Keeps the allocated storage for refilling, whereas Empty releases it.
	void Reset()
	{
		Table.Reset();
	}

	void Reserve(int32 Number)
	{
		Table.Reserve(Number);
	}

	void Shrink()
	{
		Table.Shrink();
	}

	void Compact()
	{
		Table.Compact();
	}

	// Same as Compact, which already preserves order.
	void CompactStable()
	{
		Table.Compact();
	}

	// A one-time reordering: equivalent elements keep their relative order, and later adds still
	// go to the end.
	template <typename PredicateType>
	void Sort(PredicateType Predicate)
	{
		Table.Sort(Predicate);
	}

	TArray<ElementType> Array() const
	{
		TArray<ElementType> Result;
		Result.Reserve(Num());
		for (const ElementType& Element : *this)
		{
			Result.Add(Element);
		}
		return Result;
	}

	// Elements in both sets, in this set's order.
	TSet Intersect(const TSet& Other) const
	{
		TSet Result;
		for (const ElementType& Element : *this)
		{
			if (Other.Contains(Element))
			{
				Result.Add(Element);
			}
		}
		return Result;
	}

	TSet Union(const TSet& Other) const
	{
		TSet Result(*this);
		// For equal elements the copy from Other wins but keeps this set's position.
		Result.Append(Other);
		return Result;
	}

	// Elements of this set that are not in Other.
	TSet Difference(const TSet& Other) const
	{
		TSet Result;
		for (const ElementType& Element : *this)
		{
			if (!Other.Contains(Element))
			{
				Result.Add(Element);
			}
		}
		return Result;
	}

	// Whether every element of Other is in this set.
	bool Includes(const TSet& Other) const
	{
		for (const ElementType& Element : Other)
		{
			if (!Contains(Element))
			{
				return false;
			}
		}
		return true;
	}

	// Equal when both hold the same elements, whatever their order.
	bool operator==(const TSet& Other) const
	{
		// Elements are unique, so equal counts plus inclusion one way prove equality: {1, 2} and
		// {1, 3} match in count but fail on 3.
		return Num() == Other.Num() && Includes(Other);
	}

	auto begin()
	{
		return Table.begin();
	}

	auto end()
	{
		return Table.end();
	}

	auto begin() const
	{
		return Table.begin();
	}

	auto end() const
	{
		return Table.end();
	}

	// Use this rather than begin() to remove while iterating, through RemoveCurrent.
	TIterator CreateIterator()
	{
		return TIterator(Table);
	}

	TConstIterator CreateConstIterator() const
	{
		return TConstIterator(Table);
	}

private:
	template <typename ArgType>
	FSetElementId AddImpl(ArgType&& Element, bool* bIsAlreadyInSetPtr)
	{
		const uint32 Hash = KeyFuncs::GetKeyHash(Element);
		const int32 Existing = Table.FindIndexByHash(Element, Hash);
		if (bIsAlreadyInSetPtr != nullptr)
		{
			*bIsAlreadyInSetPtr = Existing != INDEX_NONE;
		}
		if (Existing != INDEX_NONE)
		{
			// Element may refer to the stored element itself, and moving an object onto itself
			// could lose its value.
			if (&Table.At(Existing) != &Element)
			{
				Table.At(Existing) = std::forward<ArgType>(Element);
			}
			return FSetElementId::FromInteger(Existing);
		}
		// The hash is passed on to avoid computing it twice. AddNew may compact first, so the id
		// must come from its return value.
		return FSetElementId::FromInteger(Table.AddNew(Hash, std::forward<ArgType>(Element)));
	}

	TableType Table;
};
