/*
 * Turns key presses that come without a release into press and release pairs: a repeated press
 * only moves the release time back, and Update releases the keys whose time has come.
 */
#include "TerminalKeys.h"

void FTerminalKeys::Press(FName KeyName, double Now)
{
	for (FHeldKey& Key : Held)
	{
		if (Key.Name == KeyName)
		{
			Key.ReleaseTime = Now + HoldSeconds;
			return;
		}
	}
	Held.Add(FHeldKey{KeyName, Now + HoldSeconds});
	Sink(KeyName, true);
}

void FTerminalKeys::Update(double Now)
{
	for (int32 Index = 0; Index < Held.Num();)
	{
		if (Held[Index].ReleaseTime <= Now)
		{
			const FName Released = Held[Index].Name;
			// Removed before the sink runs, so IsHeld is already false there.
			Held.RemoveAt(Index);
			Sink(Released, false);
		}
		else
		{
			++Index;
		}
	}
}

void FTerminalKeys::ReleaseAll()
{
	while (Held.Num() > 0)
	{
		const FName Released = Held.Last().Name;
		Held.Pop();
		Sink(Released, false);
	}
}

bool FTerminalKeys::IsHeld(FName KeyName) const
{
	return Held.ContainsByPredicate([KeyName](const FHeldKey& Key)
									{ return Key.Name == KeyName; });
}
