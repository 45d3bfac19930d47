#include "Driver.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

using namespace HeaderTool;

namespace
{
	// The goldens are made with this fake checkout location, so they do not depend on where the
	// repository is.
	const char* const GFakeRoot = "/Repo";

	std::string ReadText(const std::string& Path)
	{
		std::ifstream Stream(Path, std::ios::binary);
		std::ostringstream Buffer;
		Buffer << Stream.rdbuf();
		return Buffer.str();
	}

	FSourceFile Fixture(const std::string& FileName)
	{
		const std::string Relative = "Tests/HeaderTool/Fixtures/" + FileName;
		return { std::string(GFakeRoot) + "/" + Relative, Relative, ReadText(std::string(HEADERTOOL_TEST_DIR) + "/Fixtures/" + FileName) };
	}

	FGeneratorOptions TestOptions()
	{
		return { "/Script/TessarynTests", "TessarynTests" };
	}

	FSourceFile Virtual(const std::string& Relative, const std::string& Text)
	{
		return { std::string(GFakeRoot) + "/" + Relative, Relative, Text };
	}

	const FGeneratedFile* FindFile(const FModuleResult& Result, const std::string& Name)
	{
		for (const FGeneratedFile& File : Result.Files)
		{
			if (File.Name == Name)
			{
				return &File;
			}
		}
		return nullptr;
	}

	std::vector<std::string> FileNames(const FModuleResult& Result)
	{
		std::vector<std::string> Names;
		for (const FGeneratedFile& File : Result.Files)
		{
			Names.push_back(File.Name);
		}
		return Names;
	}
}

// TESSARYN_UPDATE_GOLDENS=1 rewrites the golden files from the current output instead. Goldens carry
// a ".golden" suffix, so nothing mistakes them for generated files of the build.
TEST(HeaderToolGenerator, OutputMatchesTheGoldenFilesByteForByte)
{
	const FModuleResult Result = GenerateModule({ Fixture("ReflectionSample.h"), Fixture("ReflectionSampleOther.h") }, {}, TestOptions());
	ASSERT_FALSE(Result.HasErrors()) << Result.Diagnostics[0].Format();

	const std::string GoldenDir = std::string(HEADERTOOL_TEST_DIR) + "/Goldens";
	const char* Update = std::getenv("TESSARYN_UPDATE_GOLDENS");
	if (Update && std::string(Update) == "1")
	{
		std::filesystem::create_directories(GoldenDir);
		for (const FGeneratedFile& File : Result.Files)
		{
			std::ofstream(GoldenDir + "/" + File.Name + ".golden", std::ios::binary) << File.Content;
		}
		GTEST_SKIP() << "goldens rewritten in " << GoldenDir;
	}

	std::set<std::string> Expected;
	for (const auto& Entry : std::filesystem::directory_iterator(GoldenDir))
	{
		Expected.insert(Entry.path().stem().string());
	}
	const std::vector<std::string> Names = FileNames(Result);
	EXPECT_EQ(std::set<std::string>(Names.begin(), Names.end()), Expected) << "golden files and generated files differ in name";
	for (const FGeneratedFile& File : Result.Files)
	{
		EXPECT_EQ(File.Content, ReadText(GoldenDir + "/" + File.Name + ".golden")) << File.Name << " differs from its golden; if the change is intended, rerun with TESSARYN_UPDATE_GOLDENS=1";
	}
}

TEST(HeaderToolGenerator, PackageMakesDelegateSignaturesInCaseInsensitiveOrderAcrossHeaders)
{
	const FModuleResult Result = GenerateModule(
		{
			Virtual("A/First.h", "#include \"First.generated.h\"\nDECLARE_DYNAMIC_MULTICAST_DELEGATE(FZeta);\nDECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FChangeSettingsSound, float, V);\n"),
			Virtual("B/Second.h", "#include \"Second.generated.h\"\nDECLARE_DYNAMIC_MULTICAST_DELEGATE(FAlpha);\nDECLARE_DYNAMIC_MULTICAST_DELEGATE(FChanged_GS);\n"),
			Virtual("C/NoDelegates.h", "#include \"NoDelegates.generated.h\"\nUENUM()\nenum class EOnly : uint8 { A };\n"),
		},
		{}, { "/Script/Tessaryn", "Tessaryn" });
	ASSERT_FALSE(Result.HasErrors()) << Result.Diagnostics[0].Format();
	const FGeneratedFile* Init = FindFile(Result, "Tessaryn.init.gen.cpp");
	ASSERT_NE(Init, nullptr);
	const std::string& Text = Init->Content;
	EXPECT_NE(Text.find("UPackage* Z_Construct_UPackage__Script_Tessaryn()"), std::string::npos);
	EXPECT_NE(Text.find("ConstructNativePackage(TEXT(\"/Script/Tessaryn\"), PKG_CompiledIn);"), std::string::npos);
	const std::vector<std::string> Order = { "FAlpha::StaticSignature()", "FChanged_GS::StaticSignature()", "FChangeSettingsSound::StaticSignature()", "FZeta::StaticSignature()" };
	size_t Previous = 0;
	for (const std::string& Call : Order)
	{
		const size_t Found = Text.find(Call);
		ASSERT_NE(Found, std::string::npos) << Call;
		EXPECT_GT(Found, Previous) << Call << " is out of order in:\n" << Text;
		Previous = Found;
	}
	// Only the headers that declare delegates are included.
	EXPECT_NE(Text.find("#include \"/Repo/A/First.h\""), std::string::npos);
	EXPECT_NE(Text.find("#include \"/Repo/B/Second.h\""), std::string::npos);
	EXPECT_EQ(Text.find("NoDelegates.h"), std::string::npos);
}

TEST(HeaderToolGenerator, IncludesTheHeadersOfReferencedTypesFromScannedHeaders)
{
	const FSourceFile Scanned = Virtual("Engine/Widgets.h",
		"UCLASS() class UWidgetA : public UObject { GENERATED_BODY() };\n"
		"UCLASS() class UWidgetB : public UObject { GENERATED_BODY() };\n"
		"USTRUCT() struct FWidgetStyle { GENERATED_BODY() };\n");
	const FSourceFile Unrelated = Virtual("Engine/Unrelated.h", "UCLASS() class UUnused : public UObject { GENERATED_BODY() };\n");
	const FSourceFile Game = Virtual("Game/Screen.h",
		"#include \"Screen.generated.h\"\n"
		"UCLASS()\nclass UScreen : public UObject\n{\n\tGENERATED_BODY()\n"
		"\tUPROPERTY()\n\tTMap<FName, TSubclassOf<UWidgetA>> Widgets;\n"
		"\tUFUNCTION()\n\tvoid Show(const FWidgetStyle& Style);\n"
		"\tUPROPERTY()\n\tclass UScreen* Self;\n"
		"};\n");
	const FModuleResult Result = GenerateModule({ Game }, { Scanned, Unrelated }, TestOptions());
	ASSERT_FALSE(Result.HasErrors()) << Result.Diagnostics[0].Format();
	const FGeneratedFile* Cpp = FindFile(Result, "Screen.gen.cpp");
	ASSERT_NE(Cpp, nullptr);
	const std::string Includes = Cpp->Content.substr(0, Cpp->Content.find("\nUPackage*"));
	EXPECT_EQ(Includes,
		"// Generated by TessarynHeaderTool from Game/Screen.h. Do not edit.\n"
		"#include \"UObject/GeneratedCppIncludes.h\"\n"
		"#include \"/Repo/Game/Screen.h\"\n"
		"// Headers of the types the properties and parameters below name.\n"
		"#include \"/Repo/Engine/Widgets.h\"\n");
}

TEST(HeaderToolGenerator, AHeaderWithErrorsGetsNoFilesAndTheModuleNoInitFile)
{
	const FModuleResult Result = GenerateModule(
		{
			Virtual("Good.h", "#include \"Good.generated.h\"\nUENUM()\nenum class EGood : uint8 { A };\n"),
			Virtual("Bad.h", "#include \"Bad.generated.h\"\nUENUM()\nenum class EBad : uint8 { A = 1 + 1 };\n"),
		},
		{}, TestOptions());
	ASSERT_EQ(Result.Diagnostics.size(), 1u);
	EXPECT_EQ(Result.Diagnostics[0].Format(), "/Repo/Bad.h:3:31: error: enumerator values must be integer literals");
	EXPECT_EQ(FileNames(Result), (std::vector<std::string>{ "Good.generated.h", "Good.gen.cpp" }));
}

TEST(HeaderToolGenerator, TwoHeadersWithTheSameNameAreAnError)
{
	const FModuleResult Result = GenerateModule({ Virtual("A/Same.h", ""), Virtual("B/Same.h", "") }, {}, TestOptions());
	ASSERT_EQ(Result.Diagnostics.size(), 1u);
	EXPECT_EQ(Result.Diagnostics[0].Format(), "/Repo/B/Same.h: error: another header of the module is named Same.h (/Repo/A/Same.h); their generated files would collide");
}

TEST(HeaderToolGenerator, AHeaderWithoutReflectedTypesStillGetsBothFiles)
{
	const FModuleResult Result = GenerateModule({ Virtual("Plain/Mentions.h", "// Talks about UCLASS in a comment only.\nstruct FPlain {};\n") }, {}, TestOptions());
	ASSERT_FALSE(Result.HasErrors());
	const FGeneratedFile* Header = FindFile(Result, "Mentions.generated.h");
	ASSERT_NE(Header, nullptr);
	EXPECT_NE(Header->Content.find("#define CURRENT_FILE_ID FID_Plain_Mentions_h\n"), std::string::npos);
	EXPECT_NE(FindFile(Result, "Mentions.gen.cpp"), nullptr);
}

TEST(HeaderToolGenerator, TheInterfaceBodyLeavesOutWhatTheInterfaceDeclaresByHand)
{
	const std::string Interface =
		"#include \"Pokable.generated.h\"\n"
		"UINTERFACE()\nclass UPokable : public UInterface\n{\n\tGENERATED_BODY()\n};\n"
		"class IPokable\n{\n\tGENERATED_BODY()\npublic:\n"
		"\tUFUNCTION(BlueprintNativeEvent)\n\tvoid Poke(int32 Times);\n"
		"\tUFUNCTION(BlueprintNativeEvent)\n\tint32 Count() const;\n";
	const std::string Closing = "};\n";
	const FModuleResult Plain = GenerateModule({ Virtual("Pokable.h", Interface + Closing) }, {}, TestOptions());
	const FModuleResult ByHand = GenerateModule({ Virtual("Pokable.h", Interface + "\tvirtual ~IPokable() = default;\n\tvirtual void Poke_Implementation(int32 Times);\n" + Closing) }, {}, TestOptions());
	ASSERT_FALSE(Plain.HasErrors()) << Plain.Diagnostics[0].Format();
	ASSERT_FALSE(ByHand.HasErrors()) << ByHand.Diagnostics[0].Format();
	const std::string& PlainHeader = FindFile(Plain, "Pokable.generated.h")->Content;
	const std::string& ByHandHeader = FindFile(ByHand, "Pokable.generated.h")->Content;
	for (const char* Line : { "\tvirtual ~IPokable() {} \\\n", "\tvirtual void Poke_Implementation(int32 Times) {} \\\n" })
	{
		EXPECT_NE(PlainHeader.find(Line), std::string::npos) << Line;
		EXPECT_EQ(ByHandHeader.find(Line), std::string::npos) << Line;
	}
	EXPECT_NE(ByHandHeader.find("\tvirtual int32 Count_Implementation() const { return {}; } \\\n"), std::string::npos);
}

// The generated code names the runtime's flags; a flag the runtime lacks breaks only the headers
// that happen to use its specifier, so check them all here.
TEST(HeaderToolGenerator, EveryFlagNameTheToolCanEmitIsDefinedByTheRuntime)
{
	const std::string Macros = ReadText(HEADERTOOL_RUNTIME_MACROS);
	if (Macros.empty())
	{
		GTEST_SKIP() << "the runtime's ObjectMacros.h is not in this checkout";
	}
	std::set<std::string> Names = { PropertyFlagsToCpp(0), FunctionFlagsToCpp(0), ClassFlagsToCpp(0), StructFlagsToCpp(0) };
	for (int Bit = 0; Bit < 64; ++Bit)
	{
		const uint64_t Flag = 1ull << Bit;
		for (const std::string& Name : { PropertyFlagsToCpp(Flag), FunctionFlagsToCpp(Flag), ClassFlagsToCpp(Flag), StructFlagsToCpp(Flag) })
		{
			Names.insert(Name);
		}
	}
	for (const std::string& Name : Names)
	{
		const bool bDefined = Macros.find("#define " + Name + " ") != std::string::npos || Macros.find("#define " + Name + "\t") != std::string::npos
			|| Macros.find("\t" + Name + " = ") != std::string::npos;
		EXPECT_TRUE(bDefined) << Name << " is not defined in " << HEADERTOOL_RUNTIME_MACROS;
	}
}
