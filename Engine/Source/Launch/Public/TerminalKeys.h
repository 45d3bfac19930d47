#pragma once

#include "CoreMinimal.h"

/**
 * Keys from a terminal, which reports presses but no releases: a press holds the key down for a
 * while, long enough to bridge the terminal's key repeat, so a key held by the player stays down
 * and a tapped one comes up again.
 */
class LAUNCH_API FTerminalKeys
{
public:
	/** Receives each key going down (true) or up (false), by engine key name. */
	using FKeySink = TFunction<void(FName KeyName, bool bPressed)>;

	static constexpr double DefaultHoldSeconds = 0.6;

	explicit FTerminalKeys(FKeySink InSink, double InHoldSeconds = DefaultHoldSeconds)
		: Sink(MoveTemp(InSink)), HoldSeconds(InHoldSeconds) {}

	/** The terminal reported the key at time Now: it goes down, or stays down a while longer. */
	void Press(FName KeyName, double Now);
	/** Lets up the keys not reported again for the hold time. */
	void Update(double Now);
	void ReleaseAll();
	bool IsHeld(FName KeyName) const;

private:
	struct FHeldKey
	{
		FName Name;
		double ReleaseTime;
	};
	FKeySink Sink;
	double HoldSeconds;
	TArray<FHeldKey> Held;
};
