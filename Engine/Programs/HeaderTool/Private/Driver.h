#pragma once

#include "Generator.h"
#include "Parser.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace HeaderTool
{
	struct FToolOptions
	{
		std::string PackageName;
		std::string ModuleName;
		std::string OutputDir;
		// Header paths are shown relative to it in banners and file ids.
		std::string RootDir;
		std::vector<std::string> Headers;
		// Only read for the names of the reflected types they declare.
		std::vector<std::string> ScanHeaders;
	};

	struct FGeneratedFile
	{
		// Relative to the output directory.
		std::string Name;
		std::string Content;
	};

	struct FModuleResult
	{
		// In the order the headers were given; a header with errors adds no file, and any error
		// leaves out the package's init file.
		std::vector<FGeneratedFile> Files;
		std::vector<FDiagnostic> Diagnostics;

		bool HasErrors() const { return !Diagnostics.empty(); }
	};

	// The whole pipeline in memory: scan, parse, check, generate.
	FModuleResult GenerateModule(const std::vector<FSourceFile>& Headers, const std::vector<FSourceFile>& ScanHeaders, const FGeneratorOptions& Options);

	// Reads the arguments (without the program name); "@file" reads more arguments from a file,
	// one per line. False with a message on a bad command line.
	bool ParseCommandLine(const std::vector<std::string>& Arguments, FToolOptions& Out, std::string& OutError);

	const char* UsageText();

	// Parses every header and writes the outputs of those without errors; files whose content is
	// unchanged are left alone. Diagnostics go to Errors. Returns the exit status: 0, or 1 on any error.
	int RunHeaderTool(const FToolOptions& Options, std::ostream& Errors);
}
