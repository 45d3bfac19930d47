/*
 * Tracks which keys are held down. A valid event other than a release marks its key as held, so a
 * repeat changes nothing, and releasing a key that is not held does no harm.
 */
#include "GameFramework/PlayerInput.h"

bool UPlayerInput::InputKey(const FKey& Key, EInputEvent Event)
{
	if (!Key.IsValid())
	{
		return false;
	}
	if (Event == IE_Released)
	{
		PressedKeys.Remove(Key);
	}
	else if (!PressedKeys.Contains(Key))
	{
		PressedKeys.Add(Key);
	}
	return true;
}

bool UPlayerInput::IsPressed(const FKey& Key) const
{
	return PressedKeys.Contains(Key);
}

void UPlayerInput::ProcessInputStack(const TArray<UInputComponent*>& InputComponentStack, float DeltaTime, bool bGamePaused)
{
}

void UPlayerInput::FlushPressedKeys()
{
	PressedKeys.Reset();
}
