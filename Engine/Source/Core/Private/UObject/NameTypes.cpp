#include "UObject/NameTypes.h"

#include "Misc/CString.h"
#include "Misc/Char.h"
#include "../Templates/HashFunctions.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <ostream>
#include <vector>

namespace
{
	using UE::Core::Private::HashWords;
	using UE::Core::Private::LowerAscii8;

	bool EqualsIgnoreCase(const TCHAR* A, const TCHAR* B, SIZE_T Length)
	{
		SIZE_T Offset = 0;
		for (; Offset + 8 <= Length; Offset += 8)
		{
			uint64 WordA;
			uint64 WordB;
			std::memcpy(&WordA, A + Offset, 8);
			std::memcpy(&WordB, B + Offset, 8);
			if (LowerAscii8(WordA) != LowerAscii8(WordB))
			{
				return false;
			}
		}
		for (; Offset < Length; ++Offset)
		{
			if (FChar::ToLower(A[Offset]) != FChar::ToLower(B[Offset]))
			{
				return false;
			}
		}
		return true;
	}

	struct FNameEntry
	{
		const TCHAR* Chars;
		int32 Length;
	};

	// The slot carries the text pointer so a lookup touches the slot and the text, not the entry array too.
	struct FNameSlot
	{
		uint32 Hash = 0;
		int32 EntryIndex = INDEX_NONE;
		const TCHAR* Chars = nullptr;
	};

	// The process-wide name table: entries in creation order, their text in never-freed blocks, and an
	// open-addressing index keyed by a case-insensitive hash.
	class FNamePool
	{
	public:
		FNamePool()
		{
			Entries.reserve(InitialSlotCount / 2);
			Slots.resize(InitialSlotCount);
			const int32 NoneIndex = FindOrAdd("None", 4, true);
			(void)NoneIndex;
		}

		int32 FindOrAdd(const TCHAR* Chars, SIZE_T Length, bool bAdd)
		{
			if (Length == 0)
			{
				return NAME_None;
			}
			const uint32 Hash = HashWords<true>(Chars, Length);
			const uint32 Mask = static_cast<uint32>(Slots.size()) - 1;
			uint32 SlotIndex = Hash & Mask;
			for (;; SlotIndex = (SlotIndex + 1) & Mask)
			{
				const FNameSlot& Slot = Slots[SlotIndex];
				if (Slot.EntryIndex == INDEX_NONE)
				{
					break;
				}
				// Stored text is NUL-terminated and never contains a NUL, so matching Length bytes followed by
				// the terminator means equal lengths too.
				if (Slot.Hash == Hash && EqualsIgnoreCase(Slot.Chars, Chars, Length) && Slot.Chars[Length] == 0)
				{
					return Slot.EntryIndex;
				}
			}
			if (!bAdd)
			{
				return NAME_None;
			}
			checkf(Length < static_cast<SIZE_T>(MAX_int32) && Entries.size() < static_cast<SIZE_T>(MAX_int32), TEXT("Name table overflow"));

			const int32 EntryIndex = static_cast<int32>(Entries.size());
			const TCHAR* Text = CopyText(Chars, Length);
			Entries.push_back(FNameEntry{Text, static_cast<int32>(Length)});
			Slots[SlotIndex] = FNameSlot{Hash, EntryIndex, Text};
			if (Entries.size() * 2 > Slots.size())
			{
				Grow();
			}
			return EntryIndex;
		}

		const FNameEntry& GetEntry(int32 Index) const
		{
			checkf(Index >= 0 && static_cast<SIZE_T>(Index) < Entries.size(), TEXT("Invalid name index %d"), Index);
			return Entries[Index];
		}

		int32 Num() const
		{
			return static_cast<int32>(Entries.size());
		}

	private:
		static constexpr SIZE_T InitialSlotCount = 8192;
		static constexpr SIZE_T BlockSize = 64 * 1024;

		// Text goes into large blocks that are never freed or moved, so entry pointers stay valid forever.
		const TCHAR* CopyText(const TCHAR* Chars, SIZE_T Length)
		{
			const SIZE_T Needed = Length + 1;
			if (Needed > BlockRemaining)
			{
				const SIZE_T NewBlockSize = Needed > BlockSize ? Needed : BlockSize;
				Blocks.push_back(std::make_unique<TCHAR[]>(NewBlockSize));
				BlockCursor = Blocks.back().get();
				BlockRemaining = NewBlockSize;
			}
			TCHAR* Text = BlockCursor;
			std::memcpy(Text, Chars, Length);
			Text[Length] = 0;
			BlockCursor += Needed;
			BlockRemaining -= Needed;
			return Text;
		}

		void Grow()
		{
			std::vector<FNameSlot> NewSlots(Slots.size() * 2);
			const uint32 Mask = static_cast<uint32>(NewSlots.size()) - 1;
			for (const FNameSlot& Slot : Slots)
			{
				if (Slot.EntryIndex == INDEX_NONE)
				{
					continue;
				}
				uint32 SlotIndex = Slot.Hash & Mask;
				while (NewSlots[SlotIndex].EntryIndex != INDEX_NONE)
				{
					SlotIndex = (SlotIndex + 1) & Mask;
				}
				NewSlots[SlotIndex] = Slot;
			}
			Slots.swap(NewSlots);
		}

		std::vector<FNameEntry> Entries;
		std::vector<FNameSlot> Slots;
		std::vector<std::unique_ptr<TCHAR[]>> Blocks;
		TCHAR* BlockCursor = nullptr;
		SIZE_T BlockRemaining = 0;
	};

	// Built on first use, because names are created during static initialisation of other libraries, and never
	// destroyed, so names stay usable while other statics are torn down.
	FNamePool& GetNamePool()
	{
		static FNamePool* Pool = new FNamePool();
		return *Pool;
	}
}

FName::FName(const TCHAR* Name, EFindName FindType)
	: Index(Name != nullptr && Name[0] != 0 ? GetNamePool().FindOrAdd(Name, std::strlen(Name), FindType == FNAME_Add) : NAME_None)
{
}

FName::FName(std::string_view Name, EFindName FindType)
	: Index(GetNamePool().FindOrAdd(Name.data(), std::min(Name.size(), Name.find('\0')), FindType == FNAME_Add))
{
}

FString FName::ToString() const
{
	const FNameEntry& Entry = GetNamePool().GetEntry(Index);
	return FString(std::string_view(Entry.Chars, static_cast<SIZE_T>(Entry.Length)));
}

void FName::ToString(FString& Out) const
{
	Out = ToString();
}

void FName::AppendString(FString& Out) const
{
	const FNameEntry& Entry = GetNamePool().GetEntry(Index);
	Out.Append(Entry.Chars, Entry.Length);
}

const TCHAR* FName::GetPlainNameString() const
{
	return GetNamePool().GetEntry(Index).Chars;
}

int32 FName::GetStringLength() const
{
	return GetNamePool().GetEntry(Index).Length;
}

bool FName::IsValid() const
{
	return Index >= 0 && Index < GetNamePool().Num();
}

int32 FName::Compare(const FName& Other) const
{
	if (Index == Other.Index)
	{
		return 0;
	}
	return FCString::Stricmp(GetPlainNameString(), Other.GetPlainNameString());
}

bool FName::LexicalLess(const FName& Other) const
{
	return Compare(Other) < 0;
}

int32 FName::GetNumNames()
{
	return GetNamePool().Num();
}

std::ostream& operator<<(std::ostream& Stream, const FName& Name)
{
	return Stream << Name.GetPlainNameString();
}
