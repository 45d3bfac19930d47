/*
 * Checks the path from a local player's subsystem to the player input of its controller. The rig
 * builds the chain of player, controller and input; the tests send context requests through the
 * subsystem and compare the applied contexts and the captured log. One test uses an enhanced
 * player input, the other a plain one and then no controller.
 */
#include "EnhancedInputFixtures.h"
#include "EnhancedInputSubsystems.h"
#include "Engine/LocalPlayer.h"
#include "GameFramework/PlayerController.h"
#include "Logging/LogCapture.h"

#include <gtest/gtest.h>

namespace
{
	/** A local player with its subsystems and a controller whose player input is of the given class. */
	struct FLocalPlayerRig
	{
		explicit FLocalPlayerRig(UClass* PlayerInputClass)
		{
			UObjectBuildAll();
			LocalPlayer = NewObject<ULocalPlayer>();
			LocalPlayer->AddToRoot();
			Controller = NewObject<APlayerController>(LocalPlayer);
			// The class is chosen by the test, so one rig covers both the input that takes
			// contexts and the one that cannot.
			Controller->PlayerInput = NewObject<UPlayerInput>(Controller, PlayerInputClass);
			LocalPlayer->PlayerController = Controller;
			LocalPlayer->InitializeSubsystems();
			Subsystem = LocalPlayer->GetSubsystem<UEnhancedInputLocalPlayerSubsystem>();
			// The expected log texts contain this name, so the two must change together.
			Context = NewObject<UInputMappingContext>(LocalPlayer, FName(TEXT("MappingContext_Menu")));
		}
		~FLocalPlayerRig()
		{
			// The rig roots the local player alone, so unrooting it is what allows the collection
			// to take the objects made here.
			LocalPlayer->RemoveFromRoot();
			CollectGarbage();
		}

		ULocalPlayer* LocalPlayer;
		APlayerController* Controller;
		UEnhancedInputLocalPlayerSubsystem* Subsystem;
		UInputMappingContext* Context;
	};
} // namespace

TEST(EnhancedInputSubsystem, IsMadeForEveryLocalPlayerAndAppliesContextsToItsPlayerInput)
{
	FLocalPlayerRig Rig(UEnhancedPlayerInput::StaticClass());
	ASSERT_NE(Rig.Subsystem, nullptr);
	EXPECT_EQ(Rig.Subsystem->GetLocalPlayer(), Rig.LocalPlayer);
	UEnhancedPlayerInput* PlayerInput = Rig.Subsystem->GetPlayerInput();
	ASSERT_EQ(PlayerInput, Rig.Controller->PlayerInput.Get());

	// Capturing starts after the setup, which keeps any setup messages out of the exact comparison
	// below.
	FLogCapture Capture;
	Rig.Subsystem->AddMappingContext(Rig.Context, 2);
	EXPECT_TRUE(Rig.Subsystem->HasMappingContext(Rig.Context));
	EXPECT_TRUE(PlayerInput->HasMappingContext(Rig.Context));
	Rig.Subsystem->RemoveMappingContext(Rig.Context);
	// A context that is not applied: the request is logged all the same, and changes nothing.
	Rig.Subsystem->RemoveMappingContext(Rig.Context);
	// Null requests leave no log line: five calls are made here, but three messages are expected.
	Rig.Subsystem->AddMappingContext(nullptr, 3);
	Rig.Subsystem->RemoveMappingContext(nullptr);
	EXPECT_FALSE(PlayerInput->HasMappingContext(Rig.Context));
	EXPECT_EQ(Capture.MessagesOf(TEXT("LogInput")), TArray<FString>({TEXT("AddMappingContext MappingContext_Menu priority 2"), TEXT("RemoveMappingContext MappingContext_Menu"), TEXT("RemoveMappingContext MappingContext_Menu")}));
}

TEST(EnhancedInputSubsystem, WithoutAnEnhancedPlayerInputAContextIsReportedAndNotApplied)
{
	FLocalPlayerRig Rig(UPlayerInput::StaticClass());
	EXPECT_EQ(Rig.Subsystem->GetPlayerInput(), nullptr);
	FLogCapture Capture;
	Rig.Subsystem->AddMappingContext(Rig.Context, 2);
	EXPECT_FALSE(Rig.Subsystem->HasMappingContext(Rig.Context));
	EXPECT_TRUE(Capture.Contains(TEXT("MappingContext_Menu is not applied"))) << *Capture.GetText();

	// With no controller there is no player input to reach, and both requests must still return
	// without applying anything.
	Rig.LocalPlayer->PlayerController = nullptr;
	Rig.Subsystem->AddMappingContext(Rig.Context, 2);
	Rig.Subsystem->RemoveMappingContext(Rig.Context);
	EXPECT_FALSE(Rig.Subsystem->HasMappingContext(Rig.Context));
}
