/*
 * Creates an instance of each concrete local player subsystem class that agrees to it, and finds
 * them again by class. The player is the outer of its subsystems, while its own outer is expected
 * to be the game instance, through which it reaches the world.
 */
#include "Engine/LocalPlayer.h"

#include "Engine/GameInstance.h"
#include "Subsystems/LocalPlayerSubsystem.h"
#include "UObject/UObjectGlobals.h"

void ULocalPlayer::InitializeSubsystems()
{
	for (UClass* Class : GetAllClasses())
	{
		if (!Class->IsChildOf(ULocalPlayerSubsystem::StaticClass()) || Class->HasAnyClassFlags(CLASS_Abstract))
		{
			continue;
		}
		// The class's default object is asked, as there is no instance yet.
		const ULocalPlayerSubsystem* Default = static_cast<const ULocalPlayerSubsystem*>(Class->GetDefaultObject());
		if (!Default->ShouldCreateSubsystem(this))
		{
			continue;
		}
		ULocalPlayerSubsystem* Subsystem = NewObject<ULocalPlayerSubsystem>(this, Class);
		Subsystems.Add(Subsystem);
		Subsystem->Initialize();
	}
}

void ULocalPlayer::DeinitializeSubsystems()
{
	for (ULocalPlayerSubsystem* Subsystem : Subsystems)
	{
		if (Subsystem)
		{
			Subsystem->Deinitialize();
		}
	}
	Subsystems.Reset();
}

ULocalPlayerSubsystem* ULocalPlayer::GetSubsystemBase(UClass* SubsystemClass) const
{
	for (ULocalPlayerSubsystem* Subsystem : Subsystems)
	{
		// Asking for a base class also matches; the earliest created subsystem wins.
		if (Subsystem && Subsystem->IsA(SubsystemClass))
		{
			return Subsystem;
		}
	}
	return nullptr;
}

UGameInstance* ULocalPlayer::GetGameInstance() const
{
	return Cast<UGameInstance>(GetOuter());
}

UWorld* ULocalPlayer::GetWorld() const
{
	UGameInstance* GameInstance = GetGameInstance();
	return GameInstance ? GameInstance->GetWorld() : nullptr;
}
