#pragma once

#include "CoreMinimal.h"
#include "UObject/WeakObjectPtrTemplates.h"
#include "Widgets/SWidget.h"

class UGameViewportClient;
class UUserWidget;

/** What the game viewport holds for a user widget while it is on the screen. */
class SObjectWidget : public SWidget
{
public:
	SObjectWidget(UUserWidget* InWidget, UGameViewportClient* InViewport);
	~SObjectWidget() override;

	void Tick(float InDeltaTime) override;
	bool OnKeyDown(const FKey& Key) override;
	UObject* GetWidgetObject() const override;
	UGameViewportClient* GetViewport() const;

private:
	UUserWidget* Widget;
	TWeakObjectPtr<UGameViewportClient> Viewport;
};
