/*
 * Builds a game instance, a world and a game mode for each test and releases them afterwards. The
 * world has not begun play after SetUp, so a test that needs it calls World->BeginPlay itself.
 */
#pragma once

#include "Engine/GameInstance.h"
#include "Engine/World.h"
#include "GameFramework/GameModeBase.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

/** A world of its own with a game mode, ticking at the game's fixed step. */
class FWorldTestBase : public testing::Test
{
protected:
	static constexpr float FrameSeconds = 1.0f / 60.0f;

	void SetUp() override
	{
		UObjectBuildAll();
		/* Counts across all tests of the process, giving WorldTest0, WorldTest1 and so on. */
		static int32 WorldCount = 0;
		GameInstance = NewObject<UGameInstance>();
		/* Rooted, so garbage collection during a test spares it. */
		GameInstance->AddToRoot();
		World = UWorld::CreateWorld(GameInstance, FName(FString::Printf(TEXT("WorldTest%d"), WorldCount++)), false);
		GameInstance->SetWorld(World);
		GameMode = World->SpawnActor<AGameModeBase>();
		World->SetGameMode(GameMode);
	}

	void TearDown() override
	{
		/* Must come before the collection, which would otherwise keep the instance. */
		GameInstance->RemoveFromRoot();
		CollectGarbage();
	}

	void Tick(int32 Frames = 1)
	{
		for (int32 Frame = 0; Frame < Frames; ++Frame)
		{
			World->Tick(FrameSeconds);
		}
	}

	UGameInstance* GameInstance = nullptr;
	UWorld* World = nullptr;
	AGameModeBase* GameMode = nullptr;
};
