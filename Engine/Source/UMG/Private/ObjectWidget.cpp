#include "ObjectWidget.h"

#include "Blueprint/UserWidget.h"
#include "Engine/GameViewportClient.h"

SObjectWidget::SObjectWidget(UUserWidget* InWidget, UGameViewportClient* InViewport)
	: Widget(InWidget), Viewport(InViewport)
{
}

SObjectWidget::~SObjectWidget()
{
	// Only a widget destroyed at exit is still shown here; the viewport may be gone before it.
	if (UGameViewportClient* Shown = Viewport.Get())
	{
		Shown->ForgetViewportWidgetContent(this);
	}
}

void SObjectWidget::Tick(float InDeltaTime)
{
	Widget->TickShown(InDeltaTime);
}

bool SObjectWidget::OnKeyDown(const FKey& Key)
{
	return Widget->KeyDownShown(Key);
}

UObject* SObjectWidget::GetWidgetObject() const
{
	return Widget;
}

UGameViewportClient* SObjectWidget::GetViewport() const
{
	return Viewport.Get();
}
