#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Controller.h"
#include "GameFramework/GameModeBase.h"
#include "InputCoreTypes.h"
#include "PlayerController.generated.h"

class UInputComponent;
class ULocalPlayer;
class UPlayerInput;

/**
 * The controller of the player at this machine. Every frame, also while the game is paused, it hands
 * its player input the input components of itself and of its pawn.
 */
UCLASS(config = Game, BlueprintType, Blueprintable)
class ENGINE_API APlayerController : public AController
{
	GENERATED_BODY()

public:
	APlayerController();

	/** The key state of the player and what turns it into actions. */
	UPROPERTY()
	TObjectPtr<UPlayerInput> PlayerInput;

	/** Whether the mouse cursor is shown over the game. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool bShowMouseCursor = false;

	/** Gives the controller to a local player and sets up its input. */
	void SetPlayer(ULocalPlayer* InPlayer);
	ULocalPlayer* GetLocalPlayer() const;
	bool IsLocalController() const override { return Player != nullptr; }

	/** Makes the player input and the input component of the project's input classes, then SetupInputComponent. */
	virtual void InitInputSystem();
	/** Makes the controller's bindings; the input component already exists when this runs. */
	virtual void SetupInputComponent();

	/** Hands a key event to the player input. */
	bool InputKey(const FKey& Key, EInputEvent Event);
	/** Every frame, also while paused: the input of this frame to the stack of input components. */
	virtual void PlayerTick(float DeltaTime);
	/** The input components in the order the player input sees them: the controller's, then the pawn's. */
	void BuildInputStack(TArray<UInputComponent*>& OutInputStack);

	/** Asks the game mode to pause or to go on; true when that was done. */
	virtual bool SetPause(bool bPause, FCanUnpause CanUnpauseDelegate = FCanUnpause());

	UFUNCTION(BlueprintCallable)
	bool IsPaused() const;

	/** Runs a console command; "quit" ends the game once the frame is over. */
	void ConsoleCommand(const FString& Cmd, bool bWriteToLog = false);

protected:
	void OnPossess(APawn* InPawn) override;

private:
	UPROPERTY()
	TObjectPtr<ULocalPlayer> Player;
};
