/*
 * Turns a command line into generated reflection code: it reads the listed headers, hands them to
 * the scanner, parser and generator, and writes the results to the output directory.
 * ParseCommandLine has to fill the options before RunHeaderTool uses them. RunHeaderTool does the
 * file access and passes the loaded text to GenerateModule, which works in memory and returns
 * files and diagnostics together. One bad header does not stop the others, but it holds back the
 * module's init file and makes the exit status 1.
 */
#include "Driver.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <sstream>

namespace HeaderTool
{
	namespace
	{
		bool ReadFile(const std::string& Path, std::string& Out)
		{
			// Binary mode keeps the bytes as they are, so WriteFileIfChanged compares exactly what
			// it would write.
			std::ifstream Stream(Path, std::ios::binary);
			if (!Stream)
			{
				return false;
			}
			std::ostringstream Buffer;
			Buffer << Stream.rdbuf();
			Out = Buffer.str();
			return true;
		}

		// Leaves an unchanged file untouched, so its timestamp does not trigger recompiles.
		bool WriteFileIfChanged(const std::string& Path, const std::string& Content, std::ostream& Errors)
		{
			std::string Existing;
			if (ReadFile(Path, Existing) && Existing == Content)
			{
				return true;
			}
			std::ofstream Stream(Path, std::ios::binary | std::ios::trunc);
			Stream << Content;
			// Closing flushes the buffer, so the test below also catches a write that fails only
			// at that point, such as on a full disk.
			Stream.close();
			if (!Stream)
			{
				Errors << FDiagnostic{ Path, 0, 0, "cannot write the file" }.Format() << "\n";
				return false;
			}
			return true;
		}

		// Strips Root as plain text, adding a slash first so that only whole folder names match:
		// with root Src, Src/UI/A.h becomes UI/A.h while SrcOld/A.h stays as it is.
		std::string RelativeTo(const std::string& Path, const std::string& Root)
		{
			if (Root.empty())
			{
				return Path;
			}
			std::string Prefix = Root;
			if (Prefix.back() != '/')
			{
				Prefix += '/';
			}
			return Path.compare(0, Prefix.size(), Prefix) == 0 ? Path.substr(Prefix.size()) : Path;
		}

		std::string StemOf(const std::string& Path)
		{
			return std::filesystem::path(Path).stem().string();
		}

		// Replaces each @file argument in place by the non-empty lines of that file, so the order
		// is kept. Those lines are not expanded again: one that starts with @ is passed on as it
		// stands, as is a lone @.
		bool ExpandArguments(const std::vector<std::string>& Arguments, std::vector<std::string>& Out, std::string& OutError)
		{
			for (const std::string& Argument : Arguments)
			{
				if (Argument.size() > 1 && Argument[0] == '@')
				{
					std::string Content;
					if (!ReadFile(Argument.substr(1), Content))
					{
						OutError = "cannot read the response file " + Argument.substr(1);
						return false;
					}
					std::istringstream Lines(Content);
					std::string Line;
					while (std::getline(Lines, Line))
					{
						// The binary read leaves the carriage return of a CRLF line ending in
						// place.
						if (!Line.empty() && Line.back() == '\r')
						{
							Line.pop_back();
						}
						if (!Line.empty())
						{
							Out.push_back(Line);
						}
					}
					continue;
				}
				Out.push_back(Argument);
			}
			return true;
		}
	}

	const char* UsageText()
	{
		return "usage: TessarynHeaderTool --package /Script/Name --module Name --output DIR [--root DIR] [--scan HEADER]... HEADER...\n";
	}

	bool ParseCommandLine(const std::vector<std::string>& RawArguments, FToolOptions& Out, std::string& OutError)
	{
		std::vector<std::string> Arguments;
		if (!ExpandArguments(RawArguments, Arguments, OutError))
		{
			return false;
		}
		for (size_t Index = 0; Index < Arguments.size(); ++Index)
		{
			const std::string& Argument = Arguments[Index];
			// Stays null for --scan, header paths and unknown options, which are told apart below.
			// A repeated option overwrites its earlier value, whereas each --scan adds a header.
			std::string* Target = Argument == "--package" ? &Out.PackageName
				: Argument == "--module"				   ? &Out.ModuleName
				: Argument == "--output"				   ? &Out.OutputDir
				: Argument == "--root"					   ? &Out.RootDir
														   : nullptr;
			if (Target || Argument == "--scan")
			{
				if (Index + 1 >= Arguments.size())
				{
					OutError = Argument + " needs a value";
					return false;
				}
				const std::string& Value = Arguments[++Index];
				if (Target)
				{
					*Target = Value;
				}
				else
				{
					Out.ScanHeaders.push_back(Value);
				}
				continue;
			}
			if (Argument.size() > 1 && Argument[0] == '-')
			{
				OutError = "unknown option " + Argument;
				return false;
			}
			Out.Headers.push_back(Argument);
		}
		if (Out.PackageName.empty() || Out.ModuleName.empty() || Out.OutputDir.empty())
		{
			OutError = "--package, --module and --output are required";
			return false;
		}
		if (Out.PackageName[0] != '/')
		{
			OutError = "the package name must be a path such as /Script/" + Out.ModuleName;
			return false;
		}
		return true;
	}

	FModuleResult GenerateModule(const std::vector<FSourceFile>& Headers, const std::vector<FSourceFile>& ScanHeaders, const FGeneratorOptions& Options)
	{
		FModuleResult Result;
		std::vector<const FSourceFile*> Sources;
		std::map<std::string, std::string> HeaderByStem;
		for (const FSourceFile& Header : Headers)
		{
			const auto [Existing, bInserted] = HeaderByStem.emplace(StemOf(Header.Path), Header.Path);
			if (!bInserted)
			{
				Result.Diagnostics.push_back({ Header.Path, 0, 0, "another header of the module is named " + StemOf(Header.Path) + ".h (" + Existing->second + "); their generated files would collide" });
				continue;
			}
			Sources.push_back(&Header);
		}

		// The module's own headers first: their names win over scanned ones.
		FTypeRegistry Registry;
		// Scanning finishes before any parsing starts, so the parser gets the complete registry
		// whatever order the headers come in.
		for (const FSourceFile* Source : Sources)
		{
			ScanHeaderTypes(Source->Path, Source->Text, Registry);
		}
		for (const FSourceFile& Scan : ScanHeaders)
		{
			ScanHeaderTypes(Scan.Path, Scan.Text, Registry);
		}

		std::vector<FHeaderModel> Models;
		Models.reserve(Sources.size());
		for (const FSourceFile* Source : Sources)
		{
			Models.push_back(ParseHeader(*Source, Registry));
		}
		// Points into Models, which must not grow from here on, as a reallocation would leave the
		// pointers dangling.
		std::vector<const FHeaderModel*> Generated;
		for (const FHeaderModel& Model : Models)
		{
			if (Model.HasErrors())
			{
				Result.Diagnostics.insert(Result.Diagnostics.end(), Model.Diagnostics.begin(), Model.Diagnostics.end());
				continue;
			}
			FGeneratedFiles Files = GenerateHeaderFiles(Model, Registry, Options);
			Result.Files.push_back({ Model.BaseName + ".generated.h", std::move(Files.GeneratedHeader) });
			Result.Files.push_back({ Model.BaseName + ".gen.cpp", std::move(Files.GenCpp) });
			Generated.push_back(&Model);
		}
		if (!Result.HasErrors())
		{
			// The package's init file lists every delegate of the module: with a header missing it would be wrong.
			Result.Files.push_back({ Options.ModuleName + ".init.gen.cpp", GenerateInitFile(Generated, Options) });
		}
		return Result;
	}

	int RunHeaderTool(const FToolOptions& Options, std::ostream& Errors)
	{
		bool bFailed = false;
		auto ReadAll = [&](const std::vector<std::string>& Paths, std::vector<FSourceFile>& Out)
		{
			for (const std::string& Path : Paths)
			{
				FSourceFile Source;
				Source.Path = Path;
				Source.RelativePath = RelativeTo(Path, Options.RootDir);
				if (!ReadFile(Path, Source.Text))
				{
					Errors << FDiagnostic{ Path, 0, 0, "cannot read the header" }.Format() << "\n";
					// Kept apart from the result's diagnostics, since GenerateModule never sees
					// this header; an unreadable scan header counts as well.
					bFailed = true;
					continue;
				}
				Out.push_back(std::move(Source));
			}
		};
		std::vector<FSourceFile> Headers;
		std::vector<FSourceFile> ScanHeaders;
		ReadAll(Options.Headers, Headers);
		ReadAll(Options.ScanHeaders, ScanHeaders);

		FGeneratorOptions GeneratorOptions;
		GeneratorOptions.PackageName = Options.PackageName;
		GeneratorOptions.ModuleName = Options.ModuleName;
		const FModuleResult Result = GenerateModule(Headers, ScanHeaders, GeneratorOptions);
		for (const FDiagnostic& Diagnostic : Result.Diagnostics)
		{
			Errors << Diagnostic.Format() << "\n";
		}

		std::error_code Error;
		// With an error code passed in, file system failures come back here instead of as an
		// exception; a directory that already exists is not an error.
		std::filesystem::create_directories(Options.OutputDir, Error);
		if (Error)
		{
			Errors << FDiagnostic{ Options.OutputDir, 0, 0, "cannot create the output directory: " + Error.message() }.Format() << "\n";
			return 1;
		}
		for (const FGeneratedFile& File : Result.Files)
		{
			// With a header unreadable the init file would be incomplete.
			if (bFailed && File.Name == Options.ModuleName + ".init.gen.cpp")
			{
				continue;
			}
			// The |= operator does not short-circuit, so the remaining files are still written
			// after one fails.
			bFailed |= !WriteFileIfChanged(Options.OutputDir + "/" + File.Name, File.Content, Errors);
		}
		return bFailed || Result.HasErrors() ? 1 : 0;
	}
}
