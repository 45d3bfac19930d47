#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "LocalPlayer.generated.h"

class APlayerController;
class UGameInstance;
class ULocalPlayerSubsystem;

/** The player at this machine: the game instance makes one at start, with its subsystems. */
UCLASS()
class ENGINE_API ULocalPlayer : public UObject
{
	GENERATED_BODY()

public:
	/** The controller that plays for this player, once the game mode has made one. */
	UPROPERTY()
	TObjectPtr<APlayerController> PlayerController;

	/** Makes one subsystem of every subsystem class that is not abstract, and initialises each. */
	void InitializeSubsystems();
	void DeinitializeSubsystems();

	/** The subsystem of that class (or derived from it), or null. */
	ULocalPlayerSubsystem* GetSubsystemBase(UClass* SubsystemClass) const;
	template <class T>
	T* GetSubsystem() const
	{
		return static_cast<T*>(GetSubsystemBase(T::StaticClass()));
	}

	UGameInstance* GetGameInstance() const;
	UWorld* GetWorld() const override;
	APlayerController* GetPlayerController(const UWorld* InWorld) const { return PlayerController; }

private:
	UPROPERTY()
	TArray<TObjectPtr<ULocalPlayerSubsystem>> Subsystems;
};
