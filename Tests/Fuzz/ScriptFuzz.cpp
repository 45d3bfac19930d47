#include "EngineLoop.h"
#include "FuzzChecks.h"
#include "ScriptReader.h"
#include "ScriptRunner.h"
#include "framework/Quorvane_GameInstance.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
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
	std::filesystem::path& SavedFolder()
	{
		static std::filesystem::path Folder;
		return Folder;
	}

	void RemoveSavedFolder()
	{
		std::error_code Ignored;
		std::filesystem::remove_all(SavedFolder(), Ignored);
	}

	/** A folder for the slots the scripts save, on a memory-backed file system where there is one. */
	void MakeSavedFolder()
	{
		char Saved[] = "/dev/shm/tessaryn-fuzz-XXXXXX";
		char FallbackSaved[] = "/tmp/tessaryn-fuzz-XXXXXX";
		const char* Made = mkdtemp(Saved);
		Made = Made ? Made : mkdtemp(FallbackSaved);
		if (!Made)
		{
			std::perror("no folder for the game's slots");
			std::abort();
		}
		SavedFolder() = Made;
		std::atexit(RemoveSavedFolder);
	}

	/**
	 * The game as a player starts it, with nothing saved yet: every script meets the same game, so a
	 * finding replays alone exactly as the fuzzer met it.
	 */
	std::unique_ptr<FEngineLoop> StartGame()
	{
		std::error_code Ignored;
		std::filesystem::remove_all(SavedFolder(), Ignored);
		std::filesystem::create_directories(SavedFolder(), Ignored);
		FLaunchOptions Options;
		Options.ProjectDir = TEXT(TESSARYN_SOURCE_DIR);
		Options.SavedDir = FString(SavedFolder().string()) + TEXT("/");
		Options.bScript = true;
		Options.MaxFrames = FramesPerScript;
		Options.bFullShutdown = false;
		std::unique_ptr<FEngineLoop> Loop = std::make_unique<FEngineLoop>(Options);
		FString Error;
		if (Loop->PreInit(Error) != 0 || Loop->Init(Error) != 0)
		{
			std::fprintf(stderr, "the game does not start: %s\n", *Error);
			std::abort();
		}
		return Loop;
	}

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

	/** The script through the game: it ends as a script may end, and leaves the game sound. */
	void CheckRun(FEngineLoop& Loop, const std::string& Text)
	{
		std::istringstream Input(Text);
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
	}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
	MakeSavedFolder();
	return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Bytes, size_t Size)
{
	const std::string Text(reinterpret_cast<const char*>(Bytes), Size);
	CheckLines(Text);
	std::unique_ptr<FEngineLoop> Loop = StartGame();
	CheckRun(*Loop, Text);
	Loop->Exit();
	return 0;
}
