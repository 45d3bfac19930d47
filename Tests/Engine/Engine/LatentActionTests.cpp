/*
 * Drives a latent action manager step by step with actions that finish after a chosen number of
 * updates, and checks when their callbacks arrive. The fixture keeps one target object alive,
 * builds the info that ties an action to that target and an id, and owns a manager of its own, so
 * nothing pending carries over between tests. A test adds actions, processes the manager and then
 * reads the linkages recorded in the target's Calls. The last test goes through a world instead,
 * whose tick processes the world's own manager.
 */
#include "Engine/GameInstance.h"
#include "Engine/LatentActionManager.h"
#include "Engine/World.h"
#include "Logging/LogCapture.h"
#include "StreamingTestFixtures.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

namespace
{
	/** Finishes on its Nth update. */
	class FCountdownAction : public FPendingLatentAction
	{
	public:
		FCountdownAction(int32 InUpdates, int32* InUpdateCount = nullptr)
			: UpdatesLeft(InUpdates), UpdateCount(InUpdateCount)
		{
		}
		bool UpdateOperation() override
		{
			if (UpdateCount)
			{
				++*UpdateCount;
			}
			// Counts down before comparing, so Countdown(2) returns false on the first update with
			// 1 left and true on the second with 0 left. A count of zero or less also finishes on
			// the first update.
			return --UpdatesLeft <= 0;
		}

	private:
		int32 UpdatesLeft;
		// Not owned and may be null. A counter passed in has to outlive the action, which writes
		// to it on each update.
		int32* UpdateCount;
	};

	TUniquePtr<FPendingLatentAction> Countdown(int32 Updates, int32* UpdateCount = nullptr)
	{
		return TUniquePtr<FPendingLatentAction>(new FCountdownAction(Updates, UpdateCount));
	}

	class FLatentActionTest : public testing::Test
	{
	protected:
		void SetUp() override
		{
			UObjectBuildAll();
			Target = NewObject<ULatentFixtureTarget>();
			// The plain pointer in the fixture does not keep the object alive, so it stays rooted
			// until TearDown; one of the tests runs a garbage collection.
			Target->AddToRoot();
		}
		void TearDown() override
		{
			Target->RemoveFromRoot();
		}
		FLatentActionInfo Info(int32 Linkage, int32 UUID = 7, const TCHAR* Function = TEXT("OnFinished")) const
		{
			return FLatentActionInfo(Linkage, UUID, Function, Target);
		}

		FLatentActionManager Manager;
		ULatentFixtureTarget* Target = nullptr;
	};
} // namespace

TEST_F(FLatentActionTest, AFinishedActionIsRemovedThenCallsItsFunctionWithTheLinkage)
{
	FLogCapture Log;
	Manager.AddNewAction(Info(3), Countdown(2));
	bool bPendingDuringCallback = true;
	// Looks up the action from inside its own callback. The flag starts as true, so it turns false
	// only if the callback ran and the manager had already removed the action.
	Target->OnCall = [&](ULatentFixtureTarget* Self, int32)
	{ bPendingDuringCallback = Manager.FindExistingAction(Self, 7) != nullptr; };

	Manager.ProcessLatentActions();
	EXPECT_TRUE(Target->Calls.IsEmpty());
	EXPECT_NE(Manager.FindExistingAction(Target, 7), nullptr);

	Manager.ProcessLatentActions();
	EXPECT_EQ(Target->Calls, TArray<int32>({3}));
	EXPECT_FALSE(bPendingDuringCallback);
	EXPECT_EQ(Manager.GetNumActions(), 0);
	EXPECT_TRUE(Log.Contains(TEXT("LogStreaming: Callback OnFinished(3)")));

	// A further pass with nothing pending shows that the callback is not repeated.
	Manager.ProcessLatentActions();
	EXPECT_EQ(Target->Calls.Num(), 1);
}

TEST_F(FLatentActionTest, ActionsAreKeptUnderTargetAndId)
{
	ULatentFixtureTarget* Other = NewObject<ULatentFixtureTarget>();
	Manager.AddNewAction(Info(0, 1), Countdown(1));
	EXPECT_NE(Manager.FindExistingAction(Target, 1), nullptr);
	EXPECT_EQ(Manager.FindExistingAction(Target, 2), nullptr);
	EXPECT_EQ(Manager.FindExistingAction(Other, 1), nullptr);
}

TEST_F(FLatentActionTest, LinkageMinusOneFinishesWithoutACall)
{
	FLogCapture Log;
	Manager.AddNewAction(Info(INDEX_NONE), Countdown(1));
	Manager.ProcessLatentActions();
	EXPECT_EQ(Manager.GetNumActions(), 0);
	EXPECT_TRUE(Target->Calls.IsEmpty());
	EXPECT_FALSE(Log.Contains(TEXT("Callback")));
}

TEST_F(FLatentActionTest, ACallbackMayStartTheNextActionUnderTheSamePairWhichWaitsForTheNextTick)
{
	int32 SecondUpdates = 0;
	Target->OnCall = [&](ULatentFixtureTarget* Self, int32 Linkage)
	{
		if (Linkage == 1)
		{
			Manager.AddNewAction(Info(2), Countdown(1, &SecondUpdates));
		}
	};
	Manager.AddNewAction(Info(1), Countdown(1));
	Manager.ProcessLatentActions();
	EXPECT_EQ(Target->Calls, TArray<int32>({1}));
	// With a countdown of 1, a single update would have finished the second action. Zero updates
	// here shows that an action added by a callback is left out of the pass that is still running.
	EXPECT_EQ(SecondUpdates, 0);
	EXPECT_NE(Manager.FindExistingAction(Target, 7), nullptr);

	Manager.ProcessLatentActions();
	EXPECT_EQ(Target->Calls, TArray<int32>({1, 2}));
}

TEST_F(FLatentActionTest, AnActionWhoseTargetIsGoneIsDroppedWithoutUpdateOrCall)
{
	ULatentFixtureTarget* Doomed = NewObject<ULatentFixtureTarget>();
	int32 Updates = 0;
	Manager.AddNewAction(FLatentActionInfo(0, 1, TEXT("OnFinished"), Doomed), Countdown(1, &Updates));
	// Destroys the target while its action is still pending. Updates staying at 0 shows that the
	// manager checks the target before it updates the action, not just before the callback.
	Doomed->MarkAsGarbage();
	CollectGarbage();
	Manager.ProcessLatentActions();
	EXPECT_EQ(Updates, 0);
	EXPECT_EQ(Manager.GetNumActions(), 0);
}

TEST_F(FLatentActionTest, ACallbackThatIsMissingOrTakesNoLinkageIsReportedAndSkipped)
{
	for (const TCHAR* Function : {TEXT("NoSuchFunction"), TEXT("TakesAName")})
	{
		// A new capture for each name, so the message from the first round cannot satisfy the
		// check in the second.
		FLogCapture Log;
		// Both rounds use the same target and id 7, which works because the action is removed even
		// when its function cannot be called.
		Manager.AddNewAction(Info(4, 7, Function), Countdown(1));
		Manager.ProcessLatentActions();
		EXPECT_TRUE(Target->Calls.IsEmpty()) << Function;
		EXPECT_EQ(Manager.GetNumActions(), 0) << Function;
		EXPECT_TRUE(Log.Contains(*FString::Printf(TEXT("has no function %s(int32 Linkage)"), Function))) << *Log.GetText();
	}
}

TEST_F(FLatentActionTest, TheWorldAdvancesItsActionsOnlyOnTicksWhileNotPaused)
{
	UGameInstance* GameInstance = NewObject<UGameInstance>();
	UWorld* World = UWorld::CreateWorld(GameInstance, FName(TEXT("LatentTest")), false);
	World->AddToRoot();
	int32 Updates = 0;
	World->GetLatentActionManager().AddNewAction(Info(5), Countdown(2, &Updates));
	World->SetPaused(true);
	// Two ticks would be enough to finish the countdown of 2, so a count of 0 shows that the pause
	// held the action back completely.
	World->Tick(1.0f / 60.0f);
	World->Tick(1.0f / 60.0f);
	EXPECT_EQ(Updates, 0);
	World->SetPaused(false);
	World->Tick(1.0f / 60.0f);
	World->Tick(1.0f / 60.0f);
	EXPECT_EQ(Updates, 2);
	EXPECT_EQ(Target->Calls, TArray<int32>({5}));
	World->RemoveFromRoot();
}
