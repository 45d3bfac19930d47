/*
 * Turns header text into a token list and a list of #include directives, without expanding macros
 * or evaluating conditions. Run walks the text once: it drops whitespace and comments, hands a #
 * at the start of a line to ReadDirective, and gives the rest to ReadToken. Both sides share the
 * stack of open conditionals: directives push, change and pop entries, and PushToken reads it to
 * drop a token or mark it as conditional. An error adds a diagnostic and ends the loop, but the
 * list still gets its End token.
 */
#include "Tokenizer.h"

#include <cctype>

namespace HeaderTool
{
	namespace
	{
		bool IsIdentifierStart(char Character)
		{
			// The cast is needed because isalpha is undefined for a negative char, which a UTF-8
			// byte can be where char is signed.
			return std::isalpha((unsigned char)Character) || Character == '_';
		}

		bool IsIdentifierChar(char Character)
		{
			return std::isalnum((unsigned char)Character) || Character == '_';
		}

		// One open #if, #ifdef or #ifndef. Nested ones form a stack, so an #else or #endif changes
		// only the innermost entry.
		struct FConditional
		{
			// An include guard wraps the whole header, so it must not make the tokens inside it
			// count as conditional.
			bool bGuard = false;
			// #if 0: the tokens up to the matching #else/#elif/#endif are dropped.
			bool bSkipping = false;
		};

		// Single-use scanner: position, line state and conditional stack start at their initial
		// values and are never reset. Path and Text are held by reference and must outlive it.
		class FTokenizer
		{
		public:
			FTokenizer(const std::string& InPath, const std::string& InText, FTokenizedFile& InOut, std::vector<FDiagnostic>& InDiagnostics)
				: Path(InPath), Text(InText), Out(InOut), Diagnostics(InDiagnostics)
			{
			}

			// Each branch must consume at least one character or set bFailed, otherwise the loop
			// would not end. Returns false after any error.
			bool Run()
			{
				while (Pos < Text.size() && !bFailed)
				{
					const char Character = Text[Pos];
					if (Character == '\n')
					{
						Advance();
						bLineStart = true;
						continue;
					}
					if (Character == ' ' || Character == '\t' || Character == '\r' || Character == '\f' || Character == '\v')
					{
						Advance();
						continue;
					}
					// A continued line is still the same logical line, so bLineStart stays as it
					// was.
					if (Character == '\\' && Peek(1) == '\n')
					{
						Advance();
						Advance();
						continue;
					}
					if (Character == '/' && Peek(1) == '/')
					{
						SkipLineComment();
						continue;
					}
					if (Character == '/' && Peek(1) == '*')
					{
						SkipBlockComment();
						continue;
					}
					if (Character == '#' && bLineStart)
					{
						ReadDirective();
						continue;
					}
					// Whitespace and comments leave bLineStart set, so an indented directive is
					// recognised, while the # in "a # b" becomes a plain symbol.
					bLineStart = false;
					ReadToken();
				}
				if (!bFailed && !Conditionals.empty())
				{
					Error(GuardLine, 0, "unterminated #if block");
				}
				// Added on failure too, so the list is never empty and a reader can stop at End
				// instead of checking bounds.
				FToken EndToken;
				EndToken.Kind = ETokenKind::End;
				EndToken.Line = Line;
				EndToken.Column = Column;
				Out.Tokens.push_back(EndToken);
				return !bFailed;
			}

		private:
			char Peek(size_t Offset) const
			{
				// Past the end this yields '\0', which matches none of the characters callers
				// compare with, so lookahead needs no bounds check.
				return Pos + Offset < Text.size() ? Text[Pos + Offset] : '\0';
			}

			// The only place that moves Pos, which keeps Line and Column in step with it. The
			// caller must make sure Pos is inside the text. A tab counts as one column.
			void Advance()
			{
				if (Text[Pos] == '\n')
				{
					++Line;
					Column = 1;
				}
				else
				{
					++Column;
				}
				++Pos;
			}

			void Error(int InLine, int InColumn, const std::string& Message)
			{
				Diagnostics.push_back({ Path, InLine, InColumn, Message });
				bFailed = true;
			}

			// Looks at the whole stack: an #if FOO nested in an #if 0 is dropped as well, though
			// its own entry is not skipping.
			bool IsSkipping() const
			{
				for (const FConditional& Conditional : Conditionals)
				{
					if (Conditional.bSkipping)
					{
						return true;
					}
				}
				return false;
			}

			bool IsInConditional() const
			{
				for (const FConditional& Conditional : Conditionals)
				{
					if (!Conditional.bGuard)
					{
						return true;
					}
				}
				return false;
			}

			void SkipLineComment()
			{
				while (Pos < Text.size() && Text[Pos] != '\n')
				{
					// A backslash at the end continues a line comment too.
					if (Text[Pos] == '\\' && Peek(1) == '\n')
					{
						Advance();
					}
					Advance();
				}
			}

			void SkipBlockComment()
			{
				// Kept because an unterminated comment is reported where it opens, not at the end
				// of the text.
				const int StartLine = Line;
				const int StartColumn = Column;
				Advance();
				Advance();
				while (Pos < Text.size() && !(Text[Pos] == '*' && Peek(1) == '/'))
				{
					Advance();
				}
				if (Pos >= Text.size())
				{
					Error(StartLine, StartColumn, "unterminated comment");
					return;
				}
				Advance();
				Advance();
			}

			// Reads one preprocessor line (with continuations), without its comments.
			std::string ReadDirectiveText()
			{
				std::string Result;
				// Stops in front of the newline, so Run consumes it and sets bLineStart for the
				// next line.
				while (Pos < Text.size() && Text[Pos] != '\n' && !bFailed)
				{
					if (Text[Pos] == '\\' && (Peek(1) == '\n' || (Peek(1) == '\r' && Peek(2) == '\n')))
					{
						Advance();
						if (Text[Pos] == '\r')
						{
							Advance();
						}
						Advance();
						Result += ' ';
						continue;
					}
					if (Text[Pos] == '/' && Peek(1) == '/')
					{
						SkipLineComment();
						break;
					}
					if (Text[Pos] == '/' && Peek(1) == '*')
					{
						SkipBlockComment();
						Result += ' ';
						continue;
					}
					if (Text[Pos] == '"' || Text[Pos] == '\'')
					{
						// Keep quoted text whole so a "//" inside an include path is not a comment.
						const char Quote = Text[Pos];
						Result += Quote;
						Advance();
						while (Pos < Text.size() && Text[Pos] != Quote && Text[Pos] != '\n')
						{
							Result += Text[Pos];
							Advance();
						}
						if (Pos < Text.size() && Text[Pos] == Quote)
						{
							Result += Quote;
							Advance();
						}
						continue;
					}
					if (Text[Pos] != '\r')
					{
						Result += Text[Pos];
					}
					Advance();
				}
				return Result;
			}

			// Moves Cursor past the word it returns. The result is empty when the next non-space
			// character cannot be part of an identifier, or at the end.
			static std::string FirstWord(const std::string& Input, size_t& Cursor)
			{
				while (Cursor < Input.size() && std::isspace((unsigned char)Input[Cursor]))
				{
					++Cursor;
				}
				const size_t Start = Cursor;
				while (Cursor < Input.size() && IsIdentifierChar(Input[Cursor]))
				{
					++Cursor;
				}
				return Input.substr(Start, Cursor - Start);
			}

			void ReadDirective()
			{
				const int DirectiveLine = Line;
				const int DirectiveColumn = Column;
				Advance();
				const std::string Directive = ReadDirectiveText();
				size_t Cursor = 0;
				const std::string Name = FirstWord(Directive, Cursor);
				// An include guard is an #ifndef before any code, immediately followed by its #define.
				const bool bCouldBeGuard = !bSeenTokens && Conditionals.empty();

				if (Name == "if" || Name == "ifdef" || Name == "ifndef")
				{
					FConditional Conditional;
					size_t ArgumentCursor = Cursor;
					const std::string Argument = FirstWord(Directive, ArgumentCursor);
					if (Name == "ifndef" && bCouldBeGuard)
					{
						// Possibly an include guard; confirmed when the next directive defines it.
						PendingGuard = Argument;
						Conditional.bGuard = true;
					}
					if (Name == "if" && Argument == "0" && FirstWord(Directive, ArgumentCursor).empty())
					{
						Conditional.bSkipping = true;
					}
					if (Conditionals.empty())
					{
						// Only the outermost conditional sets this, so an unterminated block is
						// reported at the line where the outermost one opened.
						GuardLine = DirectiveLine;
					}
					Conditionals.push_back(Conditional);
					bExpectGuardDefine = Conditional.bGuard;
					return;
				}
				if (bExpectGuardDefine)
				{
					bExpectGuardDefine = false;
					// Works on a copy, because the #include branch below still needs Cursor right
					// behind the directive name.
					size_t ArgumentCursor = Cursor;
					if (!(Name == "define" && FirstWord(Directive, ArgumentCursor) == PendingGuard))
					{
						Conditionals.back().bGuard = false;
					}
				}
				if (Name == "elif" || Name == "else")
				{
					if (Conditionals.empty())
					{
						Error(DirectiveLine, DirectiveColumn, "#" + Name + " without #if");
						return;
					}
					// Conditions are not evaluated, so whatever follows an #if 0 branch is kept.
					// It depends on a condition, so the entry no longer counts as a guard either.
					Conditionals.back().bSkipping = false;
					Conditionals.back().bGuard = false;
					return;
				}
				if (Name == "endif")
				{
					if (Conditionals.empty())
					{
						Error(DirectiveLine, DirectiveColumn, "#endif without #if");
						return;
					}
					Conditionals.pop_back();
					return;
				}
				if (Name == "include" && !IsSkipping())
				{
					while (Cursor < Directive.size() && std::isspace((unsigned char)Directive[Cursor]))
					{
						++Cursor;
					}
					FIncludeDirective Include;
					Include.Line = DirectiveLine;
					Include.Column = DirectiveColumn;
					if (Cursor < Directive.size() && (Directive[Cursor] == '"' || Directive[Cursor] == '<'))
					{
						const char Close = Directive[Cursor] == '"' ? '"' : '>';
						Include.bAngled = Close == '>';
						// For "<vector>" the opening bracket is at 0 and End is 7, so substr(1, 6)
						// gives "vector". With no quote or bracket, as in an include through a
						// macro, the entry is still added, with Path left unset.
						const size_t End = Directive.find(Close, Cursor + 1);
						if (End != std::string::npos)
						{
							Include.Path = Directive.substr(Cursor + 1, End - Cursor - 1);
						}
					}
					Out.Includes.push_back(Include);
				}
			}

			void PushToken(ETokenKind Kind, size_t Start, int StartLine, int StartColumn)
			{
				// Set before the skip test, so even dropped tokens rule out a later #ifndef as the
				// include guard.
				bSeenTokens = true;
				// Code between the #ifndef and its #define means it is no guard. This must come
				// before IsInConditional, so that this very token is marked too.
				if (bExpectGuardDefine)
				{
					bExpectGuardDefine = false;
					Conditionals.back().bGuard = false;
				}
				if (IsSkipping())
				{
					return;
				}
				FToken Token;
				Token.Kind = Kind;
				Token.Text = Text.substr(Start, Pos - Start);
				Token.Line = StartLine;
				Token.Column = StartColumn;
				Token.bInConditional = IsInConditional();
				Out.Tokens.push_back(Token);
			}

			// Pos is at the opening quote, while Start may be earlier to include a prefix such as
			// L.
			void ReadQuoted(char Quote, size_t Start, int StartLine, int StartColumn)
			{
				Advance();
				while (Pos < Text.size() && Text[Pos] != Quote)
				{
					if (Text[Pos] == '\n')
					{
						break;
					}
					// Steps over the escaped character, so \" does not end the literal and a
					// backslash before a newline continues it.
					if (Text[Pos] == '\\' && Pos + 1 < Text.size())
					{
						Advance();
					}
					Advance();
				}
				if (Pos >= Text.size() || Text[Pos] != Quote)
				{
					Error(StartLine, StartColumn, Quote == '"' ? "unterminated string literal" : "unterminated character literal");
					return;
				}
				Advance();
				PushToken(Quote == '"' ? ETokenKind::String : ETokenKind::Char, Start, StartLine, StartColumn);
			}

			void ReadRawString(size_t Start, int StartLine, int StartColumn)
			{
				// R"delim( ... )delim"
				Advance();
				std::string Delimiter;
				while (Pos < Text.size() && Text[Pos] != '(' && Text[Pos] != '\n')
				{
					Delimiter += Text[Pos];
					Advance();
				}
				// For R"x(a)x" the terminator is )x", so a plain )" inside the text does not end
				// it. Backslashes have no meaning here.
				const std::string Terminator = ")" + Delimiter + "\"";
				const size_t End = Pos < Text.size() && Text[Pos] == '(' ? Text.find(Terminator, Pos) : std::string::npos;
				if (End == std::string::npos)
				{
					Error(StartLine, StartColumn, "unterminated raw string literal");
					return;
				}
				// Goes character by character instead of jumping to the end, so that newlines
				// inside the literal are counted.
				while (Pos < End + Terminator.size())
				{
					Advance();
				}
				PushToken(ETokenKind::String, Start, StartLine, StartColumn);
			}

			void ReadToken()
			{
				const size_t Start = Pos;
				const int StartLine = Line;
				const int StartColumn = Column;
				const char Character = Text[Pos];

				if (IsIdentifierStart(Character))
				{
					while (Pos < Text.size() && IsIdentifierChar(Text[Pos]))
					{
						Advance();
					}
					const std::string Word = Text.substr(Start, Pos - Start);
					if (Pos < Text.size() && Text[Pos] == '"' && (Word == "R" || Word == "LR" || Word == "uR" || Word == "UR" || Word == "u8R"))
					{
						ReadRawString(Start, StartLine, StartColumn);
						return;
					}
					if (Pos < Text.size() && (Text[Pos] == '"' || Text[Pos] == '\'') && (Word == "L" || Word == "u" || Word == "U" || Word == "u8"))
					{
						ReadQuoted(Text[Pos], Start, StartLine, StartColumn);
						return;
					}
					PushToken(ETokenKind::Identifier, Start, StartLine, StartColumn);
					return;
				}
				if (std::isdigit((unsigned char)Character) || (Character == '.' && std::isdigit((unsigned char)Peek(1))))
				{
					while (Pos < Text.size())
					{
						const char Current = Text[Pos];
						// A sign belongs to the number only after an exponent letter: 1e+5 and
						// 0x1p-3 are one token each. In hex, e is a digit, so 0x1e+2 gives 0x1e, +
						// and 2.
						if ((Current == '+' || Current == '-') && Pos > Start && std::string("eEpP").find(Text[Pos - 1]) != std::string::npos
							&& !(Text.size() > Start + 1 && (Text[Start + 1] == 'x' || Text[Start + 1] == 'X') && (Text[Pos - 1] == 'e' || Text[Pos - 1] == 'E')))
						{
							Advance();
							continue;
						}
						if (!IsIdentifierChar(Current) && Current != '.' && Current != '\'')
						{
							break;
						}
						Advance();
					}
					PushToken(ETokenKind::Number, Start, StartLine, StartColumn);
					return;
				}
				if (Character == '"' || Character == '\'')
				{
					ReadQuoted(Character, Start, StartLine, StartColumn);
					return;
				}
				// The only symbol of two characters. Others come out singly, so >> closing nested
				// templates arrives as two > tokens.
				if (Character == ':' && Peek(1) == ':')
				{
					Advance();
					Advance();
					PushToken(ETokenKind::Symbol, Start, StartLine, StartColumn);
					return;
				}
				Advance();
				PushToken(ETokenKind::Symbol, Start, StartLine, StartColumn);
			}

			const std::string& Path;
			const std::string& Text;
			FTokenizedFile& Out;
			std::vector<FDiagnostic>& Diagnostics;
			size_t Pos = 0;
			int Line = 1;
			int Column = 1;
			bool bLineStart = true;
			bool bFailed = false;
			bool bSeenTokens = false;
			bool bExpectGuardDefine = false;
			std::string PendingGuard;
			int GuardLine = 0;
			std::vector<FConditional> Conditionals;
		};
	}

	// Appends to Out and Diagnostics without clearing them. On false, Out holds just what was read
	// before the error, plus End.
	bool Tokenize(const std::string& Path, const std::string& Text, FTokenizedFile& Out, std::vector<FDiagnostic>& Diagnostics)
	{
		FTokenizer Tokenizer(Path, Text, Out, Diagnostics);
		return Tokenizer.Run();
	}

	// Cuts between the first and last quote, which also drops a prefix: L"abc" gives abc. Escapes
	// are not decoded, and a raw string keeps its delimiter and parentheses. Text without two
	// quotes comes back unchanged.
	std::string UnquoteString(const std::string& Literal)
	{
		const size_t Open = Literal.find('"');
		const size_t Close = Literal.rfind('"');
		if (Open == std::string::npos || Close <= Open)
		{
			return Literal;
		}
		return Literal.substr(Open + 1, Close - Open - 1);
	}
}
