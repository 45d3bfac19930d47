#pragma once

#include "CoreMinimal.h"

class UObject;

/** Internal state of an object slot that the collector and weak pointers read. */
enum class EInternalObjectFlags : uint8
{
	None = 0,
	RootSet = 1 << 0,
	Garbage = 1 << 1,
	Reachable = 1 << 2,
};

struct FUObjectItem
{
	UObject* Object = nullptr;
	/** Bumped each time the slot is given to a new object, so stale weak pointers stop resolving. */
	int32 SerialNumber = 0;
	uint8 Flags = 0;

	bool HasFlag(EInternalObjectFlags Flag) const { return (Flags & (uint8)Flag) != 0; }
	void SetFlag(EInternalObjectFlags Flag) { Flags |= (uint8)Flag; }
	void ClearFlag(EInternalObjectFlags Flag) { Flags &= (uint8) ~(uint8)Flag; }
};

/** Every live object has a slot here; its index is the object's unique id. */
class COREUOBJECT_API FUObjectArray
{
public:
	int32 AllocateSlot(UObject* Object);
	void FreeSlot(int32 Index);

	int32 Num() const { return Objects.Num(); }
	FUObjectItem* IndexToObjectItem(int32 Index)
	{
		return (Index >= 0 && Index < Objects.Num()) ? &Objects[Index] : nullptr;
	}
	UObject* IndexToObject(int32 Index) const
	{
		return (Index >= 0 && Index < Objects.Num()) ? Objects[Index].Object : nullptr;
	}
	/** The live, not garbage object at Index whose slot still has SerialNumber, else null. */
	UObject* ResolveWeak(int32 Index, int32 SerialNumber) const
	{
		if (Index < 0 || Index >= Objects.Num())
		{
			return nullptr;
		}
		const FUObjectItem& Item = Objects[Index];
		if (Item.SerialNumber != SerialNumber || Item.HasFlag(EInternalObjectFlags::Garbage))
		{
			return nullptr;
		}
		return Item.Object;
	}
	int32 GetSerialNumber(int32 Index) const { return Objects[Index].SerialNumber; }
	int32 GetObjectCount() const { return Objects.Num() - FreeList.Num(); }

private:
	TArray<FUObjectItem> Objects;
	TArray<int32> FreeList;
};

extern COREUOBJECT_API FUObjectArray GUObjectArray;
