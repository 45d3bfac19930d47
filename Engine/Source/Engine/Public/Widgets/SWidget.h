#pragma once

#include "CoreMinimal.h"
#include "InputCoreTypes.h"

class UObject;

/**
 * Something the game viewport shows, as the engine sees it. The widget layer above the engine makes
 * one for each widget it puts on the screen; the viewport ticks it, keeps its object alive and hands
 * it to whoever draws the screen.
 */
class ENGINE_API SWidget
{
public:
	virtual ~SWidget() = default;

	/** Every frame while it is shown, also while the game is paused. */
	virtual void Tick(float InDeltaTime) {}

	/** A key went down while it is shown; true when it handled the key, which then goes no further. */
	virtual bool OnKeyDown(const FKey& Key) { return false; }

	/** The object behind it: kept from collection while shown, and what a drawing of the screen reads. */
	virtual UObject* GetWidgetObject() const = 0;
};
