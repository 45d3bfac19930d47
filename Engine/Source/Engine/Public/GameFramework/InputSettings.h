#pragma once

#include "CoreMinimal.h"
#include "Templates/SubclassOf.h"
#include "UObject/Object.h"
#include "InputSettings.generated.h"

class UInputComponent;
class UPlayerInput;

/**
 * The project's input classes ([/Script/Engine.InputSettings] of Config/DefaultInput.ini): the engine
 * reads them into the default object at start-up and makes each player controller's input from them.
 */
UCLASS(config = Input, defaultconfig)
class ENGINE_API UInputSettings : public UObject
{
	GENERATED_BODY()

public:
	/** Empty means the engine's own class. */
	UPROPERTY(config, EditAnywhere)
	TSubclassOf<UPlayerInput> DefaultPlayerInputClass;

	UPROPERTY(config, EditAnywhere)
	TSubclassOf<UInputComponent> DefaultInputComponentClass;

	static UInputSettings* GetInputSettings();
	static TSubclassOf<UPlayerInput> GetDefaultPlayerInputClass();
	static TSubclassOf<UInputComponent> GetDefaultInputComponentClass();
};
