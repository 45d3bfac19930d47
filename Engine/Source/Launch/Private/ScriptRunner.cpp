/*
 * Runs text commands against the engine loop, from a script or one at a time. Run reads lines and
 * hands each to Execute, which strips the comment, splits the words and picks a handler by the
 * first word. Handlers return false with a message in OutError, and Run puts the file name and
 * line number before it. RunFrames advances the loop and notes whether it stopped early; Run uses
 * that at the end to tell a finished script from one cut off by the frame limit.
 */
#include "ScriptRunner.h"

#include "CoreGlobals.h"
#include "MessageText.h"
#include "ReflectedCall.h"
#include "ScriptReader.h"

#include "ConsoleCommands.h"
#include "EngineLoop.h"
#include "Engine/GameInstance.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "InputCoreTypes.h"
#include "UObject/Class.h"
#include "UObject/UObjectArray.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UObjectIterator.h"
#include "UObject/UnrealType.h"
#include "ViewportCommands.h"

#include <cstdio>

DEFINE_LOG_CATEGORY_STATIC(LogConsole, Log, All);
DEFINE_LOG_CATEGORY_STATIC(LogScriptRunner, Log, All);

// Returns 0 when the input ends or the loop exits for a reason other than the frame limit, and 2
// for an error under bStopOnError or a script cut off by the limit. With bStopOnError set and the
// loop exiting at a limit of 5 frames, a script ending in tick 5 has finished and gives 0, while
// tick 6 is cut short and gives 2.
int32 FScriptRunner::Run(std::istream& Input, const FString& FileName, FString& OutError, bool bStopOnError)
{
	FScriptReader Reader(Input);
	bTickCutShort = false;
	while (!Loop.ShouldExit())
	{
		FString Line;
		FString Error;
		const FScriptReader::EResult Result = Reader.ReadLine(Line, Error);
		if (Result == FScriptReader::EResult::End)
		{
			return 0;
		}
		// A line the reader refused is not executed; Error then holds the reader's reason.
		if (Result == FScriptReader::EResult::Line && Execute(Line, Error))
		{
			continue;
		}
		OutError = EscapeForMessage(FString::Printf(TEXT("%s:%d: %s"), *FileName, Reader.GetLineNumber(), *Error));
		if (bStopOnError)
		{
			return 2;
		}
		std::fprintf(stderr, "%s\n", *OutError);
	}
	// A player at a terminal who hits the limit is stopped too; looking ahead would wait for typing.
	if (Loop.HasReachedMaxFrames() && (bTickCutShort || !bStopOnError || Reader.HasCommandsLeft()))
	{
		UE_LOG(LogExit, Log, TEXT("Stopped at frame %llu (--max-frames)"), (unsigned long long)Loop.GetFrameCount());
		// An empty message with code 2 means the frame limit, not a faulty line.
		OutError.Empty();
		return 2;
	}
	return 0;
}

bool FScriptRunner::Execute(const FString& Line, FString& OutError)
{
	TArray<FString> Words;
	if (!SplitScriptLine(StripScriptComment(Line), Words))
	{
		OutError = TEXT("a quote is not closed");
		return false;
	}
	if (Words.Num() == 0)
	{
		// Blank lines and lines with only a comment succeed.
		return true;
	}
	// The match ignores case. Handlers get Words as typed, with the command still at index 0, so
	// their first argument is at index 1.
	const FString Command = Words[0].ToLower();
	if (Command == TEXT("tick"))
	{
		return Tick(Words, OutError);
	}
	if (Command == TEXT("ke"))
	{
		return CallFunction(Words, OutError);
	}
	if (Command == TEXT("get"))
	{
		return GetProperty(Words, OutError);
	}
	if (Command == TEXT("console"))
	{
		return Console(Words, OutError);
	}
	if (Command == TEXT("echo"))
	{
		FString Text;
		for (int32 Index = 1; Index < Words.Num(); ++Index)
		{
			// Words are joined by one space, however many stood between them outside quotes.
			Text += (Index > 1 ? TEXT(" ") : TEXT("")) + Words[Index];
		}
		UE_LOG(LogScriptRunner, Log, TEXT("%s"), *Text);
		return true;
	}
	if (FViewportCommands::Handles(Command))
	{
		return FViewportCommands::Execute(Loop, Words, OutError);
	}
	if (Command == TEXT("press") || Command == TEXT("release") || Command == TEXT("tap"))
	{
		return Key(Command, Words, OutError);
	}
	if (Command == TEXT("gc"))
	{
		CollectGarbage();
		return true;
	}
	OutError = FString::Printf(TEXT("unknown command '%s'"), *Words[0]);
	return false;
}

bool FScriptRunner::Tick(const TArray<FString>& Args, FString& OutError)
{
	int64 Frames = 1;
	if (Args.Num() > 2)
	{
		OutError = TEXT("tick takes at most one number of frames");
		return false;
	}
	if (Args.Num() == 2 && !ReadFrameCount(Args[1], Frames, OutError))
	{
		return false;
	}
	RunFrames(Frames);
	return true;
}

bool FScriptRunner::ReadFrameCount(const FString& Text, int64& OutFrames, FString& OutError)
{
	// Plain decimal only, as property values are read: no sign, no spaces, nothing past 32 bits.
	if (!FCString::ParseDecimal(*Text, 0, MAX_int32, OutFrames))
	{
		OutError = FString::Printf(TEXT("'%s' is not a number of frames (a whole number from 0 to %d)"), *Text, MAX_int32);
		return false;
	}
	return true;
}

void FScriptRunner::RunFrames(int64 Frames)
{
	int64 Frame = 0;
	for (; Frame < Frames && !Loop.ShouldExit(); ++Frame)
	{
		Loop.Tick();
	}
	// True when the loop asked to exit before all frames ran. If the first run of a tap is cut
	// short, its second run of one frame is cut too, so the flag stays true.
	bTickCutShort = Frame < Frames;
}

bool FScriptRunner::Key(const FString& Command, const TArray<FString>& Args, FString& OutError)
{
	const bool bTap = Command == TEXT("tap");
	// The command itself counts as a word, so tap may have three and the others two.
	if (Args.Num() < 2 || Args.Num() > (bTap ? 3 : 2))
	{
		OutError = bTap ? TEXT("tap needs a key and at most one number of frames") : FString::Printf(TEXT("%s needs one key"), *Command);
		return false;
	}
	const FKey PressedKey = EKeys::FindKey(FName(Args[1]));
	if (!PressedKey.IsValid())
	{
		OutError = FString::Printf(TEXT("'%s' is not a key (A..Z, Zero..Nine, SpaceBar, Enter, Escape, Tab, BackSpace, Up, Down, Left, Right, LeftShift, LeftControl, LeftMouseButton, RightMouseButton)"), *Args[1]);
		return false;
	}
	if (Command == TEXT("release"))
	{
		Loop.InputKey(PressedKey, IE_Released);
		return true;
	}
	int64 HeldFrames = 1;
	if (Args.Num() == 3 && !ReadFrameCount(Args[2], HeldFrames, OutError))
	{
		return false;
	}
	Loop.InputKey(PressedKey, IE_Pressed);
	if (bTap)
	{
		// Held for N frames, then let go and one frame more, so that the release is seen too.
		RunFrames(HeldFrames);
		Loop.InputKey(PressedKey, IE_Released);
		RunFrames(1);
	}
	return true;
}

// The fixed names win over object names, and object names over class names. An empty result means
// nothing was found; a fixed name such as Pawn does not fall through to the search when there is
// no pawn.
TArray<UObject*> FScriptRunner::ResolveTarget(const FString& Target) const
{
	TArray<UObject*> Objects;
	UGameInstance* GameInstance = Loop.GetGameInstance();
	if (Target.Equals(TEXT("GameInstance"), ESearchCase::IgnoreCase))
	{
		if (GameInstance)
		{
			Objects.Add(GameInstance);
		}
		return Objects;
	}
	if (Target.Equals(TEXT("PlayerController"), ESearchCase::IgnoreCase) || Target.Equals(TEXT("Pawn"), ESearchCase::IgnoreCase))
	{
		APlayerController* PC = GameInstance ? GameInstance->GetFirstLocalPlayerController() : nullptr;
		UObject* Object = PC;
		if (PC && Target.Equals(TEXT("Pawn"), ESearchCase::IgnoreCase))
		{
			Object = PC->GetPawn();
		}
		// A controller without a pawn leaves null here, which counts as not found.
		if (IsValid(Object))
		{
			Objects.Add(Object);
		}
		return Objects;
	}
	const FName WantedName(Target);
	for (TObjectIterator<UObject> It; It; ++It)
	{
		if (It->GetFName() == WantedName)
		{
			Objects.Add(*It);
		}
	}
	if (Objects.Num() > 0)
	{
		return Objects;
	}
	if (UClass* Class = FindClassByName(Target))
	{
		for (TObjectIterator<UObject> It(Class); It; ++It)
		{
			Objects.Add(*It);
		}
	}
	return Objects;
}

bool FScriptRunner::CallFunction(const TArray<FString>& Args, FString& OutError)
{
	if (Args.Num() < 3)
	{
		OutError = TEXT("ke needs a target and a function");
		return false;
	}
	// Gathered before the first call, so objects created by a call are not called in turn.
	const TArray<UObject*> Targets = ResolveTarget(Args[1]);
	if (Targets.Num() == 0)
	{
		OutError = FString::Printf(TEXT("no live object or class named '%s'"), *Args[1]);
		return false;
	}
	TArray<FString> CallArgs;
	for (int32 Index = 3; Index < Args.Num(); ++Index)
	{
		CallArgs.Add(Args[Index]);
	}
	for (UObject* Target : Targets)
	{
		FReflectedCall Call;
		if (!Call.Call(Target, Args[2], CallArgs, OutError))
		{
			// Targets before this one have already been called; the ones after it are left out.
			return false;
		}
		if (Call.HasResult())
		{
			UE_LOG(LogConsole, Log, TEXT("%s.%s(%s) = %s"), *Target->GetName(), *Call.GetFunctionName(), *Call.GetArgumentText(), *Call.GetResultText());
		}
	}
	return true;
}

bool FScriptRunner::GetProperty(const TArray<FString>& Args, FString& OutError)
{
	if (Args.Num() != 3)
	{
		OutError = TEXT("get needs a target and a property");
		return false;
	}
	const TArray<UObject*> Targets = ResolveTarget(Args[1]);
	if (Targets.Num() == 0)
	{
		OutError = FString::Printf(TEXT("no live object or class named '%s'"), *Args[1]);
		return false;
	}
	for (UObject* Target : Targets)
	{
		FProperty* Property = Target->GetClass()->FindPropertyByName(FName(Args[2]));
		if (!Property)
		{
			OutError = FString::Printf(TEXT("%s has no property '%s'"), *Target->GetName(), *Args[2]);
			return false;
		}
		UE_LOG(LogConsole, Log, TEXT("%s.%s = %s"), *Target->GetName(), *Property->GetName(), *Property->ExportText(Property->ContainerPtrToValuePtr<void>(Target)));
	}
	return true;
}

bool FScriptRunner::Console(const TArray<FString>& Args, FString& OutError)
{
	if (Args.Num() < 2)
	{
		OutError = TEXT("console needs a command");
		return false;
	}
	FString Command;
	for (int32 Index = 1; Index < Args.Num(); ++Index)
	{
		// The quotes are gone by now: console say "a b" reaches the console as say a b.
		Command += (Index > 1 ? TEXT(" ") : TEXT("")) + Args[Index];
	}
	return FConsoleCommands::Exec(Loop.GetWorld(), Command, OutError);
}
