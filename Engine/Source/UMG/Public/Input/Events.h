#pragma once

#include "CoreMinimal.h"
#include "InputCoreTypes.h"
#include "Events.generated.h"

/** A key going down, as a widget hears it. */
USTRUCT(BlueprintType)
struct UMG_API FKeyEvent
{
	GENERATED_BODY()

	FKeyEvent() = default;
	explicit FKeyEvent(const FKey& InKey)
		: Key(InKey)
	{
	}

	const FKey& GetKey() const { return Key; }

private:
	UPROPERTY()
	FKey Key;
};
