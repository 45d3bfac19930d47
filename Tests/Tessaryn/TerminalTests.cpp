// The program at a terminal: a pseudo-terminal of tmux's, keys sent and the screen read back.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <unistd.h>

namespace
{
	namespace Fs = std::filesystem;

	std::string Quote(const std::string& Text)
	{
		std::string Quoted = "'";
		for (char Char : Text)
		{
			Quoted += Char == '\'' ? std::string("'\\''") : std::string(1, Char);
		}
		return Quoted + "'";
	}

	class TerminalTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			if (std::system("command -v tmux >/dev/null 2>&1") != 0)
			{
				GTEST_SKIP() << "tmux is not installed (.ci/run installs it)";
			}
			Socket = "tessaryn-terminal-test-" + std::to_string(getpid());
			Dir = Fs::temp_directory_path() / Socket;
			Fs::remove_all(Dir);
			Fs::create_directories(Dir);
			// After the game, the shell reports its exit status and the terminal's modes.
			const std::string Game = std::string(TESSARYN_BINARY) + " --project " + TESSARYN_SOURCE_DIR + " --saved " + (Dir / "Saved").string();
			const std::string Command = Game + "; echo exit=$?; stty -a; sleep 60";
			ASSERT_EQ(Tmux("new-session -d -s play -x 110 -y 32 " + Quote(Command)), 0);
			bStarted = true;
		}

		void TearDown() override
		{
			if (bStarted)
			{
				// Only this test's own tmux server, found by its socket.
				Tmux("kill-server");
			}
			Fs::remove_all(Dir);
		}

		int Tmux(const std::string& Arguments) const
		{
			return std::system(("tmux -f /dev/null -L " + Socket + " " + Arguments + " >/dev/null 2>&1").c_str());
		}

		std::string Screen() const
		{
			std::string Text;
			FILE* Pipe = popen(("tmux -L " + Socket + " capture-pane -p -t play 2>/dev/null").c_str(), "r");
			char Buffer[4096];
			size_t Count;
			while ((Count = fread(Buffer, 1, sizeof(Buffer), Pipe)) > 0)
			{
				Text.append(Buffer, Count);
			}
			pclose(Pipe);
			return Text;
		}

		/** Waits until the screen shows the text (or stops showing it); true when it did in time. */
		bool WaitFor(const std::string& Text, bool bShown = true, double Seconds = 10.0) const
		{
			const auto Deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(Seconds);
			while (std::chrono::steady_clock::now() < Deadline)
			{
				if ((Screen().find(Text) != std::string::npos) == bShown)
				{
					return true;
				}
				std::this_thread::sleep_for(std::chrono::milliseconds(50));
			}
			return false;
		}

		void Type(const std::string& Text) const { Tmux("send-keys -t play -l " + Quote(Text)); }
		void Press(const std::string& Key) const { Tmux("send-keys -t play " + Key); }

		void Command(const std::string& Line) const
		{
			Type(":" + Line);
			Press("Enter");
		}

		/** The start-up splash screen goes at a key press and leaves the main menu; true when it went. */
		bool DismissSplashScreen() const
		{
			if (!WaitFor("WBP_SplashScreen_C_0 (layer 10)"))
			{
				return false;
			}
			Press("x");
			return WaitFor("WBP_SplashScreen_C_0 (layer 10)", false, 2.0);
		}

		std::string Socket;
		Fs::path Dir;
		bool bStarted = false;
	};
} // namespace

TEST_F(TerminalTest, APlayerSeesTheSplashOverTheMenuMovesTheFocusAndQuitsWithCtrlC)
{
	// The game starts into the splash screen over the main menu.
	ASSERT_TRUE(WaitFor("WBP_SplashScreen_C_0 (layer 10)")) << Screen();
	EXPECT_NE(Screen().find("WBP_MainMenu_C_0 (layer 0)"), std::string::npos) << Screen();
	EXPECT_NE(Screen().find("Tessaryn"), std::string::npos);
	// A key reaches the engine as a key event, and the splash screen hears it and goes, well before its three seconds.
	Press("x");
	ASSERT_TRUE(WaitFor("WBP_SplashScreen_C_0 (layer 10)", false, 2.0)) << Screen();

	// Left alone, a splash screen goes by itself after three seconds and leaves the menu, its first control focused.
	Command("ke GameInstance CreateSplashScreen_Widget");
	ASSERT_TRUE(WaitFor("WBP_SplashScreen_C_1 (layer 10)")) << Screen();
	ASSERT_TRUE(WaitFor("WBP_SplashScreen_C_1 (layer 10)", false)) << Screen();
	ASSERT_TRUE(WaitFor("> [ New Game ]")) << Screen();
	EXPECT_NE(Screen().find("LogViewport: Remove WBP_SplashScreen_C_1"), std::string::npos) << Screen();
	Press("Down");
	ASSERT_TRUE(WaitFor("> [ Exit ]")) << Screen();
	Press("Tab");
	Press("Right");
	Press("Right");
	// The slider starts at the master volume, 0.25 on a fresh start.
	EXPECT_TRUE(WaitFor("> [====------] 0.35")) << Screen();
	Press("Up");
	EXPECT_TRUE(WaitFor("> [ Exit ]")) << Screen();

	// A mistake at the command line is shown, and the game goes on.
	Command("ke GameInstance NoSuchFunction");
	EXPECT_TRUE(WaitFor("error: BP_GameInstance_C_0 has no function 'NoSuchFunction'")) << Screen();

	Press("C-c");
	ASSERT_TRUE(WaitFor("exit=0")) << Screen();
	const std::string After = Screen();
	EXPECT_NE(After.find(" icanon"), std::string::npos) << After;
	EXPECT_EQ(After.find("-icanon"), std::string::npos) << After;
	EXPECT_EQ(After.find("-echo "), std::string::npos) << After;
	// The game's screen is gone with it.
	EXPECT_EQ(After.find("WBP_MainMenu_C_0"), std::string::npos) << After;
}

TEST_F(TerminalTest, ATerminalTooSmallToDrawInGetsAOneLineMessage)
{
	ASSERT_TRUE(WaitFor("WBP_MainMenu_C_0 (layer 0)")) << Screen();
	Tmux("resize-window -t play -x 40 -y 10");
	EXPECT_TRUE(WaitFor("Terminal too small: 40x10, needs 50x16")) << Screen();
	Tmux("resize-window -t play -x 110 -y 32");
	EXPECT_TRUE(WaitFor("WBP_MainMenu_C_0 (layer 0)")) << Screen();
	Press("C-c");
	EXPECT_TRUE(WaitFor("exit=0")) << Screen();
}

TEST_F(TerminalTest, TheDialogIsDrawnOverThePauseMenuAndKeepsTheFocusWhileShown)
{
	ASSERT_TRUE(DismissSplashScreen()) << Screen();
	Command("ke GameInstance OpenClosePauseMenu");
	ASSERT_TRUE(WaitFor("> [ New Game ]")) << Screen();
	EXPECT_EQ(Screen().find(" DialogFrame "), std::string::npos) << "hidden until asked\n"
																 << Screen();
	Press("Enter");
	ASSERT_TRUE(WaitFor(" DialogFrame ")) << Screen();
	EXPECT_TRUE(WaitFor("> [ Okay ]")) << Screen();
	// The menu's own controls cannot be reached while the dialog is shown.
	Press("Down");
	EXPECT_TRUE(WaitFor("> [ Cancel ]")) << Screen();
	Press("Down");
	EXPECT_TRUE(WaitFor("> [ Okay ]")) << Screen();
	Press("Up");
	ASSERT_TRUE(WaitFor("> [ Cancel ]")) << Screen();
	Press("Enter");
	EXPECT_TRUE(WaitFor(" DialogFrame ", false)) << Screen();
	EXPECT_TRUE(WaitFor("> [ New Game ]")) << Screen();
	Press("C-c");
	EXPECT_TRUE(WaitFor("exit=0")) << Screen();
}

TEST_F(TerminalTest, EscapeOpensThePauseMenuAndPausesAndAgainClosesItAndTheGameGoesOn)
{
	ASSERT_TRUE(DismissSplashScreen()) << Screen();
	// The main menu is for the mouse.
	Command("get PlayerController bShowMouseCursor");
	EXPECT_TRUE(WaitFor("BP_PlayerController_C_0.bShowMouseCursor = true")) << Screen();

	Press("Escape");
	ASSERT_TRUE(WaitFor("WBP_PauseMenu_C_0 (layer 6)")) << Screen();
	EXPECT_TRUE(WaitFor("LogPause: Paused")) << Screen();
	EXPECT_TRUE(WaitFor("(paused)")) << "the status line\n"
									 << Screen();
	// A terminal reports no release: a second press while the key is still held down would be the same press.
	std::this_thread::sleep_for(std::chrono::milliseconds(1500));
	Press("Escape");
	ASSERT_TRUE(WaitFor("WBP_PauseMenu_C_0 (layer 6)", false)) << Screen();
	EXPECT_TRUE(WaitFor("LogPause: Unpaused")) << Screen();
	EXPECT_TRUE(WaitFor("(paused)", false)) << Screen();
	EXPECT_NE(Screen().find("WBP_MainMenu_C_0 (layer 0)"), std::string::npos) << Screen();
	Press("C-c");
	EXPECT_TRUE(WaitFor("exit=0")) << Screen();
}
