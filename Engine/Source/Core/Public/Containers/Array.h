/*
 * Keeps elements in one std::vector and hands them out as raw ElementType pointers, so indexing,
 * searching, sorting and iteration all run over plain contiguous memory. Helpers ahead of the
 * class choose the stored type, the default order and how a predicate is applied to pointer
 * elements; the sort and heap methods combine them with the std algorithms. Heap calls rely on the
 * array already being a heap under the same predicate. Indices and the index-based iterators
 * survive a reallocation, while pointers, references and begin()/end() do not, so code that grows
 * an array while walking it has to go by index.
 */
#pragma once

#include "CoreTypes.h"
#include "Misc/AssertionMacros.h"
#include "Templates/TypeHash.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <type_traits>
#include <utility>
#include <vector>

namespace UE::Core::Private
{
	// std::vector<bool> packs bits and hands out proxies; a one-byte wrapper keeps TArray<bool> a real array of bool.
	struct FArrayBoolElement
	{
		// GetData reinterprets a run of these wrappers as a run of bool, so this has to stay the
		// sole member.
		bool Value;

		// Growth through the vector's resize ends up here: SetNum(4) on an empty TArray<bool>
		// gives four false elements.
		FArrayBoolElement()
			: Value(false)
		{
		}

		// Implicit, because Insert hands a plain bool to a vector of wrappers and relies on this
		// conversion.
		FArrayBoolElement(bool bInValue)
			: Value(bInValue)
		{
		}
	};
	// A larger wrapper would make GetData()[1] read a byte inside element 0 instead of element 1.
	static_assert(sizeof(FArrayBoolElement) == sizeof(bool));

	// Element types other than bool are stored as themselves. TArray strips const and volatile
	// before the lookup, so the specialisation below is chosen by the bare type.
	template <typename T>
	struct TArrayStorage
	{
		using Type = T;
	};

	template <>
	struct TArrayStorage<bool>
	{
		using Type = FArrayBoolElement;
	};

	// Tested on the pointee by FDefaultLess, so an array of pointers to a type without operator<
	// still compiles and falls back to ordering by address.
	template <typename T>
	concept CLessComparable = requires(const T& A, const T& B) { { A < B } -> std::convertible_to<bool>; };

	// The default order: pointers compare their pointees when those are ordered, like the engine's TLess.
	struct FDefaultLess
	{
		template <typename T>
		bool operator()(const T& A, const T& B) const
		{
			if constexpr (std::is_pointer_v<T> && CLessComparable<std::remove_pointer_t<T>>)
			{
				// Both pointers are dereferenced unconditionally, so an array ordered this way
				// must not contain null entries.
				return *A < *B;
			}
			else if constexpr (std::is_pointer_v<T>)
			{
				// std::less gives a total order even for pointers into unrelated objects, which
				// the built-in < does not promise and the sort algorithms need.
				return std::less<T>()(A, B);
			}
			else
			{
				return A < B;
			}
		}
	};

	// Arrays of pointers sort by the pointees when the predicate takes references, as engine code expects.
	template <typename ElementType, typename PredicateType>
	class TSortPredicate
	{
	public:
		// Holds only a reference, so the predicate must outlive the wrapper. Sort and the heap
		// methods ensure this by keeping the predicate as a by-value parameter for the whole call;
		// the copies of the wrapper that std algorithms make then share that one object and its
		// state.
		explicit TSortPredicate(PredicateType& InPredicate)
			: Predicate(InPredicate)
		{
		}

		bool operator()(const ElementType& A, const ElementType& B) const
		{
			if constexpr (std::is_same_v<PredicateType, FDefaultLess>)
			{
				// FDefaultLess does its own dereferencing and must receive the pointers untouched.
				// Its call operator accepts any type by signature, so the test below would pick
				// the pointee branch even for pointees that have no operator<.
				return Predicate(A, B);
			}
			else if constexpr (std::is_pointer_v<ElementType>)
			{
				using PointeeType = std::remove_pointer_t<ElementType>;
				// What the predicate accepts decides the call: in an array of int32*, a lambda
				// taking two const int32& gets the pointees, one taking two int32* gets the
				// pointers. A predicate that could take either gets the pointees.
				if constexpr (std::is_invocable_v<PredicateType&, PointeeType&, PointeeType&>)
				{
					return Predicate(*A, *B);
				}
				else
				{
					return Predicate(A, B);
				}
			}
			else
			{
				return Predicate(A, B);
			}
		}

	private:
		PredicateType& Predicate;
	};
}

// Index-based iterator that may remove the element it points at, for filtering while walking.
template <typename ContainerType, typename ElementType>
class TIndexedContainerIterator
{
public:
	// Storing the container and an index, not a pointer, lets the iterator keep working after the
	// container reallocates; each dereference looks the element up again.
	explicit TIndexedContainerIterator(ContainerType& InContainer, int32 StartIndex = 0)
		: Container(InContainer)
		, Index(StartIndex)
	{
	}

	TIndexedContainerIterator& operator++()
	{
		++Index;
		return *this;
	}

	TIndexedContainerIterator operator++(int)
	{
		TIndexedContainerIterator Previous(*this);
		++Index;
		return Previous;
	}

	TIndexedContainerIterator& operator--()
	{
		--Index;
		return *this;
	}

	ElementType& operator*() const
	{
		return Container[Index];
	}

	ElementType* operator->() const
	{
		return &Container[Index];
	}

	explicit operator bool() const
	{
		// False both past the end and below zero, so a loop can run off either side. After
		// SetToEnd the iterator tests false until it is decremented.
		return Container.IsValidIndex(Index);
	}

	int32 GetIndex() const
	{
		return Index;
	}

	void Reset()
	{
		Index = 0;
	}

	void SetToEnd()
	{
		Index = Container.Num();
	}

	// The next ++ lands on the element that followed the removed one.
	void RemoveCurrent()
	{
		// With [A, B, C] at index 1, removing B shifts C down to 1 and the index becomes 0.
		// Removing at index 0 leaves -1, so the iterator must be incremented before it is
		// dereferenced again.
		Container.RemoveAt(Index);
		--Index;
	}

	// The last element moves into the hole, and the next ++ would skip it, so step back to revisit it.
	void RemoveCurrentSwap()
	{
		Container.RemoveAtSwap(Index);
		--Index;
	}

	bool operator==(const TIndexedContainerIterator& Other) const
	{
		// Compares the identity of the containers, not their contents: equal indices into two
		// equal arrays are still different iterators.
		return &Container == &Other.Container && Index == Other.Index;
	}

private:
	ContainerType& Container;
	int32 Index;
};

// A dynamic array over std::vector with the engine's int32 sizes and always-checked indexing.
template <typename InElementType>
class TArray
{
	using StorageType = typename UE::Core::Private::TArrayStorage<std::remove_cv_t<InElementType>>::Type;

public:
	using ElementType = InElementType;
	using SizeType = int32;
	using TIterator = TIndexedContainerIterator<TArray, ElementType>;
	using TConstIterator = TIndexedContainerIterator<const TArray, const ElementType>;

	TArray() = default;
	TArray(const TArray&) = default;
	TArray(TArray&&) = default;
	TArray& operator=(const TArray&) = default;
	TArray& operator=(TArray&&) = default;

	TArray(std::initializer_list<ElementType> InitList)
		: Storage(InitList.begin(), InitList.end())
	{
	}

	TArray(const ElementType* Ptr, int32 Count)
	{
		// A null pointer is accepted only with a zero count, which gives an empty array.
		checkf(Count >= 0 && (Ptr != nullptr || Count == 0), TEXT("Invalid array source: %d elements"), Count);
		Storage.assign(Ptr, Ptr + Count);
	}

	// Converts element by element from an array of another type. It is explicit, so passing the
	// wrong array type never triggers a silent copy of the whole array.
	template <typename OtherElementType>
		requires(!std::is_same_v<OtherElementType, ElementType> && std::is_constructible_v<ElementType, const OtherElementType&>)
	explicit TArray(const TArray<OtherElementType>& Other)
	{
		Storage.reserve(Other.Num());
		for (const OtherElementType& Element : Other)
		{
			Storage.emplace_back(Element);
		}
	}

	TArray& operator=(std::initializer_list<ElementType> InitList)
	{
		Storage.assign(InitList.begin(), InitList.end());
		return *this;
	}

	// Size and capacity

	int32 Num() const
	{
		return static_cast<int32>(Storage.size());
	}

	bool IsEmpty() const
	{
		return Storage.empty();
	}

	int32 Max() const
	{
		return static_cast<int32>(Storage.capacity());
	}

	int32 GetSlack() const
	{
		return Max() - Num();
	}

	SIZE_T GetAllocatedSize() const
	{
		// Counts the reserved capacity, not just the elements in use, and leaves out memory the
		// elements themselves own.
		return Storage.capacity() * sizeof(ElementType);
	}

	static constexpr uint32 GetTypeSize()
	{
		return sizeof(ElementType);
	}

	bool IsValidIndex(int32 Index) const
	{
		return Index >= 0 && Index < Num();
	}

	void RangeCheck(int32 Index) const
	{
		checkf(IsValidIndex(Index), TEXT("Array index out of bounds: %d from an array of size %d"), Index, Num());
	}

	// Element access

	ElementType* GetData()
	{
		// The cast changes the type only for bool, where the storage holds one-byte wrappers, and
		// for cv-qualified element types, whose qualifiers were stripped. An empty array may
		// return null here.
		return reinterpret_cast<ElementType*>(Storage.data());
	}

	const ElementType* GetData() const
	{
		return reinterpret_cast<const ElementType*>(Storage.data());
	}

	ElementType& operator[](int32 Index)
	{
		RangeCheck(Index);
		return GetData()[Index];
	}

	const ElementType& operator[](int32 Index) const
	{
		RangeCheck(Index);
		return GetData()[Index];
	}

	ElementType& Last(int32 IndexFromTheEnd = 0)
	{
		// With 5 elements, Last(1) checks and returns index 3. On an empty array Last() computes
		// -1, which the range check rejects.
		RangeCheck(Num() - IndexFromTheEnd - 1);
		return GetData()[Num() - IndexFromTheEnd - 1];
	}

	const ElementType& Last(int32 IndexFromTheEnd = 0) const
	{
		RangeCheck(Num() - IndexFromTheEnd - 1);
		return GetData()[Num() - IndexFromTheEnd - 1];
	}

	ElementType& Top()
	{
		return Last();
	}

	const ElementType& Top() const
	{
		return Last();
	}

	// Adding

	int32 Add(const ElementType& Item)
	{
		return Emplace(Item);
	}

	int32 Add(ElementType&& Item)
	{
		return Emplace(std::move(Item));
	}

	ElementType& Add_GetRef(const ElementType& Item)
	{
		return Emplace_GetRef(Item);
	}

	ElementType& Add_GetRef(ElementType&& Item)
	{
		return Emplace_GetRef(std::move(Item));
	}

	// The new element is the last one, hence Num() - 1. Growing may reallocate and so invalidate
	// earlier pointers and references into the array, while indices stay usable.
	template <typename... ArgTypes>
	int32 Emplace(ArgTypes&&... Args)
	{
		Storage.emplace_back(std::forward<ArgTypes>(Args)...);
		return Num() - 1;
	}

	template <typename... ArgTypes>
	ElementType& Emplace_GetRef(ArgTypes&&... Args)
	{
		Storage.emplace_back(std::forward<ArgTypes>(Args)...);
		return GetData()[Num() - 1];
	}

	template <typename... ArgTypes>
	void EmplaceAt(int32 Index, ArgTypes&&... Args)
	{
		CheckInsertIndex(Index);
		Storage.emplace(Storage.begin() + Index, std::forward<ArgTypes>(Args)...);
	}

	int32 AddUnique(const ElementType& Item)
	{
		// A linear scan with operator== on each call, so filling a large array this way takes
		// quadratic time.
		const int32 Existing = Find(Item);
		return Existing != INDEX_NONE ? Existing : Add(Item);
	}

	int32 AddUnique(ElementType&& Item)
	{
		const int32 Existing = Find(Item);
		return Existing != INDEX_NONE ? Existing : Add(std::move(Item));
	}

	// Value-initialises the new elements and returns the index of the first.
	int32 AddDefaulted(int32 Count = 1)
	{
		// Without this check a negative count would wrap in the unsigned sum and shrink the array:
		// 5 elements with a count of -2 would be resized to 3.
		checkf(Count >= 0, TEXT("Invalid element count %d"), Count);
		const int32 FirstIndex = Num();
		Storage.resize(Storage.size() + Count);
		return FirstIndex;
	}

	ElementType& AddDefaulted_GetRef()
	{
		return GetData()[AddDefaulted()];
	}

	// Like AddDefaulted, but plain data is cleared to all-zero bytes even where it has member initialisers.
	int32 AddZeroed(int32 Count = 1)
	{
		const int32 FirstIndex = AddDefaulted(Count);
		ZeroRange(FirstIndex, Count);
		return FirstIndex;
	}

	ElementType& AddZeroed_GetRef()
	{
		return GetData()[AddZeroed()];
	}

	// The elements are in fact value-initialised, so no raw memory is exposed and types with
	// constructors are usable straight away.
	int32 AddUninitialized(int32 Count = 1)
	{
		return AddDefaulted(Count);
	}

	void Push(const ElementType& Item)
	{
		Add(Item);
	}

	void Push(ElementType&& Item)
	{
		Add(std::move(Item));
	}

	int32 Insert(const ElementType& Item, int32 Index)
	{
		CheckInsertIndex(Index);
		// std::vector copes with Item being an element of this same array when inserting a single
		// value, so no copy is taken first as in the range overloads.
		Storage.insert(Storage.begin() + Index, Item);
		return Index;
	}

	int32 Insert(ElementType&& Item, int32 Index)
	{
		CheckInsertIndex(Index);
		Storage.insert(Storage.begin() + Index, std::move(Item));
		return Index;
	}

	int32 Insert(const TArray& Items, int32 Index)
	{
		CheckInsertIndex(Index);
		if (&Items == this)
		{
			// A vector's range insert must not be given iterators into itself, because making room
			// moves the source while it is being read.
			const TArray Copy(Items);
			Storage.insert(Storage.begin() + Index, Copy.Storage.begin(), Copy.Storage.end());
		}
		else
		{
			Storage.insert(Storage.begin() + Index, Items.Storage.begin(), Items.Storage.end());
		}
		return Index;
	}

	int32 Insert(std::initializer_list<ElementType> Items, int32 Index)
	{
		CheckInsertIndex(Index);
		Storage.insert(Storage.begin() + Index, Items.begin(), Items.end());
		return Index;
	}

	int32 Insert(const ElementType* Ptr, int32 Count, int32 Index)
	{
		CheckInsertIndex(Index);
		checkf(Count >= 0 && (Ptr != nullptr || Count == 0), TEXT("Invalid insert source: %d elements"), Count);
		// Ptr may point into this array, so the range is copied first in every case. For [1, 2,
		// 3], inserting 2 elements from GetData() at index 1 gives [1, 1, 2, 2, 3].
		const TArray Copy(Ptr, Count);
		Storage.insert(Storage.begin() + Index, Copy.Storage.begin(), Copy.Storage.end());
		return Index;
	}

	void InsertDefaulted(int32 Index, int32 Count = 1)
	{
		CheckInsertIndex(Index);
		checkf(Count >= 0, TEXT("Invalid element count %d"), Count);
		// Fills the gap with copies of one default value, so unlike AddDefaulted this needs a
		// copyable element type.
		Storage.insert(Storage.begin() + Index, static_cast<SIZE_T>(Count), StorageType());
	}

	ElementType& InsertDefaulted_GetRef(int32 Index)
	{
		InsertDefaulted(Index);
		return GetData()[Index];
	}

	void InsertZeroed(int32 Index, int32 Count = 1)
	{
		InsertDefaulted(Index, Count);
		ZeroRange(Index, Count);
	}

	void Append(const TArray& Source)
	{
		if (&Source == this)
		{
			const TArray Copy(Source);
			Storage.insert(Storage.end(), Copy.Storage.begin(), Copy.Storage.end());
		}
		else
		{
			Storage.insert(Storage.end(), Source.Storage.begin(), Source.Storage.end());
		}
	}

	void Append(TArray&& Source)
	{
		if (&Source == this)
		{
			// Moving from itself would feed the vector its own iterators and then clear the
			// result. The copying overload doubles the contents instead.
			Append(static_cast<const TArray&>(Source));
			return;
		}
		Storage.insert(Storage.end(), std::make_move_iterator(Source.Storage.begin()), std::make_move_iterator(Source.Storage.end()));
		// The elements left behind are moved-from, so they are dropped; Source ends up empty but
		// keeps its capacity.
		Source.Storage.clear();
	}

	void Append(const ElementType* Ptr, int32 Count)
	{
		// Going through Insert brings its pointer check and its temporary copy, so appending a
		// piece of this same array works.
		Insert(Ptr, Count, Num());
	}

	void Append(std::initializer_list<ElementType> Items)
	{
		Storage.insert(Storage.end(), Items.begin(), Items.end());
	}

	TArray& operator+=(const TArray& Other)
	{
		Append(Other);
		return *this;
	}

	TArray& operator+=(TArray&& Other)
	{
		Append(std::move(Other));
		return *this;
	}

	TArray& operator+=(std::initializer_list<ElementType> Items)
	{
		Append(Items);
		return *this;
	}

	void Init(const ElementType& Element, int32 Number)
	{
		checkf(Number >= 0, TEXT("Invalid element count %d"), Number);
		// Element may live in this array, and assign overwrites or frees the old elements while it
		// still reads its argument.
		const ElementType Copy(Element);
		Storage.assign(static_cast<SIZE_T>(Number), Copy);
	}

	// Removing. The shrinking flags exist for call compatibility; capacity is only released by Shrink and Empty.

	// Removes every element equal to Item, keeping the order of the rest; returns how many went.
	int32 Remove(const ElementType& Item)
	{
		return WithDetachedItem(Item, [this](const ElementType& Value)
		{
			return RemoveAll([&Value](const ElementType& Element) { return Element == Value; });
		});
	}

	int32 RemoveSingle(const ElementType& Item)
	{
		const int32 Index = Find(Item);
		if (Index == INDEX_NONE)
		{
			return 0;
		}
		// Item may refer to the very element being erased; that is harmless because it is not read
		// again after Find.
		RemoveAt(Index);
		return 1;
	}

	// Like Remove, but fills each hole with the last element: faster, and the order of the rest changes.
	int32 RemoveSwap(const ElementType& Item)
	{
		return WithDetachedItem(Item, [this](const ElementType& Value)
		{
			return RemoveAllSwap([&Value](const ElementType& Element) { return Element == Value; });
		});
	}

	int32 RemoveSingleSwap(const ElementType& Item)
	{
		const int32 Index = Find(Item);
		if (Index == INDEX_NONE)
		{
			return 0;
		}
		RemoveAtSwap(Index);
		return 1;
	}

	void RemoveAt(int32 Index, int32 Count = 1, bool bAllowShrinking = true)
	{
		(void)bAllowShrinking;
		CheckRemoveRange(Index, Count);
		// Later elements shift down one by one, which keeps their order at a cost proportional to
		// the number that follow the hole.
		Storage.erase(Storage.begin() + Index, Storage.begin() + Index + Count);
	}

	// Moves the last elements into the hole instead of shifting everything after it down.
	void RemoveAtSwap(int32 Index, int32 Count = 1, bool bAllowShrinking = true)
	{
		(void)bAllowShrinking;
		CheckRemoveRange(Index, Count);
		const int32 NumAfterHole = Num() - (Index + Count);
		// No more elements move than exist after the hole. With 10 elements, removing 3 at index 2
		// moves 7, 8 and 9 into 2, 3 and 4; removing 3 at index 6 has only element 9 left to move,
		// into 6.
		const int32 NumToMove = std::min(Count, NumAfterHole);
		ElementType* Data = GetData();
		for (int32 Offset = 0; Offset < NumToMove; ++Offset)
		{
			// Source and destination never overlap, since the moved elements all lie behind the
			// hole. Num() is still the old size here because the resize comes last.
			Data[Index + Offset] = std::move(Data[Num() - NumToMove + Offset]);
		}
		Storage.resize(Storage.size() - Count);
	}

	template <typename PredicateType>
	int32 RemoveAll(PredicateType Predicate)
	{
		ElementType* First = GetData();
		ElementType* End = First + Num();
		// remove_if makes one pass, moving the survivors forward in their original order. The tail
		// from NewEnd on holds leftover values, which the resize below destroys.
		ElementType* NewEnd = std::remove_if(First, End, [&Predicate](const ElementType& Element) { return static_cast<bool>(Predicate(Element)); });
		const int32 NumRemoved = static_cast<int32>(End - NewEnd);
		Storage.resize(Storage.size() - NumRemoved);
		return NumRemoved;
	}

	template <typename PredicateType>
	int32 RemoveAllSwap(PredicateType Predicate, bool bAllowShrinking = true)
	{
		(void)bAllowShrinking;
		int32 NumRemoved = 0;
		for (int32 Index = 0; Index < Num();)
		{
			if (Predicate(GetData()[Index]))
			{
				// The index stays put because the former last element now sits here and has not
				// been tested. Removing even values from [1, 2, 3, 4] brings 4 into index 1, then
				// 3, and ends with [1, 3] and a count of 2.
				RemoveAtSwap(Index);
				++NumRemoved;
			}
			else
			{
				++Index;
			}
		}
		return NumRemoved;
	}

	ElementType Pop(bool bAllowShrinking = true)
	{
		(void)bAllowShrinking;
		RangeCheck(Num() - 1);
		// Moved out before pop_back destroys the slot. The range check above turns an empty array
		// into a failed check at index -1.
		ElementType Result = std::move(GetData()[Num() - 1]);
		Storage.pop_back();
		return Result;
	}

	// Clears the array and sets its capacity to Slack.
	void Empty(int32 Slack = 0)
	{
		checkf(Slack >= 0, TEXT("Invalid slack %d"), Slack);
		Storage.clear();
		if (Storage.capacity() != static_cast<SIZE_T>(Slack))
		{
			// clear() keeps the old capacity, so the memory is released by swapping in a fresh
			// vector; the old buffer goes when Fresh leaves scope.
			std::vector<StorageType> Fresh;
			Fresh.reserve(Slack);
			Storage.swap(Fresh);
		}
	}

	// Clears the array but keeps its memory for reuse.
	void Reset(int32 NewSize = 0)
	{
		Storage.clear();
		// Reserve only ever raises the capacity, so a NewSize that already fits costs no
		// allocation.
		Reserve(NewSize);
	}

	void Reserve(int32 Number)
	{
		checkf(Number >= 0, TEXT("Invalid reserve size %d"), Number);
		Storage.reserve(Number);
	}

	void Shrink()
	{
		// shrink_to_fit is a non-binding request, so slack may remain afterwards.
		Storage.shrink_to_fit();
	}

	void SetNum(int32 NewNum, bool bAllowShrinking = true)
	{
		(void)bAllowShrinking;
		checkf(NewNum >= 0, TEXT("Invalid array size %d"), NewNum);
		// Growing adds value-initialised elements at the end; shrinking destroys elements from the
		// end.
		Storage.resize(NewNum);
	}

	void SetNumZeroed(int32 NewNum, bool bAllowShrinking = true)
	{
		(void)bAllowShrinking;
		checkf(NewNum >= 0, TEXT("Invalid array size %d"), NewNum);
		if (NewNum > Num())
		{
			// Only the new tail is cleared; elements already present keep their values.
			AddZeroed(NewNum - Num());
		}
		else
		{
			Storage.resize(NewNum);
		}
	}

	void SetNumUninitialized(int32 NewNum, bool bAllowShrinking = true)
	{
		SetNum(NewNum, bAllowShrinking);
	}

	void Swap(int32 FirstIndex, int32 SecondIndex)
	{
		RangeCheck(FirstIndex);
		RangeCheck(SecondIndex);
		std::swap(GetData()[FirstIndex], GetData()[SecondIndex]);
	}

	void SwapMemory(int32 FirstIndex, int32 SecondIndex)
	{
		Swap(FirstIndex, SecondIndex);
	}

	// Searching

	int32 Find(const ElementType& Item) const
	{
		const ElementType* Data = GetData();
		for (int32 Index = 0; Index < Num(); ++Index)
		{
			if (Data[Index] == Item)
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}

	bool Find(const ElementType& Item, int32& OutIndex) const
	{
		// OutIndex is written on failure too, and is then INDEX_NONE.
		OutIndex = Find(Item);
		return OutIndex != INDEX_NONE;
	}

	int32 FindLast(const ElementType& Item) const
	{
		const ElementType* Data = GetData();
		for (int32 Index = Num() - 1; Index >= 0; --Index)
		{
			if (Data[Index] == Item)
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}

	bool FindLast(const ElementType& Item, int32& OutIndex) const
	{
		OutIndex = FindLast(Item);
		return OutIndex != INDEX_NONE;
	}

	template <typename PredicateType>
	int32 FindLastByPredicate(PredicateType Predicate) const
	{
		const ElementType* Data = GetData();
		for (int32 Index = Num() - 1; Index >= 0; --Index)
		{
			if (Predicate(Data[Index]))
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}

	// The key can be of any type the element compares equal to, so a struct with a suitable
	// operator== can be found by its id without building a whole element. Contains and FindByKey
	// rest on this search.
	template <typename KeyType>
	int32 IndexOfByKey(const KeyType& Key) const
	{
		const ElementType* Data = GetData();
		for (int32 Index = 0; Index < Num(); ++Index)
		{
			if (Data[Index] == Key)
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}

	template <typename PredicateType>
	int32 IndexOfByPredicate(PredicateType Predicate) const
	{
		const ElementType* Data = GetData();
		for (int32 Index = 0; Index < Num(); ++Index)
		{
			if (Predicate(Data[Index]))
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}

	template <typename ComparisonType>
	bool Contains(const ComparisonType& Item) const
	{
		return IndexOfByKey(Item) != INDEX_NONE;
	}

	template <typename PredicateType>
	bool ContainsByPredicate(PredicateType Predicate) const
	{
		return IndexOfByPredicate(Predicate) != INDEX_NONE;
	}

	// The result points into the array's own memory and is lost once the array reallocates or the
	// element is moved by a removal or a sort.
	template <typename KeyType>
	ElementType* FindByKey(const KeyType& Key)
	{
		const int32 Index = IndexOfByKey(Key);
		return Index != INDEX_NONE ? GetData() + Index : nullptr;
	}

	template <typename KeyType>
	const ElementType* FindByKey(const KeyType& Key) const
	{
		const int32 Index = IndexOfByKey(Key);
		return Index != INDEX_NONE ? GetData() + Index : nullptr;
	}

	template <typename PredicateType>
	ElementType* FindByPredicate(PredicateType Predicate)
	{
		const int32 Index = IndexOfByPredicate(Predicate);
		return Index != INDEX_NONE ? GetData() + Index : nullptr;
	}

	template <typename PredicateType>
	const ElementType* FindByPredicate(PredicateType Predicate) const
	{
		const int32 Index = IndexOfByPredicate(Predicate);
		return Index != INDEX_NONE ? GetData() + Index : nullptr;
	}

	template <typename PredicateType>
	TArray FilterByPredicate(PredicateType Predicate) const
	{
		TArray Result;
		for (const ElementType& Element : *this)
		{
			if (Predicate(Element))
			{
				Result.Add(Element);
			}
		}
		return Result;
	}

	// Ordering

	void Sort()
	{
		// FDefaultLess is passed bare because it already handles pointers. Elements that compare
		// equal may change places; StableSort keeps their order.
		std::sort(begin(), end(), UE::Core::Private::FDefaultLess());
	}

	// The predicate must be a strict weak ordering, true only when the first argument sorts before
	// the second; using <= instead of < breaks std::sort.
	template <typename PredicateType>
	void Sort(PredicateType Predicate)
	{
		std::sort(begin(), end(), UE::Core::Private::TSortPredicate<ElementType, PredicateType>(Predicate));
	}

	void StableSort()
	{
		std::stable_sort(begin(), end(), UE::Core::Private::FDefaultLess());
	}

	template <typename PredicateType>
	void StableSort(PredicateType Predicate)
	{
		std::stable_sort(begin(), end(), UE::Core::Private::TSortPredicate<ElementType, PredicateType>(Predicate));
	}

	// Binary heap whose top is the element that sorts first under the predicate (the smallest by default).

	template <typename PredicateType>
	void Heapify(PredicateType Predicate)
	{
		std::make_heap(begin(), end(), MakeHeapCompare(Predicate));
	}

	void Heapify()
	{
		Heapify(UE::Core::Private::FDefaultLess());
	}

	template <typename PredicateType>
	int32 HeapPush(const ElementType& Item, PredicateType Predicate)
	{
		Add(Item);
		// push_heap assumes that everything before the last element is already a heap under this
		// predicate and sifts the new one up from the end, so the item has to be added first.
		std::push_heap(begin(), end(), MakeHeapCompare(Predicate));
		return Num() - 1;
	}

	template <typename PredicateType>
	int32 HeapPush(ElementType&& Item, PredicateType Predicate)
	{
		Add(std::move(Item));
		std::push_heap(begin(), end(), MakeHeapCompare(Predicate));
		return Num() - 1;
	}

	int32 HeapPush(const ElementType& Item)
	{
		return HeapPush(Item, UE::Core::Private::FDefaultLess());
	}

	int32 HeapPush(ElementType&& Item)
	{
		return HeapPush(std::move(Item), UE::Core::Private::FDefaultLess());
	}

	template <typename PredicateType>
	void HeapPop(ElementType& OutItem, PredicateType Predicate, bool bAllowShrinking = true)
	{
		RangeCheck(0);
		// pop_heap swaps the top to the end and repairs the heap in front of it, which is why the
		// result is then taken with Pop. The check above comes first because pop_heap needs a
		// non-empty range.
		std::pop_heap(begin(), end(), MakeHeapCompare(Predicate));
		OutItem = Pop(bAllowShrinking);
	}

	void HeapPop(ElementType& OutItem, bool bAllowShrinking = true)
	{
		HeapPop(OutItem, UE::Core::Private::FDefaultLess(), bAllowShrinking);
	}

	template <typename PredicateType>
	void HeapPopDiscard(PredicateType Predicate, bool bAllowShrinking = true)
	{
		RangeCheck(0);
		std::pop_heap(begin(), end(), MakeHeapCompare(Predicate));
		// After pop_heap the old top is the last element, so this erase shifts nothing.
		RemoveAt(Num() - 1, 1, bAllowShrinking);
	}

	void HeapPopDiscard(bool bAllowShrinking = true)
	{
		HeapPopDiscard(UE::Core::Private::FDefaultLess(), bAllowShrinking);
	}

	const ElementType& HeapTop() const
	{
		// The indexing operator's range check catches an empty heap.
		return (*this)[0];
	}

	ElementType& HeapTop()
	{
		return (*this)[0];
	}

	// Comparison and iteration

	bool operator==(const TArray& Other) const
	{
		// Sizes are compared first because std::equal is given no end for Other and would read
		// past a shorter array.
		return Num() == Other.Num() && std::equal(begin(), end(), Other.begin());
	}

	ElementType* begin()
	{
		// A raw pointer, so range-for loops are unchecked and must not add or remove elements on
		// the way; use CreateIterator for that.
		return GetData();
	}

	ElementType* end()
	{
		return GetData() + Num();
	}

	const ElementType* begin() const
	{
		return GetData();
	}

	const ElementType* end() const
	{
		return GetData() + Num();
	}

	TIterator CreateIterator()
	{
		return TIterator(*this);
	}

	TConstIterator CreateConstIterator() const
	{
		return TConstIterator(*this);
	}

private:
	void CheckInsertIndex(int32 Index) const
	{
		// Index may equal Num(), which inserts at the end.
		checkf(Index >= 0 && Index <= Num(), TEXT("Insert index out of bounds: %d into an array of size %d"), Index, Num());
	}

	void CheckRemoveRange(int32 Index, int32 Count) const
	{
		// Written as a subtraction so that a huge Index plus Count cannot overflow. With 10
		// elements, removing 3 at index 8 fails because 8 > 7; removing 0 at index 10 passes.
		checkf(Index >= 0 && Count >= 0 && Index <= Num() - Count, TEXT("Remove range out of bounds: %d elements at %d from an array of size %d"), Count,
			Index, Num());
	}

	void ZeroRange(int32 Index, int32 Count)
	{
		// Other types keep the values they were constructed with, since wiping the bytes of
		// something that owns memory would corrupt it.
		if constexpr (std::is_trivially_copyable_v<ElementType>)
		{
			if (Count > 0)
			{
				std::memset(static_cast<void*>(GetData() + Index), 0, sizeof(ElementType) * Count);
			}
		}
	}

	// Removing by a reference into this very array would compare against a value that moves under the search.
	template <typename FunctionType>
	int32 WithDetachedItem(const ElementType& Item, FunctionType Function)
	{
		// True when Item's address lies within the current elements.
		const bool bAliases = Num() > 0 && &Item >= GetData() && &Item < GetData() + Num();
		if constexpr (std::is_copy_constructible_v<ElementType>)
		{
			if (bAliases)
			{
				const ElementType Copy(Item);
				return Function(Copy);
			}
		}
		else
		{
			// A type that cannot be copied cannot be detached, so an aliasing reference is refused
			// rather than compared while elements move.
			checkf(!bAliases, TEXT("Cannot remove an element by a reference into the same array"));
		}
		return Function(Item);
	}

	template <typename PredicateType>
	static auto MakeHeapCompare(PredicateType& Predicate)
	{
		// std heaps keep the greatest element on top; swapping the arguments keeps the first-sorting one there.
		return [Sorter = UE::Core::Private::TSortPredicate<ElementType, PredicateType>(Predicate)](const ElementType& A, const ElementType& B)
		{
			// With the default order and elements 3, 1 and 2, the swapped comparison ranks 1 as
			// greatest, so std puts 1 on top.
			return Sorter(B, A);
		};
	}

	std::vector<StorageType> Storage;
};

// Folds the element hashes in index order, starting from 0, so an empty array hashes to 0. The
// element type needs its own GetTypeHash; nested arrays work by recursion.
template <typename ElementType>
uint32 GetTypeHash(const TArray<ElementType>& Array)
{
	uint32 Hash = 0;
	for (const ElementType& Element : Array)
	{
		Hash = HashCombine(Hash, GetTypeHash(Element));
	}
	return Hash;
}
