/*
 * Bodies of the test fixtures: they count their calls or write a line to a journal, so that a test
 * can check who was called, in what order and with which values. OnSignal can also change the
 * emitter's bindings while that emitter is still broadcasting.
 */
#include "ConventionFixtures.h"

void UFixtureEmitter::PreClose_Implementation()
{
	++NativePreCloseCalls;
}

int32 UFixtureEmitter::Twice(int32 Value) const
{
	return Value * 2;
}

void UFixtureListener::OnSignal(int32 Value)
{
	++Calls;
	if (Journal)
	{
		Journal->Add(FString::Printf(TEXT("%s:%d"), *Tag, Value));
	}
	if (bUnbindSelf && Emitter)
	{
		Emitter->OnSignalEvent.RemoveDynamic(this, &UFixtureListener::OnSignal);
	}
	if (BindDuringBroadcast && Emitter)
	{
		Emitter->OnSignalEvent.AddDynamic(BindDuringBroadcast.Get(), &UFixtureListener::OnSignal);
		// Cleared after use, so a second broadcast does not bind the same listener again.
		BindDuringBroadcast = nullptr;
	}
}

void UFixtureListener::OnOtherSignal(int32 Value)
{
	if (Journal)
	{
		Journal->Add(FString::Printf(TEXT("%s-other:%d"), *Tag, Value));
	}
}

void UFixtureListener::OnReport(int32 Count, float Amount, FName Where, bool bLast)
{
	if (Journal)
	{
		Journal->Add(FString::Printf(TEXT("%s:%d:%g:%s:%s"), *Tag, Count, Amount, *Where.ToString(), bLast ? TEXT("last") : TEXT("more")));
	}
}

void UFixturePinger::Ping_Implementation(int32 Count)
{
	LastPing = Count;
}
