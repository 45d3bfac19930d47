#pragma once

#include "CoreMinimal.h"

/** Work that takes several frames and calls its requester back when it is done. */
class ENGINE_API FPendingLatentAction
{
public:
	virtual ~FPendingLatentAction() = default;

	/** Advances the action by one world tick; true once it has finished. */
	virtual bool UpdateOperation() = 0;
};
