// Runs the built TessarynHeaderTool as the build does: files in, files and exit status out.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace
{
	namespace fs = std::filesystem;

	struct FToolRun
	{
		int Status = -1;
		std::string Errors;
	};

	std::string ReadText(const fs::path& Path)
	{
		std::ifstream Stream(Path, std::ios::binary);
		std::ostringstream Buffer;
		Buffer << Stream.rdbuf();
		return Buffer.str();
	}

	void WriteText(const fs::path& Path, const std::string& Text)
	{
		fs::create_directories(Path.parent_path());
		std::ofstream(Path, std::ios::binary) << Text;
	}

	class HeaderToolExecutable : public testing::Test
	{
	protected:
		void SetUp() override
		{
			Dir = fs::path(testing::TempDir()) / ("HeaderToolExecutable_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
			fs::remove_all(Dir);
			fs::create_directories(Dir);
			Output = Dir / "Generated";
		}

		void TearDown() override { fs::remove_all(Dir); }

		FToolRun Run(const std::string& Arguments) const
		{
			const fs::path ErrorsFile = Dir / "stderr.txt";
			const std::string Command = std::string("\"") + HEADERTOOL_EXECUTABLE + "\" " + Arguments + " 2>\"" + ErrorsFile.string() + "\"";
			const int Raw = std::system(Command.c_str());
			FToolRun Result;
			Result.Status = WIFEXITED(Raw) ? WEXITSTATUS(Raw) : -1;
			Result.Errors = ReadText(ErrorsFile);
			return Result;
		}

		std::string ModuleArguments() const
		{
			return "--package /Script/Tests --module Tests --root \"" + Dir.string() + "\" --output \"" + Output.string() + "\"";
		}

		std::vector<std::string> OutputFiles() const
		{
			std::vector<std::string> Names;
			if (fs::exists(Output))
			{
				for (const auto& Entry : fs::directory_iterator(Output))
				{
					Names.push_back(Entry.path().filename().string());
				}
			}
			std::sort(Names.begin(), Names.end());
			return Names;
		}

		fs::path Dir;
		fs::path Output;
	};

	const char* const GGoodHeader =
		"#pragma once\n"
		"#include \"Good.generated.h\"\n"
		"UCLASS()\n"
		"class UGood : public UObject\n"
		"{\n"
		"\tGENERATED_BODY()\n"
		"\tUPROPERTY()\n"
		"\tint32 Value;\n"
		"};\n";
}

TEST_F(HeaderToolExecutable, AnUnreadableDeclarationFailsWithACompilerStyleErrorAndWritesNothing)
{
	const fs::path Bad = Dir / "Game" / "Bad.h";
	WriteText(Bad, "#pragma once\n#include \"Bad.generated.h\"\nUCLASS()\nclass UBad : public UObject\n{\n\tGENERATED_BODY()\n\tUPROPERTY()\n\tFText Label;\n};\n");
	const FToolRun Result = Run(ModuleArguments() + " \"" + Bad.string() + "\"");
	EXPECT_EQ(Result.Status, 1);
	EXPECT_EQ(Result.Errors, Bad.string() + ":8:2: error: FText is not supported; use FString\n");
	EXPECT_EQ(OutputFiles(), std::vector<std::string>());
}

TEST_F(HeaderToolExecutable, WritesTheOutputsOfGoodHeadersEvenWhenAnotherFails)
{
	const fs::path Good = Dir / "Good.h";
	const fs::path Bad = Dir / "Bad.h";
	WriteText(Good, GGoodHeader);
	WriteText(Bad, "UCLASS()\nclass UBad : public UObject\n{\n\tGENERATED_BODY()\n};\n");
	const FToolRun Result = Run(ModuleArguments() + " \"" + Good.string() + "\" \"" + Bad.string() + "\"");
	EXPECT_EQ(Result.Status, 1);
	EXPECT_EQ(Result.Errors, Bad.string() + ":1: error: a header with reflected types must #include \"Bad.generated.h\" as its last #include\n");
	EXPECT_EQ(OutputFiles(), (std::vector<std::string>{ "Good.gen.cpp", "Good.generated.h" }));
}

TEST_F(HeaderToolExecutable, RewritesOnlyTheFilesWhoseContentChanged)
{
	const fs::path Good = Dir / "Game" / "Good.h";
	WriteText(Good, GGoodHeader);
	const std::string Arguments = ModuleArguments() + " \"" + Good.string() + "\"";
	ASSERT_EQ(Run(Arguments).Status, 0);
	ASSERT_EQ(OutputFiles(), (std::vector<std::string>{ "Good.gen.cpp", "Good.generated.h", "Tests.init.gen.cpp" }));
	EXPECT_NE(ReadText(Output / "Good.generated.h").find("#define CURRENT_FILE_ID FID_Game_Good_h\n"), std::string::npos);

	// Age the outputs, so a rewrite shows up as a newer time.
	const auto Old = fs::file_time_type::clock::now() - std::chrono::hours(1);
	for (const char* Name : { "Good.gen.cpp", "Good.generated.h", "Tests.init.gen.cpp" })
	{
		fs::last_write_time(Output / Name, Old);
	}
	ASSERT_EQ(Run(Arguments).Status, 0);
	for (const char* Name : { "Good.gen.cpp", "Good.generated.h", "Tests.init.gen.cpp" })
	{
		EXPECT_EQ(fs::last_write_time(Output / Name), Old) << Name << " was rewritten with the same content";
	}

	// A new property changes the registration only.
	std::string Changed = GGoodHeader;
	Changed.replace(Changed.find("};"), 2, "\tUPROPERTY()\n\tfloat Extra;\n};");
	WriteText(Good, Changed);
	ASSERT_EQ(Run(Arguments).Status, 0);
	EXPECT_GT(fs::last_write_time(Output / "Good.gen.cpp"), Old);
	EXPECT_NE(ReadText(Output / "Good.gen.cpp").find("Builder.Property(TEXT(\"Extra\"), &UGood::Extra"), std::string::npos);
	EXPECT_EQ(fs::last_write_time(Output / "Good.generated.h"), Old);
	EXPECT_EQ(fs::last_write_time(Output / "Tests.init.gen.cpp"), Old);
}

TEST_F(HeaderToolExecutable, ReadsArgumentsFromAResponseFileAndScansOtherHeaders)
{
	const fs::path Other = Dir / "Engine" / "Other.h";
	const fs::path Game = Dir / "Game" / "User.h";
	WriteText(Other, "UCLASS()\nclass UOther : public UObject\n{\n\tGENERATED_BODY()\n};\nUINTERFACE()\nclass UPokable : public UInterface\n{\n\tGENERATED_BODY()\n};\n");
	WriteText(Game, "#include \"User.generated.h\"\nUCLASS()\nclass UUser : public UObject, public IPokable\n{\n\tGENERATED_BODY()\n\tUPROPERTY()\n\tTObjectPtr<UOther> Other;\n};\n");
	const fs::path Response = Dir / "args.rsp";
	WriteText(Response, "--package\n/Script/Tests\n--module\nTests\n--output\n" + Output.string() + "\n--scan\n" + Other.string() + "\n" + Game.string() + "\n");
	const FToolRun Result = Run("@\"" + Response.string() + "\"");
	ASSERT_EQ(Result.Status, 0) << Result.Errors;
	const std::string Cpp = ReadText(Output / "User.gen.cpp");
	EXPECT_NE(Cpp.find("#include \"" + Other.string() + "\"\n"), std::string::npos) << Cpp;
	EXPECT_NE(Cpp.find("Builder.Interface(UPokable::StaticClass(), FClassBuilder::InterfaceOffset<UUser, IPokable>());"), std::string::npos) << Cpp;
	// Without a --root the banner shows the path as given.
	EXPECT_NE(Cpp.find("from " + Game.string() + ". Do not edit."), std::string::npos);
}

TEST_F(HeaderToolExecutable, RejectsBadCommandLines)
{
	struct FCase
	{
		std::string Arguments;
		std::string FirstLine;
	};
	const std::vector<FCase> Cases = {
		{ "--module Tests --output x a.h", "TessarynHeaderTool: error: --package, --module and --output are required" },
		{ "--package Script/Tests --module Tests --output x a.h", "TessarynHeaderTool: error: the package name must be a path such as /Script/Tests" },
		{ "--package /Script/Tests --module Tests --output x --verbose a.h", "TessarynHeaderTool: error: unknown option --verbose" },
		{ "--package /Script/Tests --module Tests --output", "TessarynHeaderTool: error: --output needs a value" },
		{ "@/nonexistent/args.rsp", "TessarynHeaderTool: error: cannot read the response file /nonexistent/args.rsp" },
		{ ModuleArguments() + " /nonexistent/Missing.h", "/nonexistent/Missing.h: error: cannot read the header" },
	};
	for (const FCase& Case : Cases)
	{
		const FToolRun Result = Run(Case.Arguments);
		EXPECT_EQ(Result.Status, 1) << Case.Arguments;
		EXPECT_EQ(Result.Errors.substr(0, Result.Errors.find('\n')), Case.FirstLine) << Case.Arguments;
	}
	EXPECT_EQ(OutputFiles(), std::vector<std::string>());
}
