/*
 * Feeds small source strings to Tokenize and checks what comes back: token texts, positions,
 * includes, conditional marks, or the single diagnostic of a failure. Tests of valid text go
 * through TokenizeOk, which also insists on success without diagnostics; Spell then flattens the
 * tokens into one comparable string. The failure test calls Tokenize directly because it expects
 * false.
 */
#include "Tokenizer.h"

#include <gtest/gtest.h>

using namespace HeaderTool;

namespace
{
	// The checks are EXPECT because gtest's ASSERT macros return without a value and so cannot be
	// used in a function that returns one. After a failure the caller still gets whatever File
	// holds.
	FTokenizedFile TokenizeOk(const std::string& Text)
	{
		FTokenizedFile File;
		std::vector<FDiagnostic> Diagnostics;
		EXPECT_TRUE(Tokenize("T.h", Text, File, Diagnostics)) << Text;
		EXPECT_TRUE(Diagnostics.empty()) << (Diagnostics.empty() ? "" : Diagnostics[0].Format());
		return File;
	}

	// Token texts joined by spaces, without the End token.
	std::string Spell(const FTokenizedFile& File)
	{
		std::string Result;
		for (const FToken& Token : File.Tokens)
		{
			if (Token.Kind == ETokenKind::End)
			{
				break;
			}
			Result += (Result.empty() ? "" : " ") + Token.Text;
		}
		return Result;
	}

	struct FSpellingCase
	{
		const char* Source;
		const char* Expected;
	};

	// Pairs source text with its tokens. Closing angle brackets come out one by one, so ">>" gives
	// "> >", while "::" stays one token. Quotes, braces and "//" inside a literal do not end it,
	// and the quote in 1'000 starts no character literal. A "#" opens a directive only as the
	// first thing on its line. The branch under "#if 0" vanishes, its unbalanced brace included,
	// and its #else is kept.
	const FSpellingCase GSpellingCases[] = {
		{ "int32 A; // comment { not a brace\nfloat B;", "int32 A ; float B ;" },
		{ "A /* { */ B /* multi\nline */ C", "A B C" },
		{ "X = \"}{\\\" //\"; Y", "X = \"}{\\\" //\" ; Y" },
		{ "C = '}'; D = L\"w\"; E = u8\"x\";", "C = '}' ; D = L\"w\" ; E = u8\"x\" ;" },
		{ "R\"delim(a \" } // b)delim\" after", "R\"delim(a \" } // b)delim\" after" },
		{ "TArray<TObjectPtr<UFoo>> Items;", "TArray < TObjectPtr < UFoo > > Items ;" },
		{ "EFoo::Bar a::b", "EFoo :: Bar a :: b" },
		{ "1.5f 0x1F 1e-5 1'000", "1.5f 0x1F 1e-5 1'000" },
		{ "#define MULTI \\\n  still define\nafter", "after" },
		{ "  #  pragma once\nA # B", "A # B" },
		{ "#if 0\nUCLASS() broken {\n#else\nkept\n#endif\nend", "kept end" },
		{ "A \\\nB", "A B" },
	};
}

TEST(HeaderToolTokenizer, SplitsTextAndDropsCommentsAndDirectives)
{
	for (const FSpellingCase& Case : GSpellingCases)
	{
		EXPECT_EQ(Spell(TokenizeOk(Case.Source)), Case.Expected) << "source: " << Case.Source;
	}
}

TEST(HeaderToolTokenizer, PositionsAreOneBasedLinesAndByteColumns)
{
	const FTokenizedFile File = TokenizeOk("/* one\n two */\tAlpha\n\n  Beta(\"s\")\n");
	ASSERT_EQ(Spell(File), "Alpha Beta ( \"s\" )");
	EXPECT_EQ(File.Tokens[0].Line, 2);
	EXPECT_EQ(File.Tokens[0].Column, 9);
	EXPECT_EQ(File.Tokens[1].Line, 4);
	EXPECT_EQ(File.Tokens[1].Column, 3);
	EXPECT_EQ(File.Tokens[3].Column, 8);
	EXPECT_EQ(File.Tokens.back().Kind, ETokenKind::End);
}

TEST(HeaderToolTokenizer, RecordsIncludesWithTheirLines)
{
	const FTokenizedFile File = TokenizeOk("#pragma once\n#include <vector>\n  #  include \"A/B.h\" // c\n#if 0\n#include \"Skipped.h\"\n#endif\nint32 X;\n");
	// Fatal, since the checks below index both entries; the include under "#if 0" must not add a
	// third.
	ASSERT_EQ(File.Includes.size(), 2u);
	EXPECT_EQ(File.Includes[0].Path, "vector");
	EXPECT_TRUE(File.Includes[0].bAngled);
	EXPECT_EQ(File.Includes[0].Line, 2);
	EXPECT_EQ(File.Includes[1].Path, "A/B.h");
	EXPECT_FALSE(File.Includes[1].bAngled);
	EXPECT_EQ(File.Includes[1].Line, 3);
}

TEST(HeaderToolTokenizer, MarksTokensInsideConditionalsButNotInsideTheIncludeGuard)
{
	const FTokenizedFile File = TokenizeOk("#ifndef GUARD_H\n#define GUARD_H\nOutside\n#if WITH_EDITOR\nInside\n#else\nOther\n#endif\nAfter\n#endif\n");
	std::vector<std::pair<std::string, bool>> Seen;
	for (const FToken& Token : File.Tokens)
	{
		if (Token.Kind != ETokenKind::End)
		{
			Seen.emplace_back(Token.Text, Token.bInConditional);
		}
	}
	// WITH_EDITOR is not evaluated: both branches yield tokens, marked true.
	const std::vector<std::pair<std::string, bool>> Expected = { { "Outside", false }, { "Inside", true }, { "Other", true }, { "After", false } };
	EXPECT_EQ(Seen, Expected);
}

TEST(HeaderToolTokenizer, AnIfndefThatIsNotFollowedByItsDefineIsNotAGuard)
{
	const FTokenizedFile File = TokenizeOk("#ifndef SOMETHING\nInside\n#endif\n");
	ASSERT_EQ(File.Tokens[0].Text, "Inside");
	EXPECT_TRUE(File.Tokens[0].bInConditional);
}

TEST(HeaderToolTokenizer, ReportsTextItCannotSplit)
{
	struct FCase
	{
		const char* Source;
		const char* Expected;
	};
	const FCase Cases[] = {
		{ "A\n  /* never closed", "T.h:2:3: error: unterminated comment" },
		{ "A = \"never closed\nB", "T.h:1:5: error: unterminated string literal" },
		{ "X\n#if FOO\nY\n", "T.h:2: error: unterminated #if block" },
		{ "#endif\n", "T.h:1:1: error: #endif without #if" },
		{ "Q = R\"x(abc)y\";", "T.h:1:5: error: unterminated raw string literal" },
	};
	for (const FCase& Case : Cases)
	{
		FTokenizedFile File;
		std::vector<FDiagnostic> Diagnostics;
		EXPECT_FALSE(Tokenize("T.h", Case.Source, File, Diagnostics)) << Case.Source;
		ASSERT_EQ(Diagnostics.size(), 1u) << Case.Source;
		EXPECT_EQ(Diagnostics[0].Format(), Case.Expected);
	}
}
