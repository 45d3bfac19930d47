#pragma once

#include "CoreMinimal.h"
#include "InputCoreTypes.h"
#include "UObject/Object.h"
#include "PlayerInput.generated.h"

class UInputComponent;

/** The key state of one player; a subclass turns it into actions for the input components. */
UCLASS(transient, config = Input)
class ENGINE_API UPlayerInput : public UObject
{
	GENERATED_BODY()

public:
	/** Records the key going down (pressed or repeated) or up. False for an invalid key. */
	virtual bool InputKey(const FKey& Key, EInputEvent Event);
	bool IsPressed(const FKey& Key) const;
	/** The keys down now, in the order they went down. */
	const TArray<FKey>& GetPressedKeys() const { return PressedKeys; }

	/** Called every frame, while the world is paused too, with the controller's stack of input components. */
	virtual void ProcessInputStack(const TArray<UInputComponent*>& InputComponentStack, float DeltaTime, bool bGamePaused);
	/** Every key counts as up, as when the game loses the keyboard. */
	virtual void FlushPressedKeys();

private:
	TArray<FKey> PressedKeys;
};
