/*
 * Runs the program: reads the options, starts the engine loop, then hands it to the terminal view
 * or to the script runner and returns their status. Bad options, an unreadable script or a failed
 * start-up end it early, with the reason on standard error.
 */
#include "EngineLoop.h"
#include "Logging/LogSink.h"
#include "MessageText.h"
#include "ScriptRunner.h"
#include "TerminalView.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <unistd.h>

int main(int ArgC, char** ArgV)
{
	FLaunchOptions Options;
	FString Error;
	if (!FLaunchOptions::Parse(ArgC, ArgV, Options, Error))
	{
		std::fprintf(stderr, "tessaryn: %s\n%s", *EscapeForMessage(Error), FLaunchOptions::Usage());
		return 2;
	}
	if (Options.bHelp)
	{
		std::fputs(FLaunchOptions::Usage(), stdout);
		return 0;
	}

	// Both ends must be terminals. If either is redirected and no script is named, commands are
	// read from standard input instead.
	const bool bInteractive = !Options.bScript && isatty(STDIN_FILENO) && isatty(STDOUT_FILENO);
	// The log is how a headless session is read; at a terminal it shows below the screen.
	FLogSink::Get().SetPrintToStdout(!bInteractive);

	std::ifstream ScriptFile;
	if (Options.bScript && Options.ScriptPath != TEXT("-"))
	{
		// Opened before the engine starts, so a wrong path fails without loading anything.
		ScriptFile.open(Options.ScriptPath.ToStdString());
		if (!ScriptFile)
		{
			const FString Why = FString::Printf(TEXT("%s: cannot be read: %s"), *Options.ScriptPath, std::strerror(errno));
			std::fprintf(stderr, "%s\n", *EscapeForMessage(Why));
			return 2;
		}
	}

	FEngineLoop Loop(Options);
	FScriptRunner Runner(Loop);
	TUniquePtr<FTerminalView> Terminal = bInteractive ? MakeUnique<FTerminalView>(Loop, Runner) : nullptr;
	int32 Status = Loop.PreInit(Error);
	if (Status == 0)
	{
		Status = Loop.Init(Error);
	}
	if (Status != 0)
	{
		std::fprintf(stderr, "%s\n", *Error);
		return Status;
	}

	if (Terminal)
	{
		Status = Terminal->Run();
		// The view is destroyed before the loop exits, while the game objects it shows still
		// exist.
		Terminal.Reset();
		Loop.Exit();
		return Status;
	}
	std::istream& Input = ScriptFile.is_open() ? static_cast<std::istream&>(ScriptFile) : std::cin;
	const FString InputName = ScriptFile.is_open() ? Options.ScriptPath : FString(TEXT("<stdin>"));
	Status = Runner.Run(Input, InputName, Error);
	if (Status != 0 && !Error.IsEmpty())
	{
		std::fprintf(stderr, "%s\n", *Error);
	}
	Loop.Exit();
	return Status;
}
