#pragma once

#include "CoreMinimal.h"
#include "Engine/LatentActionInfo.h"
#include "LatentActions.h"
#include "Templates/UniquePtr.h"
#include "UObject/WeakObjectPtr.h"

/**
 * A world's pending latent actions, kept under (callback target, UUID): at most one per pair. The
 * world advances them on its ticks while it is not paused.
 */
class ENGINE_API FLatentActionManager
{
public:
	FLatentActionManager();
	~FLatentActionManager();
	FLatentActionManager(const FLatentActionManager&) = delete;
	FLatentActionManager& operator=(const FLatentActionManager&) = delete;

	/** The action pending under this pair, or null. */
	FPendingLatentAction* FindExistingAction(const UObject* CallbackTarget, int32 UUID) const;

	/** Keeps the action until it finishes; the caller has made sure that no action holds the pair. */
	void AddNewAction(const FLatentActionInfo& LatentInfo, TUniquePtr<FPendingLatentAction> NewAction);

	/**
	 * Advances every action that was pending when the call began. A finished action is removed
	 * first and its callback runs after, so the callback may start the next action under the same
	 * pair. Actions whose callback target is gone are dropped without a call.
	 */
	void ProcessLatentActions();

	int32 GetNumActions() const { return Actions.Num(); }
	void RemoveAll() { Actions.Reset(); }

private:
	struct FEntry
	{
		FWeakObjectPtr CallbackTarget;
		FLatentActionInfo Info;
		TUniquePtr<FPendingLatentAction> Action;
		/** Tells the entries apart while callbacks add and remove others. */
		uint64 Serial = 0;
	};

	int32 FindEntry(uint64 Serial) const;
	static void CallBack(UObject* Target, const FLatentActionInfo& Info);

	TArray<FEntry> Actions;
	uint64 NextSerial = 1;
};
