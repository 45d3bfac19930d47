#pragma once

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"
#include "gameplay/PDA_Character_Events.h"
#include "UW_Cutscene.generated.h"

class UUW_Cutscene;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FEndCutscene, UUW_Cutscene*, CutscenePtr);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FShownOpening);

/** Base of the content's cutscenes: the content plays the frames, this class ends and skips them. */
UCLASS(Abstract)
class TESSARYN_API UUW_Cutscene : public UUserWidget
{
	GENERATED_BODY()

public:
	UUW_Cutscene();

	// Written by the game instance's launch before the widget is shown; the content never sees it.
	UPROPERTY()
	ECutsceneID ID;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool bCanBeSkip;

	UPROPERTY(BlueprintAssignable)
	FEndCutscene OnEndCutsceneEvent;

	// The content broadcasts it once the opening has been shown; the controller is bound to it.
	UPROPERTY(BlueprintCallable)
	FShownOpening OnShownOpeningEvent;

	UFUNCTION(BlueprintCallable)
	void EndCutscene();

	UFUNCTION(BlueprintCallable)
	void SkipCutscene(bool SkipAll);

	UFUNCTION(BlueprintImplementableEvent)
	void SkipCutsceneFrame();
};
