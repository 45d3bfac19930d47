#pragma once

class FContentLibrary;

/**
 * Pause menus for the question's tests, beside the screens' own test pause menu: one whose close
 * keeps it on the screen, one with none of the named widgets, one whose dialog has no Okay button.
 */
struct FPauseMenuTestContent
{
	static void Define(FContentLibrary& Content);
};
