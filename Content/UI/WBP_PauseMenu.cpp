/*
 * Registers two widget classes: a dialog with a question and two buttons, and a pause menu that
 * holds an instance of that dialog in its own tree. The dialog has no script here; the pause
 * menu's two events show and hide it by switching its visibility, and log each change. The same
 * dialog widget is reused each time it is asked.
 */
#include "UObject/ContentClass.h"
#include "ui/UW_DialogFrame.h"
#include "ui/UW_PauseMenu.h"

DEFINE_LOG_CATEGORY_STATIC(LogContent, Log, All);

// The pause menu and the yes/no dialog it asks before a new game; the dialog is hidden until asked.
static void DefineDialogFrame(FContentLibrary& Content)
{
	Content.Class(TEXT("/Game/UI/WBP_DialogFrame.WBP_DialogFrame_C"), TEXT("/Script/Tessaryn.UW_DialogFrame"))
		.Layout({FContentLayout(TEXT("Root"), TEXT("/Script/UMG.CanvasPanel"),
								{
									FContentLayout(TEXT("Question"), TEXT("/Script/UMG.TextBlock")).Set(TEXT("Text"), TEXT("Start a new game?")),
									FContentLayout(TEXT("OkayButton"), TEXT("/Script/UMG.Button"),
												   {FContentLayout(TEXT("OkayLabel"), TEXT("/Script/UMG.TextBlock")).Set(TEXT("Text"), TEXT("Okay"))}),
									FContentLayout(TEXT("CancelButton"), TEXT("/Script/UMG.Button"),
												   {FContentLayout(TEXT("CancelLabel"), TEXT("/Script/UMG.TextBlock")).Set(TEXT("Text"), TEXT("Cancel"))}),
								})});
}

static void DefinePauseMenu(FContentLibrary& Content)
{
	// The last child is of the dialog class defined above, named by its path, so renaming that
	// class means changing the path here as well. It starts Collapsed, the same state HiddenDialog
	// returns it to.
	Content.Class(TEXT("/Game/UI/WBP_PauseMenu.WBP_PauseMenu_C"), TEXT("/Script/Tessaryn.UW_PauseMenu"))
		.Layout({FContentLayout(TEXT("Root"), TEXT("/Script/UMG.CanvasPanel"),
								{
									FContentLayout(TEXT("Title"), TEXT("/Script/UMG.TextBlock")).Set(TEXT("Text"), TEXT("Paused")),
									FContentLayout(TEXT("StartNewGameButton"), TEXT("/Script/UMG.Button"),
												   {FContentLayout(TEXT("StartNewGameLabel"), TEXT("/Script/UMG.TextBlock")).Set(TEXT("Text"), TEXT("New Game"))}),
									FContentLayout(TEXT("ExitGameButton"), TEXT("/Script/UMG.Button"),
												   {FContentLayout(TEXT("ExitGameLabel"), TEXT("/Script/UMG.TextBlock")).Set(TEXT("Text"), TEXT("Exit"))}),
									FContentLayout(TEXT("VolumeLabel"), TEXT("/Script/UMG.TextBlock")).Set(TEXT("Text"), TEXT("Volume")),
									FContentLayout(TEXT("SoundVolumeSlider"), TEXT("/Script/UMG.Slider"))
										.Set(TEXT("MinValue"), TEXT("0"))
										.Set(TEXT("MaxValue"), TEXT("1"))
										.Set(TEXT("StepSize"), TEXT("0.05")),
									FContentLayout(TEXT("DialogFrame"), TEXT("/Game/UI/WBP_DialogFrame.WBP_DialogFrame_C")).Set(TEXT("Visibility"), TEXT("Collapsed")),
								})})
		.Event(TEXT("ShowDialog"), [](UUW_PauseMenu* Self)
			   {
			// Visible also lets the dialog take clicks, which its buttons need.
			Self->DialogFrame->SetVisibility(ESlateVisibility::Visible);
			UE_LOG(LogContent, Log, TEXT("%s shows %s"), *Self->GetName(), *Self->DialogFrame->GetName()); })
		.Event(TEXT("HiddenDialog"), [](UUW_PauseMenu* Self)
			   {
			// Collapsed rather than Hidden: the dialog then takes up no layout space either.
			Self->DialogFrame->SetVisibility(ESlateVisibility::Collapsed);
			UE_LOG(LogContent, Log, TEXT("%s hides %s"), *Self->GetName(), *Self->DialogFrame->GetName()); });
}

// Statics of one file are constructed in the order they are declared, so the dialog is registered
// before the menu that contains it.
static FContentRegistration GDialogFrame(&DefineDialogFrame);
static FContentRegistration GPauseMenu(&DefinePauseMenu);
