/*
 * Builds the widget and game instance classes that the screen tests run on, and keeps a text
 * record of what happens to them. Define registers layouts and handlers under content paths; when
 * a handler runs, it passes its object to Record, which adds a line with the event, the object's
 * name and the game state flags set at that moment. The lines gather in one static list shared by
 * all tests in the process, so a test has to reset it before comparing. TakeOffStartUpScreens does
 * so after clearing the viewport, and needs a game instance that has already started.
 */
#include "ScreenTestContent.h"

#include "Blueprint/UserWidget.h"
#include "Components/Button.h"
#include "Components/Slider.h"
#include "Engine/GameViewportClient.h"
#include "UObject/ContentClass.h"
#include "framework/Quorvane_GameInstance.h"
#include "ui/UW_DialogFrame.h"
#include "ui/UW_LoadingScreen.h"
#include "ui/UW_PauseMenu.h"
#include "ui/UW_SplashScreen.h"

// Static because the handlers capture nothing and so have no test object to write to.
TArray<FString> FScreenTestContent::Events;

// The flags come out in the order of the table, not the order in which they were set, so expected
// strings are stable: "[Starting,MainMenu,Paused]". An object that is not a
// UQuorvane_GameInstance, or null, gives "[]".
FString FScreenTestContent::Flags(UGameInstance* GameInstance)
{
	static const TPair<EGameState, const TCHAR*> Names[] = {
		{EGameState::GS_Starting, TEXT("Starting")}, {EGameState::GS_MainMenu, TEXT("MainMenu")}, {EGameState::GS_Loading, TEXT("Loading")}, {EGameState::GS_Paused, TEXT("Paused")}, {EGameState::GS_Cutscene, TEXT("Cutscene")}, {EGameState::GS_LoadingLevel, TEXT("LoadingLevel")}};
	UQuorvane_GameInstance* Game = Cast<UQuorvane_GameInstance>(GameInstance);
	TArray<FString> Set;
	for (const TPair<EGameState, const TCHAR*>& Name : Names)
	{
		if (Game && Game->IsGameState_state(Name.Key))
		{
			Set.Add(Name.Value);
		}
	}
	return TEXT("[") + FString::Join(Set, TEXT(",")) + TEXT("]");
}

// Names run from the top layer down; callers rely on this to tell the menus apart by index.
TArray<FString> FScreenTestContent::Screen(UGameInstance* GameInstance)
{
	TArray<FString> Names;
	for (UObject* Widget : GameInstance->GetGameViewportClient()->GetWidgetObjectsTopFirst())
	{
		Names.Add(Widget->GetName());
	}
	return Names;
}

void FScreenTestContent::TakeOffStartUpScreens(UGameInstance* GameInstance)
{
	GameInstance->GetGameViewportClient()->RemoveAllViewportWidgets();
	Cast<UQuorvane_GameInstance>(GameInstance)->SetGameState_state(EGameState::GS_MainMenu, false);
	// Has to come last, because taking widgets off the screen can itself record Destruct events.
	Reset();
}

// Takes a widget or the game instance itself, since both kinds of handler report here. The object
// must not be null, as its name is read without a check. A click on the main menu gives "Click",
// the menu's name and "[Starting,MainMenu,Paused]", parted by spaces.
void FScreenTestContent::Record(const FString& Event, UObject* Widget)
{
	UUserWidget* UserWidget = Cast<UUserWidget>(Widget);
	UGameInstance* GameInstance = UserWidget ? UserWidget->GetGameInstance() : Cast<UGameInstance>(Widget);
	Events.Add(FString::Printf(TEXT("%s %s %s"), *Event, *Widget->GetName(), *Flags(GameInstance)));
}

namespace
{
	FContentLayout Text(const TCHAR* Name, const TCHAR* Value)
	{
		return FContentLayout(Name, TEXT("/Script/UMG.TextBlock")).Set(TEXT("Text"), Value);
	}

	// A UMG button has no text of its own, so the label is a child text block named after the
	// button, such as "StartNewGameButtonLabel".
	FContentLayout Button(const TCHAR* Name, const TCHAR* Label)
	{
		return FContentLayout(Name, TEXT("/Script/UMG.Button"), {Text(*(FString(Name) + TEXT("Label")), Label)});
	}

	// The maximum of 2 is what makes a slide to 7 end at 2, and a value of 0.25 show as one eighth
	// of the bar.
	FContentLayout Slider(const TCHAR* Name)
	{
		return FContentLayout(Name, TEXT("/Script/UMG.Slider")).Set(TEXT("MaxValue"), TEXT("2")).Set(TEXT("StepSize"), TEXT("0.5"));
	}

	FContentLayout Root(TArray<FContentLayout> Children)
	{
		return FContentLayout(TEXT("Root"), TEXT("/Script/UMG.CanvasPanel"), MoveTemp(Children));
	}

	/** Construct and Destruct of every test screen are recorded with the flags set at that moment. */
	FContentClass& RecordShowing(FContentClass& Class)
	{
		// Returns the class, so that callers can chain further events after these two.
		return Class.Event(TEXT("Construct"), [](UUserWidget* Self)
						   { FScreenTestContent::Record(TEXT("Construct"), Self); })
			.Event(TEXT("Destruct"), [](UUserWidget* Self)
				   { FScreenTestContent::Record(TEXT("Destruct"), Self); });
	}

	// The AddDynamic macro needs a C++ member function, but the handlers here exist only as names
	// registered with Function. The name passed in must match that registration exactly.
	void BindByName(FMulticastScriptDelegate& Event, UObject* Target, const TCHAR* Function)
	{
		Event.AddDynamicInternal(Target, FName(Function));
	}
} // namespace

// The order is screens first, then the defaults of GameInstanceClass that point to them by path,
// then game instance classes that inherit from BP_TestGameInstance and change a single setting
// each.
void FScreenTestContent::Define(FContentLibrary& Content, FContentClass& GameInstanceClass)
{
	RecordShowing(Content.Class(TEXT("/Game/Tests/WBP_TestSplash.WBP_TestSplash_C"), TEXT("/Script/Tessaryn.UW_SplashScreen"))
					  .Layout({Root({Text(TEXT("Title"), TEXT("Splash"))})}));

	// The menu's button and slider report the player's clicks and moves.
	Content.Class(TEXT("/Game/Tests/WBP_TestMainMenu.WBP_TestMainMenu_C"), TEXT("/Script/Tessaryn.UW_MainMenu"))
		.Layout({Root({Text(TEXT("Title"), TEXT("Menu")), Button(TEXT("StartNewGameButton"), TEXT("Start")), Button(TEXT("ExitGameButton"), TEXT("Exit")),
					   Slider(TEXT("SoundVolumeSlider")), Text(TEXT("Secret"), TEXT("hidden")).Set(TEXT("Visibility"), TEXT("Hidden")),
					   FContentLayout(TEXT("Tucked"), TEXT("/Script/UMG.CanvasPanel"), {Button(TEXT("TuckedButton"), TEXT("Tucked"))}).Set(TEXT("Visibility"), TEXT("Collapsed"))})})
		.Event(TEXT("Destruct"), [](UUserWidget* Self)
			   { FScreenTestContent::Record(TEXT("Destruct"), Self); })
		.Function(TEXT("RecordClick"), [](UUserWidget* Self)
				  { FScreenTestContent::Record(TEXT("Click"), Self); })
		.Function(TEXT("RecordSlide"), [](UUserWidget* Self, float Value)
				  { FScreenTestContent::Record(FString::Printf(TEXT("Slide %g"), Value), Self); })
		.Event(TEXT("Construct"), [](UUserWidget* Self)
			   {
			// This class does not go through RecordShowing, because its Construct handler must
			// also bind the controls.
			FScreenTestContent::Record(TEXT("Construct"), Self);
			for (const TCHAR* ButtonName : {TEXT("StartNewGameButton"), TEXT("ExitGameButton")})
			{
				// The cast gives null for a missing control or one of another type, and the
				// binding is then skipped.
				if (UButton* Button = Cast<UButton>(Self->GetWidgetFromName(FName(ButtonName))))
				{
					BindByName(Button->OnClicked, Self, TEXT("RecordClick"));
				}
			}
			if (USlider* Volume = Cast<USlider>(Self->GetWidgetFromName(FName(TEXT("SoundVolumeSlider")))))
			{
				BindByName(Volume->OnValueChanged, Self, TEXT("RecordSlide"));
			} });

	RecordShowing(Content.Class(TEXT("/Game/Tests/WBP_TestLoading.WBP_TestLoading_C"), TEXT("/Script/Tessaryn.UW_LoadingScreen"))
					  .Layout({Root({Text(TEXT("Title"), TEXT("Loading"))})}))
		.Event(TEXT("Deferred_RemoveFromParent"), [](UUW_LoadingScreen* Self)
			   {
			// Recorded before the removal, so that this line stands ahead of the Destruct that the
			// removal brings about.
			FScreenTestContent::Record(TEXT("Deferred_RemoveFromParent"), Self);
			Self->RemoveFromParent(); });
	// A loading screen that never takes itself off the screen.
	RecordShowing(Content.Class(TEXT("/Game/Tests/WBP_TestStubbornLoading.WBP_TestStubbornLoading_C"), TEXT("/Script/Tessaryn.UW_LoadingScreen"))
					  .Layout({Root({Text(TEXT("Title"), TEXT("Still loading"))})}));

	// Used as a child of the pause menu below, which is why its controls have paths such as
	// DialogFrame.OkayButton.
	RecordShowing(Content.Class(TEXT("/Game/Tests/WBP_TestDialog.WBP_TestDialog_C"), TEXT("/Script/Tessaryn.UW_DialogFrame"))
					  .Layout({Root({Text(TEXT("Question"), TEXT("Sure?")), Button(TEXT("OkayButton"), TEXT("Okay")), Button(TEXT("CancelButton"), TEXT("Cancel"))})}));
	// The dialog starts collapsed, so its buttons cannot be clicked until ShowDialog or a test
	// makes it visible.
	RecordShowing(Content.Class(TEXT("/Game/Tests/WBP_TestPause.WBP_TestPause_C"), TEXT("/Script/Tessaryn.UW_PauseMenu"))
					  .Layout({Root({Text(TEXT("Title"), TEXT("Paused")), Button(TEXT("StartNewGameButton"), TEXT("New Game")), Button(TEXT("ExitGameButton"), TEXT("Exit")),
									 Slider(TEXT("SoundVolumeSlider")), FContentLayout(TEXT("DialogFrame"), TEXT("/Game/Tests/WBP_TestDialog.WBP_TestDialog_C")).Set(TEXT("Visibility"), TEXT("Collapsed"))})}))
		.Event(TEXT("Pre_ClosePauseMenu"), [](FContentCall& Call, UUW_PauseMenu* Self)
			   {
			// Recorded before the parent's version runs, so the flags are those from before the
			// menu closes. Without the Parent call this handler would replace the inherited
			// behaviour instead of adding to it.
			FScreenTestContent::Record(TEXT("Pre_ClosePauseMenu"), Self);
			Call.Parent(); })
		.Event(TEXT("ShowDialog"), [](UUW_PauseMenu* Self)
			   {
			FScreenTestContent::Record(TEXT("ShowDialog"), Self);
			if (Self->DialogFrame)
			{
				// Only the visibility changes; the dialog stays part of the pause menu's layout,
				// and HiddenDialog collapses it again.
				Self->DialogFrame->SetVisibility(ESlateVisibility::Visible);
			} })
		.Event(TEXT("HiddenDialog"), [](UUW_PauseMenu* Self)
			   {
			FScreenTestContent::Record(TEXT("HiddenDialog"), Self);
			if (Self->DialogFrame)
			{
				Self->DialogFrame->SetVisibility(ESlateVisibility::Collapsed);
			} });

	// The two pause menu recorders also put the names on the screen into the event text, top layer
	// first, so a test can tell whether the menu was on the viewport when the event came.
	GameInstanceClass.Default(TEXT("WidgetType_SplashScreen"), TEXT("/Game/Tests/WBP_TestSplash.WBP_TestSplash_C"))
		.Default(TEXT("WidgetType_MainMenu"), TEXT("/Game/Tests/WBP_TestMainMenu.WBP_TestMainMenu_C"))
		.Default(TEXT("WidgetType_LoadingScreen"), TEXT("/Game/Tests/WBP_TestLoading.WBP_TestLoading_C"))
		.Default(TEXT("WidgetType_PauseMenu"), TEXT("/Game/Tests/WBP_TestPause.WBP_TestPause_C"))
		.Function(TEXT("RecordGameState"), [](UQuorvane_GameInstance* Self)
				  { FScreenTestContent::Record(TEXT("GameState"), Self); })
		.Function(TEXT("RecordShowPauseMenu"), [](UQuorvane_GameInstance* Self)
				  { FScreenTestContent::Record(TEXT("ShowPauseMenuEvent screen=") + FString::Join(FScreenTestContent::Screen(Self), TEXT(",")), Self); })
		.Function(TEXT("RecordHiddenPauseMenu"), [](UQuorvane_GameInstance* Self)
				  { FScreenTestContent::Record(TEXT("HiddenPauseMenuEvent screen=") + FString::Join(FScreenTestContent::Screen(Self), TEXT(",")), Self); });

	// Everything but the pause menu type is inherited from the test game instance; "None" leaves
	// that setting without a class.
	Content.Class(TEXT("/Game/Tests/BP_NoPauseMenuGameInstance.BP_NoPauseMenuGameInstance_C"), TEXT("/Game/Tests/BP_TestGameInstance.BP_TestGameInstance_C"))
		.Default(TEXT("WidgetType_PauseMenu"), TEXT("None"));
	// Swaps in the loading screen that has no Deferred_RemoveFromParent handler of its own.
	Content.Class(TEXT("/Game/Tests/BP_StubbornLoadingGameInstance.BP_StubbornLoadingGameInstance_C"), TEXT("/Game/Tests/BP_TestGameInstance.BP_TestGameInstance_C"))
		.Default(TEXT("WidgetType_LoadingScreen"), TEXT("/Game/Tests/WBP_TestStubbornLoading.WBP_TestStubbornLoading_C"));
	// Screen settings that start-up refuses.
	const TCHAR* const Mistakes[][3] = {
		{TEXT("BP_NoMainMenuGameInstance"), TEXT("WidgetType_MainMenu"), TEXT("None")},
		{TEXT("BP_AbstractMainMenuGameInstance"), TEXT("WidgetType_MainMenu"), TEXT("/Script/Tessaryn.UW_MainMenu")},
		{TEXT("BP_MenuAsLoadingGameInstance"), TEXT("WidgetType_LoadingScreen"), TEXT("/Game/Tests/WBP_TestMainMenu.WBP_TestMainMenu_C")},
		{TEXT("BP_MenuAsPauseGameInstance"), TEXT("WidgetType_PauseMenu"), TEXT("/Game/Tests/WBP_TestMainMenu.WBP_TestMainMenu_C")},
	};
	// Each row holds a class name, the setting to spoil and its bad value: no class, the native
	// UW_MainMenu itself, or a main menu where another kind of screen belongs. The first row
	// defines "/Game/Tests/BP_NoMainMenuGameInstance.BP_NoMainMenuGameInstance_C".
	for (const auto& Mistake : Mistakes)
	{
		Content.Class(*FString::Printf(TEXT("/Game/Tests/%s.%s_C"), Mistake[0], Mistake[0]), TEXT("/Game/Tests/BP_TestGameInstance.BP_TestGameInstance_C"))
			.Default(Mistake[1], Mistake[2]);
	}
}
