/*
 * Turns the command line into options and hands them to the tool, whose return value becomes the
 * process exit code.
 */
#include "Driver.h"

#include <iostream>

int main(int ArgumentCount, char** Arguments)
{
	// Skips Arguments[0], the program name.
	const std::vector<std::string> Args(Arguments + 1, Arguments + ArgumentCount);
	HeaderTool::FToolOptions Options;
	std::string Error;
	if (!HeaderTool::ParseCommandLine(Args, Options, Error))
	{
		std::cerr << "TessarynHeaderTool: error: " << Error << "\n" << HeaderTool::UsageText();
		return 1;
	}
	return HeaderTool::RunHeaderTool(Options, std::cerr);
}
