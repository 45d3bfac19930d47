/*
 * Supplies the classes to use for player input and input components, read from the settings
 * class's default object, which all callers share. A setting left empty falls back to the engine's
 * own base class.
 */
#include "GameFramework/InputSettings.h"

#include "Components/InputComponent.h"
#include "GameFramework/PlayerInput.h"
#include "UObject/UObjectGlobals.h"

UInputSettings* UInputSettings::GetInputSettings()
{
	return GetMutableDefault<UInputSettings>();
}

TSubclassOf<UPlayerInput> UInputSettings::GetDefaultPlayerInputClass()
{
	TSubclassOf<UPlayerInput> Class = GetInputSettings()->DefaultPlayerInputClass;
	return Class ? Class : TSubclassOf<UPlayerInput>(UPlayerInput::StaticClass());
}

TSubclassOf<UInputComponent> UInputSettings::GetDefaultInputComponentClass()
{
	TSubclassOf<UInputComponent> Class = GetInputSettings()->DefaultInputComponentClass;
	return Class ? Class : TSubclassOf<UInputComponent>(UInputComponent::StaticClass());
}
