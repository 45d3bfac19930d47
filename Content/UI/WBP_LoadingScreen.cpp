#include "Blueprint/UserWidget.h"
#include "Components/TextBlock.h"
#include "Engine/GameInstance.h"
#include "Engine/LevelStreaming.h"
#include "Engine/World.h"
#include "UObject/ContentClass.h"
#include "ui/UW_LoadingScreen.h"

// Shown while a level streams in, with its name. Told to go, it stays until it has been shown for the game
// instance's MinLifeTime_LoadingScreen, so that it never merely flickers.
static bool HasBeenShownLongEnough(UUW_LoadingScreen* Self)
{
	const float* MinLifeTime = FindPropertyValue<float>(Self->GetGameInstance(), TEXT("MinLifeTime_LoadingScreen"));
	return *FindPropertyValue<float>(Self, TEXT("ShownSeconds")) >= (MinLifeTime ? *MinLifeTime : 0.0f);
}

/** Shows the level the world is streaming in, once there is one. */
static void ShowLevelBeingLoaded(UUW_LoadingScreen* Self)
{
	UWorld* World = Self->GetWorld();
	UTextBlock* LevelName = Cast<UTextBlock>(Self->GetWidgetFromName(FName(TEXT("LevelName"))));
	if (!World || !LevelName)
	{
		return;
	}
	for (ULevelStreaming* Level : World->GetStreamingLevels())
	{
		if (Level->ShouldBeLoaded() && !Level->IsLevelLoaded())
		{
			LevelName->SetText(FText::FromName(Level->GetWorldAssetPackageFName()));
		}
	}
}

// A new game started from the pause menu loads only once the game goes on, so the player is told how.
static void ShowPausedHint(UUW_LoadingScreen* Self)
{
	const UWorld* World = Self->GetWorld();
	if (UWidget* Hint = Self->GetWidgetFromName(FName(TEXT("PausedHint"))))
	{
		Hint->SetVisibility(World && World->IsPaused() ? ESlateVisibility::Visible : ESlateVisibility::Collapsed);
	}
}

static void DefineLoadingScreen(FContentLibrary& Content)
{
	Content.Class(TEXT("/Game/UI/WBP_LoadingScreen.WBP_LoadingScreen_C"), TEXT("/Script/Tessaryn.UW_LoadingScreen"))
		.Layout({FContentLayout(TEXT("Root"), TEXT("/Script/UMG.CanvasPanel"),
								{
									FContentLayout(TEXT("Title"), TEXT("/Script/UMG.TextBlock")).Set(TEXT("Text"), TEXT("Loading")),
									FContentLayout(TEXT("LevelName"), TEXT("/Script/UMG.TextBlock")),
									FContentLayout(TEXT("PausedHint"), TEXT("/Script/UMG.TextBlock")).Set(TEXT("Text"), TEXT("Paused: press Escape to continue")).Set(TEXT("Visibility"), TEXT("Collapsed")),
								})})
		.Variable<float>(TEXT("ShownSeconds"), 0.0f)
		.Variable<bool>(TEXT("bRemoveAsked"), false)
		.Event(TEXT("Construct"), [](UUW_LoadingScreen* Self)
			   {
			*FindPropertyValue<float>(Self, TEXT("ShownSeconds")) = 0.0f;
			*FindPropertyValue<bool>(Self, TEXT("bRemoveAsked")) = false;
			ShowPausedHint(Self); })
		.Event(TEXT("Tick"), [](UUW_LoadingScreen* Self, FGeometry MyGeometry, float InDeltaTime)
			   {
			*FindPropertyValue<float>(Self, TEXT("ShownSeconds")) += InDeltaTime;
			ShowLevelBeingLoaded(Self);
			ShowPausedHint(Self);
			if (*FindPropertyValue<bool>(Self, TEXT("bRemoveAsked")) && HasBeenShownLongEnough(Self))
			{
				Self->RemoveFromParent();
			} })
		.Event(TEXT("Deferred_RemoveFromParent"), [](UUW_LoadingScreen* Self)
			   {
			if (HasBeenShownLongEnough(Self))
			{
				Self->RemoveFromParent();
				return;
			}
			*FindPropertyValue<bool>(Self, TEXT("bRemoveAsked")) = true; });
}

static FContentRegistration GLoadingScreen(&DefineLoadingScreen);
