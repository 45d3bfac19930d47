#pragma once

#include "CoreMinimal.h"

class FContentClass;
class FContentLibrary;
class UObject;
class UGameInstance;

/**
 * Screens for the flow tests: a splash screen, a main menu, two loading screens (one takes itself off
 * the screen when told to, one never does), a pause menu with its dialog. Each records what it sees.
 */
struct FScreenTestContent
{
	/** Defines the screens and gives them to the test game instance class. */
	static void Define(FContentLibrary& Content, FContentClass& GameInstanceClass);

	/** What the screens and the game instance's screen events saw, in order: "Construct WBP_X_C_0 [MainMenu]". */
	static TArray<FString> Events;
	static void Reset() { Events.Reset(); }

	/** The game-state flags set, "[Starting,MainMenu]". */
	static FString Flags(UGameInstance* GameInstance);
	/** The names of the widgets on the screen, top layer first. */
	static TArray<FString> Screen(UGameInstance* GameInstance);
	static void Record(const FString& Event, UObject* Widget);
	/**
	 * The controller's begin play shows the main menu and the splash screen: takes them off again and
	 * clears GS_MainMenu, so that a test starts from an empty screen with GS_Starting alone set.
	 */
	static void TakeOffStartUpScreens(UGameInstance* GameInstance);
};
