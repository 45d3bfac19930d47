/*
 * Tests how key events become action events, frame by frame. A typical test maps an action,
 * attaches a recorder, presses or releases keys, runs a frame and compares the events as text.
 * Triggers, modifiers, context priority, held keys and pausing are covered through the player
 * input; the last tests turn to the component's bindings and their lifetime. Key events have to
 * precede the frame meant to see them.
 */
#include "EnhancedInputFixtures.h"
#include "EnhancedInputSubsystems.h"
#include "InputModifiers.h"
#include "InputTriggers.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
	using EEvent = ETriggerEvent;

	// Joins the names with single spaces, so a frame without events gives an empty string. A value
	// outside the five named events shows as "?", which makes a comparison fail visibly.
	std::string Describe(const TArray<ETriggerEvent>& Events)
	{
		std::string Text;
		for (ETriggerEvent Event : Events)
		{
			Text += Text.empty() ? "" : " ";
			Text += Event == EEvent::Started ? "Started" : Event == EEvent::Triggered ? "Triggered"
													   : Event == EEvent::Ongoing     ? "Ongoing"
													   : Event == EEvent::Completed   ? "Completed"
													   : Event == EEvent::Canceled    ? "Canceled"
																					  : "?";
		}
		return Text;
	}

	// Ignoring held keys is what default options do, as the held-key test below shows; this
	// switches it off.
	FModifyContextOptions KeepHeldKeys()
	{
		FModifyContextOptions Options;
		Options.bIgnoreAllPressedKeysUntilRelease = false;
		return Options;
	}
} // namespace

// Frame by frame, a key held for a number of frames and let go, through each kind of trigger.
TEST(EnhancedPlayerInput, TriggerEventsOverAPressAHoldAndARelease)
{
	struct FCase
	{
		const char* Name;
		// A function rather than a class, so that the class is looked up inside the loop, after
		// the rig has run UObjectBuildAll. Null means an action without a trigger.
		UClass* (*TriggerClass)();
		// Also the index of the release frame: with 2, frames 0 and 1 are held and the key goes up
		// just before frame 2.
		int32 HeldFrames;
		float HoldSeconds;
		TArray<std::string> ExpectedPerFrame; // the frames of holding, then the frame of the release, then one idle frame
	};
	// At 1/60 s a frame, three held frames make 0.05 s, short of the 0.1 s hold, hence Canceled.
	// The 0.04 s hold stands at 0.033 s after two frames and 0.05 s after three, so the third
	// triggers. Pressed completes while the key is still down, and released completes one frame
	// after the key goes up.
	const FCase Cases[] = {
		{"no trigger fires every frame it is held", nullptr, 3, 0.0f, {"Started Triggered", "Triggered", "Triggered", "Completed", ""}},
		{"down", &UInputTriggerDown::StaticClass, 2, 0.0f, {"Started Triggered", "Triggered", "Completed", ""}},
		{"pressed fires once", &UInputTriggerPressed::StaticClass, 3, 0.0f, {"Started Triggered", "Completed", "", "", ""}},
		{"released fires on letting go", &UInputTriggerReleased::StaticClass, 2, 0.0f, {"Started", "Ongoing", "Triggered", "Completed"}},
		{"a hold let go early is canceled", &UInputTriggerHold::StaticClass, 3, 0.1f, {"Started", "Ongoing", "Ongoing", "Canceled", ""}},
		{"a hold held long enough fires", &UInputTriggerHold::StaticClass, 4, 0.04f, {"Started", "Ongoing", "Triggered", "Triggered", "Completed", ""}},
	};
	for (const FCase& Case : Cases)
	{
		// A fresh rig for each case keeps held keys and trigger timing from leaking into the next.
		FInputRig Rig;
		UInputAction* Action = Rig.MapAction(EKeys::J);
		if (Case.TriggerClass)
		{
			UInputTrigger* Trigger = NewObject<UInputTrigger>(Action, Case.TriggerClass());
			if (UInputTriggerHold* Hold = Cast<UInputTriggerHold>(Trigger))
			{
				Hold->HoldTimeThreshold = Case.HoldSeconds;
			}
			Action->Triggers.Add(Trigger);
		}
		UInputRecorder* Recorder = Rig.Listen(Action);

		TArray<std::string> Frames;
		Rig.Press(EKeys::J);
		for (int32 Frame = 0; Frame < Case.ExpectedPerFrame.Num(); ++Frame)
		{
			// The release precedes the frame's evaluation, so its events land in the entry with
			// this index.
			if (Frame == Case.HeldFrames)
			{
				Rig.Release(EKeys::J);
			}
			Rig.Frame();
			Frames.Add(Describe(Recorder->TakeEvents()));
		}
		EXPECT_EQ(Frames, Case.ExpectedPerFrame) << Case.Name;
	}
}

TEST(EnhancedPlayerInput, TheValueIsOnWhileTriggeredAndOffAtCompletion)
{
	FInputRig Rig;
	UInputAction* Action = Rig.MapAction(EKeys::K);
	UInputRecorder* Recorder = Rig.Listen(Action);
	Rig.Press(EKeys::K);
	Rig.Frame();
	Rig.Release(EKeys::K);
	Rig.Frame();
	// Started, Triggered and Completed, so index 1 is Triggered and index 2 Completed. The
	// assertion stops the test before it could index past the end.
	ASSERT_EQ(Recorder->Calls.Num(), 3);
	EXPECT_TRUE(Recorder->Calls[1].Value.Get<bool>());
	EXPECT_EQ(Recorder->Calls[2].Event, ETriggerEvent::Completed);
	EXPECT_FALSE(Recorder->Calls[2].Value.Get<bool>());
}

TEST(EnhancedPlayerInput, FourKeysWithNegateAndSwizzleMakeATwoDimensionalAxis)
{
	FInputRig Rig;
	UInputAction* Move = Rig.MakeAction(EInputActionValueType::Axis2D);
	UInputMappingContext* Context = Rig.MakeContext();
	// A pressed key gives 1 on X. The swizzle's default order moves it to Y for W, S adds a negate
	// to reach -1 on Y, D stays as it is and A is negated on X.
	Context->MapKey(Move, EKeys::W).Modifiers.Add(NewObject<UInputModifierSwizzleAxis>(Context));
	FEnhancedActionKeyMapping& Back = Context->MapKey(Move, EKeys::S);
	// Both modifiers go on before the next MapKey call, as adding a mapping may move the one that
	// Back refers to.
	Back.Modifiers.Add(NewObject<UInputModifierSwizzleAxis>(Context));
	Back.Modifiers.Add(NewObject<UInputModifierNegate>(Context));
	Context->MapKey(Move, EKeys::D);
	Context->MapKey(Move, EKeys::A).Modifiers.Add(NewObject<UInputModifierNegate>(Context));
	Rig.PlayerInput->AddMappingContext(Context, 0, FModifyContextOptions());

	struct FCase
	{
		TArray<FKey> Keys;
		FVector2D Expected;
	};
	const FCase Cases[] = {
		{{EKeys::W}, FVector2D(0.0, 1.0)},
		{{EKeys::S}, FVector2D(0.0, -1.0)},
		{{EKeys::D}, FVector2D(1.0, 0.0)},
		{{EKeys::A}, FVector2D(-1.0, 0.0)},
		{{EKeys::W, EKeys::D}, FVector2D(1.0, 1.0)},
		{{EKeys::W, EKeys::S}, FVector2D(0.0, 0.0)},
		{{}, FVector2D(0.0, 0.0)},
	};
	// Opposite keys cancel: W and S add 1 and -1 on Y. The last case presses nothing, so it checks
	// that the axis returns to zero.
	for (const FCase& Case : Cases)
	{
		for (const FKey& Key : Case.Keys)
		{
			Rig.Press(Key);
		}
		Rig.Frame();
		EXPECT_EQ(Rig.PlayerInput->GetActionValue(Move).Get<FVector2D>(), Case.Expected) << Case.Keys.Num();
		// No frame follows the release here; the next case's frame sees these releases together
		// with its own presses. From {W, D} to {W, S}, W goes up and down between two frames and
		// must still count as held.
		for (const FKey& Key : Case.Keys)
		{
			Rig.Release(Key);
		}
	}
}

TEST(EnhancedPlayerInput, AKeyBelongsToTheContextOfHighestPriority)
{
	FInputRig Rig;
	UInputAction* MenuAction = Rig.MakeAction();
	UInputAction* HeroAction = Rig.MakeAction();
	UInputMappingContext* Menu = Rig.MakeContext();
	UInputMappingContext* Hero = Rig.MakeContext();
	Menu->MapKey(MenuAction, EKeys::Enter);
	Menu->MapKey(MenuAction, EKeys::Escape);
	Hero->MapKey(HeroAction, EKeys::Enter);
	UInputRecorder* MenuRecorder = Rig.Listen(MenuAction);
	UInputRecorder* HeroRecorder = Rig.Listen(HeroAction);
	// The order of adding does not matter, only the priority.
	Rig.PlayerInput->AddMappingContext(Hero, 3, FModifyContextOptions());
	Rig.PlayerInput->AddMappingContext(Menu, 2, FModifyContextOptions());
	// Asserted before indexing. The list runs from the highest priority down, so the hero's
	// context at 3 stands before the menu's at 2.
	ASSERT_EQ(Rig.PlayerInput->GetAppliedContexts().Num(), 2);
	EXPECT_EQ(Rig.PlayerInput->GetAppliedContexts()[0].Context, Hero);

	Rig.Press(EKeys::Enter);
	Rig.Frame();
	EXPECT_EQ(Describe(HeroRecorder->TakeEvents()), "Started Triggered");
	EXPECT_EQ(Describe(MenuRecorder->TakeEvents()), "");
	// The menu context still has the keys no higher context maps.
	Rig.Release(EKeys::Enter);
	Rig.Press(EKeys::Escape);
	Rig.Frame();
	EXPECT_EQ(Describe(MenuRecorder->TakeEvents()), "Started Triggered");

	// With the hero's context gone, Enter reaches the menu.
	Rig.Release(EKeys::Escape);
	Rig.Frame();
	// Discards the Completed events still waiting, the menu's from Escape and the hero's from
	// Enter, so that the checks below see just the new press.
	MenuRecorder->TakeEvents();
	HeroRecorder->TakeEvents();
	Rig.PlayerInput->RemoveMappingContext(Hero);
	Rig.Press(EKeys::Enter);
	Rig.Frame();
	EXPECT_EQ(Describe(MenuRecorder->TakeEvents()), "Started Triggered");
	EXPECT_EQ(Describe(HeroRecorder->TakeEvents()), "");

	// A new priority moves an applied context rather than applying it twice.
	Rig.PlayerInput->AddMappingContext(Menu, 5, FModifyContextOptions());
	// The hero's context was removed above, so this applies it afresh. At 4 it ranks below the
	// menu's new 5, which reverses the order seen at the start.
	Rig.PlayerInput->AddMappingContext(Hero, 4, FModifyContextOptions());
	ASSERT_EQ(Rig.PlayerInput->GetAppliedContexts().Num(), 2);
	EXPECT_EQ(Rig.PlayerInput->GetAppliedContexts()[0].Context, Menu);
	EXPECT_EQ(Rig.PlayerInput->GetAppliedContexts()[0].Priority, 5);
}

TEST(EnhancedPlayerInput, AKeyHeldWhenItsContextIsAddedWaitsForItsRelease)
{
	FInputRig Rig;
	UInputAction* Action = Rig.MakeAction();
	UInputMappingContext* Ignoring = Rig.MakeContext();
	Ignoring->MapKey(Action, EKeys::W);
	UInputRecorder* Recorder = Rig.Listen(Action);

	Rig.Press(EKeys::W);
	// This frame runs before the context exists, which makes W a key that was already down when
	// the context arrives.
	Rig.Frame();
	Rig.PlayerInput->AddMappingContext(Ignoring, 3, FModifyContextOptions());
	Rig.Frame();
	Rig.Frame();
	EXPECT_EQ(Describe(Recorder->TakeEvents()), "") << "held since before the context came";
	// Adding it again while the key is still held keeps ignoring it, and changes nothing else.
	Rig.PlayerInput->AddMappingContext(Ignoring, 3, FModifyContextOptions());
	Rig.Frame();
	EXPECT_EQ(Describe(Recorder->TakeEvents()), "");
	Rig.Release(EKeys::W);
	// The frame between release and press lets the input see the key up, which ends the ignoring.
	Rig.Frame();
	Rig.Press(EKeys::W);
	Rig.Frame();
	EXPECT_EQ(Describe(Recorder->TakeEvents()), "Started Triggered") << "pressed anew";
	// Re-adding an applied context does not make a key it already serves wait again.
	Rig.PlayerInput->AddMappingContext(Ignoring, 3, FModifyContextOptions());
	Rig.Frame();
	// Triggered without a new Started shows that the press was carried on, not begun again.
	EXPECT_EQ(Describe(Recorder->TakeEvents()), "Triggered");

	// Without the option the held key works at once.
	FInputRig Other;
	UInputAction* OtherAction = Other.MakeAction();
	UInputMappingContext* Taking = Other.MakeContext();
	Taking->MapKey(OtherAction, EKeys::W);
	UInputRecorder* OtherRecorder = Other.Listen(OtherAction);
	Other.Press(EKeys::W);
	Other.Frame();
	Other.PlayerInput->AddMappingContext(Taking, 3, KeepHeldKeys());
	Other.Frame();
	EXPECT_EQ(Describe(OtherRecorder->TakeEvents()), "Started Triggered");
}

TEST(EnhancedPlayerInput, RemovingAContextCompletesTheActionsItHeldDown)
{
	FInputRig Rig;
	UInputAction* Action = Rig.MapAction(EKeys::K, 3);
	UInputRecorder* Recorder = Rig.Listen(Action);
	Rig.Press(EKeys::K);
	Rig.Frame();
	EXPECT_TRUE(Rig.PlayerInput->RemoveMappingContext(Rig.LastContext));
	// The first removal took the context away, so a second finds nothing to remove and returns
	// false.
	EXPECT_FALSE(Rig.PlayerInput->RemoveMappingContext(Rig.LastContext));
	// K is still down in both frames, so Completed has to come from the lost mapping rather than a
	// release. The second frame shows that it is sent once.
	Rig.Frame();
	Rig.Frame();
	EXPECT_EQ(Describe(Recorder->Events()), "Started Triggered Completed");
}

TEST(EnhancedPlayerInput, WhilePausedOnlyActionsThatTriggerWhenPausedFire)
{
	FInputRig Rig;
	// Each MapAction makes its own context. Both have priority 2 but map different keys, so
	// neither takes the other's, and bTriggerWhenPaused is the difference that counts.
	UInputAction* Pause = Rig.MapAction(EKeys::Escape, 2, true);
	UInputAction* Jump = Rig.MapAction(EKeys::SpaceBar, 2);
	UInputRecorder* PauseRecorder = Rig.Listen(Pause);
	UInputRecorder* JumpRecorder = Rig.Listen(Jump);

	Rig.Press(EKeys::Escape);
	Rig.Press(EKeys::SpaceBar);
	Rig.Frame(true);
	Rig.Frame(true);
	EXPECT_EQ(Describe(PauseRecorder->TakeEvents()), "Started Triggered Triggered");
	EXPECT_EQ(Describe(JumpRecorder->TakeEvents()), "");
	// Once the game goes on, the action that stood still starts where it is.
	Rig.Frame(false);
	EXPECT_EQ(Describe(JumpRecorder->TakeEvents()), "Started Triggered");
	// Paused while held, it neither fires nor completes until the game goes on.
	Rig.Release(EKeys::SpaceBar);
	Rig.Frame(true);
	EXPECT_EQ(Describe(JumpRecorder->TakeEvents()), "");
	Rig.Frame(false);
	EXPECT_EQ(Describe(JumpRecorder->TakeEvents()), "Completed");
}

TEST(EnhancedInputComponent, BindingsFireInTheirOrderAndSkipObjectsThatAreGone)
{
	FInputRig Rig;
	UInputAction* Action = Rig.MapAction(EKeys::Enter);
	UInputRecorder* First = Rig.Listen(Action);
	UInputRecorder* Gone = NewObject<UInputRecorder>();
	Rig.Component->BindAction(Action, ETriggerEvent::Triggered, Gone, &UInputRecorder::OnPlain);
	const uint32 Handle = Rig.Component->BindAction(Action, ETriggerEvent::Triggered, First, &UInputRecorder::OnPlain).GetHandle();
	// Five bindings come from Listen and two from the OnPlain calls above.
	EXPECT_EQ(Rig.Component->GetActionEventBindings().Num(), 7);

	// Marking makes the object invalid to the component while its memory remains, as no collection
	// has run yet. That is why its PlainCalls can still be read below; the collection comes last.
	Gone->MarkAsGarbage();
	Rig.Press(EKeys::Enter);
	Rig.Frame();
	EXPECT_EQ(Describe(First->Events()), "Started Triggered");
	EXPECT_EQ(First->PlainCalls, 1) << "the handler without a value";
	EXPECT_EQ(Gone->PlainCalls, 0);

	EXPECT_TRUE(Rig.Component->RemoveBindingByHandle(Handle));
	EXPECT_FALSE(Rig.Component->RemoveBindingByHandle(Handle));
	// Enter is still held, so the recorder gets its second Triggered here while PlainCalls stays
	// at 1. The frame after the clearing adds nothing.
	Rig.Frame();
	EXPECT_EQ(First->PlainCalls, 1);
	Rig.Component->ClearActionEventBindings();
	Rig.Frame();
	EXPECT_EQ(Describe(First->Events()), "Started Triggered Triggered");
	CollectGarbage();
}

TEST(EnhancedInputComponent, AHandlerThatClearsTheBindingsLetsTheRestOfTheFrameFire)
{
	FInputRig Rig;
	UInputAction* Action = Rig.MapAction(EKeys::Enter);
	UBindingClearer* Clearer = NewObject<UBindingClearer>();
	// Rooted by hand, because the rig releases just the objects it made itself; the matching
	// RemoveFromRoot ends the test.
	Clearer->AddToRoot();
	Clearer->Component = Rig.Component;
	// Bound before the recorder, so the clearing happens while the recorder's Triggered is still
	// due. That event must arrive all the same, and the second frame must reach neither handler.
	Rig.Component->BindAction(Action, ETriggerEvent::Triggered, Clearer, &UBindingClearer::ClearBindings);
	UInputRecorder* Recorder = Rig.Listen(Action);
	Rig.Press(EKeys::Enter);
	Rig.Frame();
	Rig.Frame();
	EXPECT_EQ(Clearer->Calls, 1);
	EXPECT_EQ(Describe(Recorder->Events()), "Started Triggered");
	Clearer->RemoveFromRoot();
}
