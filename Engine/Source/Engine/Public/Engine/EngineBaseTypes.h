#pragma once

#include "CoreMinimal.h"

/** Whether and how something ticks each frame. */
struct FTickFunction
{
	/** Never ticks when false, whatever else is set. */
	bool bCanEverTick = false;
	/** Ticks while the world is paused too. */
	bool bTickEvenWhenPaused = false;
	bool bStartWithTickEnabled = true;

	void SetTickFunctionEnable(bool bInEnabled) { bTickEnabled = bInEnabled; }
	bool IsTickFunctionEnabled() const { return bCanEverTick && bTickEnabled; }

private:
	bool bTickEnabled = true;
};

struct FActorTickFunction : FTickFunction
{
};

struct FActorComponentTickFunction : FTickFunction
{
};

/** Why an actor leaves play. */
enum class EEndPlayReason : uint8
{
	Destroyed,
	LevelTransition,
	EndPlayInEditor,
	RemovedFromWorld,
	Quit
};

/** Whether a move is a teleport (physics takes no velocity from it). Nothing here simulates physics. */
enum class ETeleportType : uint8
{
	None,
	TeleportPhysics,
	ResetPhysics
};
