/*
 * Finds the owning player through the outer; null for other outers.
 */
#include "Subsystems/LocalPlayerSubsystem.h"

#include "Engine/LocalPlayer.h"

ULocalPlayer* ULocalPlayerSubsystem::GetLocalPlayer() const
{
	return Cast<ULocalPlayer>(GetOuter());
}
