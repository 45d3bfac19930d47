/*
 * Checks how a world spawns, starts, ticks, pauses and destroys actors, and how characters move in
 * it. Each test has its own world, spawns what it needs and steps it by frames of 1/60 second, so
 * tick counts and distances can be worked out in advance. Log captures are opened just before the
 * step whose messages matter.
 */
#include "WorldTestActors.h"
#include "WorldTestFixture.h"

#include "Components/CapsuleComponent.h"
#include "Engine/GameInstance.h"
#include "Engine/World.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/PlayerController.h"
#include "Logging/LogCapture.h"
#include "UObject/ScriptDelegates.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/WeakObjectPtr.h"

#include <gtest/gtest.h>

TArray<FName> AWorldTestActor::BeginPlayOrder;

namespace
{
	class FWorldTest : public FWorldTestBase
	{
	protected:
		void SetUp() override
		{
			FWorldTestBase::SetUp();
			// The list is static and would otherwise still hold the names from an earlier test.
			AWorldTestActor::BeginPlayOrder.Reset();
		}
	};

	TEST_F(FWorldTest, SpawnedActorsGetUniqueNamesAndAreLogged)
	{
		FLogCapture Capture;
		const FVector Location(100.0, -50.0, 30.0);
		const FRotator Rotation(0.0, 90.0, 0.0);
		AWorldTestCharacter* First = World->SpawnActor<AWorldTestCharacter>(Location, Rotation);
		// The same class at the same place: the second spawn must succeed despite the overlap and
		// get a name of its own.
		AWorldTestCharacter* Second = World->SpawnActor<AWorldTestCharacter>(Location, Rotation);
		ASSERT_NE(First, nullptr);
		ASSERT_NE(Second, nullptr);
		EXPECT_NE(First->GetFName(), Second->GetFName());
		EXPECT_TRUE(First->GetName().StartsWith(TEXT("WorldTestCharacter_")));
		EXPECT_EQ(First->GetActorLocation(), Location);
		EXPECT_EQ(First->GetActorRotation(), Rotation);
		EXPECT_EQ(First->GetWorld(), World);
		const FString Expected = FString::Printf(TEXT("Spawn %s (WorldTestCharacter) at (100, -50, 30) rotation (0, 90, 0)"), *First->GetName());
		EXPECT_TRUE(Capture.MessagesOf(FName(TEXT("LogSpawn"))).Contains(Expected)) << *Capture.GetText();
	}

	TEST_F(FWorldTest, NothingIsSpawnedOfNoClassOrAnAbstractOne)
	{
		const FVector Location(0.0, 0.0, 2000.0);
		const FRotator Rotation;
		EXPECT_EQ(World->SpawnActor(nullptr, &Location, &Rotation), nullptr);
		EXPECT_EQ(World->SpawnActor(AWorldTestAbstractActor::StaticClass(), &Location, &Rotation), nullptr);
		// A class that is not an actor is refused too, not only a missing or an abstract one.
		EXPECT_EQ(World->SpawnActor(UGameInstance::StaticClass(), &Location, &Rotation), nullptr);
	}

	TEST_F(FWorldTest, DestroyedActorLeavesTheWorldAtOnce)
	{
		AWorldTestActor* Actor = World->SpawnActor<AWorldTestActor>();
		World->BeginPlay();
		const TWeakObjectPtr<AWorldTestActor> Weak(Actor);
		// Opened after the spawn, so the only LogSpawn message expected is the one about the
		// destruction.
		FLogCapture Capture;
		EXPECT_TRUE(Actor->Destroy());
		EXPECT_FALSE(Weak.IsValid());
		EXPECT_FALSE(IsValid(Actor));
		EXPECT_FALSE(World->GetAllActors().Contains(Actor));
		// The destroyed actor can still be read here because its memory is kept until garbage is
		// collected, which happens in TearDown.
		EXPECT_EQ(Actor->EndPlays, 1);
		EXPECT_EQ(Capture.MessagesOf(FName(TEXT("LogSpawn"))), TArray<FString>({FString::Printf(TEXT("Destroy %s"), *Actor->GetName())}));
		// Destroying it again reports success but must not end play a second time.
		EXPECT_TRUE(Actor->Destroy());
		EXPECT_EQ(Actor->EndPlays, 1);
	}

	TEST_F(FWorldTest, BindingsOfADestroyedActorAreSkipped)
	{
		AWorldTestActor* Gone = World->SpawnActor<AWorldTestActor>();
		AWorldTestActor* Kept = World->SpawnActor<AWorldTestActor>();
		FMulticastScriptDelegate Event;
		Event.AddDynamicInternal(Gone, FName(TEXT("Ping")));
		Event.AddDynamicInternal(Kept, FName(TEXT("Ping")));
		Gone->Destroy();
		// Ping takes no parameters, so there is no parameter block to pass.
		Event.ProcessMulticastDelegate(nullptr);
		EXPECT_EQ(Gone->Pings, 0);
		EXPECT_EQ(Kept->Pings, 1);
		// Two bindings were added. The one to the destroyed actor no longer counts after the
		// broadcast.
		EXPECT_EQ(Event.NumBindings(), 1);
	}

	TEST_F(FWorldTest, ActorsBeginPlayInSpawnOrderAndLateOnesAtTheirSpawn)
	{
		AWorldTestActor* First = World->SpawnActor<AWorldTestActor>();
		AWorldTestActor* Second = World->SpawnActor<AWorldTestActor>();
		// Spawning alone does not begin play while the world has not begun.
		EXPECT_EQ(AWorldTestActor::BeginPlayOrder.Num(), 0);
		World->BeginPlay();
		EXPECT_EQ(AWorldTestActor::BeginPlayOrder, TArray<FName>({First->GetFName(), Second->GetFName()}));
		AWorldTestActor* Late = World->SpawnActor<AWorldTestActor>();
		// Once the world has begun play, an actor begins play before SpawnActor returns.
		EXPECT_TRUE(Late->HasActorBegunPlay());
		EXPECT_EQ(AWorldTestActor::BeginPlayOrder.Last(), Late->GetFName());
	}

	TEST_F(FWorldTest, ActorsTickOnlyWhileTheWorldRunsUnlessTheyTickWhenPaused)
	{
		AWorldTestActor* Plain = World->SpawnActor<AWorldTestActor>();
		AWorldTestActor* EvenPaused = World->SpawnActor<AWorldTestActor>();
		EvenPaused->PrimaryActorTick.bTickEvenWhenPaused = true;
		World->BeginPlay();
		Tick(3);
		// Pausing goes through a player controller, which this world does not have until now.
		APlayerController* PC = World->SpawnActor<APlayerController>();
		FLogCapture Capture;
		EXPECT_TRUE(PC->SetPause(true));
		EXPECT_TRUE(World->IsPaused());
		Tick(5);
		// Three frames ran before the pause and five during it, so the plain actor stays at 3 and
		// the other reaches 3 + 5 = 8.
		EXPECT_EQ(Plain->Ticks, 3);
		EXPECT_EQ(EvenPaused->Ticks, 8);
		EXPECT_TRUE(PC->SetPause(false));
		Tick(1);
		EXPECT_EQ(Plain->Ticks, 4);
		EXPECT_EQ(Capture.MessagesOf(FName(TEXT("LogPause"))), TArray<FString>({TEXT("Paused"), TEXT("Unpaused")}));
	}

	TEST_F(FWorldTest, CharacterSpawnedHighUpFallsToTheFloorWithinSeconds)
	{
		AWorldTestCharacter* Hero = World->SpawnActor<AWorldTestCharacter>(FVector(0.0, 0.0, 2000.0), FRotator());
		World->BeginPlay();
		// An actor's location is the centre of its capsule, so a character standing on the floor
		// at height zero is half the capsule's height above it.
		const double StandingZ = Hero->GetCapsuleComponent()->GetScaledCapsuleHalfHeight();
		Tick(60);
		// Free fall: 980 / 2 units in the first second, give or take one frame's step.
		EXPECT_NEAR(Hero->GetActorLocation().Z, 2000.0 - 490.0, 10.0);
		EXPECT_TRUE(Hero->GetCharacterMovement()->IsFalling());
		// Falling 2000 units at 980 units per second squared takes about two seconds, so the
		// character is still in the air after 60 frames and has landed well before frame 180.
		Tick(120);
		EXPECT_DOUBLE_EQ(Hero->GetActorLocation().Z, StandingZ);
		EXPECT_TRUE(Hero->GetCharacterMovement()->IsMovingOnGround());
	}

	TEST_F(FWorldTest, MovementInputWalksAtMaxWalkSpeedAndSteersInTheAir)
	{
		// 88 is the height at which this character stands, so it starts on the floor and not in a
		// fall.
		AWorldTestCharacter* Hero = World->SpawnActor<AWorldTestCharacter>(FVector(0.0, 0.0, 88.0), FRotator());
		Hero->GetCharacterMovement()->MaxWalkSpeed = 600.0f;
		World->BeginPlay();
		for (int32 Frame = 0; Frame < 60; ++Frame)
		{
			// Input lasts for one frame and has to be added before every tick. At 600 units per
			// second each frame covers 10 units, so 60 frames give 600, which leaves no room for a
			// gradual start.
			Hero->AddMovementInput(FVector(0.0, 1.0, 0.0), 1.0f);
			Tick(1);
		}
		EXPECT_NEAR(Hero->GetActorLocation().Y, 600.0, 1e-3);
		EXPECT_DOUBLE_EQ(Hero->GetActorLocation().Z, 88.0);
		// A frame without input must add no distance, so the character stops at once.
		Tick(1);
		EXPECT_NEAR(Hero->GetActorLocation().Y, 600.0, 1e-3);

		Hero->SetActorLocation(FVector(0.0, 0.0, 1000.0));
		for (int32 Frame = 0; Frame < 30; ++Frame)
		{
			Hero->AddMovementInput(FVector(1.0, 0.0, 0.0), 1.0f);
			Tick(1);
		}
		// 30 frames of 10 units: steering in the air is as fast as walking, while the height below
		// shows that gravity still acts.
		EXPECT_NEAR(Hero->GetActorLocation().X, 300.0, 1e-3);
		EXPECT_LT(Hero->GetActorLocation().Z, 1000.0);
	}

	TEST_F(FWorldTest, ReflectedGettersReportTheRootComponentsPlace)
	{
		AWorldTestCharacter* Hero = World->SpawnActor<AWorldTestCharacter>(FVector(1.0, 2.0, 3.0), FRotator(0.0, 90.0, 0.0));
		// ProcessEvent works on a block laid out like the function's parameters. This getter has
		// none but its return value, so the struct holds just that and receives the result.
		struct
		{
			FVector ReturnValue;
		} LocationParms;
		Hero->ProcessEvent(Hero->FindFunctionChecked(FName(TEXT("K2_GetActorLocation"))), &LocationParms);
		EXPECT_EQ(LocationParms.ReturnValue, FVector(1.0, 2.0, 3.0));
		struct
		{
			FRotator ReturnValue;
		} RotationParms;
		Hero->ProcessEvent(Hero->FindFunctionChecked(FName(TEXT("K2_GetActorRotation"))), &RotationParms);
		EXPECT_EQ(RotationParms.ReturnValue, FRotator(0.0, 90.0, 0.0));

		// AWorldTestActor sets no root component, so it has no place of its own: the spawn
		// location is lost, the getter reports zero and moving it fails.
		AWorldTestActor* Rootless = World->SpawnActor<AWorldTestActor>(FVector(5.0, 5.0, 5.0), FRotator());
		EXPECT_EQ(Rootless->GetActorLocation(), FVector::ZeroVector);
		EXPECT_FALSE(Rootless->SetActorLocation(FVector(1.0, 1.0, 1.0)));
	}
} // namespace
