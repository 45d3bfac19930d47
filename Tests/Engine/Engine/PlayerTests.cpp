/*
 * Tests the local player's side of the engine: possession, input, pausing, jumping, component
 * attachment and rotation math. The shared fixture creates a local player and logs it in through
 * the game mode, which yields the controller that the player tests act on. Order matters in
 * several of them, so they start a log capture after the setup steps and compare the complete list
 * of messages. The tests on keys, scene components and rotation matrices need no world and stand
 * apart from the fixture.
 */
#include "WorldTestActors.h"
#include "WorldTestFixture.h"

#include "Components/InputComponent.h"
#include "Components/SceneComponent.h"
#include "Engine/GameInstance.h"
#include "Engine/LocalPlayer.h"
#include "Engine/World.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/PlayerInput.h"
#include "Logging/LogCapture.h"
#include "Math/RotationMatrix.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

namespace
{
	/** A world with a game mode and the local player's controller, as the game starts it. */
	class FPlayerTest : public FWorldTestBase
	{
	protected:
		void SetUp() override
		{
			FWorldTestBase::SetUp();
			// The player has to exist before Login, which takes it and returns its controller. The
			// game instance and game mode used here come from the base class's SetUp.
			Player = GameInstance->CreateLocalPlayer();
			PC = GameMode->Login(Player);
		}

		TArray<FString> ControllerLog(const FLogCapture& Capture) const { return Capture.MessagesOf(FName(TEXT("LogController"))); }

		ULocalPlayer* Player = nullptr;
		APlayerController* PC = nullptr;
	};

	TEST_F(FPlayerTest, TheLocalPlayerGetsItsControllerSubsystemsAndInput)
	{
		ASSERT_NE(PC, nullptr);
		EXPECT_EQ(PC->GetLocalPlayer(), Player);
		EXPECT_EQ(Player->PlayerController, PC);
		EXPECT_EQ(GameInstance->GetFirstGamePlayer(), Player);
		EXPECT_EQ(GameInstance->GetFirstLocalPlayerController(), PC);
		EXPECT_NE(PC->PlayerInput, nullptr);
		EXPECT_NE(PC->InputComponent, nullptr);
		EXPECT_TRUE(PC->IsLocalController());

		UWorldTestSubsystem* Subsystem = Player->GetSubsystem<UWorldTestSubsystem>();
		ASSERT_NE(Subsystem, nullptr);
		EXPECT_EQ(Subsystem->GetLocalPlayer(), Player);
		EXPECT_EQ(Subsystem->Initializations, 1);
		EXPECT_EQ(Player->GetSubsystem<UWorldTestSkippedSubsystem>(), nullptr);
	}

	TEST_F(FPlayerTest, PossessingTakesThePawnFromItsFormerControllerAndReleasesTheOldOne)
	{
		// Spawned with a yaw of 45 so that the control rotation taken over from the pawn can be
		// told apart from a zero rotation.
		AWorldTestCharacter* First = World->SpawnActor<AWorldTestCharacter>(FVector::ZeroVector, FRotator(0.0, 45.0, 0.0));
		AWorldTestCharacter* Second = World->SpawnActor<AWorldTestCharacter>();
		APlayerController* Other = World->SpawnActor<APlayerController>();
		FLogCapture Capture;

		PC->Possess(First);
		EXPECT_EQ(PC->GetPawn(), First);
		EXPECT_EQ(PC->GetCharacter(), First);
		EXPECT_EQ(First->GetController(), PC);
		EXPECT_TRUE(First->IsPlayerControlled());
		EXPECT_NE(First->InputComponent, nullptr);
		EXPECT_EQ(PC->GetControlRotation(), FRotator(0.0, 45.0, 0.0));

		// Possessing another pawn first lets go of the current one: the old pawn loses its
		// controller and input component but goes on existing.
		PC->Possess(Second);
		EXPECT_EQ(First->GetController(), nullptr);
		EXPECT_EQ(First->InputComponent, nullptr);
		EXPECT_TRUE(IsValid(First));

		// Second still belongs to PC here, so this has to release it there before Other can take
		// it.
		Other->Possess(Second);
		EXPECT_EQ(PC->GetPawn(), nullptr);
		EXPECT_EQ(Other->GetPawn(), Second);

		Other->UnPossess();
		// With no pawn left this does nothing and logs nothing; the list below ends after a single
		// release by Other.
		Other->UnPossess();
		EXPECT_EQ(Second->GetController(), nullptr);
		const FString A = First->GetName();
		const FString B = Second->GetName();
		// Each takeover logs the release before the new possession. The second pawn appears as
		// possessed twice, first by PC and then by Other.
		EXPECT_EQ(ControllerLog(Capture), TArray<FString>({TEXT("Possess ") + A, TEXT("UnPossess ") + A, TEXT("Possess ") + B, TEXT("UnPossess ") + B, TEXT("Possess ") + B, TEXT("UnPossess ") + B}));
	}

	TEST_F(FPlayerTest, DestroyingThePossessedPawnReleasesIt)
	{
		AWorldTestCharacter* Hero = World->SpawnActor<AWorldTestCharacter>();
		PC->Possess(Hero);
		// Started after Possess, so the only message expected is the release caused by Destroy.
		FLogCapture Capture;
		Hero->Destroy();
		EXPECT_EQ(PC->GetPawn(), nullptr);
		EXPECT_EQ(PC->GetCharacter(), nullptr);
		EXPECT_EQ(ControllerLog(Capture), TArray<FString>({TEXT("UnPossess ") + Hero->GetName()}));
		// A destroyed pawn is refused, leaving the controller without one.
		PC->Possess(Hero);
		EXPECT_EQ(PC->GetPawn(), nullptr);
	}

	TEST_F(FPlayerTest, TheControllerHandsItsInputStackToThePlayerInputEveryFrameAlsoWhilePaused)
	{
		// Takes the place of the controller's own input object and records the component stack and
		// pause flag of each frame. It has to be in place before the first tick for the counts
		// below to be right.
		UWorldTestPlayerInput* Input = NewObject<UWorldTestPlayerInput>(PC);
		PC->PlayerInput = Input;
		AWorldTestCharacter* Hero = World->SpawnActor<AWorldTestCharacter>();
		PC->Possess(Hero);
		World->BeginPlay();

		Tick(1);
		ASSERT_EQ(Input->Stacks.Num(), 1);
		// The order is part of the check: the controller's own component comes first and the
		// pawn's after it.
		EXPECT_EQ(Input->Stacks[0], TArray<UInputComponent*>({PC->InputComponent.Get(), Hero->InputComponent.Get()}));
		EXPECT_EQ(Input->PausedFlags, TArray<bool>({false}));

		PC->SetPause(true);
		Tick(1);
		// Released between two paused ticks, so the third recorded stack holds just the
		// controller's component while the pause flag is still true.
		PC->UnPossess();
		Tick(1);
		EXPECT_EQ(Input->PausedFlags, TArray<bool>({false, true, true}));
		EXPECT_EQ(Input->Stacks.Last(), TArray<UInputComponent*>({PC->InputComponent.Get()}));
	}

	TEST_F(FPlayerTest, PlayerInputKeepsTheKeysThatAreDown)
	{
		UPlayerInput* Input = PC->PlayerInput;
		EXPECT_TRUE(PC->InputKey(EKeys::W, IE_Pressed));
		EXPECT_TRUE(PC->InputKey(EKeys::SpaceBar, IE_Pressed));
		EXPECT_TRUE(PC->InputKey(EKeys::W, IE_Repeat));
		EXPECT_TRUE(Input->IsPressed(EKeys::W));
		// The repeat event keeps W down without listing it a second time, and keys are listed in
		// the order they were pressed.
		EXPECT_EQ(Input->GetPressedKeys(), TArray<FKey>({EKeys::W, EKeys::SpaceBar}));
		EXPECT_TRUE(PC->InputKey(EKeys::W, IE_Released));
		EXPECT_FALSE(Input->IsPressed(EKeys::W));
		// A key with an unknown name and a key with no name are both turned down, so InputKey
		// returns false for them.
		EXPECT_FALSE(PC->InputKey(FKey(FName(TEXT("Nope"))), IE_Pressed));
		EXPECT_FALSE(PC->InputKey(FKey(), IE_Pressed));
		// Lets go of SpaceBar, which never got a release event.
		Input->FlushPressedKeys();
		EXPECT_FALSE(Input->IsPressed(EKeys::SpaceBar));
	}

	TEST(Keys, AreFoundByTheirEngineNamesWhateverTheCase)
	{
		// Case does not matter, so "spacebar" finds SpaceBar, but the name has to be complete:
		// "Space" finds nothing and gives an invalid key.
		const struct
		{
			const TCHAR* Name;
			FKey Expected;
		} Cases[] = {
			{TEXT("W"), EKeys::W},
			{TEXT("spacebar"), EKeys::SpaceBar},
			{TEXT("LeftShift"), EKeys::LeftShift},
			{TEXT("Nine"), EKeys::Nine},
			{TEXT("RightMouseButton"), EKeys::RightMouseButton},
			{TEXT("Space"), FKey()},
			{TEXT(""), FKey()},
		};
		for (const auto& Case : Cases)
		{
			const FKey Found = EKeys::FindKey(FName(Case.Name));
			EXPECT_EQ(Found, Case.Expected) << Case.Name;
			EXPECT_EQ(Found.IsValid(), Case.Expected.IsValid()) << Case.Name;
		}
		EXPECT_EQ(EKeys::SpaceBar.ToString(), TEXT("SpaceBar"));
	}

	TEST_F(FPlayerTest, PauseHoldsUntilEveryoneWhoPausedLetsTheGameGoOn)
	{
		bool bMayGoOn = false;
		FLogCapture Capture;
		// The first pause comes with a condition that holds the game until bMayGoOn is true. The
		// lambda refers to the local variable, which outlives its use in this test.
		EXPECT_TRUE(PC->SetPause(true, FCanUnpause::CreateLambda([&bMayGoOn]()
																 { return bMayGoOn; })));
		EXPECT_TRUE(PC->SetPause(true));
		// The second pause had no condition of its own, but the first one still objects, so the
		// game stays paused.
		EXPECT_FALSE(PC->SetPause(false));
		EXPECT_TRUE(World->IsPaused());
		bMayGoOn = true;
		EXPECT_TRUE(PC->SetPause(false));
		EXPECT_FALSE(World->IsPaused());
		// Two calls paused the game and two tried to resume it, yet one message of each kind is
		// logged, since only real changes of state count.
		EXPECT_EQ(Capture.MessagesOf(FName(TEXT("LogPause"))), TArray<FString>({TEXT("Paused"), TEXT("Unpaused")}));

		GameMode->bPauseable = false;
		EXPECT_FALSE(PC->SetPause(true));
		EXPECT_FALSE(World->IsPaused());
	}

	TEST_F(FPlayerTest, ACharacterJumpsFromTheFloorOnlyAndLandsAgain)
	{
		AWorldTestCharacter* Hero = World->SpawnActor<AWorldTestCharacter>(FVector(0.0, 0.0, 88.0), FRotator());
		World->BeginPlay();
		Hero->Jump();
		Tick(1);
		EXPECT_TRUE(Hero->GetCharacterMovement()->IsFalling());
		EXPECT_GT(Hero->GetActorLocation().Z, 88.0);
		// Asked for in the air. If it took effect, the highest point would lie above the expected
		// peak and the check on Highest would fail.
		Hero->Jump();
		double Highest = 0.0;
		// The flight takes 2 * 420 / 980, about 0.86 seconds. The loop has to run past the landing
		// for the checks on ground movement and on Landings.
		for (int32 Frame = 0; Frame < 60; ++Frame)
		{
			Tick(1);
			Highest = FMath::Max(Highest, Hero->GetActorLocation().Z);
		}
		// 420 up against 980 down: about 90 units, once; the jump asked for in the air does nothing.
		EXPECT_NEAR(Highest, 88.0 + 420.0 * 420.0 / (2.0 * 980.0), 5.0);
		EXPECT_TRUE(Hero->GetCharacterMovement()->IsMovingOnGround());
		EXPECT_EQ(Hero->Landings, 1);
	}

	TEST(SceneComponent, FollowsItsParentAndKeepsItsPlaceWhenDetached)
	{
		UObjectBuildAll();
		AWorldTestActor* Owner = NewObject<AWorldTestActor>();
		USceneComponent* Parent = NewObject<USceneComponent>(Owner);
		USceneComponent* Child = NewObject<USceneComponent>(Owner);
		Parent->SetWorldLocationAndRotation(FVector(10.0, 0.0, 0.0), FRotator(0.0, 90.0, 0.0));
		Child->SetRelativeLocation(FVector(100.0, 0.0, 0.0));
		Child->SetupAttachment(Parent);
		EXPECT_EQ(Child->GetAttachParent(), Parent);
		// The parent's yaw of 90 turns the child's offset of 100 along X into 100 along Y; adding
		// the parent's place (10, 0, 0) gives (10, 100, 0).
		EXPECT_TRUE(Child->GetComponentLocation().Equals(FVector(10.0, 100.0, 0.0), 1e-9));
		EXPECT_TRUE(Child->GetComponentRotation().Equals(FRotator(0.0, 90.0, 0.0), 1e-9));

		Child->SetWorldLocation(FVector(10.0, 0.0, 50.0));
		// Setting a world place on an attached child recomputes its offset: (10, 0, 50) less the
		// parent's (10, 0, 0) leaves (0, 0, 50), which the parent's yaw does not change.
		EXPECT_TRUE(Child->GetRelativeLocation().Equals(FVector(0.0, 0.0, 50.0), 1e-9));

		// Tilting the parent moves the child away from its plain offset, so keeping the relative
		// location as the world location on detaching would show up as a jump.
		Parent->SetWorldRotation(FRotator(30.0, 0.0, 0.0));
		const FVector Before = Child->GetComponentLocation();
		Child->DetachFromComponent();
		EXPECT_EQ(Child->GetAttachParent(), nullptr);
		EXPECT_TRUE(Child->GetComponentLocation().Equals(Before, 1e-9));
		EXPECT_TRUE(Parent->GetAttachChildren().IsEmpty());

		Child->AttachToComponent(Parent, FAttachmentTransformRules::KeepWorldTransform);
		EXPECT_TRUE(Child->GetComponentLocation().Equals(Before, 1e-9));
		// Parent is at this point the parent of Child, so this attachment would close a loop and
		// is refused.
		EXPECT_FALSE(Parent->AttachToComponent(Child, FAttachmentTransformRules::KeepRelativeTransform));
	}

	TEST(RotationMatrix, TurnsAxesTheWayTheEngineDoes)
	{
		const FRotationMatrix Yaw90(FRotator(0.0, 90.0, 0.0));
		EXPECT_TRUE(Yaw90.GetUnitAxis(EAxis::X).Equals(FVector(0.0, 1.0, 0.0), 1e-12));
		EXPECT_TRUE(Yaw90.GetUnitAxis(EAxis::Y).Equals(FVector(-1.0, 0.0, 0.0), 1e-12));
		const FRotationMatrix Pitch90(FRotator(90.0, 0.0, 0.0));
		EXPECT_TRUE(Pitch90.GetUnitAxis(EAxis::X).Equals(FVector(0.0, 0.0, 1.0), 1e-12));
		const FRotator Any(20.0, -130.0, 45.0);
		const FRotationMatrix Matrix(Any);
		// Rebuilds the rotation from the X and Z axes alone. The pitch of 20 is well away from
		// straight up or down, where yaw and roll could no longer be told apart.
		EXPECT_TRUE(FRotationMatrix::MakeRotator(Matrix.Axes[0], Matrix.Axes[2]).Equals(Any, 1e-9));
	}
} // namespace
