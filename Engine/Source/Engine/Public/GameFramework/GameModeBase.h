#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Info.h"
#include "Templates/Function.h"
#include "Templates/SubclassOf.h"
#include "GameModeBase.generated.h"

class AController;
class APawn;
class APlayerController;
class ULocalPlayer;

/** Asked whether the one who paused the game lets it go on; an unbound one always does. */
class FCanUnpause
{
public:
	FCanUnpause() = default;
	template <typename F>
	static FCanUnpause CreateLambda(F Function)
	{
		FCanUnpause Delegate;
		Delegate.Function = MoveTemp(Function);
		return Delegate;
	}
	bool IsBound() const { return (bool)Function; }
	bool Execute() const { return Function(); }

private:
	TFunction<bool()> Function;
};

/**
 * The rules of the running game; the project's configuration chooses its class. It makes the player's
 * controller and the pawn the player starts with, and it holds the pause switch.
 */
UCLASS(config = Game, notplaceable, BlueprintType, Blueprintable, transient)
class ENGINE_API AGameModeBase : public AInfo
{
	GENERATED_BODY()

public:
	AGameModeBase();

	/** The class of the controller made for the player. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	TSubclassOf<APlayerController> PlayerControllerClass;

	/** The class of the pawn the player starts with; none gives the player no pawn. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	TSubclassOf<APawn> DefaultPawnClass;

	/** Spawns the player's controller, gives it the local player and sets up its input. */
	virtual APlayerController* Login(ULocalPlayer* NewPlayer);
	virtual APlayerController* SpawnPlayerController();
	/** A player start of the map, or null. */
	virtual AActor* ChoosePlayerStart(AController* Player);
	virtual APawn* SpawnDefaultPawnFor(AController* NewPlayer, AActor* StartSpot);
	/** Gives the player a new default pawn, at a player start or else at the origin, and possesses it. */
	virtual void RestartPlayer(AController* NewPlayer);

	/** Pauses the game until everyone who paused it lets it go on; false when pausing is not allowed. */
	virtual bool SetPause(APlayerController* PC, FCanUnpause CanUnpauseDelegate = FCanUnpause());
	/** Asks everyone who paused the game; unpauses when all let it go on. True when it runs again. */
	virtual bool ClearPause();
	virtual bool AllowPausing(APlayerController* PC = nullptr);
	bool IsPaused() const;

	/** Whether the game can be paused at all. */
	UPROPERTY(EditAnywhere)
	bool bPauseable = true;

private:
	TArray<FCanUnpause> Pausers;
};
