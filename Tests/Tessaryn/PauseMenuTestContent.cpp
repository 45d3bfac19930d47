/*
 * Registers the pause menu variants and a reduced dialog as content classes, each built from a
 * parent class path plus an event or layout of its own. The tests choose a variant by its path and
 * find widgets by name, so both have to match the strings used there.
 */
#include "PauseMenuTestContent.h"
#include "ScreenTestContent.h"

#include "UObject/ContentClass.h"
#include "ui/UW_PauseMenu.h"

namespace
{
	// A button with a text block inside, named after it: CancelButton holds CancelButtonLabel.
	FContentLayout Button(const TCHAR* Name, const TCHAR* Label)
	{
		return FContentLayout(Name, TEXT("/Script/UMG.Button"), {FContentLayout(*(FString(Name) + TEXT("Label")), TEXT("/Script/UMG.TextBlock")).Set(TEXT("Text"), Label)});
	}
} // namespace

void FPauseMenuTestContent::Define(FContentLibrary& Content)
{
	// Its close records and leaves the menu where it is, never calling the native close.
	Content.Class(TEXT("/Game/Tests/WBP_TestPauseStaysOpen.WBP_TestPauseStaysOpen_C"), TEXT("/Game/Tests/WBP_TestPause.WBP_TestPause_C"))
		.Event(TEXT("Pre_ClosePauseMenu"), [](UUW_PauseMenu* Self)
			   { FScreenTestContent::Record(TEXT("Pre_ClosePauseMenu kept"), Self); });

	// Only a root and a title, so lookups of the menu's named widgets find nothing.
	Content.Class(TEXT("/Game/Tests/WBP_TestPauseBare.WBP_TestPauseBare_C"), TEXT("/Game/Tests/WBP_TestPause.WBP_TestPause_C"))
		.Layout({FContentLayout(TEXT("Root"), TEXT("/Script/UMG.CanvasPanel"), {FContentLayout(TEXT("Title"), TEXT("/Script/UMG.TextBlock")).Set(TEXT("Text"), TEXT("Bare"))})});

	Content.Class(TEXT("/Game/Tests/WBP_TestDialogCancelOnly.WBP_TestDialogCancelOnly_C"), TEXT("/Script/Tessaryn.UW_DialogFrame"))
		.Layout({FContentLayout(TEXT("Root"), TEXT("/Script/UMG.CanvasPanel"), {Button(TEXT("CancelButton"), TEXT("Cancel"))})});
	// The dialog starts collapsed, so it stays hidden until the question is asked.
	Content.Class(TEXT("/Game/Tests/WBP_TestPauseCancelOnly.WBP_TestPauseCancelOnly_C"), TEXT("/Game/Tests/WBP_TestPause.WBP_TestPause_C"))
		.Layout({FContentLayout(TEXT("Root"), TEXT("/Script/UMG.CanvasPanel"),
								{Button(TEXT("StartNewGameButton"), TEXT("New Game")),
								 FContentLayout(TEXT("DialogFrame"), TEXT("/Game/Tests/WBP_TestDialogCancelOnly.WBP_TestDialogCancelOnly_C")).Set(TEXT("Visibility"), TEXT("Collapsed"))})});
}
