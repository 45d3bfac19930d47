#include "Components/CanvasPanel.h"
#include "Components/TextBlock.h"
#include "Engine/GameInstance.h"
#include "Engine/GameViewportClient.h"
#include "Internationalization/Text.h"
#include "UObject/ContentClass.h"
#include "framework/Quorvane_GameInstance.h"
#include "ui/UW_Cutscene.h"

DEFINE_LOG_CATEGORY_STATIC(LogContent, Log, All);

// The game's cutscenes: four frames of text each, a frame every two seconds of real time (the
// widget ticks while the game is paused). Enter shows the next frame at once, BackSpace ends it.
// The opening, a frame's two seconds and the skips count only while no other screen is drawn over it.
// A cutscene still shown when a level change starts ends once the new level is ready.
namespace
{
	constexpr int32 NumFrames = 4;
	constexpr float SecondsPerFrame = 2.0f;

	int32& CurrentFrame(UUW_Cutscene* Self)
	{
		return *FindPropertyValue<int32>(Self, TEXT("Frame"));
	}

	const FString& FrameText(UUW_Cutscene* Self, int32 Frame)
	{
		return (*FindPropertyValue<TArray<FString>>(Self, TEXT("FrameTexts")))[Frame - 1];
	}

	// The loading screen on its way out, or the pause menu, hides the frame.
	bool IsCovered(UUW_Cutscene* Self)
	{
		UGameInstance* GameInstance = Self->GetGameInstance();
		UGameViewportClient* Viewport = GameInstance ? GameInstance->GetGameViewportClient() : nullptr;
		if (!Viewport)
		{
			return false;
		}
		const TArray<UObject*> Shown = Viewport->GetWidgetObjectsTopFirst();
		return Shown.Num() > 0 && Shown[0] != Self;
	}

	void ShowFrame(UUW_Cutscene* Self, int32 Frame)
	{
		CurrentFrame(Self) = Frame;
		*FindPropertyValue<float>(Self, TEXT("FrameSeconds")) = 0.0f;
		if (UTextBlock* Text = Cast<UTextBlock>(Self->GetWidgetFromName(TEXT("FrameText"))))
		{
			Text->SetText(FText::FromString(FrameText(Self, Frame)));
		}
		UE_LOG(LogContent, Log, TEXT("%s frame %d"), *Self->GetName(), Frame);
	}

	// After the last frame the cutscene is over; a frame of 0 means it no longer plays.
	void NextFrame(UUW_Cutscene* Self)
	{
		const int32 Frame = CurrentFrame(Self);
		if (Frame == 0)
		{
			return;
		}
		if (Frame < NumFrames)
		{
			ShowFrame(Self, Frame + 1);
			return;
		}
		CurrentFrame(Self) = 0;
		Self->EndCutscene();
	}

	bool& BoolVariable(UUW_Cutscene* Self, const TCHAR* Name)
	{
		return *FindPropertyValue<bool>(Self, Name);
	}

	bool IsLoadingLevel(UUW_Cutscene* Self)
	{
		const UQuorvane_GameInstance* GameInstance = Cast<UQuorvane_GameInstance>(Self->GetGameInstance());
		return GameInstance && GameInstance->IsGameState_state(EGameState::GS_LoadingLevel);
	}

	// A cutscene does not outlive its level: one on the screen when a level change starts ends once the
	// new level is ready, which then plays its own. A load already under way when it was shown is not
	// such a change. True when it has ended.
	bool EndWithItsLevel(UUW_Cutscene* Self)
	{
		const bool bLoading = IsLoadingLevel(Self);
		bool& bShownDuringLoad = BoolVariable(Self, TEXT("bShownDuringLoad"));
		bool& bLevelChanging = BoolVariable(Self, TEXT("bLevelChanging"));
		bShownDuringLoad = bShownDuringLoad && bLoading;
		bLevelChanging = bLevelChanging || (bLoading && !bShownDuringLoad);
		if (!bLevelChanging || bLoading)
		{
			return false;
		}
		CurrentFrame(Self) = 0;
		Self->EndCutscene();
		return true;
	}

	void DefineCutscene(FContentLibrary& Content, const TCHAR* Name, const TCHAR* Title, TArray<FString> Frames)
	{
		Content.Class(*FString::Printf(TEXT("/Game/Cutscenes/%s.%s_C"), Name, Name), TEXT("/Script/Tessaryn.UW_Cutscene"))
			.Layout({FContentLayout(TEXT("Root"), TEXT("/Script/UMG.CanvasPanel"),
									{
										FContentLayout(TEXT("Title"), TEXT("/Script/UMG.TextBlock")).Set(TEXT("Text"), Title),
										FContentLayout(TEXT("FrameText"), TEXT("/Script/UMG.TextBlock")),
										FContentLayout(TEXT("SkipKeys"), TEXT("/Script/UMG.TextBlock")).Set(TEXT("Text"), TEXT("Enter: next   BackSpace: skip")),
									})})
			.Default(TEXT("bCanBeSkip"), true)
			.Variable<TArray<FString>>(TEXT("FrameTexts"), MoveTemp(Frames))
			.Variable<int32>(TEXT("Frame"), 0)
			.Variable<float>(TEXT("FrameSeconds"), 0.0f)
			.Variable<bool>(TEXT("bOpeningShown"), false)
			.Variable<bool>(TEXT("bShownDuringLoad"), false)
			.Variable<bool>(TEXT("bLevelChanging"), false)
			.Event(TEXT("Construct"), [](UUW_Cutscene* Self)
				   {
				BoolVariable(Self, TEXT("bShownDuringLoad")) = IsLoadingLevel(Self);
				ShowFrame(Self, 1); })
			.Event(TEXT("Tick"), [](UUW_Cutscene* Self, FGeometry MyGeometry, float InDeltaTime)
				   {
				if (CurrentFrame(Self) == 0 || EndWithItsLevel(Self))
				{
					return;
				}
				// Nothing of it counts while another screen (the loading screen on its way out, the pause
				// menu) is drawn over it: its opening is shown, and the game stops, once the player sees it,
				// and the skip keys, which that screen may use too, reach it only then.
				Self->bCanBeSkip = !IsCovered(Self);
				if (!Self->bCanBeSkip)
				{
					return;
				}
				bool& bOpeningShown = BoolVariable(Self, TEXT("bOpeningShown"));
				if (!bOpeningShown)
				{
					bOpeningShown = true;
					Self->OnShownOpeningEvent.Broadcast();
				}
				float& FrameSeconds = *FindPropertyValue<float>(Self, TEXT("FrameSeconds"));
				FrameSeconds += InDeltaTime;
				// A little slack, so that 120 ticks of 1/60 s make two seconds despite rounding.
				if (FrameSeconds >= SecondsPerFrame - 0.001f)
				{
					NextFrame(Self);
				} })
			.Event(TEXT("SkipCutsceneFrame"), [](UUW_Cutscene* Self)
				   { NextFrame(Self); });
	}
} // namespace

static void DefineCutscenes(FContentLibrary& Content)
{
	DefineCutscene(Content, TEXT("WBP_Cutscene_Intro"), TEXT("Prologue"),
				   {TEXT("The border fort of Tessaryn has been silent for nine days."),
					TEXT("No rider came back from the pass, and the beacon stayed dark."),
					TEXT("The council sends one who can still walk the old road alone."),
					TEXT("Find out what happened at the fort, and live to tell it.")});
	DefineCutscene(Content, TEXT("WBP_Cutscene_Goal"), TEXT("The Fort"),
				   {TEXT("The gate of the fort stands open, its bar split in two."),
					TEXT("Inside, the tables are laid for a meal nobody ate."),
					TEXT("Tracks lead down, into the cellars beneath the keep."),
					TEXT("Whatever emptied the fort went that way.")});
	DefineCutscene(Content, TEXT("WBP_Cutscene_Outro"), TEXT("Epilogue"),
				   {TEXT("The cellars fall quiet, and the last torch burns down."),
					TEXT("At dawn the beacon of the fort is lit again."),
					TEXT("Far below the pass, the valley sees it and answers."),
					TEXT("The road to Tessaryn is open once more.")});
}

static FContentRegistration GCutscenes(&DefineCutscenes);
