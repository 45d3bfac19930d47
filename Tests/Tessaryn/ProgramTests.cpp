// The program itself, run as a player or CI runs it: a script in, the log out.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
	namespace Fs = std::filesystem;

	// What one run of the program left behind. Output holds standard output and standard error
	// merged into a single stream, so tests can look for log lines and error messages in the same
	// text.
	struct FRun
	{
		// Stays at -1 unless the command exits normally; no test expects that value, so an
		// abnormal end fails the status checks.
		int Status = -1;
		std::string Output;
	};

	// Runs the command through the shell and blocks until it ends. The shell splits and interprets
	// Arguments, which is why callers can pass '' for an empty value or add < /dev/null, and why a
	// value with spaces would need its own quotes.
	FRun RunProgram(const std::string& Arguments)
	{
		FRun Run;
		const std::string Command = std::string(TESSARYN_BINARY) + " " + Arguments + " 2>&1";
		FILE* Pipe = popen(Command.c_str(), "r");
		std::array<char, 4096> Buffer;
		size_t Count;
		// Reads to the end of the stream before closing the pipe; a program that writes more than
		// the pipe can hold would otherwise be stuck or cut off. Appending by count keeps NUL
		// bytes, which a C string append would stop at.
		while ((Count = fread(Buffer.data(), 1, Buffer.size(), Pipe)) > 0)
		{
			Run.Output.append(Buffer.data(), Count);
		}
		const int Raw = pclose(Pipe);
		// pclose returns a wait status, not the exit code itself, so it has to be unpacked: an
		// exit with 2 arrives as 512 on Linux and becomes 2 again through WEXITSTATUS.
		Run.Status = WIFEXITED(Raw) ? WEXITSTATUS(Raw) : -1;
		return Run;
	}

	// Gives each test an empty folder of its own for scripts, projects and saved games, created
	// before the test body and deleted after it. Nothing saved by one test can therefore reach
	// another.
	class ProgramTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			// The process id keeps test programs running at the same time apart, and the test name
			// keeps the tests within one process apart.
			Dir = Fs::temp_directory_path() / ("tessaryn-program-" + std::to_string(getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
			// Process ids are reused, so a folder left by a run that died before TearDown may
			// still be there. It is cleared first, or old saved settings would leak into this
			// test.
			Fs::remove_all(Dir);
			Fs::create_directories(Dir);
		}
		void TearDown() override { Fs::remove_all(Dir); }

		// Writes the text and returns the path for --script. The temporary stream is closed at the
		// end of its statement, so the content is on disk before the program starts. A second call
		// with the same name replaces the file, which the table-driven tests rely on.
		std::string Script(const std::string& Name, const std::string& Text)
		{
			const Fs::path Path = Dir / Name;
			std::ofstream(Path) << Text;
			return Path.string();
		}
		// Uses the real project together with this test's own Saved folder. Two runs within a test
		// share that folder, which is how a setting saved by the first can be loaded by the
		// second.
		std::string Common() const { return std::string("--project ") + TESSARYN_SOURCE_DIR + " --saved " + (Dir / "Saved").string(); }

		Fs::path Dir;
	};
} // namespace

// The first run reads the default volume of 0.25 before setting 0.8; the second starts a new
// process on the same Saved folder and must read 0.8. The number in brackets before a log line is
// the frame, so after "tick 3" the answer carries [3].
TEST_F(ProgramTest, AScriptedSessionKeepsTheVolumeForTheNextOne)
{
	const std::string First = Script("first.script",
									 "ke GameInstance GetMasterVolume\n"
									 "ke GameInstance IsGameState_state GS_Starting\n"
									 "ke GameInstance SetMasterVolume 0.8\n"
									 "console quit\n");
	FRun Run = RunProgram(Common() + " --script " + First);
	ASSERT_EQ(Run.Status, 0) << Run.Output;
	EXPECT_NE(Run.Output.find("[0]LogInit: Project Tessaryn"), std::string::npos) << Run.Output;
	EXPECT_NE(Run.Output.find("[0]LogInit: Game instance BP_GameInstance_C_0 (BP_GameInstance_C)"), std::string::npos);
	EXPECT_NE(Run.Output.find("[0]LogAudio: Override MasterSoundMix SC_Master volume 0.25"), std::string::npos);
	EXPECT_NE(Run.Output.find("[0]LogSaveGame: Save Settings"), std::string::npos);
	EXPECT_NE(Run.Output.find("LogConsole: BP_GameInstance_C_0.GetMasterVolume() = 0.25"), std::string::npos);
	EXPECT_NE(Run.Output.find("LogConsole: BP_GameInstance_C_0.IsGameState_state(GS_Starting) = true"), std::string::npos);
	EXPECT_NE(Run.Output.find("LogExit: Quit"), std::string::npos);

	// This script names the instance by its native class instead of GameInstance, and both names
	// have to lead to the same object, BP_GameInstance_C_0. It also ends without a quit command,
	// which still counts as success.
	const std::string Second = Script("second.script", "tick 3\nke Quorvane_GameInstance GetMasterVolume\n");
	Run = RunProgram(Common() + " --script " + Second);
	ASSERT_EQ(Run.Status, 0) << Run.Output;
	EXPECT_NE(Run.Output.find("[0]LogSaveGame: Load Settings"), std::string::npos) << Run.Output;
	EXPECT_NE(Run.Output.find("[3]LogConsole: BP_GameInstance_C_0.GetMasterVolume() = 0.8"), std::string::npos) << Run.Output;
}

TEST_F(ProgramTest, ScriptMistakesStopTheRunWithTheirLine)
{
	struct FCase
	{
		const char* Text;
		const char* Message;
	};
	const FCase Cases[] = {
		{"tick\nfly away\n", "bad.script:2: unknown command 'fly'"},
		{"ke Nobody GetMasterVolume\n", "bad.script:1: no live object or class named 'Nobody'"},
		{"ke GameInstance NoSuchFunction\n", "bad.script:1: BP_GameInstance_C_0 has no function 'NoSuchFunction'"},
		{"ke GameInstance SetMasterVolume loud\n", "bad.script:1: SetMasterVolume, argument newVolume: 'loud' is not a number"},
		{"ke GameInstance IsGameState_state GS_Flying\n", "bad.script:1: IsGameState_state, argument state: 'GS_Flying' is not an enumerator of EGameState"},
		{"ke GameInstance SetMasterVolume\n", "bad.script:1: SetMasterVolume takes 1 argument(s), 0 given"},
		{"get GameInstance NoSuchProperty\n", "bad.script:1: BP_GameInstance_C_0 has no property 'NoSuchProperty'"},
		{"tick many\n", "bad.script:1: 'many' is not a number of frames"},
		{"console dance\n", "bad.script:1: unknown console command 'dance'"},
		{"echo \"open quote\n", "bad.script:1: a quote is not closed"},
	};
	for (const FCase& Case : Cases)
	{
		const FRun Run = RunProgram(Common() + " --script " + Script("bad.script", Case.Text));
		EXPECT_EQ(Run.Status, 2) << Case.Text;
		EXPECT_NE(Run.Output.find(Case.Message), std::string::npos) << Case.Text << "\n"
																	<< Run.Output;
	}
}

TEST_F(ProgramTest, CommentsEchoGetAndGcWork)
{
	// The extra spaces in the echo line separate arguments, and the arguments are joined with one
	// space, so "hello   world" comes out as "hello world" with the trailing comment gone. The two
	// reads after gc show that the objects survive a collection.
	const std::string Text = Script("ok.script",
									"# a comment\n\n"
									"echo hello   world # trailing comment\n"
									"get GameInstance CurrentClassHero\n"
									"get BP_GameInstance_C_0 SaveSlotSettings\n"
									"gc\n"
									"get GameInstance MasterSoundMix\n"
									"ke GameInstance GetMasterVolume\n");
	const FRun Run = RunProgram(Common() + " --script " + Text);
	ASSERT_EQ(Run.Status, 0) << Run.Output;
	EXPECT_NE(Run.Output.find("LogScriptRunner: hello world"), std::string::npos) << Run.Output;
	EXPECT_NE(Run.Output.find("LogConsole: BP_GameInstance_C_0.CurrentClassHero = 0"), std::string::npos);
	EXPECT_NE(Run.Output.find("LogConsole: BP_GameInstance_C_0.SaveSlotSettings = Settings"), std::string::npos);
	EXPECT_NE(Run.Output.find("LogConsole: BP_GameInstance_C_0.MasterSoundMix = MasterSoundMix"), std::string::npos) << "kept through a collection";
	EXPECT_NE(Run.Output.find("LogConsole: BP_GameInstance_C_0.GetMasterVolume() = 0.25"), std::string::npos) << "the settings object too";
}

// Works on a small project made of the real project file and a DefaultEngine.ini that changes from
// case to case, so the mistake in that file is what ends the start.
TEST_F(ProgramTest, ConfigurationMistakesExitWithStatusTwo)
{
	const Fs::path Project = Dir / "Project";
	Fs::create_directories(Project / "Config");
	Fs::copy_file(Fs::path(TESSARYN_SOURCE_DIR) / "Tessaryn.uproject", Project / "Tessaryn.uproject");
	struct FCase
	{
		const char* Config;
		const char* Message;
	};
	const FCase Cases[] = {
		{nullptr, "DefaultEngine.ini: cannot be read"},
		{"GameInstanceClass=/Game/X.X_C\n", "DefaultEngine.ini:1: 'GameInstanceClass' stands before any [Section]"},
		{"[/Script/EngineSettings.GameMapsSettings\n", "DefaultEngine.ini:1: a section header is written [Name]"},
		{"[/Script/EngineSettings.GameMapsSettings]\nthis is not a setting\n", "DefaultEngine.ini:2: expected Key=Value"},
		{"[/Script/EngineSettings.GameMapsSettings]\nGameDefaultMap=/Game/Maps/MainMap\n", "has no GameInstanceClass"},
		{"[/Script/EngineSettings.GameMapsSettings]\nGameInstanceClass=/Game/Blueprints/BP_GameInstance.BP_GameInstance_C\nGlobalDefaultGameMode=/Script/Tessaryn.Quorvane_GameInstance\nGameDefaultMap=/Game/Maps/MainMap\n",
		 "DefaultEngine.ini:3: GlobalDefaultGameMode: Quorvane_GameInstance is not a GameModeBase"},
	};
	for (const FCase& Case : Cases)
	{
		// The file of the previous case has to go, or a case without a file would read the old
		// one. Removing a file that does not exist is no error here.
		Fs::remove(Project / "Config" / "DefaultEngine.ini");
		if (Case.Config)
		{
			std::ofstream(Project / "Config" / "DefaultEngine.ini") << Case.Config;
		}
		// The dash takes the script from standard input, and /dev/null makes that script empty, so
		// no script command can cause the failure.
		const FRun Run = RunProgram("--project " + Project.string() + " --saved " + (Dir / "Saved").string() + " --script -  < /dev/null");
		EXPECT_EQ(Run.Status, 2) << (Case.Config ? Case.Config : "(no file)");
		EXPECT_NE(Run.Output.find(Case.Message), std::string::npos) << Run.Output;
	}
}

TEST_F(ProgramTest, BadUsageExitsWithStatusTwoAndHelpWithZero)
{
	EXPECT_EQ(RunProgram("--bogus").Status, 2);
	EXPECT_EQ(RunProgram("--max-frames lots").Status, 2);
	const FRun Help = RunProgram("--help");
	EXPECT_EQ(Help.Status, 0);
	EXPECT_NE(Help.Output.find("usage: tessaryn"), std::string::npos);
}

// The limit counts as a failure only when it leaves work undone. "tick 5" under a limit of 5 ends
// normally, but the same script with an echo after it is stopped with status 2, because a command
// is still waiting.
TEST_F(ProgramTest, MaxFramesBoundsAScriptAndSaysSoWhenItCutsTheScriptShort)
{
	struct FCase
	{
		const char* Name;
		const char* Text;
		const char* MaxFrames;
		int Status;
		bool bStopped;
		// Text that must not occur in the output. A frame number such as [6] proves that no line
		// was logged past the limit of 5; a word from a later command proves that the command did
		// not run.
		const char* Absent;
	};
	// A limit of 0 stops even a command that needs no frame, such as echo. Comments and blank
	// lines after the last tick are not commands, so they do not turn a finished script into one
	// that was cut short.
	const FCase Cases[] = {
		{"a tick cut short", "tick 100\nke GameInstance GetMasterVolume\n", "5", 2, true, "GetMasterVolume"},
		{"the last tick cut short", "tick 100\n", "5", 2, true, "[6]"},
		{"commands left after the limit", "tick 5\necho later\n", "5", 2, true, "later"},
		{"no frame at all", "echo first\n", "0", 2, true, "first"},
		{"the script ends at the limit", "tick 5\n", "5", 0, false, "[6]"},
		{"only comments left", "tick 5\n# the end\n\n", "5", 0, false, "[6]"},
		{"the script ends before the limit", "tick 2\n", "5", 0, false, "[3]"},
		{"the game quits first", "console quit\ntick 10\n", "5", 0, false, "[1]"},
	};
	for (const FCase& Case : Cases)
	{
		const FRun Run = RunProgram(Common() + " --max-frames " + Case.MaxFrames + " --script " + Script("long.script", Case.Text));
		EXPECT_EQ(Run.Status, Case.Status) << Case.Name << "\n"
										   << Run.Output;
		const std::string Stopped = std::string("]LogExit: Stopped at frame ") + Case.MaxFrames + " (--max-frames)";
		// Comparing two booleans checks both directions: the message must be there when the script
		// was cut short and must be missing when it was not.
		EXPECT_EQ(Run.Output.find(Stopped) != std::string::npos, Case.bStopped) << Case.Name << "\n"
																				<< Run.Output;
		EXPECT_EQ(Run.Output.find(Case.Absent), std::string::npos) << Case.Name << "\n"
																   << Run.Output;
	}
}

// Runs the same script with and without --log-events, so the option alone accounts for the
// difference between the two outputs.
TEST_F(ProgramTest, LogEventsShowsWhatIsRaisedIntoTheContent)
{
	const std::string Text = Script("events.script", "tick\n");
	FRun Run = RunProgram(Common() + " --log-events --script " + Text);
	ASSERT_EQ(Run.Status, 0) << Run.Output;
	EXPECT_NE(Run.Output.find("[0]LogScript: BP_GameInstance_C_0.ReceiveInit()"), std::string::npos) << Run.Output;
	Run = RunProgram(Common() + " --script " + Text);
	// The colon belongs to the search text; without it "LogScript" would also match the
	// LogScriptRunner category.
	EXPECT_EQ(Run.Output.find("LogScript:"), std::string::npos) << "only when asked";
}

TEST_F(ProgramTest, AScriptShowsTheScreensWithTheirLayers)
{
	// Start-up shows the main menu and the splash screen over it; the script opens the pause menu between them.
	const std::string Path = Script("screens.script",
									"ke GameInstance OpenClosePauseMenu\n"
									"screen\n"
									"click PauseMenu.DialogFrame.OkayButton\n");
	const FRun Run = RunProgram(Common() + " --script " + Path);
	// Status 2 is intended: the last command clicks a button inside the dialog, which is still
	// hidden, and a click on something hidden is a script error. The commands before it have
	// already run and logged by then.
	EXPECT_EQ(Run.Status, 2) << Run.Output;
	// The entries are searched for independently, so their order in this array proves nothing.
	// Where order matters, the lines are joined into one string: the screen listing must show
	// layer 10 before layer 6, with no other line between them.
	const char* Expected[] = {
		"[0]LogViewport: Add WBP_MainMenu_C_0 (WBP_MainMenu_C) layer 0",
		"[0]LogWidget: Construct WBP_MainMenu_C_0",
		"[0]LogViewport: Add WBP_SplashScreen_C_0 (WBP_SplashScreen_C) layer 10",
		"[0]LogPause: Paused",
		"[0]LogViewport: Add WBP_PauseMenu_C_0 (WBP_PauseMenu_C) layer 6",
		"[0]LogWidget: Construct DialogFrame\n[0]LogWidget: Construct WBP_PauseMenu_C_0",
		"[0]LogViewport: Screen: 3 widget(s)\n"
		"[0]LogViewport: WBP_SplashScreen_C_0 (WBP_SplashScreen_C) layer 10\n"
		"[0]LogViewport:   Title \"Tessaryn\"\n"
		"[0]LogViewport:   Hint \"Press any key\"\n"
		"[0]LogViewport: WBP_PauseMenu_C_0 (WBP_PauseMenu_C) layer 6\n"
		"[0]LogViewport:   Title \"Paused\"\n"
		"[0]LogViewport:   StartNewGameButton [ New Game ]\n",
		"screens.script:3: WBP_PauseMenu_C_0.DialogFrame is hidden",
	};
	for (const char* Text : Expected)
	{
		EXPECT_NE(Run.Output.find(Text), std::string::npos) << Text << "\n"
															<< Run.Output;
	}
}

TEST_F(ProgramTest, TheSampleMenuStartsANewGameThatStreamsTheFirstLevelInAndKeepsItsVolume)
{
	// Past the splash screen, in the main menu.
	const std::string Play = Script("play.script",
									"tick 200\n"
									"slide WBP_MainMenu_C.SoundVolumeSlider 0.6\n"
									"click WBP_MainMenu_C.StartNewGameButton\n"
									"tick 31\n"
									"ke GameInstance Launch_NewLevel Level_02 1\n"
									"tick 32\n"
									"get GameInstance bIsGameplayMod\n"
									"console quit\n");
	FRun Run = RunProgram(Common() + " --script " + Play);
	ASSERT_EQ(Run.Status, 0) << Run.Output;
	// Lines up to the unloading of Level_01 are pinned to their frame. The later ones carry no
	// frame number, so they need to appear by the end of the script but not at a given moment.
	for (const char* Line : {"[200]LogAudio: Override MasterSoundMix SC_Master volume 0.6", "[200]LogSpawn: Spawn BP_Hero_Knight_C_0 (BP_Hero_Knight_C) at (0, 0, 2000)",
							 "[200]LogController: Possess BP_Hero_Knight_C_0", "[200]LogViewport: Add WBP_LoadingScreen_C_0 (WBP_LoadingScreen_C) layer 5",
							 "[200]LogViewport: Remove WBP_MainMenu_C_0", "[200]LogStreaming: Load Level_01 linkage 0", "[230]LogStreaming: Loaded Level_01",
							 "[230]LogStreaming: Callback LoadedLevel(0)", "[230]LogInput: AddMappingContext", "[231]LogStreaming: Visible Level_01",
							 "[231]LogSpawn: Spawn BP_Hero_Ranger_C_0 (BP_Hero_Ranger_C)", "[231]LogSpawn: Destroy BP_Hero_Knight_C_0", "[231]LogController: Possess BP_Hero_Ranger_C_0", "[231]LogStreaming: Unload Level_01 linkage 1",
							 "LogStreaming: Callback OnUnloadLevel(1)", "LogStreaming: Load Level_02 linkage 1", "LogStreaming: Visible Level_02",
							 "BP_GameInstance_C_0.bIsGameplayMod = true"})
	{
		EXPECT_NE(Run.Output.find(Line), std::string::npos) << Line << "\n"
															<< Run.Output;
	}

	// A new process on the same Saved folder shows that moving the slider stored the volume and
	// did not merely change it for the running game.
	const std::string Again = Script("again.script", "ke GameInstance GetMasterVolume\n");
	Run = RunProgram(Common() + " --script " + Again);
	EXPECT_NE(Run.Output.find("GetMasterVolume() = 0.6"), std::string::npos) << Run.Output;
}

TEST_F(ProgramTest, ThePauseMenuAsksBeforeANewGameWhichGoesOnAtTheNextEscape)
{
	// In play on Level_01 once its intro is skipped; Escape opens the pause menu.
	const std::string Path = Script("pause.script",
									"tick 200\n"
									"click WBP_MainMenu_C.StartNewGameButton\n"
									"tick 200\n"
									"tap BackSpace\n"
									"tap Escape\n"
									"click WBP_PauseMenu_C.StartNewGameButton\n"
									"click WBP_PauseMenu_C.DialogFrame.CancelButton\n"
									"slide WBP_PauseMenu_C.SoundVolumeSlider 0.4\n"
									"click WBP_PauseMenu_C.StartNewGameButton\n"
									"click WBP_PauseMenu_C.DialogFrame.OkayButton\n"
									"tick 120\n"
									"get GameInstance bIsGameplayMod\n"
									"echo next Escape\n"
									"tap Escape\n"
									"tick 200\n"
									"tap BackSpace\n"
									"get GameInstance bIsGameplayMod\n"
									"tap Escape\n"
									"click WBP_PauseMenu_C.ExitGameButton\n"
									"tick\n");
	const FRun Run = RunProgram(Common() + " --script " + Path);
	ASSERT_EQ(Run.Status, 0) << Run.Output;
	// Each step in its order, and nothing of the new level before the next Escape.
	const char* Steps[] = {
		"LogStreaming: Visible Level_01",
		"LogPause: Paused",
		"LogViewport: Add WBP_PauseMenu_C_0 (WBP_PauseMenu_C) layer 6",
		"LogContent: WBP_PauseMenu_C_0 shows DialogFrame",
		"LogContent: WBP_PauseMenu_C_0 hides DialogFrame",
		"LogAudio: Override MasterSoundMix SC_Master volume 0.4",
		"LogContent: WBP_PauseMenu_C_0 shows DialogFrame",
		"LogSpawn: Destroy BP_Hero_Knight_C_0",
		"LogController: Possess BP_Hero_Knight_C_1",
		"LogViewport: Add WBP_LoadingScreen_C_1 (WBP_LoadingScreen_C) layer 5",
		"LogStreaming: Unload Level_01 linkage 0",
		"LogViewport: Remove WBP_PauseMenu_C_0",
		"LogStreaming: Unloaded Level_01",
		"LogConsole: BP_GameInstance_C_0.bIsGameplayMod = false",
		"LogScriptRunner: next Escape",
		"LogPause: Unpaused",
		"LogStreaming: Callback OnUnloadLevel(0)",
		"LogStreaming: Load Level_01 linkage 0",
		"LogStreaming: Callback LoadedLevel(0)",
		"LogViewport: Remove WBP_LoadingScreen_C_1",
		"LogStreaming: Visible Level_01",
		"LogConsole: BP_GameInstance_C_0.bIsGameplayMod = true",
		"LogViewport: Add WBP_PauseMenu_C_1 (WBP_PauseMenu_C) layer 6",
		"LogExit: Quit",
	};
	size_t At = 0;
	for (const char* Step : Steps)
	{
		// Searching on from the previous match enforces the order. With Found + 1 as the next
		// start, the same occurrence cannot satisfy two steps, so a repeated step needs a further
		// occurrence in the output.
		const size_t Found = Run.Output.find(Step, At);
		ASSERT_NE(Found, std::string::npos) << Step << "\n"
											<< Run.Output.substr(At);
		At = Found + 1;
	}
	// The ordered search would accept an extra callback before the marker, because it skips lines
	// it does not look for. Comparing the first occurrence in the whole output rules that out.
	EXPECT_GT(Run.Output.find("Callback OnUnloadLevel"), Run.Output.find("next Escape")) << "the paused game calls nothing back";
}

namespace
{
	// The far-off defaults mark a location that was not read. With both readings missing, the
	// distance walked is 0, and with the second one missing it is hugely negative, so the check
	// for more than 150 units fails in either case.
	struct FLocation
	{
		double X = -1e9, Y = -1e9, Z = -1e9;
	};

	/** The location a "ke Pawn K2_GetActorLocation" logged, the Nth time (0 first). */
	FLocation LoggedLocation(const std::string& Output, int Nth)
	{
		const std::string Marker = ".K2_GetActorLocation() = (";
		FLocation Location;
		size_t At = std::string::npos;
		// The first search starts at 0 and each later one just past the previous match, so Nth = 1
		// makes two searches and ends at the second logged location. Too few matches return the
		// defaults.
		for (int Index = 0; Index <= Nth; ++Index)
		{
			At = Output.find(Marker, At == std::string::npos ? 0 : At + 1);
			if (At == std::string::npos)
			{
				return Location;
			}
		}
		// Reading starts behind the opening bracket, which is part of the marker, so the text
		// there begins with "X=" as the format expects.
		std::sscanf(Output.c_str() + At + Marker.size(), "X=%lf,Y=%lf,Z=%lf", &Location.X, &Location.Y, &Location.Z);
		return Location;
	}
} // namespace

// The start map's pawn is no hero, so ReplaceCharacter has to come first and ActivationController
// then adds the hero's contexts; without them the W key would move nothing. The 200 frames let the
// hero drop from 2000 units before its first location is taken.
TEST_F(ProgramTest, TheKnightIsSpawnedGivenControlAndWalksForwardOnW)
{
	// The splash screen hears keys while it is up: the script waits the three seconds it stays.
	const std::string Path = Script("walk.script",
									"ke PlayerController ReplaceCharacter\n"
									"ke PlayerController ActivationController\n"
									"tick 200\n"
									"ke Pawn K2_GetActorLocation\n"
									"press W\n"
									"tick 30\n"
									"release W\n"
									"tick\n"
									"ke Pawn K2_GetActorLocation\n"
									"console quit\n");
	const FRun Run = RunProgram(Common() + " --script " + Path);
	ASSERT_EQ(Run.Status, 0) << Run.Output;
	for (const char* Text : {"[0]LogSpawn: Spawn BP_Hero_Knight_C_0 (BP_Hero_Knight_C) at (0, 0, 2000) rotation (0, 90, 0)",
							 "[0]LogController: UnPossess Pawn_0", "[0]LogController: Possess BP_Hero_Knight_C_0",
							 "[0]LogInput: AddMappingContext MappingContext_Char_Hero_2 priority 3\n"
							 "[0]LogInput: AddMappingContext MappingContext_Char_Hero_1 priority 3\n"
							 "[0]LogInput: AddMappingContext MappingContext_Char priority 3"})
	{
		EXPECT_NE(Run.Output.find(Text), std::string::npos) << Text << "\n"
															<< Run.Output;
	}
	// The first location is logged after the fall and the second after W is released, so their
	// difference is the walk alone.
	const FLocation Landed = LoggedLocation(Run.Output, 0);
	const FLocation Walked = LoggedLocation(Run.Output, 1);
	EXPECT_LT(Landed.Z, 200.0) << "fallen to the floor";
	// Forward with the controller's Rotator (0, 90, 0) is +Y; at 600 units/s, half a second goes some way.
	EXPECT_GT(Walked.Y - Landed.Y, 150.0) << Run.Output;
	// With a yaw of 90 the forward direction has no X part, so sideways drift must stay within one
	// unit. The limit of 150 above is half of the 300 units that full speed would give, which
	// leaves room for speeding up.
	EXPECT_NEAR(Walked.X, Landed.X, 1.0);
}

// Each script has a good first line and a bad second one. The run must show the effect of the
// first, stop at the second with status 2, and print control characters and broken bytes in
// escaped form, never raw.
TEST_F(ProgramTest, HostileScriptsStopAtTheirLineWithAMessageThatShowsEveryByte)
{
	struct FCase
	{
		const char* Name;
		// A std::string and not a char pointer, because one script contains a NUL byte. That case
		// also passes its length, since construction from a plain literal would end at the NUL.
		std::string Text;
		// Empty in the first nine cases, whose messages are put together from shared pieces in the
		// Messages array below.
		const char* Message;
		const char* Ran;
		// Text that must be missing: [1] shows that no frame was run, while a raw control byte
		// shows that the message would have sent it to the terminal unescaped.
		const char* NotRan;
	};
	const std::string Frames = " is not a number of frames (a whole number from 0 to 2147483647)";
	// The list offered to the script writer leaves out EGameState_MAX, in line with the first
	// case, where that generated name is refused as a value.
	const std::string Valid = " (one of GS_Starting, GS_MainMenu, GS_Loading, GS_InGame, GS_Paused, GS_Cutscene, GS_LoadingLevel)";
	const std::string NotGameState = "bad.script:2: IsGameState_state, argument state: ";
	// 2147483648 is one more than the largest accepted frame count, 2147483647. A sign, a space,
	// an empty word and a hex prefix are refused too, although common number parsers would let
	// some of them through.
	const FCase Cases[] = {
		{"the generated last enumerator", "echo go\nke GameInstance IsGameState_state EGameState_MAX\n", "", "go", "LogConsole"},
		{"a number for an enumerator", "echo go\nke GameInstance IsGameState_state 4\n", "", "go", "LogConsole"},
		{"a frame count past 64 bits", "echo go\ntick 9223372036854775807\n", "", "go", "[1]"},
		{"a frame count past 32 bits", "echo go\ntick 2147483648\n", "", "go", "[1]"},
		{"an empty frame count", "echo go\ntick \"\"\n", "", "go", "[1]"},
		{"a frame count with a sign", "echo go\ntick +5\n", "", "go", "[1]"},
		{"a frame count with a space", "echo go\ntick \" 5\"\n", "", "go", "[1]"},
		{"a negative frame count", "echo go\ntick -1\n", "", "go", "[1]"},
		{"a frame count in hex", "echo go\ntick 0x10\n", "", "go", "[1]"},
		{"a NUL byte", std::string("echo go\necho b\0c\necho after\n", 25), "bad.script:2: the line holds a NUL byte", "go", "after"},
		{"a control character", "echo go\nfl\x01y\n", "bad.script:2: unknown command 'fl\\x01y'", "go", "\x01"},
		{"a terminal escape", "echo go\n\x1b[2Jclear\n", "bad.script:2: unknown command '\\x1b[2Jclear'", "go", "\x1b"},
		{"a byte that is not UTF-8", "echo go\nke Caf\xe9 Fly\n", "bad.script:2: no live object or class named 'Caf\\xe9'", "go", "\xe9"},
		{"UTF-8 is shown as it is", "echo go\nke Caf\xc3\xa9 Fly\n", "bad.script:2: no live object or class named 'Caf\xc3\xa9'", "go", "LogConsole"},
		{"a lone carriage return ends a line", "echo go\rfly\r", "bad.script:2: unknown command 'fly'", "go", "\r"},
		{"a quote left open before CRLF", "echo go\r\necho \"open\r\n", "bad.script:2: a quote is not closed", "go", "open"},
	};
	// Entry for entry these belong to the first nine cases, by position. A case inserted among
	// those needs its message inserted at the same place, or every pair after it is shifted.
	const std::string Messages[] = {
		NotGameState + "'EGameState_MAX' is not an enumerator of EGameState" + Valid,
		NotGameState + "'4' is not an enumerator of EGameState" + Valid,
		"bad.script:2: '9223372036854775807'" + Frames,
		"bad.script:2: '2147483648'" + Frames,
		"bad.script:2: ''" + Frames,
		"bad.script:2: '+5'" + Frames,
		"bad.script:2: ' 5'" + Frames,
		"bad.script:2: '-1'" + Frames,
		"bad.script:2: '0x10'" + Frames,
	};
	for (size_t Index = 0; Index < std::size(Cases); ++Index)
	{
		const FCase& Case = Cases[Index];
		// Indexes 0 to 8 take the assembled message, and from 9 on the case brings its own.
		const std::string Message = Index < std::size(Messages) ? Messages[Index] : Case.Message;
		const FRun Run = RunProgram(Common() + " --script " + Script("bad.script", Case.Text));
		EXPECT_EQ(Run.Status, 2) << Case.Name << "\n"
								 << Run.Output;
		// The line break is part of the search text, so nothing may follow the message on its
		// line.
		EXPECT_NE(Run.Output.find(Message + "\n"), std::string::npos) << Case.Name << "\n"
																	  << Run.Output;
		EXPECT_NE(Run.Output.find(std::string("LogScriptRunner: ") + Case.Ran), std::string::npos) << Case.Name << "\n"
																								   << Run.Output;
		EXPECT_EQ(Run.Output.find(Case.NotRan), std::string::npos) << Case.Name << "\n"
																   << Run.Output;
	}
}

// The same four commands are written with each kind of line ending, with and without a byte-order
// mark, and have to give the same log. The fourth case also has no line break after its last
// command, which must still run.
TEST_F(ProgramTest, ScriptsWrittenOnAnySystemReadTheSame)
{
	struct FCase
	{
		const char* Name;
		const char* Text;
	};
	// The mark is a literal of its own, because a hex escape takes in every hex digit that
	// follows: written together, the "ec" of "echo" would become part of \xBF. "tick 010" must run
	// ten frames, where an octal reading would give eight.
	const FCase Cases[] = {
		{"LF", "echo a b\nke GameInstance IsGameState_state GS_Starting\ntick 010\nget GameInstance SaveSlotSettings\n"},
		{"CRLF", "echo a b\r\nke GameInstance IsGameState_state GS_Starting\r\ntick 010\r\nget GameInstance SaveSlotSettings\r\n"},
		{"CR", "echo a b\rke GameInstance IsGameState_state GS_Starting\rtick 010\rget GameInstance SaveSlotSettings\r"},
		{"a byte-order mark", "\xEF\xBB\xBF"
							  "echo a b\nke GameInstance IsGameState_state GS_Starting\ntick 010\nget GameInstance SaveSlotSettings"},
		{"a byte-order mark and CRLF", "\xEF\xBB\xBF"
									   "echo a b\r\nke GameInstance IsGameState_state GS_Starting\r\ntick 010\r\nget GameInstance SaveSlotSettings\r\n"},
	};
	for (const FCase& Case : Cases)
	{
		const FRun Run = RunProgram(Common() + " --script " + Script("any.script", Case.Text));
		EXPECT_EQ(Run.Status, 0) << Case.Name << "\n"
								 << Run.Output;
		EXPECT_NE(Run.Output.find("[0]LogScriptRunner: a b\n"), std::string::npos) << Case.Name << "\n"
																				   << Run.Output;
		EXPECT_NE(Run.Output.find("[0]LogConsole: BP_GameInstance_C_0.IsGameState_state(GS_Starting) = true\n"), std::string::npos) << Case.Name << "\n"
																																	<< Run.Output;
		EXPECT_NE(Run.Output.find("[10]LogConsole: BP_GameInstance_C_0.SaveSlotSettings = Settings\n"), std::string::npos) << Case.Name << ": ten frames, read in decimal\n"
																														   << Run.Output;
		// find_first_of looks for either byte by itself, so a carriage return or the first byte of
		// the mark anywhere in the output fails the case.
		EXPECT_EQ(Run.Output.find_first_of("\r\xEF"), std::string::npos) << Case.Name << "\n"
																		 << Run.Output;
	}
}

// These runs leave out the usual project and saved options, because the command line has to be
// refused before it matters what they would be. A usage error prints its message first, then the
// usage text, and exits with 2.
TEST_F(ProgramTest, BadValuesOnTheCommandLineAreUsageErrors)
{
	const std::string Ok = Script("ok.script", "echo ran\n");
	struct FCase
	{
		std::string Arguments;
		std::string Message;
	};
	// The quotes are for the shell: '' hands over an argument that is present but empty, and the
	// quotes around the last option carry the escape byte through unchanged. The long number has
	// twenty digits and exceeds what 64 bits can hold.
	const FCase Cases[] = {
		{"--script " + Dir.string(), "tessaryn: --script " + Dir.string() + ": that is a folder, not a script"},
		{"--script ''", "tessaryn: --script needs a value"},
		{"--saved '' --script " + Ok, "tessaryn: --saved needs a value"},
		{"--project '' --script " + Ok, "tessaryn: --project needs a value"},
		{"--max-frames '' --script " + Ok, "tessaryn: --max-frames needs a number of frames"},
		{"--max-frames +5 --script " + Ok, "tessaryn: --max-frames needs a number of frames"},
		{"--max-frames 99999999999999999999 --script " + Ok, "tessaryn: --max-frames needs a number of frames"},
		{"'--b\x1bgus' --script " + Ok, "tessaryn: unknown option '--b\\x1bgus'"},
	};
	for (const FCase& Case : Cases)
	{
		const FRun Run = RunProgram(Case.Arguments);
		EXPECT_EQ(Run.Status, 2) << Case.Arguments << "\n"
								 << Run.Output;
		// rfind with position 0 can match only at the very start, so this checks that the output
		// begins with the message and that the usage text follows on the next line.
		EXPECT_EQ(Run.Output.rfind(Case.Message + "\nusage: tessaryn", 0), 0u) << Case.Arguments << "\n"
																			   << Run.Output;
		// The script would echo this word, so its absence shows that the script was not started.
		EXPECT_EQ(Run.Output.find("ran"), std::string::npos) << Case.Arguments;
	}
}

TEST_F(ProgramTest, AScriptThatCannotBeReadSaysWhy)
{
	const FRun Run = RunProgram(Common() + " --script " + (Dir / "no\x01such.script").string());
	EXPECT_EQ(Run.Status, 2) << Run.Output;
	// Comparing the whole output shows that nothing else was logged before the script was opened.
	// The control byte in the file name appears in the message as the four characters \x01.
	EXPECT_EQ(Run.Output, (Dir / "no\\x01such.script").string() + ": cannot be read: No such file or directory\n");
}

TEST_F(ProgramTest, ASavedFolderThatCannotBeMadeSaysWhyAndTouchesNothing)
{
	// A regular file stands where the parent folder would have to be. Creating a folder below it
	// fails for every user, whereas a folder without write permission would not stop root.
	const Fs::path Blocker = Dir / "blocker";
	std::ofstream(Blocker) << "not a folder";
	// Cuts the usual options off before " --saved", keeping the real project, and names a folder
	// below the blocking file. A failed save is logged but does not end the run, so the status is
	// still 0.
	const FRun Run = RunProgram(Common().substr(0, Common().find(" --saved")) + " --saved " + (Blocker / "Saved").string() + " --script " + Script("save.script", "ke GameInstance SetMasterVolume 0.5\n"));
	EXPECT_EQ(Run.Status, 0) << Run.Output;
	EXPECT_NE(Run.Output.find("LogSaveGame: Save Settings failed: cannot create the folder " + (Blocker / "Saved" / "SaveGames").string() + ": Not a directory\n"), std::string::npos) << Run.Output;
	std::ifstream Stream(Blocker);
	// Reads the file byte by byte to its end, white space included. The extra brackets around the
	// first argument keep the line from being parsed as a function declaration.
	const std::string Kept((std::istreambuf_iterator<char>(Stream)), std::istreambuf_iterator<char>());
	EXPECT_EQ(Kept, "not a folder");
}

// The configuration is a complete copy, so the project file is the one thing that varies. Each bad
// version has to stop the start with just its message; a good version at the end shows that the
// set-up itself works.
TEST_F(ProgramTest, TheProjectFileIsReadAndAMistakeStopsStartUpAtItsLine)
{
	const Fs::path Project = Dir / "Project";
	Fs::create_directories(Project);
	Fs::copy(Fs::path(TESSARYN_SOURCE_DIR) / "Config", Project / "Config");
	const Fs::path File = Project / "Tessaryn.uproject";
	struct FCase
	{
		const char* Name;
		// Three meanings: null for no file, an empty string for a folder in its place, and other
		// text for the file's content. An empty file therefore has to be written as a single line
		// break.
		const char* Json;
		std::string Message;
	};
	const std::string Path = File.string();
	const FCase Cases[] = {
		{"missing", nullptr, Path + ":1: cannot be read: No such file or directory"},
		{"a folder", "", Path + ":1: is a folder, not a project file"},
		{"empty", "\n", Path + ":2: syntax error while parsing value - unexpected end of input; expected '[', '{', or a literal"},
		{"not JSON", "Tessaryn\n", Path + ":1: syntax error while parsing value - invalid literal; last read: 'T'"},
		{"cut short", "{\n\t\"FileVersion\": 3,\n\t\"Modules\": [\n", Path + ":4: syntax error while parsing value - unexpected end of input; expected '[', '{', or a literal"},
		{"a stray comma", "{\n\t\"FileVersion\": 3,\n}\n", Path + ":3: syntax error while parsing object key - unexpected '}'; expected string literal"},
		{"a control character", "{\n\t\"Modules\": [\x01]\n}\n", Path + ":2: syntax error while parsing value - invalid literal; last read: '\"Modules\": [<U+0001>'"},
		{"not an object", "[ \"Tessaryn\" ]\n", Path + ":1: a project file is a JSON object ({ ... })"},
		{"modules not a list", "{\n\t\"Modules\": \"Tessaryn\"\n}\n", Path + ":2: \"Modules\" is a list of modules ([ { \"Name\": ... } ])"},
		{"a module not an object", "{\n\t\"Modules\": [\n\t\t\"Tessaryn\"\n\t]\n}\n", Path + ":3: module 1 is not an object with a \"Name\""},
		{"a module without a name", "{ \"Modules\": [ { \"Name\": \"Tessaryn\" },\n\t{ \"Type\": \"Runtime\" } ] }\n", Path + ":2: module 2 has no \"Name\""},
		{"a module this program lacks", "{\n\t\"Modules\": [\n\t\t{\n\t\t\t\"Name\": \"Tessaryn\"\n\t\t},\n\t\t{\n\t\t\t\"Name\": \"Ghost\",\n\t\t\t\"Type\": \"Runtime\"\n\t\t}\n\t]\n}\n", Path + ":7: this program has no module 'Ghost'"},
		{"a module name with a control character", "{ \"Modules\": [ { \"Name\": \"Gh\\u001bst\" } ] }", Path + ":1: this program has no module 'Gh\\x1bst'"},
	};
	for (const FCase& Case : Cases)
	{
		// remove_all and not remove, because the previous case may have left a folder here instead
		// of a file.
		Fs::remove_all(File);
		if (Case.Json && !*Case.Json)
		{
			Fs::create_directories(File);
		}
		else if (Case.Json)
		{
			std::ofstream(File) << Case.Json;
		}
		const FRun Run = RunProgram("--project " + Project.string() + " --saved " + (Dir / "Saved").string() + " --script - < /dev/null");
		EXPECT_EQ(Run.Status, 2) << Case.Name << "\n"
								 << Run.Output;
		// The entire output must equal the message, so start-up may not have logged anything
		// before reading the project file. The missing Saved folder confirms that it stopped
		// before writing.
		EXPECT_EQ(Run.Output, Case.Message + "\n") << Case.Name;
		EXPECT_FALSE(Fs::exists(Dir / "Saved")) << Case.Name << ": nothing is written";
	}

	Fs::remove_all(File);
	// A valid project with a byte-order mark and CRLF line ends. The mark can share the literal
	// here because the brace after it is not a hex digit.
	std::ofstream(File) << "\xEF\xBB\xBF{\r\n\t\"Modules\": [ { \"Name\": \"Tessaryn\" } ]\r\n}\r\n";
	const FRun Run = RunProgram("--project " + Project.string() + " --saved " + (Dir / "Saved").string() + " --script - < /dev/null");
	EXPECT_EQ(Run.Status, 0) << Run.Output;
	EXPECT_NE(Run.Output.find("[0]LogInit: Project Tessaryn"), std::string::npos) << Run.Output;
}

TEST_F(ProgramTest, ConfigurationWrittenOnAnySystemReadsTheSameAndItsMistakesShowEveryByte)
{
	const Fs::path Project = Dir / "Project";
	Fs::create_directories(Project / "Config");
	Fs::copy_file(Fs::path(TESSARYN_SOURCE_DIR) / "Tessaryn.uproject", Project / "Tessaryn.uproject");
	// Every ini file of the game as an editor on another system saves it: a byte-order mark, CRLF.
	for (const Fs::directory_entry& Entry : Fs::directory_iterator(Fs::path(TESSARYN_SOURCE_DIR) / "Config"))
	{
		std::ifstream Original(Entry.path());
		std::string Line;
		std::string Converted = "\xEF\xBB\xBF";
		// getline drops the line feed, and the loop puts CRLF in its place, so the last line gets
		// one as well even if the original had none. The originals are only read; the copies go
		// into the test's project.
		while (std::getline(Original, Line))
		{
			Converted += Line + "\r\n";
		}
		std::ofstream(Project / "Config" / Entry.path().filename()) << Converted;
	}
	const std::string Run = "--project " + Project.string() + " --saved " + (Dir / "Saved").string() + " --script - < /dev/null";

	FRun Started = RunProgram(Run);
	EXPECT_EQ(Started.Status, 0) << Started.Output;
	EXPECT_NE(Started.Output.find("[0]LogInit: Map MainMap\n"), std::string::npos) << Started.Output;

	std::ofstream(Project / "Config" / "DefaultEngine.ini") << "[/Script/EngineSettings.GameMapsSettings]\r\n\x1b]0;title\x07\r\n";
	Started = RunProgram(Run);
	EXPECT_EQ(Started.Status, 2) << Started.Output;
	EXPECT_NE(Started.Output.find("DefaultEngine.ini:2: expected Key=Value, found '\\x1b]0;title\\x07'\n"), std::string::npos) << Started.Output;

	// The length is given because the text contains a NUL: 42 bytes for the section line, 33 for
	// the key and value, 1 for the NUL and 12 for the rest make 88. Without it the string would
	// end at the map name and be valid.
	std::ofstream(Project / "Config" / "DefaultEngine.ini") << std::string("[/Script/EngineSettings.GameMapsSettings]\nGameDefaultMap=/Game/Maps/MainMap\0/Game/Other\n", 88);
	Started = RunProgram(Run);
	EXPECT_EQ(Started.Status, 2) << Started.Output;
	EXPECT_NE(Started.Output.find("DefaultEngine.ini:2: the line holds a NUL byte\n"), std::string::npos) << Started.Output;
}

TEST_F(ProgramTest, ANewGameShowsTheIntroWhichTheSkipKeysEndGivingTheHeroBackItsKeys)
{
	// The 130 frames leave time for the level to load and for the intro to open and pause the
	// game. Enter then moves on by one intro frame, and BackSpace ends the rest.
	const std::string Play = Script("intro.script",
									"tick 200\n"
									"click WBP_MainMenu_C.StartNewGameButton\n"
									"tick 130\n"
									"tap Enter\n"
									"tap BackSpace\n"
									"tick\n"
									"console quit\n");
	const FRun Run = RunProgram(Common() + " --script " + Play);
	ASSERT_EQ(Run.Status, 0) << Run.Output;
	// In this order: the intro after the level, its opening stopping the game once the loading screen has
	// gone, a frame skipped, the rest skipped.
	size_t At = 0;
	// The line break after the first MappingContext_Char matters: without it the search could also
	// match the longer names that begin the same way, such as MappingContext_Char_Hero_1.
	for (const char* Line : {"LogStreaming: Callback LoadedLevel(0)", "LogViewport: Add WBP_Cutscene_Intro_C_0 (WBP_Cutscene_Intro_C) layer 0",
							 "LogContent: WBP_Cutscene_Intro_C_0 frame 1", "LogViewport: Remove WBP_LoadingScreen_C_0", "LogPause: Paused", "LogInput: RemoveMappingContext MappingContext_Char\n",
							 "LogContent: WBP_Cutscene_Intro_C_0 frame 2", "LogViewport: Remove WBP_Cutscene_Intro_C_0", "LogPause: Unpaused",
							 "LogInput: AddMappingContext MappingContext_Char_Hero_2 priority 3", "LogInput: AddMappingContext MappingContext_Char_Hero_1 priority 3",
							 "LogInput: AddMappingContext MappingContext_Char priority 3"})
	{
		// As each search continues behind the last match, the contexts must be added after the
		// game is unpaused, and not merely somewhere in the log.
		const size_t Found = Run.Output.find(Line, At);
		ASSERT_NE(Found, std::string::npos) << Line << "\n"
											<< Run.Output;
		At = Found + 1;
	}
	// Frame 2 came from Enter, so a third frame would mean that BackSpace had moved on by one
	// instead of ending the intro.
	EXPECT_EQ(Run.Output.find("frame 3"), std::string::npos) << Run.Output;
}
