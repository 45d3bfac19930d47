// The script commands about the screen: what `screen` logs, and clicks and slides as the player makes them.
#include "GameSession.h"
#include "ScreenTestContent.h"

#include "Components/Slider.h"
#include "Engine/GameViewportClient.h"
#include "Blueprint/UserWidget.h"
#include "framework/Quorvane_GameInstance.h"

#include <gtest/gtest.h>

namespace
{
	// Every test starts with the pause menu above the main menu, and with no recorded events.
	// SetUp uses fatal assertions, so when a step fails GoogleTest skips the test body instead of
	// running it on a half-built screen.
	class ScreenCommandsTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			ASSERT_EQ(Session.Start(), 0) << *Session.GetStartError();
			// The widgets that start-up put on the viewport have to go first, or the count of two
			// checked below would not hold.
			FScreenTestContent::TakeOffStartUpScreens(Session.GameInstance());
			Session.Log().Clear();
			FString Error;
			ASSERT_TRUE(Session.Run(TEXT("ke GameInstance CreateMainMenu_Widget\n"
										 "ke GameInstance OpenClosePauseMenu\n"),
									&Error))
				<< *Error;
			// The list runs from the top layer down, so index 0 is the pause menu (layer 6) and
			// index 1 the main menu (layer 0).
			const TArray<FString> Screen = FScreenTestContent::Screen(Session.GameInstance());
			ASSERT_EQ(Screen.Num(), 2);
			PauseMenu = Screen[0];
			MainMenu = Screen[1];
			// Showing the two menus records Construct events. Tests compare the whole event list,
			// so it has to be empty before their own commands run.
			FScreenTestContent::Reset();
		}

		FGameSession Session;
		FString PauseMenu;
		FString MainMenu;
	};

	// One row of the table of mistakes: the suffix of the test's name, the script to run, and the
	// expected error without its "test.script:1: " prefix.
	struct FBadCommand
	{
		const char* Name;
		const TCHAR* Line;
		const TCHAR* Message;
	};

	// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
	// FBadCommand. Without it a failure would print the raw bytes of the struct.
	void PrintTo(const FBadCommand& Case, std::ostream* Out)
	{
		*Out << Case.Name;
	}

	class BadScreenCommandTest : public ScreenCommandsTest, public ::testing::WithParamInterface<FBadCommand>
	{
	};
} // namespace

// The whole list is compared in order, so the absence of Secret, TuckedButton and DialogFrame also
// proves that hidden controls are left out. A slider at 0.25 of 2 is one eighth along, which fills
// one of the ten cells.
TEST_F(ScreenCommandsTest, ScreenLogsEachWidgetTopLayerFirstWithItsVisibleNamedControls)
{
	ASSERT_TRUE(Session.Run(TEXT("screen\n")));
	const FString Pause = FString::Printf(TEXT("LogViewport: %s (WBP_TestPause_C) layer 6"), *PauseMenu);
	const FString Menu = FString::Printf(TEXT("LogViewport: %s (WBP_TestMainMenu_C) layer 0"), *MainMenu);
	const TArray<FString> Expected = {
		TEXT("LogViewport: Screen: 2 widget(s)"),
		Pause,
		TEXT("LogViewport:   Title \"Paused\""),
		TEXT("LogViewport:   StartNewGameButton [ New Game ]"),
		TEXT("LogViewport:   ExitGameButton [ Exit ]"),
		// The pause menu shows the stored volume on its slider (0 to 2 in the test layout).
		TEXT("LogViewport:   SoundVolumeSlider [=---------] 0.25"),
		Menu,
		TEXT("LogViewport:   Title \"Menu\""),
		TEXT("LogViewport:   StartNewGameButton [ Start ]"),
		TEXT("LogViewport:   ExitGameButton [ Exit ]"),
		TEXT("LogViewport:   SoundVolumeSlider [=---------] 0.25"),
	};
	TArray<FString> Logged;
	for (const FString& Line : Session.Log().GetLines())
	{
		// The log was last cleared before SetUp opened the menus, so lines about adding widgets
		// may still be in it and are skipped.
		if (Line.Contains(TEXT("LogViewport: ")) && !Line.Contains(TEXT("LogViewport: Add")))
		{
			// Cuts the prefix up to the first "]", which leaves later brackets such as "[ New Game
			// ]" alone. A line without "]" gives -1 + 1 = 0 and is kept whole.
			Logged.Add(Line.Mid(Line.Find(TEXT("]")) + 1));
		}
	}
	EXPECT_EQ(Logged, Expected);
}

TEST_F(ScreenCommandsTest, AShownDialogIsListedUnderItsPath)
{
	UUserWidget* Dialog = nullptr;
	for (UObject* Object : Session.GameInstance()->GetGameViewportClient()->GetWidgetObjectsTopFirst())
	{
		if (UUserWidget* Widget = Cast<UUserWidget>(Object); Widget && !Dialog)
		{
			// The main menu has no child of this name, so the cast gives null there and the search
			// goes on to the next widget.
			Dialog = Cast<UUserWidget>(Widget->GetWidgetFromName(FName(TEXT("DialogFrame"))));
		}
	}
	ASSERT_NE(Dialog, nullptr);
	Dialog->SetVisibility(ESlateVisibility::Visible);
	FString Error;
	ASSERT_TRUE(Session.Run(TEXT("screen\n")));
	EXPECT_TRUE(Session.Log().Contains(TEXT("LogViewport:   DialogFrame.Question \"Sure?\"")));
	EXPECT_TRUE(Session.Log().Contains(TEXT("LogViewport:   DialogFrame.OkayButton [ Okay ]")));
	// The same click fails in the HiddenDialog case below; the only difference is the visibility
	// set above.
	EXPECT_TRUE(Session.Run(TEXT("click PauseMenu.DialogFrame.OkayButton\n"), &Error)) << *Error;
}

// The four commands reach the same menu by its object name, its class name, the short form
// MainMenu and its parent class UW_MainMenu.
TEST_F(ScreenCommandsTest, ClickAndSlideActAsThePlayerDoes)
{
	FString Error;
	// Not the exit button: that would end the game.
	ASSERT_TRUE(Session.Run(*FString::Printf(TEXT("click %s.StartNewGameButton\n"
												  "click WBP_TestMainMenu_C.StartNewGameButton\n"
												  "slide MainMenu.SoundVolumeSlider 1.5\n"
												  "slide UW_MainMenu.SoundVolumeSlider 7\n"),
											 *MainMenu),
							&Error))
		<< *Error;
	const TArray<FString> Expected = {
		FString::Printf(TEXT("Click %s [Starting,MainMenu,Paused]"), *MainMenu),
		FString::Printf(TEXT("Click %s [Starting,MainMenu,Paused]"), *MainMenu),
		FString::Printf(TEXT("Slide 1.5 %s [Starting,MainMenu,Paused]"), *MainMenu),
		// The player cannot move a slider past its end.
		FString::Printf(TEXT("Slide 2 %s [Starting,MainMenu,Paused]"), *MainMenu),
	};
	EXPECT_EQ(FScreenTestContent::Events, Expected);
}

// The menu binds RecordSlide to the slider's OnValueChanged, so a notification from SetValue would
// show up as a "Slide 0.75" event.
TEST_F(ScreenCommandsTest, SettingASliderFromCodeFiresNothing)
{
	UUserWidget* Menu = nullptr;
	for (UObject* Object : Session.GameInstance()->GetGameViewportClient()->GetWidgetObjectsTopFirst())
	{
		if (Object->GetName() == MainMenu)
		{
			Menu = Cast<UUserWidget>(Object);
		}
	}
	ASSERT_NE(Menu, nullptr);
	USlider* Slider = Cast<USlider>(Menu->GetWidgetFromName(FName(TEXT("SoundVolumeSlider"))));
	ASSERT_NE(Slider, nullptr);
	Slider->SetValue(0.75f);
	// 0.75 is not a multiple of the layout's step of 0.5, so this also checks that a value set
	// from code is not snapped.
	EXPECT_FLOAT_EQ(Slider->GetValue(), 0.75f);
	EXPECT_TRUE(FScreenTestContent::Events.IsEmpty());
}

TEST_P(BadScreenCommandTest, StopsTheScriptNamingTheMistake)
{
	FString Error;
	EXPECT_FALSE(Session.Run(GetParam().Line, &Error));
	// The widgets' names count up across tests, so the message names them by placeholder.
	FString Expected = FString(TEXT("test.script:1: ")) + GetParam().Message;
	// For example "WBP_TestPause_C_PAUSE.DialogFrame is hidden" becomes the same text with this
	// run's pause menu name. Messages that only echo the typed path hold no placeholder and pass
	// through unchanged.
	Expected.ReplaceInline(TEXT("WBP_TestPause_C_PAUSE"), *PauseMenu);
	Expected.ReplaceInline(TEXT("WBP_TestMainMenu_C_MENU"), *MainMenu);
	EXPECT_EQ(Error, Expected);
	// A refused command must not have reached a control's handler before it failed.
	EXPECT_TRUE(FScreenTestContent::Events.IsEmpty());
}

// The last argument names each test after its row, as in "HiddenDialog". GoogleTest needs these
// names to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Screen, BadScreenCommandTest,
						 ::testing::Values(
							 FBadCommand{"NoWidgetOfThatName", TEXT("click LoadingScreen.Title\n"), TEXT("no widget 'LoadingScreen' on the screen")},
							 FBadCommand{"NoChildOfThatName", TEXT("click PauseMenu.NoSuchButton\n"), TEXT("WBP_TestPause_C_PAUSE has no widget 'NoSuchButton'")},
							 FBadCommand{"PathWithoutAChild", TEXT("click PauseMenu\n"), TEXT("'PauseMenu' names no control: a path is WIDGET.CHILD[.CHILD...]")},
							 FBadCommand{"HiddenDialog", TEXT("click PauseMenu.DialogFrame.OkayButton\n"), TEXT("WBP_TestPause_C_PAUSE.DialogFrame is hidden")},
							 FBadCommand{"HiddenText", TEXT("click MainMenu.Secret\n"), TEXT("WBP_TestMainMenu_C_MENU.Secret is hidden")},
							 FBadCommand{"InsideACollapsedPanel", TEXT("click MainMenu.TuckedButton\n"), TEXT("WBP_TestMainMenu_C_MENU.TuckedButton is hidden (inside Tucked)")},
							 FBadCommand{"ClickASlider", TEXT("click PauseMenu.SoundVolumeSlider\n"), TEXT("PauseMenu.SoundVolumeSlider is a Slider, not a button")},
							 FBadCommand{"ClickAText", TEXT("click PauseMenu.Title\n"), TEXT("PauseMenu.Title is a TextBlock, not a button")},
							 FBadCommand{"SlideAButton", TEXT("slide PauseMenu.ExitGameButton 0.5\n"), TEXT("PauseMenu.ExitGameButton is a Button, not a slider")},
							 FBadCommand{"SlideToNoNumber", TEXT("slide PauseMenu.SoundVolumeSlider loud\n"), TEXT("'loud' is not a number")},
							 FBadCommand{"SlideWithoutValue", TEXT("slide PauseMenu.SoundVolumeSlider\n"), TEXT("slide needs a path (WIDGET.CHILD) and a value")},
							 FBadCommand{"ScreenWithArguments", TEXT("screen now\n"), TEXT("screen takes no arguments")}),
						 [](const ::testing::TestParamInfo<FBadCommand>& Info)
						 { return std::string(Info.param.Name); });
