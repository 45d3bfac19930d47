#pragma once

#include "CoreMinimal.h"
#include "InputCoreTypes.h"
#include "UObject/Object.h"
#include "GameViewportClient.generated.h"

class SWidget;

/** One widget on the game viewport and its layer. */
struct FViewportWidgetEntry
{
	SWidget* Widget = nullptr;
	int32 ZOrder = 0;
};

/**
 * The game's screen: the widgets shown on it, each at a layer (z-order). A higher layer is drawn over
 * a lower one; of equal layers, the one added later is drawn over the earlier.
 */
UCLASS(transient)
class ENGINE_API UGameViewportClient : public UObject
{
	GENERATED_BODY()

public:
	/** Shows the widget at the layer; a widget already shown stays where it is. */
	void AddViewportWidgetContent(SWidget* Content, int32 ZOrder = 0);
	/** Takes the widget off the screen; nothing happens for one that is not shown. */
	void RemoveViewportWidgetContent(SWidget* Content);
	void RemoveAllViewportWidgets();
	/** Forgets a widget whose object is being destroyed with everything else at exit; it is not logged as a removal. */
	void ForgetViewportWidgetContent(SWidget* Content);
	bool HasViewportWidgetContent(const SWidget* Content) const;

	/** The widgets shown, bottom layer first, so the last is the one on top. */
	const TArray<FViewportWidgetEntry>& GetViewportWidgets() const { return Entries; }
	/** The objects behind the widgets shown, top layer first. */
	TArray<UObject*> GetWidgetObjectsTopFirst() const;

	/**
	 * A key event of the player, before the player controller has it: a key going down is offered to
	 * the widgets shown, top layer first. True when one of them handled it.
	 */
	virtual bool InputKey(const FKey& Key, EInputEvent Event);

	/** Ticks the widgets shown, every frame, also while the game is paused. */
	virtual void Tick(float DeltaSeconds);

	void AddReferencedObjects(FReferenceCollector& Collector) override;

private:
	// Kept in drawing order: sorted by layer, equal layers in the order they were added.
	TArray<FViewportWidgetEntry> Entries;
};
