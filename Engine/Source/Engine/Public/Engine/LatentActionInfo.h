#pragma once

#include "CoreMinimal.h"

class UObject;

/**
 * Who to call back when a latent action ends: the function named ExecutionFunction on CallbackTarget,
 * with Linkage as its one parameter. Actions are kept under (CallbackTarget, UUID).
 */
struct FLatentActionInfo
{
	/** Passed back to the callback; INDEX_NONE asks for no callback at all. */
	int32 Linkage = INDEX_NONE;
	int32 UUID = INDEX_NONE;
	FName ExecutionFunction;
	UObject* CallbackTarget = nullptr;

	FLatentActionInfo() = default;
	FLatentActionInfo(int32 InLinkage, int32 InUUID, const TCHAR* InFunctionName, UObject* InCallbackTarget)
		: Linkage(InLinkage), UUID(InUUID), ExecutionFunction(InFunctionName), CallbackTarget(InCallbackTarget)
	{
	}
};
