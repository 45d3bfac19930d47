#pragma once

#include "CoreTypes.h"
#include "Misc/AssertionMacros.h"
#include "Templates/TypeHash.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

// How a set finds the key inside an element; the element is its own key.
template <typename InElementType>
struct DefaultKeyFuncs
{
	using KeyType = InElementType;

	static const KeyType& GetSetKey(const InElementType& Element)
	{
		return Element;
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

namespace UE::Core::Private
{
	// Storage shared by TSet and TMap: elements live in a vector in insertion order, and an open-addressing
	// index (linear probing, at most half full) maps key hashes to element slots.
	//
	// Removing an element leaves an empty slot behind instead of shifting the rest, so removal is O(1), keeps the
	// order of the remaining elements, and never moves them: pointers and iterators stay valid across a removal.
	// Empty slots are squeezed out (order kept) by an add once they outnumber the live elements.
	template <typename InElementType, typename KeyFuncs>
	class TOrderedHashTable
	{
	public:
		using ElementType = InElementType;
		using KeyType = typename KeyFuncs::KeyType;

	private:
		struct FSlot
		{
			template <typename... ArgTypes>
			explicit FSlot(uint32 InHash, ArgTypes&&... Args)
				: Element(std::in_place, std::forward<ArgTypes>(Args)...)
				, Hash(InHash)
			{
			}

			std::optional<ElementType> Element;
			uint32 Hash;
		};

		struct FBucket
		{
			int32 SlotIndex = INDEX_NONE;
			uint32 Hash = 0;
		};

	public:
		template <typename SlotType, typename IteratedType>
		class TRangeIterator
		{
		public:
			TRangeIterator(SlotType* InCurrent, SlotType* InEnd)
				: Current(InCurrent)
				, End(InEnd)
			{
				SkipEmpty();
			}

			IteratedType& operator*() const
			{
				return *Current->Element;
			}

			IteratedType* operator->() const
			{
				return &*Current->Element;
			}

			TRangeIterator& operator++()
			{
				++Current;
				SkipEmpty();
				return *this;
			}

			bool operator==(const TRangeIterator& Other) const
			{
				return Current == Other.Current;
			}

		private:
			void SkipEmpty()
			{
				while (Current != End && !Current->Element.has_value())
				{
					++Current;
				}
			}

			SlotType* Current;
			SlotType* End;
		};

		using FIterator = TRangeIterator<FSlot, ElementType>;
		using FConstIterator = TRangeIterator<const FSlot, const ElementType>;

		TOrderedHashTable() = default;
		TOrderedHashTable(const TOrderedHashTable&) = default;
		TOrderedHashTable& operator=(const TOrderedHashTable&) = default;

		TOrderedHashTable(TOrderedHashTable&& Other) noexcept
			: Slots(std::move(Other.Slots))
			, Buckets(std::move(Other.Buckets))
			, NumAlive(Other.NumAlive)
			, BucketShift(Other.BucketShift)
		{
			Other.ResetAfterMove();
		}

		TOrderedHashTable& operator=(TOrderedHashTable&& Other) noexcept
		{
			if (this != &Other)
			{
				Slots = std::move(Other.Slots);
				Buckets = std::move(Other.Buckets);
				NumAlive = Other.NumAlive;
				BucketShift = Other.BucketShift;
				Other.ResetAfterMove();
			}
			return *this;
		}

		int32 Num() const
		{
			return NumAlive;
		}

		// One past the highest slot index in use; slots below it may be empty.
		int32 GetMaxIndex() const
		{
			return static_cast<int32>(Slots.size());
		}

		bool IsValidIndex(int32 SlotIndex) const
		{
			return SlotIndex >= 0 && SlotIndex < GetMaxIndex() && Slots[SlotIndex].Element.has_value();
		}

		ElementType& At(int32 SlotIndex)
		{
			checkf(IsValidIndex(SlotIndex), TEXT("Invalid container element index %d"), SlotIndex);
			return *Slots[SlotIndex].Element;
		}

		const ElementType& At(int32 SlotIndex) const
		{
			checkf(IsValidIndex(SlotIndex), TEXT("Invalid container element index %d"), SlotIndex);
			return *Slots[SlotIndex].Element;
		}

		int32 FindIndex(const KeyType& Key) const
		{
			return FindIndexByHash(Key, KeyFuncs::GetKeyHash(Key));
		}

		int32 FindIndexByHash(const KeyType& Key, uint32 Hash) const
		{
			const int32 BucketIndex = FindBucket(Key, Hash);
			return BucketIndex == INDEX_NONE ? INDEX_NONE : Buckets[BucketIndex].SlotIndex;
		}

		// Appends an element whose key the caller knows is absent; returns its slot index.
		template <typename... ArgTypes>
		int32 AddNew(uint32 Hash, ArgTypes&&... Args)
		{
			// The element is built straight into the vector, so arguments that refer into this table stay valid.
			Slots.emplace_back(Hash, std::forward<ArgTypes>(Args)...);
			++NumAlive;
			const int32 NewIndex = GetMaxIndex() - 1;
			if (GetNumEmptySlots() > MinEmptySlotsToCompact && GetNumEmptySlots() > NumAlive)
			{
				Compact();
				return GetMaxIndex() - 1;
			}
			if (NumAlive * 2 > static_cast<int32>(Buckets.size()))
			{
				RebuildIndex(BucketCountFor(NumAlive));
			}
			else
			{
				InsertBucket(Hash, NewIndex);
			}
			return NewIndex;
		}

		// Returns whether an element was removed.
		bool RemoveByKey(const KeyType& Key)
		{
			const int32 BucketIndex = FindBucket(Key, KeyFuncs::GetKeyHash(Key));
			if (BucketIndex == INDEX_NONE)
			{
				return false;
			}
			// Key may live inside the element about to die: nothing reads it after this point.
			RemoveBucketAndSlot(BucketIndex);
			return true;
		}

		void RemoveAt(int32 SlotIndex)
		{
			checkf(IsValidIndex(SlotIndex), TEXT("Invalid container element index %d"), SlotIndex);
			const uint32 Mask = GetBucketMask();
			uint32 BucketIndex = BucketOf(Slots[SlotIndex].Hash);
			while (Buckets[BucketIndex].SlotIndex != SlotIndex)
			{
				BucketIndex = (BucketIndex + 1) & Mask;
			}
			RemoveBucketAndSlot(static_cast<int32>(BucketIndex));
		}

		void Empty(int32 ExpectedNumElements = 0)
		{
			std::vector<FSlot>().swap(Slots);
			std::vector<FBucket>().swap(Buckets);
			NumAlive = 0;
			Reserve(ExpectedNumElements);
		}

		void Reset()
		{
			Slots.clear();
			std::fill(Buckets.begin(), Buckets.end(), FBucket());
			NumAlive = 0;
		}

		void Reserve(int32 Number)
		{
			if (Number <= 0)
			{
				return;
			}
			Slots.reserve(Number);
			const int32 NeededBuckets = BucketCountFor(Number);
			if (NeededBuckets > static_cast<int32>(Buckets.size()))
			{
				RebuildIndex(NeededBuckets);
			}
		}

		// Squeezes out empty slots, keeping the order of the live elements.
		void Compact()
		{
			if (GetNumEmptySlots() == 0)
			{
				return;
			}
			std::erase_if(Slots, [](const FSlot& Slot) { return !Slot.Element.has_value(); });
			RebuildIndex(BucketCountFor(NumAlive));
		}

		void Shrink()
		{
			Compact();
			Slots.shrink_to_fit();
		}

		template <typename PredicateType>
		void Sort(PredicateType Predicate)
		{
			Compact();
			std::stable_sort(Slots.begin(), Slots.end(), [&Predicate](const FSlot& A, const FSlot& B)
			{
				return Predicate(*A.Element, *B.Element);
			});
			RebuildIndex(std::max(BucketCountFor(NumAlive), static_cast<int32>(Buckets.size())));
		}

		FIterator begin()
		{
			return FIterator(Slots.data(), Slots.data() + Slots.size());
		}

		FIterator end()
		{
			return FIterator(Slots.data() + Slots.size(), Slots.data() + Slots.size());
		}

		FConstIterator begin() const
		{
			return FConstIterator(Slots.data(), Slots.data() + Slots.size());
		}

		FConstIterator end() const
		{
			return FConstIterator(Slots.data() + Slots.size(), Slots.data() + Slots.size());
		}

		// Next live slot at or after SlotIndex, or GetMaxIndex() when there is none.
		int32 NextValidIndex(int32 SlotIndex) const
		{
			while (SlotIndex < GetMaxIndex() && !Slots[SlotIndex].Element.has_value())
			{
				++SlotIndex;
			}
			return SlotIndex;
		}

	private:
		static constexpr int32 MinBuckets = 8;
		static constexpr int32 MinEmptySlotsToCompact = 16;

		static int32 BucketCountFor(int32 NumElements)
		{
			int32 Count = MinBuckets;
			while (Count < NumElements * 2)
			{
				Count *= 2;
			}
			return Count;
		}

		int32 GetNumEmptySlots() const
		{
			return GetMaxIndex() - NumAlive;
		}

		uint32 GetBucketMask() const
		{
			return static_cast<uint32>(Buckets.size()) - 1;
		}

		// Fibonacci hashing spreads weak hashes (small integers, aligned pointers) over the whole index.
		uint32 BucketOf(uint32 Hash) const
		{
			return (Hash * 0x9E3779B9u) >> BucketShift;
		}

		int32 FindBucket(const KeyType& Key, uint32 Hash) const
		{
			if (Buckets.empty())
			{
				return INDEX_NONE;
			}
			const uint32 Mask = GetBucketMask();
			for (uint32 BucketIndex = BucketOf(Hash);; BucketIndex = (BucketIndex + 1) & Mask)
			{
				const FBucket& Bucket = Buckets[BucketIndex];
				if (Bucket.SlotIndex == INDEX_NONE)
				{
					return INDEX_NONE;
				}
				if (Bucket.Hash == Hash && KeyFuncs::Matches(KeyFuncs::GetSetKey(*Slots[Bucket.SlotIndex].Element), Key))
				{
					return static_cast<int32>(BucketIndex);
				}
			}
		}

		void InsertBucket(uint32 Hash, int32 SlotIndex)
		{
			const uint32 Mask = GetBucketMask();
			uint32 BucketIndex = BucketOf(Hash);
			while (Buckets[BucketIndex].SlotIndex != INDEX_NONE)
			{
				BucketIndex = (BucketIndex + 1) & Mask;
			}
			Buckets[BucketIndex].SlotIndex = SlotIndex;
			Buckets[BucketIndex].Hash = Hash;
		}

		void RemoveBucketAndSlot(int32 BucketIndex)
		{
			const int32 SlotIndex = Buckets[BucketIndex].SlotIndex;
			EraseBucket(static_cast<uint32>(BucketIndex));
			Slots[SlotIndex].Element.reset();
			--NumAlive;
		}

		// Backward-shift deletion: later entries of the probe run move up into the hole, so lookups never need
		// tombstones to keep walking past it.
		void EraseBucket(uint32 Hole)
		{
			const uint32 Mask = GetBucketMask();
			for (uint32 Next = (Hole + 1) & Mask; Buckets[Next].SlotIndex != INDEX_NONE; Next = (Next + 1) & Mask)
			{
				const uint32 Ideal = BucketOf(Buckets[Next].Hash);
				// The entry may fill the hole only if the hole lies on its probe path, between Ideal and Next.
				if (((Next - Ideal) & Mask) >= ((Next - Hole) & Mask))
				{
					Buckets[Hole] = Buckets[Next];
					Hole = Next;
				}
			}
			Buckets[Hole] = FBucket();
		}

		void RebuildIndex(int32 NumBuckets)
		{
			Buckets.assign(NumBuckets, FBucket());
			uint32 Log2 = 0;
			while ((1 << Log2) < NumBuckets)
			{
				++Log2;
			}
			BucketShift = 32 - Log2;
			for (int32 SlotIndex = 0; SlotIndex < GetMaxIndex(); ++SlotIndex)
			{
				if (Slots[SlotIndex].Element.has_value())
				{
					InsertBucket(Slots[SlotIndex].Hash, SlotIndex);
				}
			}
		}

		void ResetAfterMove()
		{
			Slots.clear();
			Buckets.clear();
			NumAlive = 0;
			BucketShift = 32;
		}

		std::vector<FSlot> Slots;
		std::vector<FBucket> Buckets;
		int32 NumAlive = 0;
		uint32 BucketShift = 32;
	};

	// Index-based iterator that can remove the element it is on. A removal leaves an empty slot behind, so the
	// next ++ simply continues with the element that followed.
	template <typename TableType, typename IteratedType>
	class TOrderedHashTableIterator
	{
	public:
		explicit TOrderedHashTableIterator(TableType& InTable)
			: Table(InTable)
			, Index(InTable.NextValidIndex(0))
		{
		}

		TOrderedHashTableIterator& operator++()
		{
			Index = Table.NextValidIndex(Index + 1);
			return *this;
		}

		explicit operator bool() const
		{
			return Index < Table.GetMaxIndex();
		}

		IteratedType& operator*() const
		{
			return Table.At(Index);
		}

		IteratedType* operator->() const
		{
			return &Table.At(Index);
		}

		int32 GetIndex() const
		{
			return Index;
		}

		void RemoveCurrent()
		{
			Table.RemoveAt(Index);
		}

		bool operator==(const TOrderedHashTableIterator& Other) const
		{
			return &Table == &Other.Table && Index == Other.Index;
		}

	private:
		TableType& Table;
		int32 Index;
	};
}
