#include "StreamingTestFixtures.h"

void ULatentFixtureTarget::OnFinished(int32 Linkage)
{
	Calls.Add(Linkage);
	if (OnCall)
	{
		OnCall(this, Linkage);
	}
}

void ULatentFixtureTarget::TakesAName(FName Linkage)
{
	Calls.Add(-100);
}
