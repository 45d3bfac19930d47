/*
 * Stores the bindings of a multicast event as pairs of weak object pointer and function name, and
 * calls them through reflection. The function is looked up at broadcast time, so a binding does
 * not keep its object alive and does not hold a function pointer. Entries of dead objects are
 * dropped along the way, by adding, removing and broadcasting. Broadcasting walks a copy, so
 * handlers are free to change the list.
 */
#include "UObject/ScriptDelegates.h"

#include "UObject/Class.h"
#include "UObject/Object.h"

namespace
{
	// Broadcasts of up to this many entries copy the list onto the stack instead of the heap.
	constexpr int32 InlineBroadcastEntries = 16;
} // namespace

// Const because broadcasting is const; dropping dead entries does not change which handlers can
// still run.
void FMulticastScriptDelegate::RemoveDeadEntries() const
{
	InvocationList.RemoveAll([](const FEntry& Entry)
							 { return Entry.Object.Get() == nullptr; });
}

void FMulticastScriptDelegate::RemoveEntry(const FEntry& Dead) const
{
	for (int32 Index = 0; Index < InvocationList.Num(); ++Index)
	{
		const FEntry& Entry = InvocationList[Index];
		// Get() gives null for every dead object, so it could not tell two dead entries apart.
		// Index and serial number still identify the exact binding.
		if (Entry.FunctionName == Dead.FunctionName && Entry.Object.HasSameIndexAndSerialNumber(Dead.Object))
		{
			InvocationList.RemoveAt(Index);
			return;
		}
	}
}

void FMulticastScriptDelegate::AddDynamicInternal(const UObject* Object, FName FunctionName)
{
	RemoveDeadEntries();
	// No check for duplicates: a pair added twice is called twice. AddUniqueDynamicInternal is the
	// one that checks.
	InvocationList.Add(FEntry{FWeakObjectPtr(Object), FunctionName});
}

void FMulticastScriptDelegate::AddUniqueDynamicInternal(const UObject* Object, FName FunctionName)
{
	if (!IsAlreadyBoundInternal(Object, FunctionName))
	{
		AddDynamicInternal(Object, FunctionName);
	}
}

void FMulticastScriptDelegate::RemoveDynamicInternal(const UObject* Object, FName FunctionName)
{
	for (int32 Index = 0; Index < InvocationList.Num(); ++Index)
	{
		const FEntry& Entry = InvocationList[Index];
		if (Entry.FunctionName == FunctionName && Entry.Object.Get() == Object)
		{
			InvocationList.RemoveAtSwap(Index);
			break;
		}
	}
	RemoveDeadEntries();
}

void FMulticastScriptDelegate::RemoveAll(const UObject* Object)
{
	// Matches on the object alone, so all its bound functions go at once.
	InvocationList.RemoveAll([Object](const FEntry& Entry)
							 { return Entry.Object.Get() == Object; });
}

bool FMulticastScriptDelegate::IsAlreadyBoundInternal(const UObject* Object, FName FunctionName) const
{
	for (const FEntry& Entry : InvocationList)
	{
		if (Entry.FunctionName == FunctionName && Entry.Object.Get() == Object)
		{
			return true;
		}
	}
	return false;
}

void FMulticastScriptDelegate::ProcessMulticastDelegate(void* Parameters) const
{
	// The count is fixed here, so a handler bound during the broadcast is first called by the next
	// one.
	const int32 Count = InvocationList.Num();
	if (Count == 0)
	{
		return;
	}
	// Handlers may bind and unbind while we go: they change the list, never this copy.
	FEntry InlineCopy[InlineBroadcastEntries];
	TArray<FEntry> HeapCopy;
	FEntry* Copy = InlineCopy;
	// With 16 entries the stack array is full and still enough; the 17th sends the whole list to
	// the heap.
	if (Count > InlineBroadcastEntries)
	{
		HeapCopy = InvocationList;
		Copy = HeapCopy.GetData();
	}
	else
	{
		for (int32 Index = 0; Index < Count; ++Index)
		{
			InlineCopy[Index] = InvocationList[Index];
		}
	}
	for (int32 Index = 0; Index < Count; ++Index)
	{
		const FEntry& Entry = Copy[Index];
		// Resolved just before the call, since an earlier handler may have destroyed this object.
		UObject* Object = Entry.Object.Get();
		if (!Object)
		{
			RemoveEntry(Entry);
			continue;
		}
		// An object without a function of that name is passed over silently, and its entry stays.
		// All handlers get the same parameter block.
		if (UFunction* Function = Object->FindFunction(Entry.FunctionName))
		{
			Object->ProcessEvent(Function, Parameters);
		}
	}
}

bool FMulticastScriptDelegate::operator==(const FMulticastScriptDelegate& Other) const
{
	if (InvocationList.Num() != Other.InvocationList.Num())
	{
		return false;
	}
	// Order counts: the same bindings added in a different order compare as unequal.
	for (int32 Index = 0; Index < InvocationList.Num(); ++Index)
	{
		if (InvocationList[Index].FunctionName != Other.InvocationList[Index].FunctionName || InvocationList[Index].Object != Other.InvocationList[Index].Object)
		{
			return false;
		}
	}
	return true;
}

FName UE::Delegates::GetTrimmedMemberFunctionName(const TCHAR* QualifiedName)
{
	const std::string_view Text(QualifiedName);
	// Takes the last separator, so "&UFoo::OnHit " becomes "OnHit " here and "OnHit" after the
	// loops. Without a separator the loops strip the "&" themselves. QualifiedName must not be
	// null.
	const size_t Separator = Text.rfind("::");
	std::string_view Trimmed = Separator == std::string_view::npos ? Text : Text.substr(Separator + 2);
	while (!Trimmed.empty() && (Trimmed.front() == ' ' || Trimmed.front() == '&'))
	{
		Trimmed.remove_prefix(1);
	}
	while (!Trimmed.empty() && Trimmed.back() == ' ')
	{
		Trimmed.remove_suffix(1);
	}
	return FName(Trimmed);
}
