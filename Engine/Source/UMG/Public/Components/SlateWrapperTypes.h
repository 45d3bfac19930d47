#pragma once

#include "CoreMinimal.h"
#include "SlateWrapperTypes.generated.h"

/** A widget's answer to an input event: handled, the event goes no further. */
USTRUCT(BlueprintType)
struct UMG_API FEventReply
{
	GENERATED_BODY()

	FEventReply(bool IsHandled = false)
		: bHandled(IsHandled)
	{
	}

	bool IsEventHandled() const { return bHandled; }

private:
	UPROPERTY()
	bool bHandled = false;
};

/** Whether a widget is drawn, and whether the player can reach it. */
UENUM(BlueprintType)
enum class ESlateVisibility : uint8
{
	/** Drawn, and the player can use it. */
	Visible,
	/** Not drawn, and takes no room. */
	Collapsed,
	/** Not drawn, but keeps its room. */
	Hidden,
	/** Drawn, but neither it nor its children can be used. */
	HitTestInvisible,
	/** Drawn; it cannot be used, its children can. */
	SelfHitTestInvisible
};
