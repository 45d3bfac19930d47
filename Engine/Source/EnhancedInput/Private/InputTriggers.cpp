/*
 * Decides from one frame's values and times how far an action has got. Triggers keep no state of
 * their own, so edges and durations come from the last values in the frame.
 */
#include "InputTriggers.h"

bool UInputTrigger::IsActuated(const FInputActionValue& Value) const
{
	// Squares compare magnitude, so direction is irrelevant: -1 passes a threshold of 0.5, as 1 >=
	// 0.25.
	return Value.GetMagnitudeSq() >= (double)ActuationThreshold * (double)ActuationThreshold;
}

ETriggerState UInputTrigger::UpdateState(const FInputTriggerFrame& Frame) const
{
	return ETriggerState::None;
}

ETriggerState UInputTriggerDown::UpdateState(const FInputTriggerFrame& Frame) const
{
	return IsActuated(Frame.Value) ? ETriggerState::Triggered : ETriggerState::None;
}

ETriggerState UInputTriggerPressed::UpdateState(const FInputTriggerFrame& Frame) const
{
	// True for a single frame; the next held frame gives None, so the action completes while the
	// key is still down.
	return IsActuated(Frame.Value) && !IsActuated(Frame.LastValue) ? ETriggerState::Triggered : ETriggerState::None;
}

ETriggerState UInputTriggerReleased::UpdateState(const FInputTriggerFrame& Frame) const
{
	if (IsActuated(Frame.Value))
	{
		// Ongoing while held, so that letting go can trigger for one frame.
		return ETriggerState::Ongoing;
	}
	return IsActuated(Frame.LastValue) ? ETriggerState::Triggered : ETriggerState::None;
}

ETriggerState UInputTriggerHold::UpdateState(const FInputTriggerFrame& Frame) const
{
	if (!IsActuated(Frame.Value))
	{
		return ETriggerState::None;
	}
	if (Frame.ActuatedSeconds < HoldTimeThreshold)
	{
		return ETriggerState::Ongoing;
	}
	// True only in the frame that crosses the threshold. With a threshold of 0.5 and 0.25 s
	// frames, 0.25 is Ongoing, 0.5 triggers, and at 0.75 a one-shot returns None.
	const bool bFirstFrameHeldLongEnough = Frame.LastActuatedSeconds < HoldTimeThreshold;
	// A one-shot hold is done once it has fired, however much longer the key is held.
	return !bIsOneShot || bFirstFrameHeldLongEnough ? ETriggerState::Triggered : ETriggerState::None;
}
