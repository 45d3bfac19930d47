/*
 * Registers the main menu widget class as a widget tree plus a little script. When the widget is
 * constructed, the start button's click is bound by name to a function of the same class, which in
 * turn runs StartNewGame on the menu by name.
 */
#include "Components/Button.h"
#include "UObject/ContentClass.h"
#include "ui/UW_MainMenu.h"

// The main menu: a new game, the exit and the master volume. The native menu binds the exit and the
// slider; the layout wires its start button to StartNewGame itself.
static void DefineMainMenu(FContentLibrary& Content)
{
	// The slider covers 0 to 1 in steps of 0.05, so 20 steps span the whole range.
	Content.Class(TEXT("/Game/UI/WBP_MainMenu.WBP_MainMenu_C"), TEXT("/Script/Tessaryn.UW_MainMenu"))
		.Layout({FContentLayout(TEXT("Root"), TEXT("/Script/UMG.CanvasPanel"),
								{
									FContentLayout(TEXT("Title"), TEXT("/Script/UMG.TextBlock")).Set(TEXT("Text"), TEXT("Tessaryn")),
									FContentLayout(TEXT("StartNewGameButton"), TEXT("/Script/UMG.Button"),
												   {FContentLayout(TEXT("StartNewGameLabel"), TEXT("/Script/UMG.TextBlock")).Set(TEXT("Text"), TEXT("New Game"))}),
									FContentLayout(TEXT("ExitGameButton"), TEXT("/Script/UMG.Button"),
												   {FContentLayout(TEXT("ExitGameLabel"), TEXT("/Script/UMG.TextBlock")).Set(TEXT("Text"), TEXT("Exit"))}),
									FContentLayout(TEXT("VolumeLabel"), TEXT("/Script/UMG.TextBlock")).Set(TEXT("Text"), TEXT("Volume")),
									FContentLayout(TEXT("SoundVolumeSlider"), TEXT("/Script/UMG.Slider"))
										.Set(TEXT("MinValue"), TEXT("0"))
										.Set(TEXT("MaxValue"), TEXT("1"))
										.Set(TEXT("StepSize"), TEXT("0.05")),
								})})
		.Event(TEXT("Construct"), [](UUW_MainMenu* Self)
			   {
			// The lookup goes by widget name, so this string and the one in the layout must change
			// together.
			UButton* StartButton = Cast<UButton>(Self->GetWidgetFromName(FName(TEXT("StartNewGameButton"))));
			// The click is bound by function name too, and must match the one registered just
			// below.
			StartButton->OnClicked.AddDynamicInternal(Self, FName(TEXT("OnStartNewGameClicked"))); })
		.Function(TEXT("OnStartNewGameClicked"), [](UUW_MainMenu* Self)
				  { Self->ProcessEvent(Self->FindFunctionChecked(FName(TEXT("StartNewGame"))), nullptr); });
}

static FContentRegistration GMainMenu(&DefineMainMenu);
