/*
 * Feeds key commands to a running game session as script lines and checks what arrives at the
 * first local player's input object. Each test starts its own session, fetches the player input
 * from its controller, then runs scripts and asks which keys are down. A press or release only
 * takes effect when a frame runs, so the checks stand on both sides of a tick.
 */
#include "GameSession.h"

#include "EnhancedPlayerInput.h"
#include "GameFramework/PlayerController.h"
#include "InputCoreTypes.h"
#include "framework/Quorvane_GameInstance.h"

#include <gtest/gtest.h>

namespace
{
	// Gives null when there is no local controller yet, so a session has to be started before this
	// is asked.
	UPlayerInput* PlayerInputOf(FGameSession& Session)
	{
		APlayerController* Controller = Session.GameInstance()->GetFirstLocalPlayerController();
		return Controller ? Controller->PlayerInput.Get() : nullptr;
	}
} // namespace

TEST(KeyScript, PressAndReleaseReachThePlayerInputAtTheNextFrame)
{
	FGameSession Session;
	ASSERT_EQ(Session.Start(), 0) << *Session.GetStartError();
	UPlayerInput* PlayerInput = PlayerInputOf(Session);
	ASSERT_NE(PlayerInput, nullptr);
	EXPECT_TRUE(PlayerInput->IsA<UEnhancedPlayerInput>()) << "the project's input classes";

	ASSERT_TRUE(Session.Run(TEXT("press W")));
	EXPECT_FALSE(PlayerInput->IsPressed(EKeys::W)) << "not before the next frame";
	ASSERT_TRUE(Session.Run(TEXT("tick")));
	EXPECT_TRUE(PlayerInput->IsPressed(EKeys::W));
	ASSERT_TRUE(Session.Run(TEXT("press spacebar\nrelease W\ntick")));
	EXPECT_FALSE(PlayerInput->IsPressed(EKeys::W));
	EXPECT_TRUE(PlayerInput->IsPressed(EKeys::SpaceBar)) << "key names are read without regard to case";
}

TEST(KeyScript, TapHoldsTheKeyForItsFramesThenLetsGo)
{
	FGameSession Session;
	ASSERT_EQ(Session.Start(), 0) << *Session.GetStartError();
	UPlayerInput* PlayerInput = PlayerInputOf(Session);
	ASSERT_NE(PlayerInput, nullptr);
	const uint64 Before = GFrameCounter;
	ASSERT_TRUE(Session.Run(TEXT("tap Escape 3")));
	// The tap runs the frames itself, with no tick in the script: 3 held + 1 for the release = 4.
	EXPECT_EQ(GFrameCounter - Before, 4u) << "three frames held, one to see the release";
	EXPECT_FALSE(PlayerInput->IsPressed(EKeys::Escape));
	ASSERT_TRUE(Session.Run(TEXT("tap Enter")));
	// Without a number the key is held for one frame: 4 from before + 1 held + 1 for the release =
	// 6.
	EXPECT_EQ(GFrameCounter - Before, 6u);
}

TEST(KeyScript, BadKeyCommandsStopTheScriptAndLeaveNoKeyDown)
{
	FGameSession Session;
	ASSERT_EQ(Session.Start(), 0) << *Session.GetStartError();
	UPlayerInput* PlayerInput = PlayerInputOf(Session);
	ASSERT_NE(PlayerInput, nullptr);
	struct FCase
	{
		const TCHAR* Line;
		const TCHAR* Error;
	};
	const FCase Cases[] = {
		{TEXT("press Banana"), TEXT("test.script:1: 'Banana' is not a key")},
		{TEXT("press"), TEXT("test.script:1: press needs one key")},
		{TEXT("release W W"), TEXT("test.script:1: release needs one key")},
		{TEXT("tap W soon"), TEXT("test.script:1: 'soon' is not a number of frames")},
		{TEXT("tap W 1 2"), TEXT("test.script:1: tap needs a key and at most one number of frames")},
	};
	// The cases share one session, so a failed script must also leave it able to run the next one.
	for (const FCase& Case : Cases)
	{
		FString Error;
		EXPECT_FALSE(Session.Run(Case.Line, &Error)) << *FString(Case.Line);
		EXPECT_TRUE(Error.StartsWith(Case.Error)) << *Error;
	}
	// Key changes wait for a frame, so without this tick a key queued by a failed command would
	// not show up yet.
	ASSERT_TRUE(Session.Run(TEXT("tick")));
	EXPECT_EQ(PlayerInput->GetPressedKeys().Num(), 0);
}
