// A terminal reports key presses only: each holds the key down for a while; and it is given back on a fatal error.
#include "Misc/CoreDelegates.h"
#include "TerminalKeys.h"

#include <cstdio>

#include <gtest/gtest.h>

namespace
{
	// The callback captures this, so a log must not be copied or moved. Events is declared before
	// Keys and so outlives it.
	struct FKeyLog
	{
		TArray<FString> Events;
		FTerminalKeys Keys{[this](FName Key, bool bPressed)
						   { Events.Add((bPressed ? TEXT("down ") : TEXT("up ")) + Key.ToString()); },
						   0.5};
	};
} // namespace

TEST(TerminalKeys, APressHoldsTheKeyAndRepeatsKeepItDown)
{
	FKeyLog Log;
	// Held until 0.5, but the repeat at 0.45 moves that to 0.95: still down at 0.9, up at 0.96,
	// with no second down event. SpaceBar, pressed at 0.5, would last until 1.0, so ReleaseAll
	// lets it go.
	Log.Keys.Press(FName(TEXT("A")), 0.0);
	Log.Keys.Update(0.4);
	Log.Keys.Press(FName(TEXT("A")), 0.45);
	Log.Keys.Press(FName(TEXT("SpaceBar")), 0.5);
	Log.Keys.Update(0.9);
	EXPECT_TRUE(Log.Keys.IsHeld(FName(TEXT("A"))));
	Log.Keys.Update(0.96);
	EXPECT_FALSE(Log.Keys.IsHeld(FName(TEXT("A"))));
	EXPECT_TRUE(Log.Keys.IsHeld(FName(TEXT("SpaceBar"))));
	Log.Keys.ReleaseAll();
	EXPECT_EQ(Log.Events, (TArray<FString>{TEXT("down A"), TEXT("down SpaceBar"), TEXT("up A"), TEXT("up SpaceBar")}));
}

TEST(TerminalKeys, AKeyPressedAgainAfterItsReleaseGoesDownAgain)
{
	FKeyLog Log;
	Log.Keys.Press(FName(TEXT("Enter")), 0.0);
	Log.Keys.Update(1.0);
	Log.Keys.Press(FName(TEXT("Enter")), 1.0);
	EXPECT_EQ(Log.Events, (TArray<FString>{TEXT("down Enter"), TEXT("up Enter"), TEXT("down Enter")}));
}

TEST(TerminalKeysDeathTest, AFatalErrorGivesTheTerminalBackBeforeItsMessage)
{
	// The statement runs in a child process, so the hook set there doesn't reach other tests.
	EXPECT_EXIT(
		{
			FCoreDelegates::OnShutdownAfterError = []
			{ std::fputs("terminal given back\n", stderr); };
			LowLevelFatalError(TEXT("broken"));
		},
		::testing::ExitedWithCode(1), "terminal given back\nFatal error: broken");
}
