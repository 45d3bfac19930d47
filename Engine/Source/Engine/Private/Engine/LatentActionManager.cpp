/*
 * Holds latent actions until they report completion, then calls the named function on the object
 * that asked, passing the linkage number. Each pass first takes a snapshot of the serial numbers
 * and looks every entry up again by serial, because entries removed along the way shift the
 * indices and a callback may add more. An entry whose target has gone is dropped without a
 * callback.
 */
#include "Engine/LatentActionManager.h"

#include "Engine/StreamingLog.h"
#include "UObject/Class.h"
#include "UObject/UnrealType.h"

DEFINE_LOG_CATEGORY(LogStreaming);

namespace
{
	/** A callback takes the linkage as its one parameter and returns nothing. */
	bool TakesOnlyLinkage(const UFunction* Function)
	{
		const TArray<FProperty*>& Params = Function->GetOwnProperties();
		// CallBack hands over a block holding a single int32, so a function with more parameters
		// or a return value would reach beyond it.
		return Params.Num() == 1 && CastField<FIntProperty>(Params[0]) && !Params[0]->HasAnyPropertyFlags(CPF_ReturnParm);
	}
} // namespace

FLatentActionManager::FLatentActionManager() = default;
FLatentActionManager::~FLatentActionManager() = default;

// The returned pointer still belongs to the entry and dies with it, once the action completes or
// its target is found gone.
FPendingLatentAction* FLatentActionManager::FindExistingAction(const UObject* CallbackTarget, int32 UUID) const
{
	const FWeakObjectPtr Target(CallbackTarget);
	for (const FEntry& Entry : Actions)
	{
		if (Entry.CallbackTarget == Target && Entry.Info.UUID == UUID)
		{
			return Entry.Action.Get();
		}
	}
	return nullptr;
}

void FLatentActionManager::AddNewAction(const FLatentActionInfo& LatentInfo, TUniquePtr<FPendingLatentAction> NewAction)
{
	FEntry& Entry = Actions.Emplace_GetRef();
	Entry.CallbackTarget = FWeakObjectPtr(LatentInfo.CallbackTarget);
	Entry.Info = LatentInfo;
	Entry.Action = MoveTemp(NewAction);
	Entry.Serial = NextSerial++;
}

int32 FLatentActionManager::FindEntry(uint64 Serial) const
{
	for (int32 Index = 0; Index < Actions.Num(); ++Index)
	{
		if (Actions[Index].Serial == Serial)
		{
			return Index;
		}
	}
	return INDEX_NONE;
}

void FLatentActionManager::ProcessLatentActions()
{
	// Actions added by a callback wait for the next tick.
	TArray<uint64> Pending;
	for (const FEntry& Entry : Actions)
	{
		Pending.Add(Entry.Serial);
	}
	for (uint64 Serial : Pending)
	{
		const int32 Index = FindEntry(Serial);
		if (Index == INDEX_NONE)
		{
			continue;
		}
		UObject* Target = Actions[Index].CallbackTarget.Get();
		if (!Target)
		{
			Actions.RemoveAt(Index);
			continue;
		}
		if (!Actions[Index].Action->UpdateOperation())
		{
			continue;
		}
		// Gone before the callback runs, so the callback may issue the next request under the same pair.
		const FLatentActionInfo Info = Actions[Index].Info;
		Actions.RemoveAt(Index);
		// A linkage of INDEX_NONE means there is nothing to call: the action simply ends.
		if (Info.Linkage != INDEX_NONE)
		{
			CallBack(Target, Info);
		}
	}
}

void FLatentActionManager::CallBack(UObject* Target, const FLatentActionInfo& Info)
{
	UFunction* Function = Target->FindFunction(Info.ExecutionFunction);
	if (!Function || !TakesOnlyLinkage(Function))
	{
		// The action has already been removed by now, so a missing or mismatched function is
		// logged once and not tried again.
		UE_LOG(LogStreaming, Warning, TEXT("%s has no function %s(int32 Linkage) to call back"), *Target->GetName(), *Info.ExecutionFunction.ToString());
		return;
	}
	UE_LOG(LogStreaming, Log, TEXT("Callback %s(%d)"), *Info.ExecutionFunction.ToString(), Info.Linkage);
	struct FCallbackParms
	{
		int32 Linkage;
	};
	FCallbackParms Parms{Info.Linkage};
	Target->ProcessEvent(Function, &Parms);
}
