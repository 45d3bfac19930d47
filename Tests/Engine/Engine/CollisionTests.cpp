/*
 * Checks when primitive components begin and end overlapping, and who is told. Tests place spheres
 * and characters in a world, move them, switch them or destroy them, and call Tick, which is when
 * new overlaps are found. Results are read in two ways: the begin events that ACollisionTestSphere
 * records, and the components' own current lists of overlaps. The sphere binds its handler in
 * BeginPlay, so events are recorded only once play has begun. The last test compares the engine's
 * answers with a plain check of every pair.
 */
#include "CollisionTestActors.h"
#include "WorldTestActors.h"
#include "WorldTestFixture.h"

#include "Components/CapsuleComponent.h"
#include "Math/RandomStream.h"
#include "UObject/UnrealType.h"

#include <gtest/gtest.h>

namespace
{
	/** A world of its own with spheres and characters to overlap. */
	class FCollisionTest : public FWorldTestBase
	{
	protected:
		// The actor's constructor gives its sphere a radius of 200, so another size is set only
		// after spawning. Overlaps are looked for in the tick, so the passing size leaves no event
		// as long as no tick comes between.
		ACollisionTestSphere* SpawnSphere(const FVector& Location, float Radius = 200.0f)
		{
			ACollisionTestSphere* Sphere = World->SpawnActor<ACollisionTestSphere>(Location, FRotator());
			Sphere->Sphere->SetSphereRadius(Radius);
			return Sphere;
		}

		// The default height equals the capsule's half height of 88, which puts its bottom at Z 0.
		AWorldTestCharacter* SpawnCharacter(const FVector& Location = FVector(0.0, 0.0, 88.0))
		{
			return World->SpawnActor<AWorldTestCharacter>(Location, FRotator());
		}
	};

	// The event type and the structure it carries are built with the same package, each from the other.
	TEST(CollisionReflection, TheBeginOverlapEventCarriesTheEnginesOneHitResultStructure)
	{
		UObjectBuildAll();
		UFunction* Signature = FComponentBeginOverlapSignature::StaticSignature();
		FStructProperty* SweepResult = CastField<FStructProperty>(Signature->FindPropertyByName(FName(TEXT("SweepResult"))));
		ASSERT_NE(SweepResult, nullptr);
		// Compares addresses: a second description of the same structure would fail even if its
		// fields matched.
		EXPECT_EQ(SweepResult->Struct, FHitResult::StaticStruct());
	}

	TEST_F(FCollisionTest, ACharacterWalkingThroughASphereBeginsOneOverlapPerEntry)
	{
		World->BeginPlay();
		ACollisionTestSphere* Trigger = SpawnSphere(FVector(0.0, 400.0, 0.0));
		AWorldTestCharacter* Hero = SpawnCharacter();
		// Walks one frame at a time until Done holds. The limit of 600 frames turns a character
		// that never arrives into a failed check instead of an endless loop.
		auto WalkUntil = [&](double Direction, auto Done)
		{
			for (int32 Frame = 0; Frame < 600 && !Done(); ++Frame)
			{
				Hero->AddMovementInput(FVector(0.0, Direction, 0.0));
				Tick();
			}
		};

		// With the capsule at Z 88, its core starts 34 above the sphere's centre, so contact comes
		// when the two are sqrt(234^2 - 34^2), about 231.5, apart along Y: near Y 168, under the
		// limit of 186 checked below.
		WalkUntil(1.0, [&]
				  { return Trigger->Overlaps.Num() > 0; });
		// Has to stop the test on failure, since the next line takes element 0.
		ASSERT_EQ(Trigger->Overlaps.Num(), 1);
		const FRecordedOverlap& First = Trigger->Overlaps[0];
		EXPECT_EQ(First.OverlappedComponent, Trigger->Sphere);
		EXPECT_EQ(First.OtherActor, Hero);
		EXPECT_EQ(First.OtherComp, Hero->GetCapsuleComponent());
		EXPECT_EQ(First.OtherBodyIndex, 0);
		// The record starts out with true here and with -1 as the body index, so these values must
		// have come from the event.
		EXPECT_FALSE(First.bFromSweep);
		// Entered this frame: the capsule's edge has just crossed the sphere's.
		EXPECT_LT(Hero->GetActorLocation().Y, 400.0 - 200.0 - 34.0 + 20.0);
		EXPECT_TRUE(Hero->GetCapsuleComponent()->IsOverlappingComponent(Trigger->Sphere));
		EXPECT_TRUE(Trigger->Sphere->IsOverlappingActor(Hero));

		// Through and out the far side: still one entry.
		WalkUntil(1.0, [&]
				  { return Hero->GetActorLocation().Y > 700.0; });
		EXPECT_EQ(Trigger->Overlaps.Num(), 1);
		EXPECT_FALSE(Trigger->Sphere->IsOverlappingActor(Hero));

		// Back in again: a new entry.
		WalkUntil(-1.0, [&]
				  { return Trigger->Overlaps.Num() > 1; });
		EXPECT_EQ(Trigger->Overlaps.Num(), 2);
	}

	struct FCollisionModeCase
	{
		const char* Name;
		ECollisionEnabled::Type Mode;
		bool bOverlaps;
	};

	class FCollisionModeTest : public FCollisionTest, public testing::WithParamInterface<FCollisionModeCase>
	{
	};

	TEST_P(FCollisionModeTest, OnlyQueriesSeeOverlaps)
	{
		// Play begins before anything is spawned, so that the sphere's handler is bound by the
		// time the character arrives.
		World->BeginPlay();
		ACollisionTestSphere* Trigger = SpawnSphere(FVector(0.0, 400.0, 0.0));
		Trigger->Sphere->SetCollisionEnabled(GetParam().Mode);
		AWorldTestCharacter* Hero = SpawnCharacter();
		Tick();
		Hero->SetActorLocation(FVector(0.0, 400.0, 88.0));
		// Several ticks, so that an overlap reported again on each frame would give a count above
		// 1.
		Tick(3);
		EXPECT_EQ(Trigger->Overlaps.Num(), GetParam().bOverlaps ? 1 : 0);
		EXPECT_EQ(Hero->GetCapsuleComponent()->IsOverlappingComponent(Trigger->Sphere), GetParam().bOverlaps);
	}

	INSTANTIATE_TEST_SUITE_P(Modes, FCollisionModeTest,
							 testing::Values(FCollisionModeCase{"NoCollision", ECollisionEnabled::NoCollision, false},
											 FCollisionModeCase{"QueryOnly", ECollisionEnabled::QueryOnly, true},
											 FCollisionModeCase{"PhysicsOnly", ECollisionEnabled::PhysicsOnly, false},
											 FCollisionModeCase{"QueryAndPhysics", ECollisionEnabled::QueryAndPhysics, true}),
							 [](const testing::TestParamInfo<FCollisionModeCase>& Info)
							 { return std::string(Info.param.Name); });

	TEST_F(FCollisionTest, SwitchingQueriesOnWithACharacterInsideCountsAsAnEntry)
	{
		World->BeginPlay();
		ACollisionTestSphere* Trigger = SpawnSphere(FVector(0.0, 400.0, 0.0));
		Trigger->Sphere->SetCollisionEnabled(ECollisionEnabled::NoCollision);
		// Placed inside the sphere from the start, so no later event can be due to movement into
		// it.
		SpawnCharacter(FVector(0.0, 400.0, 88.0));
		Tick(3);
		EXPECT_EQ(Trigger->Overlaps.Num(), 0);

		Trigger->Sphere->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
		EXPECT_EQ(Trigger->Overlaps.Num(), 0) << "the entry comes with the world's tick";
		Tick();
		EXPECT_EQ(Trigger->Overlaps.Num(), 1);
		Trigger->Sphere->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
		Tick(3);
		EXPECT_EQ(Trigger->Overlaps.Num(), 1) << "switching on again while on is no new entry";

		Trigger->Sphere->SetCollisionEnabled(ECollisionEnabled::NoCollision);
		Tick();
		// Switching queries off ends the overlap, which is why switching them on again below
		// counts as a second entry.
		EXPECT_TRUE(Trigger->Sphere->GetOverlappingComponents().IsEmpty());
		Trigger->Sphere->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
		Tick();
		EXPECT_EQ(Trigger->Overlaps.Num(), 2);
	}

	TEST_F(FCollisionTest, BothSidesAreToldAndAnActorNeverOverlapsItself)
	{
		World->BeginPlay();
		ACollisionTestSphere* Left = SpawnSphere(FVector(0.0, 0.0, 0.0));
		ACollisionTestSphere* Right = SpawnSphere(FVector(300.0, 0.0, 0.0));
		USphereComponent* Extra = NewObject<USphereComponent>(Left, TEXT("Extra"));
		// A component made at run time gets its size and parent first and is registered last, so
		// that it joins the world already complete.
		Extra->InitSphereRadius(100.0f);
		Extra->SetupAttachment(Left->Sphere);
		Extra->RegisterComponent();
		Tick();
		ASSERT_EQ(Left->Overlaps.Num(), 1);
		// Extra reaches from X 0 to X 100, just where Right's sphere begins (300 - 200). Touching
		// is not overlapping, so Right hears only of Left's main sphere.
		ASSERT_EQ(Right->Overlaps.Num(), 1);
		EXPECT_EQ(Left->Overlaps[0].OtherActor, Right);
		EXPECT_EQ(Right->Overlaps[0].OtherActor, Left);
		EXPECT_FALSE(Extra->IsOverlappingComponent(Left->Sphere));
		TArray<AActor*> Actors;
		Left->Sphere->GetOverlappingActors(Actors);
		// The list names Right alone: Left is absent although Extra lies wholly inside its sphere.
		EXPECT_EQ(Actors, TArray<AActor*>({Right}));
	}

	TEST_F(FCollisionTest, AComponentAttachedToAMovingActorOverlapsWhereItIsCarried)
	{
		World->BeginPlay();
		ACollisionTestSphere* Target = SpawnSphere(FVector(0.0, 1000.0, 88.0), 50.0f);
		AWorldTestCharacter* Hero = SpawnCharacter();
		USphereComponent* Reach = NewObject<USphereComponent>(Hero, TEXT("Reach"));
		Reach->InitSphereRadius(40.0f);
		Reach->SetupAttachment(Hero->GetCapsuleComponent());
		// Reach rides 300 ahead of the capsule. With Hero at Y 650 it is at Y 950, 50 from Target,
		// less than the 40 + 50 = 90 at which they meet.
		Reach->SetRelativeLocation(FVector(0.0, 300.0, 0.0));
		Reach->RegisterComponent();
		Tick();
		EXPECT_TRUE(Target->Overlaps.IsEmpty());
		// The capsule is still 500 away; the part it carries ahead of it arrives first.
		Hero->SetActorLocation(FVector(0.0, 650.0, 88.0));
		Tick();
		ASSERT_EQ(Target->Overlaps.Num(), 1);
		EXPECT_EQ(Target->Overlaps[0].OtherComp, Reach);
		EXPECT_FALSE(Target->Sphere->IsOverlappingComponent(Hero->GetCapsuleComponent()));
	}

	TEST_F(FCollisionTest, ActorsThatGoLeaveNoOverlapsBehind)
	{
		World->BeginPlay();
		ACollisionTestSphere* Trigger = SpawnSphere(FVector(0.0, 400.0, 0.0));
		AWorldTestCharacter* Hero = SpawnCharacter(FVector(0.0, 400.0, 88.0));
		Tick();
		ASSERT_EQ(Trigger->Overlaps.Num(), 1);
		Hero->Destroy();
		// Checked before any tick: destroying an actor ends its overlaps at once.
		EXPECT_TRUE(Trigger->Sphere->GetOverlappingComponents().IsEmpty());
		// Collecting and then ticking would bring out a reference to the destroyed character left
		// behind in the overlap bookkeeping.
		CollectGarbage();
		Tick();

		// One destroyed by the handler of its own entry: the capsule's half of that entry is not delivered.
		Trigger->bDestroyWhatEnters = true;
		SpawnCharacter(FVector(0.0, 400.0, 88.0));
		Tick();
		// One entry from each character. Only the count is read, because the recorded pointers are
		// not seen by the collector and may dangle by now.
		EXPECT_EQ(Trigger->Overlaps.Num(), 2);
		EXPECT_TRUE(Trigger->Sphere->GetOverlappingComponents().IsEmpty());
		CollectGarbage();
		Tick(2);

		// The sphere itself going while something stands in it.
		Trigger->bDestroyWhatEnters = false;
		AWorldTestCharacter* Stayer = SpawnCharacter(FVector(0.0, 400.0, 88.0));
		Tick();
		Trigger->Destroy();
		// The other side of the pair must be cleared as well, again without waiting for a tick.
		EXPECT_TRUE(Stayer->GetCapsuleComponent()->GetOverlappingComponents().IsEmpty());
		CollectGarbage();
		Tick();
	}

	TEST_F(FCollisionTest, AnActorThatNamesNoRootStandsOnItsSceneComponentThatHangsFromNothing)
	{
		World->BeginPlay();
		ACollisionTestRootless* Actor = World->SpawnActor<ACollisionTestRootless>(FVector(0.0, 400.0, 0.0), FRotator());
		// Marker is created first but is attached to Sphere, so the root is the component without
		// a parent, not simply the first one made.
		EXPECT_EQ(Actor->GetRootComponent(), Actor->Sphere);
		EXPECT_EQ(Actor->Marker->GetComponentLocation(), FVector(0.0, 400.0, 0.0));
		// The bottom of this capsule is at the sphere's centre, so they overlap whatever positive
		// radius the sphere has by default.
		AWorldTestCharacter* Hero = SpawnCharacter(FVector(0.0, 400.0, 88.0));
		Tick();
		EXPECT_TRUE(Actor->Sphere->IsOverlappingActor(Hero));
		EXPECT_TRUE(Actor->Marker->GetOverlappingComponents().IsEmpty()) << "a marker has no shape";
	}

	TEST_F(FCollisionTest, NothingOverlapsBeforeItsActorBeginsPlay)
	{
		ACollisionTestSphere* Trigger = SpawnSphere(FVector(0.0, 400.0, 0.0));
		SpawnCharacter(FVector(0.0, 400.0, 88.0));
		Tick(2);
		EXPECT_TRUE(Trigger->Overlaps.IsEmpty());
		World->BeginPlay();
		Tick();
		// Both were in place before play began, so the first tick afterwards reports their
		// standing overlap as one entry.
		EXPECT_EQ(Trigger->Overlaps.Num(), 1);
	}

	// Each case moves only the sphere; the character stays at its default place.
	struct FShapeCase
	{
		const char* Name;
		FVector SphereCenter;
		bool bOverlaps;
	};

	class FCapsuleShapeTest : public FCollisionTest, public testing::WithParamInterface<FShapeCase>
	{
	};

	// The character's capsule at (0, 0, 88): radius 34, half height 88, so its core runs from Z 34 to 142;
	// a sphere of radius 100 overlaps it closer than 134 to that core.
	TEST_P(FCapsuleShapeTest, ACapsuleOverlapsASphereAsItsRoundedShapeDoes)
	{
		World->BeginPlay();
		AWorldTestCharacter* Hero = SpawnCharacter();
		ACollisionTestSphere* Sphere = SpawnSphere(GetParam().SphereCenter, 100.0f);
		Tick();
		EXPECT_EQ(Sphere->Sphere->IsOverlappingActor(Hero), GetParam().bOverlaps);
		EXPECT_EQ(Sphere->Overlaps.Num(), GetParam().bOverlaps ? 1 : 0);
	}

	// Distances to the core, against the limit of 134: beside it 133 and 135; above 275 - 142 =
	// 133 and 135; below 34 + 98 = 132 and 135. Off the top, the sphere is 99 higher than the
	// core: sqrt(90^2 + 99^2) is about 133.8, inside, and sqrt(95^2 + 99^2) about 137.2, outside.
	// A box around the capsule would be only about 89 from that last centre, within the sphere's
	// radius of 100.
	INSTANTIATE_TEST_SUITE_P(Shapes, FCapsuleShapeTest,
							 testing::Values(FShapeCase{"BesideTheCoreJustInside", FVector(0.0, 133.0, 88.0), true},
											 FShapeCase{"BesideTheCoreJustOutside", FVector(0.0, 135.0, 88.0), false},
											 FShapeCase{"AboveTheTopJustInside", FVector(0.0, 0.0, 275.0), true},
											 FShapeCase{"AboveTheTopJustOutside", FVector(0.0, 0.0, 277.0), false},
											 FShapeCase{"BelowTheBottomJustInside", FVector(0.0, 0.0, -98.0), true},
											 FShapeCase{"BelowTheBottomJustOutside", FVector(0.0, 0.0, -101.0), false},
											 FShapeCase{"OffTheRoundedTopInside", FVector(90.0, 0.0, 241.0), true},
											 FShapeCase{"OffTheRoundedTopOutsideThoughInsideABox", FVector(95.0, 0.0, 241.0), false}),
							 [](const testing::TestParamInfo<FShapeCase>& Info)
							 { return std::string(Info.param.Name); });

	// The grid must find exactly what testing every pair finds: spheres of all sizes (some wider than the
	// grid takes into its cells) moving across cell edges, on both sides of the origin, switched on and off.
	TEST_F(FCollisionTest, TheGridFindsWhatTestingEveryPairFinds)
	{
		World->BeginPlay();
		// A fixed seed gives the same layout and moves on each run, so the round and sphere
		// numbers in a failure can be reproduced.
		FRandomStream Random(7);
		auto RandomPlace = [&Random]
		{
			return FVector(Random.FRandRange(-3000.0f, 3000.0f), Random.FRandRange(-3000.0f, 3000.0f), Random.FRandRange(-600.0f, 600.0f));
		};
		TArray<ACollisionTestSphere*> Spheres;
		for (int32 Index = 0; Index < 80; ++Index)
		{
			// Spheres 0, 20, 40 and 60 get the very large radius; the others vary from 5 to 700.
			const float Radius = Index % 20 == 0 ? 2600.0f : Random.FRandRange(5.0f, 700.0f);
			Spheres.Add(SpawnSphere(RandomPlace(), Radius));
		}
		// Before[A][B] holds whether the pair overlapped at the previous tick. It starts out
		// false, so overlaps present at the first tick count as entries.
		TArray<TArray<bool>> Before;
		Before.SetNum(Spheres.Num());
		for (TArray<bool>& Row : Before)
		{
			Row.Init(false, Spheres.Num());
		}
		TArray<int32> ExpectedEvents;
		ExpectedEvents.Init(0, Spheres.Num());

		for (int32 Round = 0; Round < 40; ++Round)
		{
			for (int32 Move = 0; Move < 10; ++Move)
			{
				ACollisionTestSphere* Moved = Spheres[Random.RandRange(0, Spheres.Num() - 1)];
				// Small steps cross cell edges one at a time, jumps land anywhere.
				const FVector Step = Move % 2 ? FVector(Random.FRandRange(-300.0f, 300.0f), Random.FRandRange(-300.0f, 300.0f), 0.0) : RandomPlace() - Moved->GetActorLocation();
				Moved->SetActorLocation(Moved->GetActorLocation() + Step);
			}
			ACollisionTestSphere* Switched = Spheres[Random.RandRange(0, Spheres.Num() - 1)];
			// One sphere is toggled per round, so over the rounds entries also come from spheres
			// that did not move.
			Switched->Sphere->SetCollisionEnabled(Switched->Sphere->IsQueryCollisionEnabled() ? ECollisionEnabled::NoCollision : ECollisionEnabled::QueryOnly);
			Tick();

			for (int32 A = 0; A < Spheres.Num(); ++A)
			{
				for (int32 B = 0; B < Spheres.Num(); ++B)
				{
					const USphereComponent* First = Spheres[A]->Sphere;
					const USphereComponent* Second = Spheres[B]->Sphere;
					const double Reach = First->GetScaledSphereRadius() + Second->GetScaledSphereRadius();
					// The comparison is strict, so spheres that just touch do not count. Squared
					// distances avoid a square root.
					const bool bExpected = A != B && First->IsQueryCollisionEnabled() && Second->IsQueryCollisionEnabled() && FVector::DistSquared(First->GetComponentLocation(), Second->GetComponentLocation()) < Reach * Reach;
					ASSERT_EQ(First->IsOverlappingComponent(Second), bExpected) << "round " << Round << ", spheres " << A << " and " << B;
					// Only a change from apart to overlapping between two ticks is an entry;
					// leaving and returning within one round is not. Only A's count is raised,
					// since B gets its own when the loops reach the pair the other way round.
					if (bExpected && !Before[A][B])
					{
						++ExpectedEvents[A];
					}
					Before[A][B] = bExpected;
				}
				// Compares running totals, so an event that was missed, doubled or sent to the
				// wrong sphere fails in the round where it happens.
				ASSERT_EQ(Spheres[A]->Overlaps.Num(), ExpectedEvents[A]) << "round " << Round << ", sphere " << A;
			}
		}
	}
} // namespace
