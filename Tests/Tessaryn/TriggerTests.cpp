/*
 * Moves characters in and out of a trigger's sphere in a running game and compares what the
 * trigger wrote to the shared journal with the lines expected. The fixture starts a session on the
 * mission hero's config and parks the hero outside. A test then spawns a trigger, arms it with
 * Activate and moves actors with a frame run in each place, since overlaps are judged by the
 * frames between moves. The journal keeps growing until Reset, so a test resets it after Activate
 * to see just the reports, and later expectations count the earlier entries too.
 */
#include "GameSession.h"
#include "TriggerTestContent.h"

#include "Components/SphereComponent.h"
#include "Engine/Level.h"
#include "Engine/World.h"
#include "UObject/UObjectGlobals.h"
#include "framework/Game_PlayerController.h"
#include "framework/Quorvane_GameInstance.h"
#include "gameplay/Event_Initiator_atMap.h"
#include "gameplay/Master_Character.h"

#include <gtest/gtest.h>

namespace
{
	// Inside lies 92 above the trigger's centre, well within its radius of 200, while Outside is
	// 1400 away along Y.
	const FVector TriggerPlace(0.0, 400.0, 0.0);
	const FVector Inside(0.0, 400.0, 92.0);
	const FVector Outside(0.0, -1000.0, 92.0);

	/** The test map with the mission hero standing on the floor, far from the triggers the test places. */
	class FTriggerTest : public testing::Test
	{
	protected:
		// A fatal failure here makes the test framework skip the test body, so tests can use Game,
		// Controller and Hero without checking them.
		void SetUp() override
		{
			Session.WriteConfig(FTriggerTestContent::Config());
			ASSERT_EQ(Session.Start(), 0) << *Session.GetStartError();
			Game = Session.GameInstance();
			Controller = Game->PlayerController;
			ASSERT_NE(Controller, nullptr);
			ASSERT_NE(Controller->MCharacter, nullptr);
			Hero = Controller->MCharacter;
			Hero->SetActorLocation(Outside);
			Tick();
		}

		// The assertion needs a function that returns void, and its failure ends this helper but
		// not the test that called it.
		void Tick(int32 Frames = 1)
		{
			ASSERT_TRUE(Session.Run(*FString::Printf(TEXT("tick %d"), Frames)));
		}

		// The actor is spawned into a world that is already playing, and it reports no entries
		// until Activate is called.
		AEvent_Initiator_atMap* SpawnTrigger(const TCHAR* ClassPath = FTriggerTestContent::TriggerClass)
		{
			return Game->GetWorld()->SpawnActor<AEvent_Initiator_atMap>(FindClassByPath(ClassPath), TriggerPlace, FRotator());
		}

		/** Walks the actor into the trigger and out again, a frame in each place. */
		void InAndOut(AActor* Actor)
		{
			Actor->SetActorLocation(Inside);
			Tick();
			Actor->SetActorLocation(Outside);
			Tick();
		}

		// Builds the journal part for a number of entries: the content event, then the broadcast,
		// so 2 entries give four lines. The line that Activate adds is not included.
		TArray<FString> Reports(AEvent_Initiator_atMap* Trigger, int32 Entries)
		{
			TArray<FString> Lines;
			for (int32 Entry = 0; Entry < Entries; ++Entry)
			{
				Lines.Add(Trigger->GetName() + TEXT(" OnTrigger_Character"));
				Lines.Add(Trigger->GetName() + TEXT(" OnTriggerCharacterEvent"));
			}
			return Lines;
		}

		// Each test gets its own fixture and thus its own session. The pointers below are borrowed
		// from that session's game and are filled in by SetUp.
		FGameSession Session;
		UQuorvane_GameInstance* Game = nullptr;
		AGame_PlayerController* Controller = nullptr;
		AMaster_Character* Hero = nullptr;
	};

	TEST_F(FTriggerTest, ADisarmedTriggerReportsNothingAndAnArmedOneEachEntryOfTheHero)
	{
		AEvent_Initiator_atMap* Trigger = SpawnTrigger();
		EXPECT_EQ(Trigger->FindComponentByClass<USphereComponent>()->GetScaledSphereRadius(), 200.0f) << "the content's radius";
		InAndOut(Hero);
		EXPECT_TRUE(FTriggerTestContent::Journal.IsEmpty()) << *FString::Join(FTriggerTestContent::Journal, TEXT("\n"));

		Trigger->Activate();
		EXPECT_EQ(FTriggerTestContent::Journal, TArray<FString>({Trigger->GetName() + TEXT(" OnActivate")}));
		FTriggerTestContent::Reset();
		Hero->SetActorLocation(Inside);
		// Five frames inside must still give one pair of lines, so staying in the sphere is not a
		// new entry.
		Tick(5);
		EXPECT_EQ(FTriggerTestContent::Journal, Reports(Trigger, 1)) << "the content event first, then the broadcast; once while inside";
		Hero->SetActorLocation(Outside);
		Tick();
		InAndOut(Hero);
		EXPECT_EQ(FTriggerTestContent::Journal, Reports(Trigger, 2)) << "leaving and entering again is a new entry";
	}

	TEST_F(FTriggerTest, ArmingWithTheHeroInsideReportsTheHeroAtOnce)
	{
		AEvent_Initiator_atMap* Trigger = SpawnTrigger();
		Hero->SetActorLocation(Inside);
		Tick(2);
		Trigger->Activate();
		// Drops whatever Activate itself wrote, so the report has to come from the single frame
		// that follows.
		FTriggerTestContent::Reset();
		Tick();
		EXPECT_EQ(FTriggerTestContent::Journal, Reports(Trigger, 1));
	}

	TEST_F(FTriggerTest, OtherActorsEnteringAnArmedTriggerRaiseNothing)
	{
		AEvent_Initiator_atMap* Trigger = SpawnTrigger();
		Trigger->Activate();
		FTriggerTestContent::Reset();
		// The stranger has the same class as the hero but is not possessed, so the class alone
		// must not count.
		AMaster_Character* Stranger = Game->GetWorld()->SpawnActor<AMaster_Character>(FindClassByPath(FTriggerTestContent::MissionHeroClass), Outside, FRotator());
		InAndOut(Stranger);
		// The centres are 100 apart with radii of 200, so the two armed spheres overlap and either
		// could report the other.
		AEvent_Initiator_atMap* Neighbour = Game->GetWorld()->SpawnActor<AEvent_Initiator_atMap>(FindClassByPath(FTriggerTestContent::TriggerClass), TriggerPlace + FVector(100.0, 0.0, 0.0), FRotator());
		Neighbour->Activate();
		Tick(2);
		EXPECT_EQ(FTriggerTestContent::Journal, TArray<FString>({Neighbour->GetName() + TEXT(" OnActivate")})) << "an overlapping trigger is no player either";
	}

	TEST_F(FTriggerTest, ActivatingTwiceRaisesOnActivateTwiceAndStaysArmed)
	{
		AEvent_Initiator_atMap* Trigger = SpawnTrigger();
		Trigger->Activate();
		Trigger->Activate();
		InAndOut(Hero);
		// Two activations give two OnActivate lines but one pair of reports, so arming again must
		// not double the reporting.
		TArray<FString> Expected({Trigger->GetName() + TEXT(" OnActivate"), Trigger->GetName() + TEXT(" OnActivate")});
		Expected.Append(Reports(Trigger, 1));
		EXPECT_EQ(FTriggerTestContent::Journal, Expected);
	}

	TEST_F(FTriggerTest, ActivatingBeforeBeginPlayLeavesTheTriggerDisarmedOnceItPlays)
	{
		ULevel* Level = Game->GetWorld()->GetPersistentLevel();
		// NewObject leaves out begin play, unlike SpawnActor. That lets Activate run first, before
		// the trigger is added to the level and told to begin play by hand.
		AEvent_Initiator_atMap* Trigger = NewObject<AEvent_Initiator_atMap>(Level, FindClassByPath(FTriggerTestContent::TriggerClass));
		Trigger->GetRootComponent()->SetWorldLocation(TriggerPlace);
		Trigger->Activate();
		Level->Actors.Add(Trigger);
		Trigger->DispatchBeginPlay();
		InAndOut(Hero);
		EXPECT_EQ(FTriggerTestContent::Journal, TArray<FString>({Trigger->GetName() + TEXT(" OnActivate")}));

		Trigger->Activate();
		FTriggerTestContent::Reset();
		InAndOut(Hero);
		EXPECT_EQ(FTriggerTestContent::Journal, Reports(Trigger, 1));
	}

	TEST_F(FTriggerTest, AnOnActivateThatSwitchesTheSphereOffIsOverruled)
	{
		AEvent_Initiator_atMap* Trigger = SpawnTrigger(FTriggerTestContent::SwitchOffTriggerClass);
		Trigger->Activate();
		// Holds just if the sphere's collision is switched on after OnActivate has run.
		EXPECT_EQ(Trigger->FindComponentByClass<USphereComponent>()->GetCollisionEnabled(), ECollisionEnabled::QueryOnly);
		FTriggerTestContent::Reset();
		InAndOut(Hero);
		EXPECT_EQ(FTriggerTestContent::Journal, Reports(Trigger, 1));
	}

	TEST_F(FTriggerTest, TheCharacterPossessedNowCountsAndTheOneReleasedNoLonger)
	{
		AEvent_Initiator_atMap* Trigger = SpawnTrigger();
		Trigger->Activate();
		FTriggerTestContent::Reset();
		AMaster_Character* Other = Game->GetWorld()->SpawnActor<AMaster_Character>(FindClassByPath(FTriggerTestContent::MissionHeroClass), Outside, FRotator());
		Controller->Possess(Other);
		InAndOut(Hero);
		EXPECT_TRUE(FTriggerTestContent::Journal.IsEmpty()) << *FString::Join(FTriggerTestContent::Journal, TEXT("\n"));
		InAndOut(Other);
		EXPECT_EQ(FTriggerTestContent::Journal, Reports(Trigger, 1));

		// A new hero from the controller's replacement counts as soon as it is possessed.
		Controller->ReplaceCharacter();
		// Read again after the replacement, because Other is no longer the controller's character.
		// The journal was not reset, so this entry is the second.
		AMaster_Character* Replacement = Controller->MCharacter;
		ASSERT_NE(Replacement, nullptr);
		ASSERT_NE(Replacement, Other);
		InAndOut(Replacement);
		EXPECT_EQ(FTriggerTestContent::Journal, Reports(Trigger, 2));
	}

	TEST_F(FTriggerTest, WithoutAPlayerControllerOrAPossessedCharacterNothingIsReported)
	{
		AEvent_Initiator_atMap* Trigger = SpawnTrigger();
		Trigger->Activate();
		FTriggerTestContent::Reset();
		// First the controller stays without a character, then the game instance has no controller
		// at all. The journal is checked once for both.
		Controller->UnPossess();
		InAndOut(Hero);
		Game->PlayerController = nullptr;
		InAndOut(Hero);
		EXPECT_TRUE(FTriggerTestContent::Journal.IsEmpty()) << *FString::Join(FTriggerTestContent::Journal, TEXT("\n"));
		// Put back so that the session ends with its controller in place.
		Game->PlayerController = Controller;
	}
} // namespace
