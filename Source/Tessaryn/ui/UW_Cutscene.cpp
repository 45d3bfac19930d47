#include "ui/UW_Cutscene.h"

UUW_Cutscene::UUW_Cutscene()
{
	bCanBeSkip = false;
}

void UUW_Cutscene::EndCutscene()
{
	// Ends the cutscene whatever bCanBeSkip says: only the player's skips are refused.
	OnEndCutsceneEvent.Broadcast(this);
}

void UUW_Cutscene::SkipCutscene(bool SkipAll)
{
	if (!bCanBeSkip)
	{
		return;
	}
	if (SkipAll)
	{
		OnEndCutsceneEvent.Broadcast(this);
	}
	else
	{
		// What a frame is, and how far a skip goes, is the content's.
		SkipCutsceneFrame();
	}
}
