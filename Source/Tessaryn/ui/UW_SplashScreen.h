#pragma once

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"
#include "UW_SplashScreen.generated.h"

DECLARE_DYNAMIC_MULTICAST_DELEGATE(FCloseSplashScreen);

UCLASS()
class TESSARYN_API UUW_SplashScreen : public UUserWidget
{
	GENERATED_BODY()

public:
	// Raised by the content when the splash screen may go; the game instance then takes it off the screen.
	UPROPERTY(BlueprintAssignable, BlueprintCallable)
	FCloseSplashScreen OnCloseSplashScreenEvent;
};
