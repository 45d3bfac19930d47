#include "CoreGlobals.h"
#include "EngineLoop.h"
#include "FuzzChecks.h"
#include "ScriptReader.h"
#include "ScriptRunner.h"
#include "UObject/UObjectGlobals.h"
#include "framework/Quorvane_GameInstance.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <unistd.h>

// Any bytes as a script, run against the real game: every run ends, by the script's end, a quit, a
// stop at the frame limit or a script error naming its line, and never by a fault; whatever the
// script did, the game keeps one flag per game state and a master volume in range.
namespace
{
	// Enough for the game to do a little with each script, few enough to keep the fuzzer quick.
	constexpr int64 FramesPerScript = 32;

	/** The saved folder of the fuzzing game, removed when the run ends. */
	std::string& SavedFolder()
	{
		static std::string Folder;
		return Folder;
	}

	void RemoveSavedFolder()
	{
		std::error_code Ignored;
		std::filesystem::remove_all(SavedFolder(), Ignored);
	}

	FEngineLoop& Game()
	{
		static FEngineLoop* Loop = []
		{
			// Slots are written as a player's would be; on a memory-backed folder where there is one.
			char Saved[] = "/dev/shm/tessaryn-fuzz-XXXXXX";
			char FallbackSaved[] = "/tmp/tessaryn-fuzz-XXXXXX";
			const char* SavedDir = mkdtemp(Saved);
			SavedDir = SavedDir ? SavedDir : mkdtemp(FallbackSaved);
			if (!SavedDir)
			{
				std::perror("no folder for the game's slots");
				std::abort();
			}
			SavedFolder() = SavedDir;
			std::atexit(RemoveSavedFolder);
			FLaunchOptions Options;
			Options.ProjectDir = TEXT(TESSARYN_SOURCE_DIR);
			Options.SavedDir = FString(SavedDir) + TEXT("/");
			Options.bScript = true;
			Options.MaxFrames = FramesPerScript;
			Options.bFullShutdown = false;
			FEngineLoop* NewLoop = new FEngineLoop(Options);
			FString Error;
			if (NewLoop->PreInit(Error) != 0 || NewLoop->Init(Error) != 0)
			{
				std::fprintf(stderr, "the game does not start: %s\n", *Error);
				std::abort();
			}
			return NewLoop;
		}();
		return *Loop;
	}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
	Game();
	return 0;
}

namespace
{
	/** The reader alone: a line never holds a line end, and every line end counts once. */
	void CheckLines(const std::string& Text)
	{
		std::istringstream Input(Text);
		FScriptReader Reader(Input);
		FString Line;
		FString Error;
		for (FScriptReader::EResult Result = Reader.ReadLine(Line, Error); Result != FScriptReader::EResult::End; Result = Reader.ReadLine(Line, Error))
		{
			if (Result == FScriptReader::EResult::Line)
			{
				FuzzChecks::Expect(Line.ToStdString().find_first_of(std::string("\r\n\0", 3)) == std::string::npos);
			}
		}
		size_t LineEnds = 0;
		for (size_t Index = 0; Index < Text.size(); ++Index)
		{
			const bool bCrlf = Text[Index] == '\r' && Index + 1 < Text.size() && Text[Index + 1] == '\n';
			LineEnds += (Text[Index] == '\n' || (Text[Index] == '\r' && !bCrlf)) ? 1 : 0;
		}
		const bool bLastLineOpen = !Text.empty() && Text.back() != '\n' && Text.back() != '\r' && Text != "\xEF\xBB\xBF";
		FuzzChecks::Expect((size_t)Reader.GetLineNumber() == LineEnds + (bLastLineOpen ? 1 : 0));
	}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Bytes, size_t Size)
{
	CheckLines(std::string(reinterpret_cast<const char*>(Bytes), Size));
	FEngineLoop& Loop = Game();
	// Each script starts where a run starts: frame 0, no quit asked for.
	GFrameCounter = 0;
	ResetEngineExitRequest();
	std::istringstream Input(std::string(reinterpret_cast<const char*>(Bytes), Size));
	FScriptRunner Runner(Loop);
	FString Error;
	const int32 Status = Runner.Run(Input, TEXT("fuzz.script"), Error);
	FuzzChecks::Expect(Status == 0 || Status == 2);
	if (Status == 2 && Error.IsEmpty())
	{
		FuzzChecks::Expect(Loop.HasReachedMaxFrames());
	}
	if (!Error.IsEmpty())
	{
		FuzzChecks::Expect(Status == 2);
		FuzzChecks::ExpectReadableMessage(Error.ToStdString(), "fuzz.script:");
	}
	const UQuorvane_GameInstance* GameInstance = Cast<UQuorvane_GameInstance>(Loop.GetGameInstance());
	FuzzChecks::Expect(GameInstance && GameInstance->GameStateFlags.Num() == 7);
	const float Volume = GameInstance->GetMasterVolume();
	FuzzChecks::Expect(!std::isnan(Volume) && Volume >= 0.0f && Volume <= 1.0f);
	CollectGarbage();
	return 0;
}
