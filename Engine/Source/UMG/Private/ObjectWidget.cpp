#include "ObjectWidget.h"

#include "Blueprint/UserWidget.h"
#include "Engine/GameViewportClient.h"

SObjectWidget::SObjectWidget(UUserWidget* InWidget, UGameViewportClient* InViewport)
	: Widget(InWidget), Viewport(InViewport)
{
}

SObjectWidget::~SObjectWidget()
{
	// The viewport may be gone first when everything is torn down at exit.
	if (UGameViewportClient* Shown = Viewport.Get())
	{
		Shown->RemoveViewportWidgetContent(this);
	}
}

void SObjectWidget::Tick(float InDeltaTime)
{
	Widget->TickShown(InDeltaTime);
}

UObject* SObjectWidget::GetWidgetObject() const
{
	return Widget;
}

UGameViewportClient* SObjectWidget::GetViewport() const
{
	return Viewport.Get();
}
