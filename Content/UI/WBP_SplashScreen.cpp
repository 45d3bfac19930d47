/*
 * Registers the splash widget's class in code: a canvas with two text blocks, two variables and
 * two event handlers. The key and tick handlers both end in CloseOnce, whose shared flag lets the
 * close event go out a single time.
 */
#include "Components/CanvasPanel.h"
#include "Components/TextBlock.h"
#include "UObject/ContentClass.h"
#include "ui/UW_SplashScreen.h"

// The title over the main menu at start; it may go after three seconds, or at the first key press.
static void CloseOnce(UUW_SplashScreen* Self)
{
	bool& bClosed = *FindPropertyValue<bool>(Self, TEXT("bClosed"));
	if (!bClosed)
	{
		// Set before the broadcast, so a listener that leads back here does not broadcast again.
		bClosed = true;
		Self->OnCloseSplashScreenEvent.Broadcast();
	}
}

static void DefineSplashScreen(FContentLibrary& Content)
{
	Content.Class(TEXT("/Game/UI/WBP_SplashScreen.WBP_SplashScreen_C"), TEXT("/Script/Tessaryn.UW_SplashScreen"))
		.Layout({FContentLayout(TEXT("Root"), TEXT("/Script/UMG.CanvasPanel"),
								{
									FContentLayout(TEXT("Title"), TEXT("/Script/UMG.TextBlock")).Set(TEXT("Text"), TEXT("Tessaryn")),
									FContentLayout(TEXT("Hint"), TEXT("/Script/UMG.TextBlock")).Set(TEXT("Text"), TEXT("Press any key")),
								})})
		.Variable<float>(TEXT("ShownSeconds"), 0.0f)
		.Variable<bool>(TEXT("bClosed"), false)
		.Event(TEXT("OnKeyDown"), [](UUW_SplashScreen* Self, FGeometry MyGeometry, FKeyEvent InKeyEvent)
			   {
			CloseOnce(Self);
			return FEventReply(false); })
		.Event(TEXT("Tick"), [](UUW_SplashScreen* Self, FGeometry MyGeometry, float InDeltaTime)
			   {
			float& ShownSeconds = *FindPropertyValue<float>(Self, TEXT("ShownSeconds"));
			ShownSeconds += InDeltaTime;
			// Ticks after the limit call CloseOnce again and rely on its flag.
			if (ShownSeconds >= 3.0f)
			{
				CloseOnce(Self);
			} });
}

static FContentRegistration GSplashScreen(&DefineSplashScreen);
