/*
 * Checks that the four mission calls travel from the game instance through the player controller
 * to the hero, whose content must receive them with the same arguments. The test content writes
 * lines into a shared static journal for the calls it handles, and the tests compare that journal
 * with the lines they expect, order included. StartGame has to run first in a test, since it
 * starts the session and fills the pointers that the helpers use. Several tests then swap one link
 * of the chain, such as the controller or its hero, to see where a call ends.
 */
#include "GameSession.h"
#include "TriggerTestContent.h"

#include "Engine/World.h"
#include "UObject/UnrealType.h"
#include "UObject/UObjectGlobals.h"
#include "framework/Game_PlayerController.h"
#include "framework/Quorvane_GameInstance.h"
#include "gameplay/Event_Initiator_atMap.h"
#include "gameplay/Managment_Missions.h"
#include "gameplay/Master_Character.h"

#include <gtest/gtest.h>

namespace
{
	/** The test map with the mission hero possessed; WithKeepingController swaps in a controller that keeps some calls. */
	class FMissionTest : public testing::Test
	{
	protected:
		void StartGame(bool bKeepingController = false)
		{
			// The configuration has to be written before Start, which brings the game up with the
			// classes it names.
			Session.WriteConfig(FTriggerTestContent::Config(bKeepingController));
			ASSERT_EQ(Session.Start(), 0) << *Session.GetStartError();
			Game = Session.GameInstance();
			Controller = Game->PlayerController;
			ASSERT_NE(Controller, nullptr);
			Hero = Controller->MCharacter;
			ASSERT_NE(Hero, nullptr);
			// CreateQuest_GoTo takes an initiator actor, so a trigger is spawned for it; HeroLines
			// expects this trigger's name in the journal.
			Trigger = Game->GetWorld()->SpawnActor<AEvent_Initiator_atMap>(FindClassByPath(FTriggerTestContent::TriggerClass), FVector(0.0, 5000.0, 0.0), FRotator());
		}

		/** One call of each of the four, made on Target through the interface's dispatch. */
		void CallAllFour(UObject* Target)
		{
			// Each call has its own mission ID, and the counts differ, so a mixed-up call or
			// argument shows in the journal. The -4 also shows that a negative count is passed on
			// as it is.
			IManagment_Missions::Execute_CreateNewMission(Target, EMissionID::Mission_1);
			IManagment_Missions::Execute_CreateQuest_GoTo(Target, EMissionID::Mission_6, Trigger);
			IManagment_Missions::Execute_CreateQuest_KillAll(Target, EMissionID::Mission_2, 5);
			IManagment_Missions::Execute_UpdateQuest_KillAll(Target, EMissionID::Mission_3, -4);
		}

		// The lines CallAllFour should leave when Who handles every call, in the order the calls
		// are made. The two functions have to be changed together.
		TArray<FString> HeroLines(AMaster_Character* Who)
		{
			const FString Name = Who->GetName();
			return {Name + TEXT(" CreateNewMission(Mission_1)"), Name + TEXT(" CreateQuest_GoTo(Mission_6, ") + Trigger->GetName() + TEXT(")"),
					Name + TEXT(" CreateQuest_KillAll(Mission_2, 5)"), Name + TEXT(" UpdateQuest_KillAll(Mission_3, -4)")};
		}

		FString JournalText() const { return FString::Join(FTriggerTestContent::Journal, TEXT("\n")); }

		FGameSession Session;
		UQuorvane_GameInstance* Game = nullptr;
		AGame_PlayerController* Controller = nullptr;
		AMaster_Character* Hero = nullptr;
		AEvent_Initiator_atMap* Trigger = nullptr;
	};

	TEST_F(FMissionTest, CallsOnTheGameInstanceTheControllerOrTheHeroReachTheHerosContentUnchanged)
	{
		StartGame();
		for (UObject* Entry : {(UObject*)Game, (UObject*)Controller, (UObject*)Hero})
		{
			// The journal outlives one round, so without the reset the second entry point would be
			// compared with eight lines instead of four.
			FTriggerTestContent::Reset();
			CallAllFour(Entry);
			EXPECT_EQ(FTriggerTestContent::Journal, HeroLines(Hero)) << "entering at " << *Entry->GetName();
		}
	}

	TEST_F(FMissionTest, TheContentCallsTheGameInstanceByNameAndAnEmptyInitiatorArrivesEmpty)
	{
		StartGame();
		// The arguments arrive as text here: "None" has to become a null actor, which the journal
		// prints as None again, and a count of 0 must still be passed on.
		ASSERT_TRUE(Session.Run(TEXT("ke GameInstance CreateQuest_KillAll Mission_2 5\nke GameInstance CreateQuest_GoTo Mission_4 None\nke GameInstance UpdateQuest_KillAll Mission_5 0")));
		const FString Name = Hero->GetName();
		EXPECT_EQ(FTriggerTestContent::Journal, TArray<FString>({Name + TEXT(" CreateQuest_KillAll(Mission_2, 5)"), Name + TEXT(" CreateQuest_GoTo(Mission_4, None)"), Name + TEXT(" UpdateQuest_KillAll(Mission_5, 0)")}));
	}

	TEST_F(FMissionTest, WithoutARegisteredControllerOrAHeroACallEndsWithoutEffect)
	{
		StartGame();
		Game->PlayerController = nullptr;
		CallAllFour(Game);
		// Put back before the next half, so that calls on the game instance get as far as the
		// controller again and only the hero is missing there.
		Game->PlayerController = Controller;
		EXPECT_TRUE(FTriggerTestContent::Journal.IsEmpty()) << *JournalText();

		// With the controller in place but no hero, both entry points ahead of the hero have to
		// cope with the null pointer.
		Controller->MCharacter = nullptr;
		CallAllFour(Game);
		CallAllFour(Controller);
		Controller->MCharacter = Hero;
		EXPECT_TRUE(FTriggerTestContent::Journal.IsEmpty()) << *JournalText();
	}

	TEST_F(FMissionTest, AHeroWithoutOverridesTakesTheCallsWithoutEffect)
	{
		StartGame();
		AMaster_Character* Plain = Game->GetWorld()->SpawnActor<AMaster_Character>(FindClassByPath(TEXT("/Game/Tests/BP_TestHero.BP_TestHero_C")), FVector(0.0, 0.0, 2000.0), FRotator());
		// Only the pointer is swapped. The mission hero still exists, so a call that went to it by
		// another way would leave a line in the journal.
		Controller->MCharacter = Plain;
		CallAllFour(Game);
		Controller->MCharacter = Hero;
		EXPECT_TRUE(FTriggerTestContent::Journal.IsEmpty()) << *JournalText();
	}

	TEST_F(FMissionTest, AControllerOverrideKeepsItsCallFromTheHeroUnlessItPassesItOn)
	{
		StartGame(true);
		CallAllFour(Game);
		const FString HeroName = Hero->GetName();
		const FString ControllerName = Controller->GetName();
		// Four calls give five lines: the first two go straight to the hero, CreateQuest_KillAll
		// ends at the controller, and UpdateQuest_KillAll is recorded twice, by the controller and
		// then by the hero.
		EXPECT_EQ(FTriggerTestContent::Journal,
				  TArray<FString>({HeroName + TEXT(" CreateNewMission(Mission_1)"), HeroName + TEXT(" CreateQuest_GoTo(Mission_6, ") + Trigger->GetName() + TEXT(")"),
								   ControllerName + TEXT(" keeps CreateQuest_KillAll(Mission_2, 5)"), ControllerName + TEXT(" passes on UpdateQuest_KillAll(Mission_3, -4)"),
								   HeroName + TEXT(" UpdateQuest_KillAll(Mission_3, -4)")}));
	}

	TEST_F(FMissionTest, AfterTheHeroIsReplacedCallsReachTheNewHero)
	{
		StartGame();
		Controller->ReplaceCharacter();
		AMaster_Character* NewHero = Controller->MCharacter;
		ASSERT_NE(NewHero, Hero);
		CallAllFour(Game);
		// The journal is not reset after the replacement, so this also requires that replacing the
		// hero records nothing.
		EXPECT_EQ(FTriggerTestContent::Journal, HeroLines(NewHero));
	}

	TEST_F(FMissionTest, AnImplementationInTheContentAloneRunsWhenCalledButTheNativeCastDoesNotSeeIt)
	{
		StartGame();
		UWorld* World = Game->GetWorld();
		AActor* ContentOnly = World->SpawnActor<AActor>(FindClassByPath(FTriggerTestContent::ContentOnlyMissionsClass), FVector(), FRotator());
		AActor* Quiet = World->SpawnActor<AActor>(FindClassByPath(FTriggerTestContent::ContentOnlyWithoutOverrideClass), FVector(), FRotator());
		EXPECT_TRUE(ContentOnly->GetClass()->ImplementsInterface(UManagment_Missions::StaticClass()));
		// An interface added in content has no native IManagment_Missions part in the object, so
		// the cast gives null although ImplementsInterface is true. Code that relied on the cast
		// would miss such actors; the Execute_ functions take the plain UObject and do reach them.
		EXPECT_EQ(Cast<IManagment_Missions>(ContentOnly), nullptr);
		EXPECT_NE(Cast<IManagment_Missions>(Hero), nullptr);
		CallAllFour(ContentOnly);
		CallAllFour(Quiet);
		// Eight calls leave one line, as the first actor implements only UpdateQuest_KillAll and
		// the second implements none of the four.
		EXPECT_EQ(FTriggerTestContent::Journal, TArray<FString>({ContentOnly->GetName() + TEXT(" UpdateQuest_KillAll(Mission_3, -4)")}));
	}

	TEST_F(FMissionTest, OnlyTheContentBroadcastsQuestCompletionToEveryBoundHandler)
	{
		StartGame();
		FProperty* Event = AMaster_Character::StaticClass()->FindPropertyByName(FName(TEXT("OnCompleteQuestEvent")));
		ASSERT_NE(Event, nullptr);
		EXPECT_TRUE(Event->HasAllPropertyFlags(CPF_BlueprintAssignable | CPF_BlueprintCallable));
		EXPECT_FALSE(Hero->OnCompleteQuestEvent.IsBound()) << "a new hero starts with no handler";

		AMaster_Character* Other = Game->GetWorld()->SpawnActor<AMaster_Character>(FindClassByPath(FTriggerTestContent::MissionHeroClass), FVector(0.0, 0.0, 2000.0), FRotator());
		// Bound by name because QuestDone lives in the content. Both handlers hang on the first
		// hero's event, so a single broadcast has to reach two objects.
		Hero->OnCompleteQuestEvent.AddDynamicInternal(Hero, FName(TEXT("QuestDone")));
		Hero->OnCompleteQuestEvent.AddDynamicInternal(Other, FName(TEXT("QuestDone")));
		CallAllFour(Game);
		Trigger->Activate();
		ASSERT_TRUE(Session.Run(TEXT("tick 3")));
		// The mission calls write lines of their own, so only QuestDone lines are looked for.
		EXPECT_EQ(FTriggerTestContent::Journal.FilterByPredicate([](const FString& Line)
																 { return Line.Contains(TEXT("QuestDone")); }),
				  TArray<FString>())
			<< "nothing native completes a quest";

		// Clears the lines of the mission calls, leaving just what the broadcast writes; the hero
		// was bound first and its line is expected first.
		FTriggerTestContent::Reset();
		Hero->OnCompleteQuestEvent.Broadcast(EMissionID::Mission_3);
		EXPECT_EQ(FTriggerTestContent::Journal, TArray<FString>({Hero->GetName() + TEXT(" QuestDone(Mission_3)"), Other->GetName() + TEXT(" QuestDone(Mission_3)")}));
	}
} // namespace
