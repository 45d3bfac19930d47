#pragma once

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"
#include "UW_LoadingScreen.generated.h"

UCLASS()
class TESSARYN_API UUW_LoadingScreen : public UUserWidget
{
	GENERATED_BODY()

public:
	// The content takes the loading screen off the screen, when and as it chooses.
	UFUNCTION(BlueprintImplementableEvent)
	void Deferred_RemoveFromParent();
};
