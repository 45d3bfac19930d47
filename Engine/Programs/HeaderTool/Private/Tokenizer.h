#pragma once

#include "Model.h"

#include <string>
#include <vector>

namespace HeaderTool
{
	enum class ETokenKind
	{
		Identifier,
		Number,
		// Text keeps the quotes and any prefix, as written.
		String,
		Char,
		// One character, except "::".
		Symbol,
		End
	};

	struct FToken
	{
		ETokenKind Kind = ETokenKind::End;
		std::string Text;
		int Line = 0;
		int Column = 0;
		// Inside an #if block other than the include guard: reflection cannot see which branch is taken.
		bool bInConditional = false;

		bool Is(const char* InText) const { return Text == InText && Kind != ETokenKind::String && Kind != ETokenKind::Char; }
		bool IsIdentifier() const { return Kind == ETokenKind::Identifier; }
	};

	struct FIncludeDirective
	{
		std::string Path;
		bool bAngled = false;
		int Line = 0;
		int Column = 0;
	};

	struct FTokenizedFile
	{
		// Always ends with an End token.
		std::vector<FToken> Tokens;
		std::vector<FIncludeDirective> Includes;
	};

	// Splits a header into tokens, dropping comments and preprocessor lines but remembering the
	// #include lines. Returns false (with diagnostics) on text it cannot split.
	bool Tokenize(const std::string& Path, const std::string& Text, FTokenizedFile& Out, std::vector<FDiagnostic>& Diagnostics);

	// The text of a string literal token without its quotes, escapes left as written.
	std::string UnquoteString(const std::string& Literal);
}
