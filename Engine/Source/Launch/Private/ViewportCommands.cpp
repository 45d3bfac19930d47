/*
 * Carries out the commands that look at or work the widgets on screen. Execute checks the number
 * of words and passes on to one handler. Listing logs what FViewportText describes; clicking and
 * sliding find a control by its path, check its type and call its handler directly, without any
 * mouse input. A failure returns false with the reason in OutError.
 */
#include "ViewportCommands.h"

#include "Components/Button.h"
#include "Components/Slider.h"
#include "Engine/GameInstance.h"
#include "Engine/GameViewportClient.h"
#include "EngineLoop.h"
#include "ViewportText.h"

#include <cmath>
#include <cstdlib>

DEFINE_LOG_CATEGORY_STATIC(LogViewport, Log, All);

namespace
{
	UGameViewportClient* GetViewport(FEngineLoop& Loop)
	{
		UGameInstance* GameInstance = Loop.GetGameInstance();
		return GameInstance ? GameInstance->GetGameViewportClient() : nullptr;
	}

	// On null, OutError is left to FindControl when nothing was found, and filled here when the
	// control is of another type.
	template <typename T>
	T* FindControlOfKind(FEngineLoop& Loop, const FString& Path, const TCHAR* Kind, FString& OutError)
	{
		UWidget* Widget = FViewportText::FindControl(GetViewport(Loop), Path, OutError);
		if (!Widget)
		{
			return nullptr;
		}
		T* Control = Cast<T>(Widget);
		if (!Control)
		{
			OutError = FString::Printf(TEXT("%s is a %s, not a %s"), *Path, *Widget->GetClass()->GetName(), Kind);
		}
		return Control;
	}
} // namespace

// Expects lower case, as the script runner passes it.
bool FViewportCommands::Handles(const FString& Command)
{
	return Command == TEXT("screen") || Command == TEXT("click") || Command == TEXT("slide");
}

// Anything but screen and click is taken for slide, so ask Handles first. Words must hold at least
// the command.
bool FViewportCommands::Execute(FEngineLoop& Loop, const TArray<FString>& Words, FString& OutError)
{
	const FString Command = Words[0].ToLower();
	if (Command == TEXT("screen"))
	{
		if (Words.Num() != 1)
		{
			OutError = TEXT("screen takes no arguments");
			return false;
		}
		LogScreen(Loop);
		return true;
	}
	if (Command == TEXT("click"))
	{
		if (Words.Num() != 2)
		{
			OutError = TEXT("click needs a path (WIDGET.CHILD)");
			return false;
		}
		return Click(Loop, Words[1], OutError);
	}
	if (Words.Num() != 3)
	{
		OutError = TEXT("slide needs a path (WIDGET.CHILD) and a value");
		return false;
	}
	return Slide(Loop, Words[1], Words[2], OutError);
}

void FViewportCommands::LogScreen(FEngineLoop& Loop)
{
	const TArray<FViewportText::FPanel> Panels = FViewportText::Describe(GetViewport(Loop));
	UE_LOG(LogViewport, Log, TEXT("Screen: %d widget(s)"), Panels.Num());
	for (const FViewportText::FPanel& Panel : Panels)
	{
		UE_LOG(LogViewport, Log, TEXT("%s"), *Panel.Title());
		for (const FViewportText::FItem& Item : Panel.Items)
		{
			UE_LOG(LogViewport, Log, TEXT("  %s %s"), *Item.Path, *Item.Text);
		}
	}
}

bool FViewportCommands::Click(FEngineLoop& Loop, const FString& Path, FString& OutError)
{
	UButton* Button = FindControlOfKind<UButton>(Loop, Path, TEXT("button"), OutError);
	if (!Button)
	{
		return false;
	}
	Button->HandleClicked();
	return true;
}

bool FViewportCommands::Slide(FEngineLoop& Loop, const FString& Path, const FString& ValueText, FString& OutError)
{
	char* End = nullptr;
	const float Value = std::strtof(*ValueText, &End);
	// strtof leaves End at the first character it could not use, so 0.5x is refused. Empty text
	// has to be checked apart, as End is then at the terminator too. 1e99 overflows to infinity
	// and is refused as well.
	if (ValueText.IsEmpty() || *End || !std::isfinite(Value))
	{
		OutError = FString::Printf(TEXT("'%s' is not a number"), *ValueText);
		return false;
	}
	USlider* Slider = FindControlOfKind<USlider>(Loop, Path, TEXT("slider"), OutError);
	if (!Slider)
	{
		return false;
	}
	Slider->HandleOnValueChanged(Value);
	return true;
}
