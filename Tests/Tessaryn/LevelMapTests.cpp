#include "GameSession.h"
#include "TriggerTestContent.h"

#include "Components/SphereComponent.h"
#include "Engine/TargetPoint.h"
#include "Engine/World.h"
#include "LevelMapText.h"
#include "UObject/UObjectGlobals.h"
#include "framework/Game_PlayerController.h"
#include "framework/Quorvane_GameInstance.h"
#include "gameplay/Event_Initiator_atMap.h"
#include "gameplay/Master_Character.h"

#include <gtest/gtest.h>

namespace
{
	// 41 columns of 50 units and 21 rows of 100 around the hero: it stands at row 10, column 20.
	constexpr int32 Columns = 41;
	constexpr int32 Rows = 21;

	TCHAR At(const TArray<FString>& Map, int32 Row, int32 Column)
	{
		return Map[Row][Column];
	}

	TEST(LevelMap, ShowsTheHeroTheTriggersArmedOrNotAndThePlacedActorsFromAbove)
	{
		FGameSession Session;
		Session.WriteConfig(FTriggerTestContent::Config());
		ASSERT_EQ(Session.Start(), 0) << *Session.GetStartError();
		UWorld* World = Session.GameInstance()->GetWorld();
		AMaster_Character* Hero = Session.GameInstance()->PlayerController->MCharacter;
		Hero->SetActorLocation(FVector(0.0, -5000.0, 92.0));
		// Armed, 400 to the hero's right (+Y); disarmed, 1000 ahead (+X) and smaller.
		UClass* Trigger = FindClassByPath(FTriggerTestContent::TriggerClass);
		World->SpawnActor<AEvent_Initiator_atMap>(Trigger, FVector(0.0, -4600.0, 0.0), FRotator())->Activate();
		World->SpawnActor<AEvent_Initiator_atMap>(Trigger, FVector(1000.0, -5000.0, 0.0), FRotator())->FindComponentByClass<USphereComponent>()->SetSphereRadius(100.0f);
		World->SpawnActor<ATargetPoint>(FVector(-500.0, -5250.0, 0.0), FRotator());
		ASSERT_TRUE(Session.Run(TEXT("tick")));

		const TArray<FString> Map = FLevelMapText::Draw(World, Hero, Columns, Rows);
		ASSERT_EQ(Map.Num(), Rows);
		EXPECT_EQ(Map[0].Len(), Columns);
		EXPECT_EQ(At(Map, 10, 20), '@');
		// The armed trigger's rim, from Y -4800 to -4400, X -200 to 200; its middle is empty.
		EXPECT_EQ(At(Map, 10, 24), 'o');
		EXPECT_EQ(At(Map, 10, 32), 'o');
		EXPECT_EQ(At(Map, 8, 28), 'o');
		EXPECT_EQ(At(Map, 12, 28), 'o');
		EXPECT_EQ(At(Map, 10, 28), ' ');
		// The disarmed one ten rows up.
		EXPECT_EQ(At(Map, 1, 20), '.');
		EXPECT_EQ(At(Map, 0, 22), '.');
		// A placed actor without a sphere: five rows down, five columns left.
		EXPECT_EQ(At(Map, 15, 15), '#');

		// Looking along +Y, as the game's controller does: the armed trigger is ahead, up the screen (four
		// rows of 100), and the disarmed one 1000 to the left (twenty columns of 50).
		const TArray<FString> Turned = FLevelMapText::Draw(World, Hero, Columns, Rows, 90.0);
		EXPECT_EQ(At(Turned, 10, 20), '@');
		EXPECT_EQ(At(Turned, 4, 20), 'o');
		EXPECT_EQ(At(Turned, 8, 20), 'o');
		EXPECT_EQ(At(Turned, 10, 2), '.');

		EXPECT_EQ(FLevelMapText::Quest(Hero), TEXT("find the well"));
		EXPECT_EQ(FLevelMapText::Quest(nullptr), TEXT(""));
	}

} // namespace
