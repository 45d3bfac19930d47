/*
 * Tests how a world loads, shows, hides and unloads the streaming levels of its map, and when the
 * latent callbacks of those requests fire. Requests go in through UGameplayStatics or straight to
 * a level's flags, and the world carries them out as it ticks, except for a blocking load, which
 * is done inside the call. The tests therefore count ticks exactly: Alpha needs three and Beta
 * one. Results are read from the level's state, the actors in play, the log and the linkages
 * stored in the target's Calls.
 */
#include "Engine/GameInstance.h"
#include "Engine/Level.h"
#include "Engine/LevelStreaming.h"
#include "Engine/MapAsset.h"
#include "Engine/World.h"
#include "Kismet/GameplayStatics.h"
#include "Logging/LogCapture.h"
#include "StreamingTestFixtures.h"
#include "WorldTestFixture.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

namespace
{
	const FName Alpha(TEXT("Alpha"));
	const FName Beta(TEXT("Beta"));

	/**
	 * A world begun play on a map with two streaming levels: Alpha takes three frames to load and
	 * holds two fixture actors, Beta loads at the next frame and holds one.
	 */
	class FLevelStreamingTest : public FWorldTestBase
	{
	protected:
		void SetUp() override
		{
			// The base class has to run first, because the inherited World is the outer of the map
			// and the target made below.
			FWorldTestBase::SetUp();
			Map = NewObject<UMapAsset>(World);
			const FString ActorPath = AStreamingFixtureActor::StaticClass()->GetPathName();
			FMapStreamingLevel& AlphaLevel = Map->AddStreamingLevel(Alpha, 3);
			AlphaLevel.PlaceActor(*ActorPath, FVector(100.0, 0.0, 0.0)).Name = FName(TEXT("AlphaOne"));
			AlphaLevel.PlaceActor(*ActorPath, FVector(200.0, 0.0, 0.0)).Name = FName(TEXT("AlphaTwo"));
			Map->AddStreamingLevel(Beta).PlaceActor(*ActorPath);
			// The map is filled before the world loads it, and the order of the AddStreamingLevel
			// calls is the order in which GetStreamingLevels is expected to list them: Alpha at 0,
			// Beta at 1.
			World->LoadMap(Map);
			World->BeginPlay();
			Target = NewObject<ULatentFixtureTarget>(World);
			// A static counter shared by all actors of the class and so by all tests in the
			// process. Without the reset, the exact count of 2 after an unload could include
			// actors from an earlier test.
			AStreamingFixtureActor::EndPlays = 0;
		}

		FLatentActionInfo Info(int32 Linkage, int32 UUID = 1) const
		{
			// The id defaults to 1, so two requests that both use the default collide while the
			// first is pending. Tests that need two live requests pass another id for the second.
			return FLatentActionInfo(Linkage, UUID, TEXT("OnFinished"), Target);
		}

		ULevelStreaming* Level(FName Name) const { return UGameplayStatics::GetStreamingLevel(World, Name); }

		// Gives an empty array while the level is not loaded. The name has to be one of the map's
		// levels, since the result of Level is used without a null check.
		TArray<AStreamingFixtureActor*> ActorsOf(FName Name) const
		{
			TArray<AStreamingFixtureActor*> Actors;
			if (ULevel* Loaded = Level(Name)->GetLoadedLevel())
			{
				for (AActor* Actor : Loaded->Actors)
				{
					Actors.Add(Cast<AStreamingFixtureActor>(Actor));
				}
			}
			return Actors;
		}

		// Counts by class, so other actors the world may hold do not matter. Actors of a level
		// that is loaded but hidden are not counted, which is how tests tell loaded from shown.
		int32 ActorsInPlay() const
		{
			int32 Count = 0;
			for (AActor* Actor : World->GetAllActors())
			{
				Count += Actor->IsA<AStreamingFixtureActor>() ? 1 : 0;
			}
			return Count;
		}

		UMapAsset* Map = nullptr;
		ULatentFixtureTarget* Target = nullptr;
	};
} // namespace

TEST_F(FLevelStreamingTest, TheWorldHoldsTheMapsStreamingLevelsByShortOrLongName)
{
	ASSERT_EQ(World->GetStreamingLevels().Num(), 2);
	EXPECT_EQ(Level(Alpha), World->GetStreamingLevels()[0]);
	EXPECT_EQ(Level(FName(TEXT("/Game/Maps/Beta"))), World->GetStreamingLevels()[1]);
	EXPECT_EQ(Level(FName(TEXT("Gamma"))), nullptr);
	EXPECT_EQ(Level(NAME_None), nullptr);
	EXPECT_EQ(UGameplayStatics::GetStreamingLevel(nullptr, Alpha), nullptr);
	EXPECT_FALSE(Level(Alpha)->IsLevelLoaded());
	EXPECT_EQ(Level(Alpha)->GetLoadFrames(), 3);
}

TEST_F(FLevelStreamingTest, AHiddenLoadTakesTheLoadTimeAndCallsBackOnceLoadedWithItsActorsNotYetInPlay)
{
	FLogCapture Log;
	UGameplayStatics::LoadStreamLevel(World, Alpha, false, false, Info(4));
	// One tick short of Alpha's three load frames, so neither the load nor the callback may have
	// happened yet.
	Tick(2);
	EXPECT_FALSE(Level(Alpha)->IsLevelLoaded());
	EXPECT_TRUE(Target->Calls.IsEmpty());

	Tick();
	EXPECT_TRUE(Level(Alpha)->IsLevelLoaded());
	EXPECT_FALSE(Level(Alpha)->IsLevelVisible());
	EXPECT_EQ(Target->Calls, TArray<int32>({4}));
	const TArray<AStreamingFixtureActor*> Actors = ActorsOf(Alpha);
	ASSERT_EQ(Actors.Num(), 2);
	EXPECT_EQ(Actors[0]->GetFName(), FName(TEXT("AlphaOne")));
	EXPECT_EQ(Actors[1]->GetActorLocation(), FVector(200.0, 0.0, 0.0));
	EXPECT_EQ(Actors[0]->BeginPlays, 0);
	EXPECT_EQ(ActorsInPlay(), 0);
	// Compares the whole list, which fixes the order too: the request, then the finished load,
	// then the callback.
	EXPECT_EQ(Log.MessagesOf(FName(TEXT("LogStreaming"))), TArray<FString>({TEXT("Load Alpha linkage 4"), TEXT("Loaded Alpha"), TEXT("Callback OnFinished(4)")}));
}

TEST_F(FLevelStreamingTest, AShownLevelsActorsBeginPlayOnceAndAreInTheWorld)
{
	FLogCapture Log;
	UGameplayStatics::LoadStreamLevel(World, Alpha, false, false, Info(0));
	Tick(3);
	Level(Alpha)->SetShouldBeVisible(true);
	// Setting the flag is only a request; the level becomes visible in the next tick.
	EXPECT_FALSE(Level(Alpha)->IsLevelVisible());
	Tick();
	EXPECT_TRUE(Level(Alpha)->IsLevelVisible());
	EXPECT_TRUE(Log.Contains(TEXT("LogStreaming: Visible Alpha")));
	EXPECT_EQ(ActorsInPlay(), 2);
	// Extra ticks with the level still shown, to prove that the actors do not begin play again on
	// later frames.
	Tick(5);
	for (AStreamingFixtureActor* Actor : ActorsOf(Alpha))
	{
		EXPECT_EQ(Actor->BeginPlays, 1);
	}
}

TEST_F(FLevelStreamingTest, ALoadAskedVisibleIsShownAsSoonAsItIsLoaded)
{
	UGameplayStatics::LoadStreamLevel(World, Beta, true, false, Info(1));
	// One tick covers the load, the showing and the callback, since Beta is ready at the next
	// frame.
	Tick();
	EXPECT_TRUE(Level(Beta)->IsLevelVisible());
	EXPECT_EQ(ActorsInPlay(), 1);
	EXPECT_EQ(Target->Calls, TArray<int32>({1}));
}

TEST_F(FLevelStreamingTest, UnloadingDestroysTheActorsAndCallsBackOnceUnloaded)
{
	UGameplayStatics::LoadStreamLevel(World, Alpha, true, false, Info(0));
	Tick(3);
	ASSERT_EQ(ActorsInPlay(), 2);
	// A weak pointer can be asked after the unload whether the actor is gone, where a plain
	// pointer would dangle.
	const TWeakObjectPtr<AStreamingFixtureActor> First = ActorsOf(Alpha)[0];

	FLogCapture Log;
	UGameplayStatics::UnloadStreamLevel(World, Alpha, Info(6), false);
	// The unload is queued like a load: the level stays loaded until the next tick.
	EXPECT_TRUE(Level(Alpha)->IsLevelLoaded());
	Tick();
	EXPECT_FALSE(Level(Alpha)->IsLevelLoaded());
	EXPECT_EQ(ActorsInPlay(), 0);
	EXPECT_FALSE(First.IsValid());
	EXPECT_EQ(AStreamingFixtureActor::EndPlays, 2);
	// The 0 comes from the load above and the 6 from the unload.
	EXPECT_EQ(Target->Calls, TArray<int32>({0, 6}));
	EXPECT_EQ(Log.MessagesOf(FName(TEXT("LogStreaming"))),
		TArray<FString>({TEXT("Unload Alpha linkage 6"), TEXT("Hidden Alpha"), TEXT("Unloaded Alpha"), TEXT("Callback OnFinished(6)")}));

	// Loaded again, it gets new actors that begin play anew.
	UGameplayStatics::LoadStreamLevel(World, Alpha, true, false, Info(0));
	Tick(3);
	ASSERT_EQ(ActorsOf(Alpha).Num(), 2);
	EXPECT_EQ(ActorsOf(Alpha)[0]->BeginPlays, 1);
}

TEST_F(FLevelStreamingTest, ARequestIsDroppedWhileOneOfTheSameTargetAndIdIsPending)
{
	FLogCapture Log;
	UGameplayStatics::LoadStreamLevel(World, Alpha, false, false, Info(0, 1));
	// Shares target and id with the pending Alpha load, so it is dropped even though it names
	// another level. Its linkage of 1 would turn up in Calls if it had gone through; the same
	// holds for the unload that follows.
	UGameplayStatics::LoadStreamLevel(World, Beta, false, false, Info(1, 1));
	UGameplayStatics::UnloadStreamLevel(World, Alpha, Info(1, 1), false);
	EXPECT_TRUE(Log.Contains(TEXT("LogStreaming: Dropped Beta")));
	EXPECT_TRUE(Log.Contains(TEXT("LogStreaming: Dropped Alpha")));
	Tick(3);
	EXPECT_TRUE(Level(Alpha)->IsLevelLoaded());
	EXPECT_FALSE(Level(Beta)->IsLevelLoaded());
	EXPECT_EQ(Target->Calls, TArray<int32>({0}));

	// Another id is another pair.
	UGameplayStatics::LoadStreamLevel(World, Alpha, false, false, Info(2, 1));
	UGameplayStatics::LoadStreamLevel(World, Beta, false, false, Info(3, 2));
	Tick();
	EXPECT_TRUE(Level(Beta)->IsLevelLoaded());
	// The pair with id 1 is free again once its first callback has run. Alpha is already loaded
	// and Beta needs one frame, so both callbacks come in the same tick, in the order of the
	// requests.
	EXPECT_EQ(Target->Calls, TArray<int32>({0, 2, 3}));
}

TEST_F(FLevelStreamingTest, ANameThatMatchesNoLevelCallsBackAtTheNextTick)
{
	FLogCapture Log;
	UGameplayStatics::LoadStreamLevel(World, FName(TEXT("Gamma")), false, false, Info(2));
	// Needs its own id: under the default of 1 it would be dropped while the request for Gamma is
	// pending.
	UGameplayStatics::UnloadStreamLevel(World, FName(TEXT("Delta")), Info(3, 2), false);
	EXPECT_TRUE(Log.Contains(TEXT("has no streaming level Gamma"))) << *Log.GetText();
	Tick();
	EXPECT_EQ(Target->Calls, TArray<int32>({2, 3}));
}

TEST_F(FLevelStreamingTest, StreamingGoesOnWhilePausedButTheCallbackWaitsForTheGameToRun)
{
	UGameplayStatics::LoadStreamLevel(World, Alpha, false, false, Info(0));
	World->SetPaused(true);
	// Far more than the three frames Alpha needs, so the missing callback is due to the pause and
	// not to a load still under way.
	Tick(10);
	EXPECT_TRUE(Level(Alpha)->IsLevelLoaded());
	EXPECT_TRUE(Target->Calls.IsEmpty());
	World->SetPaused(false);
	Tick();
	EXPECT_EQ(Target->Calls, TArray<int32>({0}));
}

TEST_F(FLevelStreamingTest, ABlockingLoadIsDoneBeforeTheCallReturns)
{
	UGameplayStatics::LoadStreamLevel(World, Alpha, true, true, Info(0));
	EXPECT_TRUE(Level(Alpha)->IsLevelVisible());
	EXPECT_EQ(ActorsInPlay(), 2);
	// Even a blocking load does not call back from inside the call; the callback waits for the
	// next tick.
	EXPECT_TRUE(Target->Calls.IsEmpty());
	Tick();
	EXPECT_EQ(Target->Calls, TArray<int32>({0}));
}

TEST_F(FLevelStreamingTest, ALoadCalledOffBeforeItEndsStartsOverWhenAskedAgain)
{
	ULevelStreaming* Streaming = Level(Alpha);
	Streaming->SetShouldBeLoaded(true);
	Tick(2);
	Streaming->SetShouldBeLoaded(false);
	Tick();
	Streaming->SetShouldBeLoaded(true);
	Tick(2);
	// Two frames before the cancellation and two after make four, more than the three needed.
	// Still not loaded here means that the earlier progress was thrown away.
	EXPECT_FALSE(Streaming->IsLevelLoaded());
	Tick();
	EXPECT_TRUE(Streaming->IsLevelLoaded());
}

TEST_F(FLevelStreamingTest, WithoutACallbackTargetTheLevelStillStreams)
{
	UGameplayStatics::LoadStreamLevel(World, Beta, true, false, FLatentActionInfo());
	// An info without a target registers no latent action, yet the level request itself is still
	// carried out.
	EXPECT_EQ(World->GetLatentActionManager().GetNumActions(), 0);
	Tick();
	EXPECT_TRUE(Level(Beta)->IsLevelVisible());
}
