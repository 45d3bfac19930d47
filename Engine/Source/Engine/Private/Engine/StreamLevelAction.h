#pragma once

#include "CoreMinimal.h"
#include "Engine/LevelStreaming.h"
#include "LatentActions.h"
#include "UObject/WeakObjectPtr.h"

/** A stream request in flight: done once its level is loaded (or unloaded); at once when it names no level. */
class FStreamLevelAction : public FPendingLatentAction
{
public:
	FStreamLevelAction(bool bInIsLoading, ULevelStreaming* InLevel)
		: bIsLoading(bInIsLoading), Level(InLevel)
	{
	}

	bool UpdateOperation() override
	{
		ULevelStreaming* Streaming = Level.Get();
		return !Streaming || Streaming->IsLevelLoaded() == bIsLoading;
	}

private:
	bool bIsLoading;
	TWeakObjectPtr<ULevelStreaming> Level;
};
