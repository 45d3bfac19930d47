/*
 * Builds a model of the enums, structs, classes, interfaces and delegates that one header marks
 * for reflection, with diagnostics for the marked code it cannot accept. ScanHeaderTypes is a
 * tolerant first pass that collects type names into a registry; ParseHeader then reads a header in
 * full and uses that registry to tell delegates from structs and interfaces from other classes, so
 * the registry must be filled first. FParser descends through the tokens with one shared cursor,
 * and its methods agree on which token is current when they start. A parse error is recorded and
 * then thrown: a bad member is skipped and its body goes on, while an error elsewhere ends the
 * header.
 */
#include "Parser.h"

#include "Tokenizer.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace HeaderTool
{
	namespace
	{
		// Thrown once a diagnostic is recorded; caught where parsing can resume.
		struct FParseAbort
		{
		};

		std::string ToLower(const std::string& Text)
		{
			std::string Result = Text;
			for (char& Character : Result)
			{
				// std::tolower has undefined behaviour for negative values, and a plain char can
				// be negative for bytes above 127, hence the cast.
				Character = (char)std::tolower((unsigned char)Character);
			}
			return Result;
		}

		bool EndsWith(const std::string& Text, const std::string& Suffix)
		{
			// The size test has to come first: the subtraction is unsigned and would wrap to a
			// huge offset when Suffix is longer than Text, making compare throw.
			return Text.size() >= Suffix.size() && Text.compare(Text.size() - Suffix.size(), Suffix.size(), Suffix) == 0;
		}

		bool StartsWith(const std::string& Text, const std::string& Prefix)
		{
			// No size test is needed here, because compare clamps the count to what Text holds and
			// a shorter Text then simply compares unequal.
			return Text.compare(0, Prefix.size(), Prefix) == 0;
		}

		// Asks for a capital after the prefix letter so that ordinary words do not pass: with 'U',
		// "UObject" matches, while "Under" and a lone "U" do not.
		bool HasPrefix(const std::string& Name, char Prefix)
		{
			return Name.size() > 1 && Name[0] == Prefix && std::isupper((unsigned char)Name[1]);
		}

		bool IsApiMacro(const FToken& Token)
		{
			return Token.IsIdentifier() && EndsWith(Token.Text, "_API");
		}

		// Cuts at the last dot only, so "Dir/Foo.h" gives "Foo" and "Dir/Foo.gen.h" gives
		// "Foo.gen". Both slash styles count as separators.
		std::string BaseNameOf(const std::string& Path)
		{
			const size_t Slash = Path.find_last_of("/\\");
			std::string File = Slash == std::string::npos ? Path : Path.substr(Slash + 1);
			const size_t Dot = File.rfind('.');
			return Dot == std::string::npos ? File : File.substr(0, Dot);
		}

		std::string FileNameOf(const std::string& Path)
		{
			const size_t Slash = Path.find_last_of("/\\");
			return Slash == std::string::npos ? Path : Path.substr(Slash + 1);
		}

		// The dynamic multicast delegate macros and their parameter counts.
		int DelegateParamCount(const std::string& Macro)
		{
			// The position of a suffix is its parameter count, so the order of this array carries
			// meaning: "_TwoParams" sits at index 2.
			static const char* const Suffixes[] = { "", "_OneParam", "_TwoParams", "_ThreeParams", "_FourParams", "_FiveParams", "_SixParams", "_SevenParams", "_EightParams", "_NineParams" };
			for (int Count = 0; Count < 10; ++Count)
			{
				// The whole name has to match. Other DECLARE_DYNAMIC_ macros therefore fall
				// through to -1, and callers test for a result of zero or more, since 0 is a valid
				// count.
				if (Macro == std::string("DECLARE_DYNAMIC_MULTICAST_DELEGATE") + Suffixes[Count])
				{
					return Count;
				}
			}
			return -1;
		}

		bool IsGeneratedBodyMacro(const std::string& Text)
		{
			return Text == "GENERATED_BODY" || Text == "GENERATED_USTRUCT_BODY" || Text == "GENERATED_UCLASS_BODY" || Text == "GENERATED_UINTERFACE_BODY"
				|| Text == "GENERATED_IINTERFACE_BODY";
		}

		// The DECLARE_DYNAMIC_ prefix is deliberately wider than what DelegateParamCount knows: an
		// unsupported delegate macro then reaches ParseFileScopeMacro and gets an error instead of
		// being passed over as plain C++.
		bool IsReflectionMacro(const std::string& Text)
		{
			return Text == "UCLASS" || Text == "USTRUCT" || Text == "UENUM" || Text == "UINTERFACE" || Text == "UPROPERTY" || Text == "UFUNCTION"
				|| Text == "UDELEGATE" || IsGeneratedBodyMacro(Text) || StartsWith(Text, "DECLARE_DYNAMIC_");
		}

		struct FScalarType
		{
			const char* Spelling;
			ETypeKind Kind;
		};

		// Both "int" and "int32" map to Int32. ParseEnum also looks up underlying types here and
		// refuses the non-integer kinds by name, so a new non-integer entry must be added to that
		// test too.
		const FScalarType GScalarTypes[] = {
			{ "bool", ETypeKind::Bool },
			{ "int8", ETypeKind::Int8 },
			{ "int16", ETypeKind::Int16 },
			{ "int32", ETypeKind::Int32 },
			{ "int", ETypeKind::Int32 },
			{ "int64", ETypeKind::Int64 },
			{ "uint8", ETypeKind::UInt8 },
			{ "uint16", ETypeKind::UInt16 },
			{ "uint32", ETypeKind::UInt32 },
			{ "uint64", ETypeKind::UInt64 },
			{ "float", ETypeKind::Float },
			{ "double", ETypeKind::Double },
			{ "FName", ETypeKind::Name },
			{ "FString", ETypeKind::String },
		};

		bool IsContainerKind(ETypeKind Kind)
		{
			return Kind == ETypeKind::Array || Kind == ETypeKind::Map || Kind == ETypeKind::Set;
		}

		// Where a type appears. ReadType uses it to decide whether a leading const, a container or
		// a delegate is acceptable there.
		enum class ETypeContext
		{
			Property,
			Parameter,
			Return,
			ContainerElement
		};

		// What one UPROPERTY / UFUNCTION / UCLASS... list holds.
		struct FSpecifierList
		{
			std::vector<FSpecifier> Specifiers;
			// Entries of meta=(...) land here and leave no trace in Specifiers, so the loops over
			// Specifiers never have to deal with a "meta" key.
			std::vector<FMetaDataEntry> MetaData;
		};

		// Parses one header and is used once. It keeps references to the file, the registry and
		// the model, so all three must outlive it, and results are written straight into the model
		// as declarations are completed.
		class FParser
		{
		public:
			FParser(const FSourceFile& InFile, const FTypeRegistry& InRegistry, FHeaderModel& InModel)
				: File(InFile), Registry(InRegistry), Model(InModel)
			{
			}

			void Run()
			{
				FTokenizedFile Tokenized;
				if (!Tokenize(File.Path, File.Text, Tokenized, Model.Diagnostics))
				{
					return;
				}
				// Only the token list is moved out; Tokenized.Includes stays intact and is still
				// needed for the include check below.
				Tokens = std::move(Tokenized.Tokens);
				try
				{
					ParseFileScope();
				}
				catch (const FParseAbort&)
				{
					// A declaration whose end cannot be found: what follows cannot be read reliably.
					return;
				}
				// The include rule is checked last and only on a header without errors, so a
				// header that failed to parse is not also told about its includes.
				if (Model.HasReflectedTypes() && !Model.HasErrors())
				{
					CheckGeneratedInclude(Tokenized.Includes);
				}
			}

		private:
			// ---- Token access ----

			const FToken& Current() const { return Tokens[Pos]; }
			// Clamps to the last token, so looking ahead near the end of the file yields that
			// token instead of reading out of bounds.
			const FToken& Peek(size_t Offset = 1) const { return Tokens[std::min(Pos + Offset, Tokens.size() - 1)]; }
			bool AtEnd() const { return Current().Kind == ETokenKind::End; }

			// Returns the token it steps over, and stays put on the End token so that Current()
			// remains valid. The token list does not change during parsing, so references taken
			// here or from Current() stay good after the cursor moves; many methods hold one to
			// position a later message.
			const FToken& Next()
			{
				const FToken& Token = Tokens[Pos];
				if (!AtEnd())
				{
					++Pos;
				}
				return Token;
			}

			// Consumes the token only on a match. Callers also use it for optional tokens such as
			// a trailing ';' or 'final' and then ignore the result.
			bool Accept(const char* Text)
			{
				if (Current().Is(Text))
				{
					Next();
					return true;
				}
				return false;
			}

			void Error(const FToken& At, const std::string& Message)
			{
				Model.Diagnostics.push_back({ File.Path, At.Line, At.Column, Message });
			}

			// Records a problem without throwing, for checks made after the tokens have been
			// passed, when just a line is at hand; the column is then 0.
			void ErrorAtLine(int Line, const std::string& Message)
			{
				Model.Diagnostics.push_back({ File.Path, Line, 0, Message });
			}

			// The diagnostic must be recorded before the throw: ParseBody compares diagnostic
			// counts to decide whether it may skip the member and continue.
			[[noreturn]] void Fail(const FToken& At, const std::string& Message)
			{
				Error(At, Message);
				throw FParseAbort();
			}

			static std::string Describe(const FToken& Token)
			{
				if (Token.Kind == ETokenKind::End)
				{
					return "end of file";
				}
				return "'" + Token.Text + "'";
			}

			// Context completes the message, so it should read on from the quoted token: "expected
			// '{' to open enum EColor, found ';'".
			void Expect(const char* Text, const std::string& Context)
			{
				if (!Accept(Text))
				{
					Fail(Current(), std::string("expected '") + Text + "' " + Context + ", found " + Describe(Current()));
				}
			}

			std::string ExpectIdentifier(const std::string& What)
			{
				if (!Current().IsIdentifier())
				{
					Fail(Current(), "expected " + What + ", found " + Describe(Current()));
				}
				return Next().Text;
			}

			// Skips a balanced (), [] or {} group starting at the current opening token.
			void SkipBalanced()
			{
				// Kept so that a group left open until the end of the file is reported at its
				// opening bracket, which is where the reader has to look.
				const FToken& Open = Current();
				std::vector<char> Stack;
				// The test comes at the end because the stack is still empty until the first
				// opening bracket has been pushed.
				do
				{
					const FToken& Token = Current();
					if (Token.Kind == ETokenKind::Symbol && (Token.Text == "(" || Token.Text == "[" || Token.Text == "{"))
					{
						// The stack holds the closing brackets still awaited, innermost last. For
						// "([)]" it holds ')' and ']' when ')' arrives, which does not match the
						// top and fails.
						Stack.push_back(Token.Text == "(" ? ')' : (Token.Text == "[" ? ']' : '}'));
					}
					else if (Token.Kind == ETokenKind::Symbol && (Token.Text == ")" || Token.Text == "]" || Token.Text == "}"))
					{
						if (Stack.empty() || Stack.back() != Token.Text[0])
						{
							Fail(Token, "unbalanced " + Describe(Token));
						}
						Stack.pop_back();
					}
					else if (Token.Kind == ETokenKind::End)
					{
						Fail(Open, "no matching closing bracket for " + Describe(Open));
					}
					Next();
				} while (!Stack.empty());
			}

			// Skips tokens up to (not including) a ',' / ')' / ';' / '}' at the current nesting level.
			std::string CollectUntil(std::initializer_list<const char*> Stops)
			{
				std::string Result;
				while (!AtEnd())
				{
					const FToken& Token = Current();
					// Stops are tested before the bracket checks below; otherwise a ')' given as a
					// stop would be reported as unbalanced.
					for (const char* Stop : Stops)
					{
						if (Token.Is(Stop))
						{
							return Result;
						}
					}
					if (Token.Is("(") || Token.Is("[") || Token.Is("{"))
					{
						// A nested group is skipped as a unit and then copied token by token, so a
						// ',' inside it does not end the text. A default of FVector(1, 2) is
						// collected whole, as "FVector(1,2)".
						const size_t Start = Pos;
						SkipBalanced();
						for (size_t Index = Start; Index < Pos; ++Index)
						{
							AppendToken(Result, Tokens[Index]);
						}
						continue;
					}
					if (Token.Is(")") || Token.Is("]") || Token.Is("}"))
					{
						Fail(Token, "unbalanced " + Describe(Token));
					}
					AppendToken(Result, Next());
				}
				// Running into the end of the file is not an error here; the text so far is
				// returned and the caller's next Expect reports the problem.
				return Result;
			}

			// Puts a space only between a word character and a following non-symbol token, where
			// joining would fuse two words: "new" and "Foo" give "new Foo", while "-" and "1" give
			// "-1".
			static void AppendToken(std::string& Text, const FToken& Token)
			{
				if (!Text.empty() && (std::isalnum((unsigned char)Text.back()) || Text.back() == '_') && Token.Kind != ETokenKind::Symbol)
				{
					Text += ' ';
				}
				Text += Token.Text;
			}

			// Skips one non-reflected member declaration or definition, and remembers the names of
			// the functions it declares (a hand-written X_Implementation, for instance).
			void SkipMember(std::set<std::string>* DeclaredFunctions)
			{
				while (!AtEnd())
				{
					const FToken& Token = Current();
					if (Token.Is(";"))
					{
						Next();
						return;
					}
					// Left for the caller, as this brace closes the enclosing body and ends the
					// loop in ParseBody.
					if (Token.Is("}"))
					{
						return;
					}
					if (Token.Is("{"))
					{
						SkipBalanced();
						// A function body needs no ';' but a nested type or a brace initializer
						// has one, so it is taken if present.
						Accept(";");
						return;
					}
					if (Token.Is("(") || Token.Is("["))
					{
						// An identifier right before '(' is taken as a function name. This also
						// picks up macro calls, which does no harm because the set is only queried
						// for exact names: X_Implementation and the destructor of an interface
						// class.
						if (DeclaredFunctions && Token.Is("(") && Pos > 0 && Tokens[Pos - 1].IsIdentifier())
						{
							// The '~' is kept in the recorded name, so "~IFoo" can be told from
							// the constructor "IFoo".
							const bool bDestructor = Pos > 1 && Tokens[Pos - 2].Is("~");
							DeclaredFunctions->insert((bDestructor ? "~" : "") + Tokens[Pos - 1].Text);
						}
						SkipBalanced();
						continue;
					}
					if (Token.Is(")") || Token.Is("]"))
					{
						Fail(Token, "unbalanced " + Describe(Token));
					}
					Next();
				}
			}

			void CheckNotConditional(const FToken& Token)
			{
				// The parser does not evaluate #if conditions, so it cannot know whether a
				// declaration inside one exists in a given build; it refuses them all.
				if (Token.bInConditional)
				{
					Fail(Token, "reflected declarations inside #if blocks are not supported");
				}
			}

			// ---- Specifier lists ----

			// Reads a value up to the next ',' or ')': strings lose their quotes, tokens are joined.
			std::string ReadSpecifierValue()
			{
				std::string Result;
				bool bAny = false;
				while (!AtEnd() && !Current().Is(",") && !Current().Is(")"))
				{
					const FToken& Token = Current();
					// Lists nest one level only: Key=(A, B) is opened by ReadSpecifiers, and
					// another '(' inside a value is an error.
					if (Token.Is("("))
					{
						Fail(Token, "unexpected '(' in a specifier value");
					}
					if (Token.Kind == ETokenKind::String)
					{
						Result += UnquoteString(Token.Text);
					}
					else
					{
						// Two words stay apart while symbols join tightly: Foo Bar gives "Foo
						// Bar", and -1 gives "-1".
						if (!Result.empty() && (std::isalnum((unsigned char)Result.back()) || Result.back() == '_') && Token.IsIdentifier())
						{
							Result += ' ';
						}
						Result += Token.Text;
					}
					bAny = true;
					Next();
				}
				// Tests whether a token was read, not whether Result is empty, because a quoted
				// empty string is a value while Key= followed by ',' is not.
				if (!bAny)
				{
					Fail(Current(), "expected a value, found " + Describe(Current()));
				}
				return Result;
			}

			// Reads the list after "meta=" as well as the one after UMETA. A key without '=' gets
			// an entry whose Value is left unset, repeated keys are all kept, and new entries are
			// appended to what Out already holds. A comma before the closing ')' is accepted.
			void ReadMetaDataList(std::vector<FMetaDataEntry>& Out)
			{
				Expect("(", "to open the metadata list");
				while (!Current().Is(")"))
				{
					FMetaDataEntry Entry;
					Entry.Key = ExpectIdentifier("a metadata key");
					if (Accept("="))
					{
						Entry.Value = ReadSpecifierValue();
					}
					Out.push_back(Entry);
					if (!Accept(","))
					{
						break;
					}
				}
				Expect(")", "to close the metadata list");
			}

			// NAME(Key, Key=Value, Key=(A, B), meta=(K=V)); the current token is NAME.
			FSpecifierList ReadSpecifiers()
			{
				const FToken& Macro = Next();
				FSpecifierList List;
				if (!Current().Is("("))
				{
					Fail(Current(), "expected '(' after " + Macro.Text);
				}
				Next();
				while (!Current().Is(")"))
				{
					const FToken& KeyToken = Current();
					FSpecifier Specifier;
					Specifier.Key = ExpectIdentifier("a specifier");
					// The position is copied because the checks run later, once the cursor has
					// moved on; FailSpecifier reports from these two fields.
					Specifier.Line = KeyToken.Line;
					Specifier.Column = KeyToken.Column;
					const bool bMeta = ToLower(Specifier.Key) == "meta";
					if (Accept("="))
					{
						if (bMeta)
						{
							// Appends, so several meta=(...) groups in one macro add up.
							ReadMetaDataList(List.MetaData);
						}
						else if (Current().Is("("))
						{
							Next();
							// Set even for Key=(), so RequireNoValue still rejects it; Value stays
							// empty there, so RequireValue rejects it as well.
							Specifier.bHasValue = true;
							while (!Current().Is(")"))
							{
								Specifier.Values.push_back(ReadSpecifierValue());
								if (!Accept(","))
								{
									break;
								}
							}
							Expect(")", "to close the value list of '" + Specifier.Key + "'");
							for (size_t Index = 0; Index < Specifier.Values.size(); ++Index)
							{
								// Value holds the joined form and Values the separate items: (A,
								// B) gives "A, B" and two items. A single value fills both in the
								// branch below, so callers can read whichever they need.
								Specifier.Value += (Index > 0 ? ", " : "") + Specifier.Values[Index];
							}
						}
						else
						{
							Specifier.bHasValue = true;
							Specifier.Value = ReadSpecifierValue();
							Specifier.Values.push_back(Specifier.Value);
						}
					}
					else if (bMeta)
					{
						Fail(KeyToken, "'meta' needs a list: meta=(Key=Value)");
					}
					if (!bMeta)
					{
						List.Specifiers.push_back(Specifier);
					}
					if (!Accept(","))
					{
						break;
					}
				}
				Expect(")", "to close " + Macro.Text + "(...)");
				return List;
			}

			// Does the work of Fail when only the parsed specifier is left and its token is no
			// longer at hand.
			[[noreturn]] void FailSpecifier(const FSpecifier& Specifier, const std::string& Message)
			{
				Model.Diagnostics.push_back({ File.Path, Specifier.Line, Specifier.Column, Message });
				throw FParseAbort();
			}

			void RequireNoValue(const FSpecifier& Specifier)
			{
				if (Specifier.bHasValue)
				{
					FailSpecifier(Specifier, "'" + Specifier.Key + "' takes no value");
				}
			}

			// An empty value fails too, so Category="" and Category=() are refused like a bare
			// Category.
			void RequireValue(const FSpecifier& Specifier)
			{
				if (!Specifier.bHasValue || Specifier.Value.empty())
				{
					FailSpecifier(Specifier, "'" + Specifier.Key + "' needs a value: " + Specifier.Key + "=...");
				}
			}

			// Expects a lowercased key.
			static bool IsNetworkSpecifier(const std::string& Lower)
			{
				return Lower == "server" || Lower == "client" || Lower == "netmulticast" || Lower == "reliable" || Lower == "unreliable" || Lower == "withvalidation";
			}

			// ---- Types ----

			FTypeNode ReadType(ETypeContext Context, bool& bOutLeadingConst)
			{
				// This output tells the caller about a const it still has to handle. For const
				// FString it stays true; for const AActor* it is moved onto the node as bConst and
				// cleared below, since there the const belongs to the object pointed to.
				bOutLeadingConst = Accept("const");
				const FToken& Start = Current();
				bool bElaborated = false;
				if (Current().Is("class") || Current().Is("struct") || Current().Is("enum"))
				{
					// Only 'class' is remembered in the node. 'struct' and 'enum' are accepted in
					// front of a type name and dropped.
					bElaborated = Current().Is("class");
					Next();
				}
				if (!Current().IsIdentifier())
				{
					Fail(Current(), "expected a type, found " + Describe(Current()));
				}
				const FToken& NameToken = Next();
				const std::string Name = NameToken.Text;
				if (Current().Is("::"))
				{
					Fail(NameToken, "qualified type names are not supported ('" + Name + "::...')");
				}

				FTypeNode Node;
				Node.Name = Name;
				Node.bElaboratedClass = bElaborated;

				const bool bTemplate = Name == "TArray" || Name == "TSet" || Name == "TMap" || Name == "TObjectPtr" || Name == "TWeakObjectPtr" || Name == "TSubclassOf";
				if (bTemplate)
				{
					ReadTemplateType(Node, Context, NameToken);
				}
				else if (Name == "FText")
				{
					Fail(NameToken, "FText is not supported; use FString");
				}
				else if (const FScalarType* Scalar = FindScalar(Name))
				{
					Node.Kind = Scalar->Kind;
				}
				else if (HasPrefix(Name, 'U') || HasPrefix(Name, 'A'))
				{
					// Objects by value are refused here, so past this point an ObjectPointer node
					// is known to be followed by '*', which is consumed below.
					if (!Current().Is("*"))
					{
						Fail(NameToken, "object type '" + Name + "' must be held by pointer (" + Name + "*) or TObjectPtr<" + Name + ">");
					}
					Node.Kind = ETypeKind::ObjectPointer;
				}
				else if (HasPrefix(Name, 'E'))
				{
					Node.Kind = ETypeKind::Enum;
				}
				else if (HasPrefix(Name, 'F'))
				{
					// An F name that the registry does not list as a delegate is taken to be a
					// struct. If the registry were not filled before parsing, delegate properties
					// would be read as structs and BlueprintAssignable would be refused on them.
					const auto Found = Registry.find(Name);
					Node.Kind = Found != Registry.end() && Found->second.Kind == EKnownTypeKind::Delegate ? ETypeKind::Delegate : ETypeKind::Struct;
				}
				else if (Name == "void")
				{
					Fail(NameToken, "'void' is not a value type");
				}
				else
				{
					Fail(NameToken, "unsupported type '" + Name + "'");
				}

				if (Current().Is("*"))
				{
					// Of the kinds set above, only a plain U or A name allows a '*'; int32* or
					// TObjectPtr<UFoo>* fails here.
					if (Node.Kind != ETypeKind::ObjectPointer)
					{
						Fail(Current(), "pointers are only supported to object types (U... or A...), not to '" + Name + "'");
					}
					Next();
					if (Current().Is("*"))
					{
						Fail(Current(), "pointers to pointers are not supported");
					}
					// Catches a const that applies to the pointer itself, as in AActor* const, as
					// opposed to the leading const handled next.
					if (Current().Is("const"))
					{
						Fail(Current(), "const pointers are not supported");
					}
					if (bOutLeadingConst)
					{
						if (Context != ETypeContext::Parameter)
						{
							Fail(Start, "const object pointers are only supported as parameters");
						}
						Node.bConst = true;
						bOutLeadingConst = false;
					}
				}
				// A const still pending here qualifies a value. It is allowed for parameters,
				// where ReadParamType pairs it with a possible '&', and refused for properties and
				// container elements.
				if (bOutLeadingConst && Context != ETypeContext::Parameter)
				{
					Fail(Start, Context == ETypeContext::Property ? "const properties are not supported" : "const types are not supported here");
				}
				if (Context == ETypeContext::ContainerElement)
				{
					if (IsContainerKind(Node.Kind))
					{
						Fail(Start, "nested containers are not supported");
					}
					if (Node.Kind == ETypeKind::Delegate)
					{
						Fail(Start, "delegates cannot be container elements");
					}
				}
				return Node;
			}

			// Returns null for a name that is not in the table. Matching is exact and
			// case-sensitive, unlike that of specifier keys.
			static const FScalarType* FindScalar(const std::string& Name)
			{
				for (const FScalarType& Scalar : GScalarTypes)
				{
					if (Name == Scalar.Spelling)
					{
						return &Scalar;
					}
				}
				return nullptr;
			}

			// Fills the node for a template type, with the cursor on '<'. A container ends up with
			// its element types in Arguments and no Name; an object wrapper such as
			// TObjectPtr<UFoo> ends up with the Name "UFoo" and no Arguments.
			void ReadTemplateType(FTypeNode& Node, ETypeContext Context, const FToken& NameToken)
			{
				const std::string Name = Node.Name;
				Expect("<", "after " + Name);
				if (Name == "TArray" || Name == "TSet" || Name == "TMap")
				{
					if (Context == ETypeContext::ContainerElement)
					{
						Fail(NameToken, "nested containers are not supported");
					}
					Node.Kind = Name == "TArray" ? ETypeKind::Array : (Name == "TSet" ? ETypeKind::Set : ETypeKind::Map);
					// The key of a TMap becomes Arguments[0] and its value Arguments[1];
					// ParseProperty relies on the value being last.
					const int Count = Name == "TMap" ? 2 : 1;
					for (int Index = 0; Index < Count; ++Index)
					{
						if (Index > 0)
						{
							Expect(",", "between the key and value types of TMap");
						}
						// The flag can be ignored, because ReadType fails on a leading const in
						// this context.
						bool bConst = false;
						Node.Arguments.push_back(ReadType(ETypeContext::ContainerElement, bConst));
					}
					Node.Name.clear();
				}
				else
				{
					Node.Kind = Name == "TObjectPtr" ? ETypeKind::ObjectPtr : (Name == "TWeakObjectPtr" ? ETypeKind::WeakObjectPtr : ETypeKind::SubclassOf);
					bool bElaborated = false;
					if (Current().Is("class"))
					{
						bElaborated = true;
						Next();
					}
					const FToken& Inner = Current();
					const std::string ClassName = ExpectIdentifier("a class name in " + Name + "<...>");
					if (!HasPrefix(ClassName, 'U') && !HasPrefix(ClassName, 'A'))
					{
						Fail(Inner, Name + " needs an object class (U... or A...), not '" + ClassName + "'");
					}
					Node.Name = ClassName;
					Node.bElaboratedClass = bElaborated;
				}
				// Takes exactly one '>', so the end of TArray<TObjectPtr<UFoo>> has to arrive as
				// two separate tokens: the inner call consumes the first and the outer call the
				// second.
				if (!Current().Is(">"))
				{
					Fail(Current(), "expected '>' to close " + Name + "<...>, found " + Describe(Current()));
				}
				Next();
			}

			// ---- File scope ----

			void ParseFileScope()
			{
				// Counts the open braces of plain C++ such as namespaces and ordinary class
				// bodies. Reflected types read their own braces, so they leave it unchanged and a
				// reflection macro seen at a depth above 0 is misplaced.
				int Depth = 0;
				while (!AtEnd())
				{
					const FToken& Token = Current();
					if (Token.IsIdentifier() && IsReflectionMacro(Token.Text))
					{
						if (Depth > 0)
						{
							if (StartsWith(Token.Text, "DECLARE_DYNAMIC_"))
							{
								Fail(Token, "delegates must be declared at file scope");
							}
							Fail(Token, Token.Text + " must be used at global scope, not inside a namespace or a non-reflected type");
						}
						CheckNotConditional(Token);
						ParseFileScopeMacro(Token);
						continue;
					}
					// TryParseNativeInterface returns false without moving the cursor when this is
					// an unrelated class, and the token is then stepped over like any other.
					if (Depth == 0 && (Token.Is("class") || Token.Is("struct")) && TryParseNativeInterface())
					{
						continue;
					}
					if (Token.Is("{"))
					{
						++Depth;
					}
					else if (Token.Is("}"))
					{
						--Depth;
						if (Depth < 0)
						{
							Fail(Token, "unbalanced '}'");
						}
					}
					Next();
				}
				for (const FPendingInterface& Pending : PendingInterfaces)
				{
					if (!Pending.bFound)
					{
						const FClassModel& Interface = Model.Classes[Pending.ClassIndex];
						ErrorAtLine(Interface.Line, "UINTERFACE " + Interface.Name + " needs a matching 'class " + Interface.NativeInterfaceName + "' in the same header");
					}
				}
			}

			// The macro is still the current token when a Parse method is called; each of them
			// reads past it itself.
			void ParseFileScopeMacro(const FToken& Token)
			{
				const std::string& Text = Token.Text;
				if (Text == "UCLASS")
				{
					ParseClass(false);
				}
				else if (Text == "UINTERFACE")
				{
					ParseClass(true);
				}
				else if (Text == "USTRUCT")
				{
					ParseStruct();
				}
				else if (Text == "UENUM")
				{
					ParseEnum();
				}
				else if (DelegateParamCount(Text) >= 0)
				{
					ParseDelegate();
				}
				else if (StartsWith(Text, "DECLARE_DYNAMIC_"))
				{
					Fail(Token, Text + " is not supported: only DECLARE_DYNAMIC_MULTICAST_DELEGATE[_OneParam.._NineParams]");
				}
				else if (Text == "UDELEGATE")
				{
					Fail(Token, "UDELEGATE is not supported");
				}
				else
				{
					Fail(Token, Text + " outside of a reflected class or struct");
				}
			}

			// Keeps the source order across the separate lists. Index refers to the list that Kind
			// selects, so call this right after the push_back with size() - 1.
			void RecordDeclaration(EDeclarationKind Kind, size_t Index)
			{
				Model.Order.push_back({ Kind, Index });
			}

			// ---- Enums ----

			void ParseEnum()
			{
				// Refers to the macro without consuming it, since ReadSpecifiers starts on the
				// macro name. The line recorded is therefore that of the macro, not of the enum
				// keyword.
				const FToken& Macro = Current();
				const FSpecifierList List = ReadSpecifiers();
				FEnumModel Enum;
				Enum.MetaData = List.MetaData;
				Enum.Line = Macro.Line;
				for (const FSpecifier& Specifier : List.Specifiers)
				{
					const std::string Key = ToLower(Specifier.Key);
					if (Key == "blueprinttype")
					{
						RequireNoValue(Specifier);
						Enum.MetaData.push_back({ "BlueprintType", "true" });
					}
					else
					{
						FailSpecifier(Specifier, "unknown UENUM specifier '" + Specifier.Key + "'");
					}
				}
				if (!Current().Is("enum"))
				{
					Fail(Current(), "expected 'enum class' after UENUM(...), found " + Describe(Current()));
				}
				Next();
				if (!Current().Is("class"))
				{
					Fail(Current(), "only 'enum class' is supported after UENUM(...)");
				}
				Next();
				const FToken& NameToken = Current();
				Enum.Name = ExpectIdentifier("the enum name");
				if (!HasPrefix(Enum.Name, 'E'))
				{
					Fail(NameToken, "reflected enum names must start with E: '" + Enum.Name + "'");
				}
				if (Accept(":"))
				{
					const FToken& TypeToken = Current();
					Enum.UnderlyingType = ExpectIdentifier("the underlying type");
					const FScalarType* Scalar = FindScalar(Enum.UnderlyingType);
					// FindScalar knows more than integers, so the kinds that C++ would not take,
					// or that make no sense for an enum, are ruled out one by one.
					if (!Scalar || Scalar->Kind == ETypeKind::Bool || Scalar->Kind == ETypeKind::Float || Scalar->Kind == ETypeKind::Double || Scalar->Kind == ETypeKind::Name
						|| Scalar->Kind == ETypeKind::String)
					{
						Fail(TypeToken, "unsupported underlying type '" + Enum.UnderlyingType + "' for enum " + Enum.Name);
					}
				}
				Expect("{", "to open enum " + Enum.Name);
				// The value for an enumerator without its own, one more than the previous: A, B =
				// 5, C gives 0, 5 and 6.
				int64_t NextValue = 0;
				while (!Current().Is("}"))
				{
					FEnumeratorModel Enumerator;
					const FToken& EnumeratorToken = Current();
					CheckNotConditional(EnumeratorToken);
					Enumerator.Name = ExpectIdentifier("an enumerator");
					Enumerator.Line = EnumeratorToken.Line;
					// With an enum named EColor, an enumerator EColor_MAX would collide with the
					// one the tool adds.
					if (Enumerator.Name == Enum.Name + "_MAX")
					{
						Fail(EnumeratorToken, "'" + Enumerator.Name + "' is added by the header tool; remove it");
					}
					// UMETA may stand on either side of the value, which is why this is called
					// again after it; entries from both places add up.
					ReadEnumeratorMeta(Enumerator);
					if (Accept("="))
					{
						Enumerator.Value = ReadEnumeratorValue();
						Enumerator.bExplicitValue = true;
					}
					else
					{
						Enumerator.Value = NextValue;
					}
					ReadEnumeratorMeta(Enumerator);
					// Implicit values are checked as well: in a uint8 enum, A = 255 followed by a
					// bare B gives 256 and fails on B.
					CheckEnumeratorRange(Enum, Enumerator, EnumeratorToken);
					for (const FEnumeratorModel& Other : Enum.Enumerators)
					{
						if (Other.Name == Enumerator.Name)
						{
							Fail(EnumeratorToken, "duplicate enumerator '" + Enumerator.Name + "'");
						}
					}
					NextValue = Enumerator.Value + 1;
					Enum.Enumerators.push_back(Enumerator);
					// Without a comma the list has to be over; with one, the loop condition
					// accepts a closing brace, so a trailing comma is fine.
					if (!Accept(","))
					{
						break;
					}
				}
				Expect("}", "to close enum " + Enum.Name);
				Expect(";", "after enum " + Enum.Name);
				// Reached only when the whole enum was read. An error above leaves this method by
				// exception, so no half-read enum enters the model, and parsing of the header
				// stops.
				Model.Enums.push_back(Enum);
				RecordDeclaration(EDeclarationKind::Enum, Model.Enums.size() - 1);
			}

			void ReadEnumeratorMeta(FEnumeratorModel& Enumerator)
			{
				if (Current().Is("UMETA"))
				{
					Next();
					ReadMetaDataList(Enumerator.MetaData);
				}
			}

			int64_t ReadEnumeratorValue()
			{
				const FToken& Start = Current();
				const bool bNegative = Accept("-");
				const FToken& Token = Current();
				// The token after the number has to end the enumerator. This is what refuses
				// expressions: in 1 << 2 the next token is neither ',' nor '}' nor UMETA.
				if (Token.Kind != ETokenKind::Number || !(Peek().Is(",") || Peek().Is("}") || Peek().Is("UMETA")))
				{
					Fail(Start, "enumerator values must be integer literals");
				}
				std::string Digits = Token.Text;
				// Drops digit separators, so 1'000 becomes 1000; the loop below then drops integer
				// suffixes, so 10ull becomes 10. Neither u nor l is a hex digit, so hex numbers
				// lose nothing.
				Digits.erase(std::remove(Digits.begin(), Digits.end(), '\''), Digits.end());
				while (!Digits.empty() && (Digits.back() == 'u' || Digits.back() == 'U' || Digits.back() == 'l' || Digits.back() == 'L'))
				{
					Digits.pop_back();
				}
				// Asks for at least one character after the prefix. A bare 0x keeps its x and then
				// fails the decimal digit test.
				const bool bHex = Digits.size() > 2 && Digits[0] == '0' && (Digits[1] == 'x' || Digits[1] == 'X');
				const std::string Body = bHex ? Digits.substr(2) : Digits;
				const bool bValid = !Body.empty() && std::all_of(Body.begin(), Body.end(), [bHex](char Character) { return bHex ? std::isxdigit((unsigned char)Character) != 0 : std::isdigit((unsigned char)Character) != 0; });
				// The length limit keeps std::stoll from throwing on overflow: 15 hex digits reach
				// at most 2^60 - 1, well inside int64_t, with room for negation and for the
				// increment in ParseEnum. Leading zeros count towards the 15.
				if (!bValid || Body.size() > 15)
				{
					Fail(Start, "enumerator values must be integer literals");
				}
				Next();
				const int64_t Value = std::stoll(Body, nullptr, bHex ? 16 : 10);
				return bNegative ? -Value : Value;
			}

			// Compares against the spelling of the underlying type, and fails at the enumerator's
			// own token so that the message points to the value that went out of range.
			void CheckEnumeratorRange(const FEnumModel& Enum, const FEnumeratorModel& Enumerator, const FToken& At)
			{
				struct FRange
				{
					const char* Type;
					int64_t Min;
					int64_t Max;
				};
				static const FRange Ranges[] = {
					{ "uint8", 0, 255 },
					{ "int8", -128, 127 },
					{ "uint16", 0, 65535 },
					{ "int16", -32768, 32767 },
					{ "uint32", 0, 4294967295ll },
				};
				for (const FRange& Range : Ranges)
				{
					if (Enum.UnderlyingType == Range.Type && (Enumerator.Value < Range.Min || Enumerator.Value > Range.Max))
					{
						Fail(At, "value " + std::to_string(Enumerator.Value) + " of '" + Enumerator.Name + "' does not fit in " + Range.Type);
					}
				}
			}

			// ---- Delegates ----

			void ParseDelegate()
			{
				const FToken& Macro = Next();
				const int Count = DelegateParamCount(Macro.Text);
				FDelegateModel Delegate;
				Delegate.Line = Macro.Line;
				Expect("(", "after " + Macro.Text);
				const FToken& NameToken = Current();
				Delegate.Name = ExpectIdentifier("the delegate type name");
				if (!HasPrefix(Delegate.Name, 'F'))
				{
					Fail(NameToken, "delegate type names must start with F: '" + Delegate.Name + "'");
				}
				Delegate.SignatureName = StripTypePrefix(Delegate.Name) + "__DelegateSignature";
				// Type and name are separate macro arguments here: _TwoParams takes (FOnHit,
				// int32, Damage, AActor*, Source), so each round reads a comma, a type, a comma
				// and a name.
				for (int Index = 0; Index < Count; ++Index)
				{
					if (!Current().Is(","))
					{
						Fail(Current(), Macro.Text + " needs " + std::to_string(Count) + " parameter type and name pairs");
					}
					Next();
					FParamModel Param;
					Param.Line = Current().Line;
					ReadParamType(Param);
					Expect(",", "between a delegate parameter's type and its name");
					Param.Name = ExpectIdentifier("a delegate parameter name");
					Delegate.Params.push_back(Param);
				}
				if (!Current().Is(")"))
				{
					Fail(Current(), Macro.Text + " takes " + std::to_string(Count) + " parameter pairs; found more");
				}
				Next();
				// The macro call may stand without a ';'.
				Accept(";");
				Model.Delegates.push_back(Delegate);
				RecordDeclaration(EDeclarationKind::Delegate, Model.Delegates.size() - 1);
			}

			// ---- Structs ----

			void ParseStruct()
			{
				const FToken& Macro = Current();
				const FSpecifierList List = ReadSpecifiers();
				FStructModel Struct;
				Struct.Line = Macro.Line;
				Struct.MetaData = List.MetaData;
				Struct.StructFlags = EStructFlags::Native;
				for (const FSpecifier& Specifier : List.Specifiers)
				{
					const std::string Key = ToLower(Specifier.Key);
					// Runs before the key is looked at, as no USTRUCT specifier takes a value; an
					// unknown key with a value therefore gets this message first.
					RequireNoValue(Specifier);
					if (Key == "blueprinttype")
					{
						Struct.MetaData.push_back({ "BlueprintType", "true" });
					}
					else if (Key == "atomic")
					{
						Struct.StructFlags |= EStructFlags::Atomic;
					}
					else
					{
						FailSpecifier(Specifier, "unknown USTRUCT specifier '" + Specifier.Key + "'");
					}
				}
				if (!Current().Is("struct"))
				{
					Fail(Current(), "expected 'struct' after USTRUCT(...), found " + Describe(Current()));
				}
				Next();
				if (IsApiMacro(Current()))
				{
					Struct.ApiMacro = Next().Text;
				}
				const FToken& NameToken = Current();
				Struct.Name = ExpectIdentifier("the struct name");
				if (!HasPrefix(Struct.Name, 'F'))
				{
					Fail(NameToken, "reflected struct names must start with F: '" + Struct.Name + "'");
				}
				Struct.ReflectedName = StripTypePrefix(Struct.Name);
				Accept("final");
				if (Accept(":"))
				{
					// Only 'public' may be skipped. With 'private' or 'protected' the name check
					// that follows fails.
					Accept("public");
					const FToken& BaseToken = Current();
					Struct.SuperName = ExpectIdentifier("the base struct");
					if (!HasPrefix(Struct.SuperName, 'F') || Current().Is("<") || Current().Is("::"))
					{
						Fail(BaseToken, "the base of a reflected struct must be a reflected struct");
					}
					if (Current().Is(","))
					{
						Fail(Current(), "a reflected struct can have one base only");
					}
				}
				Expect("{", "to open struct " + Struct.Name);
				FBodyContext Body;
				Body.Kind = EBodyKind::Struct;
				Body.TypeName = Struct.Name;
				// C++ makes struct members public until an access specifier says otherwise; the
				// same default decides the access flags of the properties.
				Body.Access = EAccess::Public;
				ParseBody(Body);
				Struct.Properties = std::move(Body.Properties);
				Struct.GeneratedBodyLine = Body.GeneratedBodyLine;
				// Zero means the macro was not seen. The error does not throw, so the struct is
				// still recorded and the rest of the header is still read.
				if (Struct.GeneratedBodyLine == 0)
				{
					ErrorAtLine(Struct.Line, "USTRUCT " + Struct.Name + " has no GENERATED_BODY()");
				}
				Model.Structs.push_back(Struct);
				RecordDeclaration(EDeclarationKind::Struct, Model.Structs.size() - 1);
			}

			// ---- Classes and interfaces ----

			void ParseClass(bool bInterface)
			{
				const FToken& Macro = Current();
				const char* MacroName = bInterface ? "UINTERFACE" : "UCLASS";
				const FSpecifierList List = ReadSpecifiers();
				FClassModel Class;
				Class.Line = Macro.Line;
				Class.bInterface = bInterface;
				Class.MetaData = List.MetaData;
				Class.ClassFlags = EClassFlags::Native | (bInterface ? EClassFlags::Interface | EClassFlags::Abstract : 0);
				// Comes after bInterface and the base flags are set, because it consults
				// bInterface and adds to the flags.
				ApplyClassSpecifiers(Class, List.Specifiers, MacroName);

				if (!Current().Is("class"))
				{
					Fail(Current(), std::string("expected 'class' after ") + MacroName + "(...), found " + Describe(Current()));
				}
				Next();
				if (IsApiMacro(Current()))
				{
					Class.ApiMacro = Next().Text;
					Class.ClassFlags |= EClassFlags::RequiredAPI;
				}
				const FToken& NameToken = Current();
				Class.Name = ExpectIdentifier("the class name");
				// Interfaces must start with U, while classes may start with U or A.
				if (bInterface ? !HasPrefix(Class.Name, 'U') : !(HasPrefix(Class.Name, 'U') || HasPrefix(Class.Name, 'A')))
				{
					Fail(NameToken, bInterface ? "interface names must start with U: '" + Class.Name + "'" : "reflected class names must start with U or A: '" + Class.Name + "'");
				}
				Class.ReflectedName = StripTypePrefix(Class.Name);
				Accept("final");
				if (!Current().Is(":"))
				{
					Fail(Current(), std::string(MacroName) + " " + Class.Name + " must derive from a reflected class");
				}
				Next();
				ParseBases(Class);
				Expect("{", "to open class " + Class.Name);

				FBodyContext Body;
				Body.Kind = bInterface ? EBodyKind::InterfaceUSide : EBodyKind::Class;
				Body.TypeName = Class.Name;
				Body.Access = EAccess::Private;
				ParseBody(Body);
				Class.Properties = std::move(Body.Properties);
				Class.Functions = std::move(Body.Functions);
				Class.GeneratedBodyLine = Body.GeneratedBodyLine;
				if (Class.GeneratedBodyLine == 0)
				{
					ErrorAtLine(Class.Line, std::string(MacroName) + " " + Class.Name + " has no GENERATED_BODY()");
				}
				if (bInterface)
				{
					Class.NativeInterfaceName = "I" + Class.ReflectedName;
					// The index is taken before the class is pushed two lines below, so it is the
					// one the class will get; nothing may be added to Classes in between. An index
					// is kept, not a pointer, because growing the vector would leave a pointer
					// dangling.
					PendingInterfaces.push_back({ Model.Classes.size(), false });
				}
				Model.Classes.push_back(Class);
				RecordDeclaration(EDeclarationKind::Class, Model.Classes.size() - 1);
			}

			void ApplyClassSpecifiers(FClassModel& Class, const std::vector<FSpecifier>& Specifiers, const char* MacroName)
			{
				std::set<std::string> Seen;
				for (const FSpecifier& Specifier : Specifiers)
				{
					const std::string Key = ToLower(Specifier.Key);
					// Keys are compared in lower case, so Abstract and abstract count as the same
					// specifier.
					if (!Seen.insert(Key).second)
					{
						FailSpecifier(Specifier, "duplicate specifier '" + Specifier.Key + "'");
					}
					// An interface takes just these five. The check comes before the general
					// handling, which would otherwise accept class-only keys such as Config.
					const bool bInterfaceOk = Key == "minimalapi" || Key == "blueprintable" || Key == "notblueprintable" || Key == "blueprinttype" || Key == "notblueprinttype";
					if (Class.bInterface && !bInterfaceOk)
					{
						FailSpecifier(Specifier, "unknown UINTERFACE specifier '" + Specifier.Key + "'");
					}
					if (Key == "abstract" || Key == "transient" || Key == "notplaceable" || Key == "minimalapi" || Key == "defaultconfig")
					{
						RequireNoValue(Specifier);
						// The last case of this chain stands for "defaultconfig". A key added to
						// the condition above needs a case of its own here, or it would set
						// DefaultConfig.
						Class.ClassFlags |= Key == "abstract" ? EClassFlags::Abstract
							: Key == "transient"			  ? EClassFlags::Transient
							: Key == "notplaceable"			  ? EClassFlags::NotPlaceable
							: Key == "minimalapi"			  ? EClassFlags::MinimalAPI
															  : EClassFlags::DefaultConfig;
					}
					else if (Key == "blueprintable" || Key == "notblueprintable")
					{
						RequireNoValue(Specifier);
						// Seen holds the keys read so far, so the clash is noticed at whichever of
						// the two comes second.
						if (Seen.count(Key == "blueprintable" ? "notblueprintable" : "blueprintable"))
						{
							FailSpecifier(Specifier, "Blueprintable conflicts with NotBlueprintable");
						}
						Class.MetaData.push_back({ "IsBlueprintBase", Key == "blueprintable" ? "true" : "false" });
					}
					else if (Key == "blueprinttype" || Key == "notblueprinttype")
					{
						RequireNoValue(Specifier);
						if (Seen.count(Key == "blueprinttype" ? "notblueprinttype" : "blueprinttype"))
						{
							FailSpecifier(Specifier, "BlueprintType conflicts with NotBlueprintType");
						}
						Class.MetaData.push_back({ "BlueprintType", Key == "blueprinttype" ? "true" : "false" });
					}
					else if (Key == "config")
					{
						RequireValue(Specifier);
						// Config=(A, B) has a joined Value that is not a usable name, so the item
						// count is tested rather than the text.
						if (Specifier.Values.size() != 1)
						{
							FailSpecifier(Specifier, "'Config' takes one name");
						}
						Class.ConfigName = Specifier.Value;
						Class.ClassFlags |= EClassFlags::Config;
					}
					else if (Key == "within")
					{
						RequireValue(Specifier);
						Class.Within = Specifier.Value;
					}
					else if (Key == "classgroup" || Key == "hidecategories" || Key == "showcategories")
					{
						RequireValue(Specifier);
						std::vector<std::string>& Target = Key == "classgroup" ? Class.ClassGroup : (Key == "hidecategories" ? Class.HideCategories : Class.ShowCategories);
						Target = Specifier.Values;
					}
					else
					{
						FailSpecifier(Specifier, std::string("unknown ") + MacroName + " specifier '" + Specifier.Key + "'");
					}
				}
			}

			// Reads the base list after ':' and stops at the first token that is not part of it,
			// normally '{'. The first base becomes the superclass; of the others, just the known
			// interfaces are kept and the rest are dropped without a message.
			void ParseBases(FClassModel& Class)
			{
				bool bFirst = true;
				do
				{
					// C++ allows 'virtual' before or after the access specifier, so it is looked
					// for on both sides.
					Accept("virtual");
					const FToken& AccessToken = Current();
					if (Current().Is("protected") || Current().Is("private"))
					{
						Fail(AccessToken, "reflected classes must derive publicly");
					}
					Accept("public");
					Accept("virtual");
					const FToken& BaseToken = Current();
					const std::string Base = ExpectIdentifier("a base class");
					// Noted before the loop below consumes these tokens; afterwards it could no
					// longer be told that Base was just the start of a longer name.
					const bool bQualifiedOrTemplate = Current().Is("::") || Current().Is("<");
					if (bFirst)
					{
						if (bQualifiedOrTemplate || !(HasPrefix(Base, 'U') || HasPrefix(Base, 'A')))
						{
							Fail(BaseToken, "the first base of " + Class.Name + " must be a reflected class (U... or A...), not '" + Base + "'");
						}
						// Another interface is recognised through the registry, so a base
						// interface from a different header must have been scanned before this one
						// is parsed.
						if (Class.bInterface && Base != "UInterface" && !IsKnownInterface(Base))
						{
							Fail(BaseToken, "an interface must derive from UInterface or another interface, not '" + Base + "'");
						}
						Class.SuperName = Base;
					}
					else
					{
						// Other bases are plain C++; those naming a known UINTERFACE are native interfaces.
						while (Current().Is("::") || Current().Is("<"))
						{
							if (Current().Is("<"))
							{
								SkipTemplateArguments();
							}
							else
							{
								Next();
								ExpectIdentifier("a name after '::'");
							}
						}
						// The registry knows interfaces by their U name, so IFoo is looked up as
						// UFoo.
						if (!bQualifiedOrTemplate && HasPrefix(Base, 'I') && IsKnownInterface("U" + Base.substr(1)))
						{
							if (Class.bInterface)
							{
								Fail(BaseToken, "an interface's U class cannot implement " + Base);
							}
							Class.Interfaces.push_back(Base);
						}
					}
					bFirst = false;
				} while (Accept(","));
			}

			// Starts on '<' and ends just past its matching '>'. For <TArray<int>> the depth goes
			// 1, 2, 1, 0.
			void SkipTemplateArguments()
			{
				int Depth = 0;
				do
				{
					if (Current().Is("<"))
					{
						++Depth;
					}
					else if (Current().Is(">"))
					{
						--Depth;
					}
					else if (AtEnd() || Current().Is("{") || Current().Is(";"))
					{
						Fail(Current(), "unterminated template argument list");
					}
					Next();
				} while (Depth > 0);
			}

			bool IsKnownInterface(const std::string& Name) const
			{
				const auto Found = Registry.find(Name);
				return Found != Registry.end() && Found->second.Kind == EKnownTypeKind::Interface;
			}

			// `class API? IName ...` naming the I-side of a UINTERFACE of this header.
			bool TryParseNativeInterface()
			{
				// Looks ahead with Peek until the match is certain, since returning false must
				// leave the cursor where it was.
				size_t Offset = 1;
				if (IsApiMacro(Peek(Offset)))
				{
					++Offset;
				}
				const FToken& NameToken = Peek(Offset);
				if (!NameToken.IsIdentifier())
				{
					return false;
				}
				FPendingInterface* Pending = nullptr;
				for (FPendingInterface& Candidate : PendingInterfaces)
				{
					if (Model.Classes[Candidate.ClassIndex].NativeInterfaceName == NameToken.Text)
					{
						Pending = &Candidate;
					}
				}
				const FToken& After = Peek(Offset + 1);
				if (!Pending || !(After.Is("{") || After.Is(":") || After.Is("final")))
				{
					// Forward declarations and unrelated classes.
					return false;
				}
				if (Pending->bFound)
				{
					Fail(NameToken, "second definition of " + NameToken.Text);
				}
				Pending->bFound = true;
				const FToken& ClassToken = Current();
				CheckNotConditional(ClassToken);
				// Lands just past the name: for "class X_API IFoo {" Offset is 2, and adding 3
				// puts the cursor on '{'.
				Pos += Offset + 1;
				Accept("final");
				if (Accept(":"))
				{
					// Interfaces may extend other interfaces; those bases need no reflection of their own.
					while (!AtEnd() && !Current().Is("{"))
					{
						Next();
					}
				}
				Expect("{", "to open class " + NameToken.Text);
				FBodyContext Body;
				Body.Kind = EBodyKind::InterfaceISide;
				Body.TypeName = NameToken.Text;
				Body.Access = ClassToken.Is("struct") ? EAccess::Public : EAccess::Private;
				ParseBody(Body);
				FClassModel& Interface = Model.Classes[Pending->ClassIndex];
				// Replaces the list from the U class, which is empty because ParseMember refuses
				// functions there.
				Interface.Functions = std::move(Body.Functions);
				// SkipMember records destructors with their '~', which is what this lookup depends
				// on.
				Interface.bNativeDestructorDeclared = Body.DeclaredFunctions.count("~" + NameToken.Text) > 0;
				Interface.NativeGeneratedBodyLine = Body.GeneratedBodyLine;
				if (Body.GeneratedBodyLine == 0)
				{
					ErrorAtLine(ClassToken.Line, "interface class " + NameToken.Text + " has no GENERATED_BODY()");
				}
				return true;
			}

			// ---- Bodies ----

			enum class EBodyKind
			{
				Class,
				Struct,
				InterfaceUSide,
				InterfaceISide
			};

			// Working state for one type body. ParseBody and ParseMember fill it, and the caller
			// then moves the lists into its model. Access follows the specifiers as they are read,
			// and a GeneratedBodyLine of 0 means no body macro so far.
			struct FBodyContext
			{
				EBodyKind Kind = EBodyKind::Class;
				std::string TypeName;
				EAccess Access = EAccess::Private;
				int GeneratedBodyLine = 0;
				std::vector<FPropertyModel> Properties;
				std::vector<FFunctionModel> Functions;
				std::set<std::string> DeclaredFunctions;
			};

			// Reads members up to the closing "};" of the type; the opening '{' is already read.
			void ParseBody(FBodyContext& Body)
			{
				while (!Current().Is("}"))
				{
					// The End token is not a '}', and Next would stay on it, so without this test
					// an unclosed body would never finish.
					if (AtEnd())
					{
						Fail(Current(), "unexpected end of file inside " + Body.TypeName);
					}
					const size_t MemberStart = Pos;
					const size_t ErrorsBefore = Model.Diagnostics.size();
					try
					{
						ParseMember(Body);
					}
					catch (const FParseAbort&)
					{
						// Report the member and go on with the next one, so one run shows every bad member.
						if (Model.Diagnostics.size() == ErrorsBefore)
						{
							throw;
						}
						// Rewinds first because the error may have struck inside a parameter list.
						// From the start of the member SkipMember sees matching brackets and
						// passes over the macro and its declaration together; from the middle, the
						// next ')' would look unbalanced.
						Pos = MemberStart;
						// Gets no set, so a rejected member contributes no function names. If even
						// skipping fails, that exception leaves ParseBody and ends the header.
						SkipMember(nullptr);
					}
				}
				Next();
				Expect(";", "after the closing brace of " + Body.TypeName);
				// Done once the body is complete, because Fire_Implementation may be declared
				// before or after the UFUNCTION Fire that needs it.
				for (FFunctionModel& Function : Body.Functions)
				{
					Function.bImplementationDeclared = Body.DeclaredFunctions.count(Function.Name + "_Implementation") > 0;
				}
			}

			void ParseMember(FBodyContext& Body)
			{
				const FToken& Token = Current();
				// The ':' is part of the test, so the word alone is not taken for an access label.
				if ((Token.Is("public") || Token.Is("protected") || Token.Is("private")) && Peek().Is(":"))
				{
					Body.Access = Token.Is("public") ? EAccess::Public : (Token.Is("protected") ? EAccess::Protected : EAccess::Private);
					Next();
					Next();
					return;
				}
				if (Token.IsIdentifier() && IsGeneratedBodyMacro(Token.Text))
				{
					CheckNotConditional(Token);
					if (Body.GeneratedBodyLine != 0)
					{
						Fail(Token, "second GENERATED_BODY() in " + Body.TypeName);
					}
					Next();
					Expect("(", "after " + Token.Text);
					Expect(")", "after " + Token.Text + "(");
					Accept(";");
					Body.GeneratedBodyLine = Token.Line;
					// The body macros end in private: for classes and public: for the I side of interfaces.
					if (Body.Kind == EBodyKind::Class || Body.Kind == EBodyKind::InterfaceUSide)
					{
						Body.Access = EAccess::Private;
					}
					else if (Body.Kind == EBodyKind::InterfaceISide)
					{
						Body.Access = EAccess::Public;
					}
					return;
				}
				if (Token.Is("UPROPERTY"))
				{
					CheckNotConditional(Token);
					if (Body.Kind == EBodyKind::InterfaceISide || Body.Kind == EBodyKind::InterfaceUSide)
					{
						Fail(Token, "interfaces cannot have properties");
					}
					// Stored only once it has been read and checked in full; a property that fails
					// leaves nothing behind in the body.
					Body.Properties.push_back(ParseProperty(Body.Access));
					return;
				}
				if (Token.Is("UFUNCTION"))
				{
					CheckNotConditional(Token);
					if (Body.Kind == EBodyKind::Struct)
					{
						Fail(Token, "structs cannot have UFUNCTIONs");
					}
					if (Body.Kind == EBodyKind::InterfaceUSide)
					{
						Fail(Token, "declare the functions of an interface in its I class");
					}
					FFunctionModel Function = ParseFunction(Body.Access, Body.Kind == EBodyKind::InterfaceISide);
					// Names must be unique within the body. The second function has been read to
					// its end by now, but the throw makes ParseBody rewind and skip it, so the
					// first one stays.
					for (const FFunctionModel& Other : Body.Functions)
					{
						if (Other.Name == Function.Name)
						{
							Fail(Token, "a second UFUNCTION named '" + Function.Name + "' (overloads are not supported)");
						}
					}
					Body.Functions.push_back(Function);
					return;
				}
				// Tested ahead of IsReflectionMacro, which matches the same prefix, to give the
				// more helpful message.
				if (Token.IsIdentifier() && StartsWith(Token.Text, "DECLARE_DYNAMIC_"))
				{
					Fail(Token, "delegates must be declared at file scope");
				}
				// The member macros have been dealt with above, so what matches here is a type
				// macro or UDELEGATE.
				if (Token.IsIdentifier() && IsReflectionMacro(Token.Text))
				{
					Fail(Token, Token.Text + " cannot be nested inside " + Body.TypeName);
				}
				if (Token.IsIdentifier() && (Token.Text == "UENUM" || Token.Text == "UMETA" || Token.Text == "UPARAM"))
				{
					Fail(Token, Token.Text + " is not valid here");
				}
				// Everything else is plain C++. It is not modelled, but the function names it
				// declares are remembered for the lookups after the body.
				SkipMember(&Body.DeclaredFunctions);
			}

			static uint64_t AccessPropertyFlag(EAccess Access)
			{
				return Access == EAccess::Public ? EPropertyFlags::NativeAccessSpecifierPublic
					: Access == EAccess::Protected ? EPropertyFlags::NativeAccessSpecifierProtected
												   : EPropertyFlags::NativeAccessSpecifierPrivate;
			}

			// ---- Properties ----

			FPropertyModel ParseProperty(EAccess Access)
			{
				const FToken& Macro = Current();
				const FSpecifierList List = ReadSpecifiers();
				FPropertyModel Property;
				Property.Line = Macro.Line;
				Property.Access = Access;
				Property.MetaData = List.MetaData;
				Property.Flags = AccessPropertyFlag(Access);

				// These point into List.Specifiers, which lives to the end of this method and is
				// not changed, so the earlier specifier can be named in a conflict message.
				const FSpecifier* EditSpecifier = nullptr;
				const FSpecifier* ReadSpecifier = nullptr;
				std::set<std::string> Seen;
				for (const FSpecifier& Specifier : List.Specifiers)
				{
					const std::string Key = ToLower(Specifier.Key);
					if (!Seen.insert(Key).second)
					{
						FailSpecifier(Specifier, "duplicate specifier '" + Specifier.Key + "'");
					}
					// Handled before RequireNoValue because it is the one accepted key that takes
					// a value.
					if (Key == "category")
					{
						RequireValue(Specifier);
						Property.Category = Specifier.Value;
						continue;
					}
					RequireNoValue(Specifier);
					struct FEditSpecifier
					{
						const char* Key;
						uint64_t Flags;
					};
					// The six edit specifiers exclude one another. The "visible" ones are the
					// matching "edit" ones plus EditConst, so they set Edit as well.
					static const FEditSpecifier EditSpecifiers[] = {
						{ "editanywhere", EPropertyFlags::Edit },
						{ "editdefaultsonly", EPropertyFlags::Edit | EPropertyFlags::DisableEditOnInstance },
						{ "editinstanceonly", EPropertyFlags::Edit | EPropertyFlags::DisableEditOnTemplate },
						{ "visibleanywhere", EPropertyFlags::Edit | EPropertyFlags::EditConst },
						{ "visibledefaultsonly", EPropertyFlags::Edit | EPropertyFlags::EditConst | EPropertyFlags::DisableEditOnInstance },
						{ "visibleinstanceonly", EPropertyFlags::Edit | EPropertyFlags::EditConst | EPropertyFlags::DisableEditOnTemplate },
					};
					const FEditSpecifier* Edit = nullptr;
					for (const FEditSpecifier& Candidate : EditSpecifiers)
					{
						if (Key == Candidate.Key)
						{
							Edit = &Candidate;
						}
					}
					if (Edit)
					{
						if (EditSpecifier)
						{
							FailSpecifier(Specifier, "'" + Specifier.Key + "' conflicts with '" + EditSpecifier->Key + "'");
						}
						EditSpecifier = &Specifier;
						Property.Flags |= Edit->Flags;
					}
					else if (Key == "blueprintreadonly" || Key == "blueprintreadwrite")
					{
						if (ReadSpecifier)
						{
							FailSpecifier(Specifier, "'" + Specifier.Key + "' conflicts with '" + ReadSpecifier->Key + "'");
						}
						ReadSpecifier = &Specifier;
						// Read-only access is the visible flag plus a second one, so
						// BlueprintVisible alone means read and write.
						Property.Flags |= EPropertyFlags::BlueprintVisible | (Key == "blueprintreadonly" ? EPropertyFlags::BlueprintReadOnly : 0);
					}
					else if (Key == "blueprintassignable")
					{
						Property.Flags |= EPropertyFlags::BlueprintAssignable;
					}
					else if (Key == "blueprintcallable")
					{
						Property.Flags |= EPropertyFlags::BlueprintCallable;
					}
					else if (Key == "savegame")
					{
						Property.Flags |= EPropertyFlags::SaveGame;
					}
					else if (Key == "transient")
					{
						Property.Flags |= EPropertyFlags::Transient;
					}
					else if (Key == "config")
					{
						Property.Flags |= EPropertyFlags::Config;
					}
					else if (Key == "instanced")
					{
						Property.Flags |= EPropertyFlags::InstancedReference | EPropertyFlags::ExportObject;
					}
					else if (Key == "advanceddisplay")
					{
						Property.Flags |= EPropertyFlags::AdvancedDisplay;
					}
					else if (Key == "replicated" || Key == "replicatedusing" || Key == "notreplicated")
					{
						FailSpecifier(Specifier, "replicated properties are not supported");
					}
					else
					{
						FailSpecifier(Specifier, "unknown UPROPERTY specifier '" + Specifier.Key + "'");
					}
				}

				if (Current().Is("static") || Current().Is("mutable") || Current().Is("constexpr"))
				{
					Fail(Current(), "'" + Current().Text + "' properties are not supported");
				}
				// Stays false after the call, since ReadType refuses a const property; it is here
				// because the signature asks for it.
				bool bConst = false;
				const FToken& TypeToken = Current();
				Property.Type = ReadType(ETypeContext::Property, bConst);
				if (Current().Is("&"))
				{
					Fail(Current(), "reference properties are not supported");
				}
				Property.Name = ExpectIdentifier("the property name");
				if (Current().Is("["))
				{
					Fail(Current(), "fixed-size array properties are not supported; use TArray");
				}
				if (Current().Is(":"))
				{
					Fail(Current(), "bitfield properties are not supported; use bool");
				}
				if (Current().Is(","))
				{
					Fail(Current(), "declare one property per UPROPERTY");
				}
				if (Accept("="))
				{
					// The initializer is checked for balanced brackets and then dropped, as the
					// model keeps no property defaults. A ';' inside a lambda body does not end
					// it.
					CollectUntil({ ";" });
				}
				else if (Current().Is("{"))
				{
					SkipBalanced();
				}
				Expect(";", "after property " + Property.Name);

				// Checks that tie a specifier to the type have to wait until here, because the
				// specifiers are read before the type.
				if ((Property.Flags & EPropertyFlags::BlueprintAssignable) && Property.Type.Kind != ETypeKind::Delegate)
				{
					Fail(TypeToken, "BlueprintAssignable is only valid on dynamic multicast delegate properties");
				}
				// For a container the last argument decides: the element of an array or set, the
				// value of a map. Instanced is fine on TMap<FName, UFoo*> but not on TMap<UFoo*,
				// FName>.
				if ((Property.Flags & EPropertyFlags::InstancedReference) && !Property.Type.IsObjectKind()
					&& !(IsContainerKind(Property.Type.Kind) && Property.Type.Arguments.back().IsObjectKind()))
				{
					Fail(TypeToken, "Instanced is only valid on object references");
				}
				return Property;
			}

			// ---- Functions ----

			void ReadParamType(FParamModel& Param)
			{
				// Sorts parameters by the const left over from ReadType and a following '&': const
				// T& is a const reference, T& is an output, and the rest are passed by value.
				// Delegates use this for their parameters too.
				bool bConst = false;
				Param.Type = ReadType(ETypeContext::Parameter, bConst);
				if (Current().Is("&"))
				{
					Next();
					if (Current().Is("&"))
					{
						Fail(Current(), "rvalue reference parameters are not supported");
					}
					// Type.bConst is set only for pointers to const objects, so this refuses const
					// AActor*&; AActor*& has no const and becomes an output parameter.
					if (Param.Type.bConst)
					{
						Fail(Current(), "references to pointers are not supported");
					}
					if (bConst)
					{
						Param.bConstRef = true;
						Param.Flags = EPropertyFlags::Parm | EPropertyFlags::ConstParm | EPropertyFlags::ReferenceParm;
					}
					else
					{
						Param.bOutRef = true;
						Param.Flags = EPropertyFlags::Parm | EPropertyFlags::OutParm | EPropertyFlags::ReferenceParm;
					}
				}
				else
				{
					// Both kinds of const count: one on a value, as in const int32, and one that
					// was moved onto an object pointer.
					Param.Flags = EPropertyFlags::Parm | (bConst || Param.Type.bConst ? EPropertyFlags::ConstParm : 0);
				}
				if (Param.Type.Kind == ETypeKind::Delegate)
				{
					Fail(Current(), "delegate parameters are not supported");
				}
			}

			FParamModel ParseParam()
			{
				FParamModel Param;
				Param.Line = Current().Line;
				if (Current().Is("UPARAM"))
				{
					const FToken& Macro = Current();
					const FSpecifierList List = ReadSpecifiers();
					for (const FSpecifier& Specifier : List.Specifiers)
					{
						const std::string Key = ToLower(Specifier.Key);
						if (Key == "ref")
						{
							RequireNoValue(Specifier);
							Param.bRefMarked = true;
						}
						else if (Key == "displayname")
						{
							RequireValue(Specifier);
							Param.DisplayName = Specifier.Value;
						}
						else
						{
							FailSpecifier(Specifier, "unknown UPARAM specifier '" + Specifier.Key + "'");
						}
					}
					ReadParamType(Param);
					// Can only be checked after the type, as the '&' that makes it an output
					// reference comes after the macro.
					if (Param.bRefMarked && !Param.bOutRef)
					{
						Fail(Macro, "UPARAM(ref) needs a non-const reference parameter");
					}
				}
				else
				{
					ReadParamType(Param);
				}
				if (!Current().IsIdentifier())
				{
					Fail(Current(), "parameters of reflected functions need a name");
				}
				Param.Name = Next().Text;
				if (Param.Name == "ReturnValue")
				{
					// The name has already been consumed, so its token is the one just behind the
					// cursor.
					Fail(Tokens[Pos - 1], "'ReturnValue' is reserved for the return value");
				}
				if (Current().Is("["))
				{
					Fail(Current(), "array parameters are not supported");
				}
				if (Accept("="))
				{
					// Keeps the source text of the default; commas inside nested brackets do not
					// end it.
					Param.DefaultValue = CollectUntil({ ",", ")" });
				}
				return Param;
			}

			// Works in four steps: the specifiers, the declaration, the checks that need both, and
			// finally the flags. The checks wait for the end because, for instance, whether a pure
			// function yields anything is known only after its parameters.
			FFunctionModel ParseFunction(EAccess Access, bool bInterfaceSide)
			{
				const FToken& Macro = Current();
				const FSpecifierList List = ReadSpecifiers();
				FFunctionModel Function;
				Function.Line = Macro.Line;
				Function.Access = Access;
				Function.MetaData = List.MetaData;

				bool bCallable = false;
				bool bPure = false;
				bool bImplementable = false;
				bool bNativeEvent = false;
				std::set<std::string> Seen;
				for (const FSpecifier& Specifier : List.Specifiers)
				{
					const std::string Key = ToLower(Specifier.Key);
					if (!Seen.insert(Key).second)
					{
						FailSpecifier(Specifier, "duplicate specifier '" + Specifier.Key + "'");
					}
					if (IsNetworkSpecifier(Key))
					{
						FailSpecifier(Specifier, "network functions are not supported ('" + Specifier.Key + "')");
					}
					if (Key == "category")
					{
						RequireValue(Specifier);
						Function.Category = Specifier.Value;
						continue;
					}
					if (Key == "blueprintpure")
					{
						// BlueprintPure=false keeps a const function impure.
						const std::string Value = ToLower(Specifier.Value);
						if (Specifier.bHasValue && Value != "true" && Value != "false")
						{
							FailSpecifier(Specifier, "BlueprintPure takes true or false");
						}
						// A bare BlueprintPure means true. With =false the function still counts
						// as callable through the next line, just not as pure.
						bPure = !Specifier.bHasValue || Value == "true";
						bCallable = true;
						continue;
					}
					RequireNoValue(Specifier);
					if (Key == "blueprintcallable")
					{
						bCallable = true;
					}
					else if (Key == "blueprintimplementableevent" || Key == "blueprintnativeevent")
					{
						// Bound to whichever flag this key sets, so both event kinds share one
						// conflict test in both orders.
						bool& bThis = Key == "blueprintimplementableevent" ? bImplementable : bNativeEvent;
						const bool bOther = Key == "blueprintimplementableevent" ? bNativeEvent : bImplementable;
						if (bOther)
						{
							FailSpecifier(Specifier, "BlueprintImplementableEvent conflicts with BlueprintNativeEvent");
						}
						bThis = true;
					}
					else if (Key == "exec")
					{
						Function.Flags |= EFunctionFlags::Exec;
					}
					else if (Key == "callineditor")
					{
						Function.MetaData.push_back({ "CallInEditor", "true" });
					}
					else if (Key == "blueprintauthorityonly")
					{
						Function.Flags |= EFunctionFlags::BlueprintAuthorityOnly;
					}
					else if (Key == "blueprintcosmetic")
					{
						Function.Flags |= EFunctionFlags::BlueprintCosmetic;
					}
					else
					{
						FailSpecifier(Specifier, "unknown UFUNCTION specifier '" + Specifier.Key + "'");
					}
				}
				Function.Kind = bImplementable ? EFunctionKind::ImplementableEvent : (bNativeEvent ? EFunctionKind::NativeEvent : EFunctionKind::Native);

				const FToken& DeclarationStart = Current();
				// These may come in any order and may repeat; only virtual and static are
				// recorded.
				while (Current().Is("virtual") || Current().Is("static") || Current().Is("inline") || Current().Is("FORCEINLINE"))
				{
					if (Current().Is("virtual"))
					{
						Function.bVirtual = true;
					}
					if (Current().Is("static"))
					{
						Function.bStatic = true;
					}
					Next();
				}
				// A void* is sent on to ReadType, which refuses it with a message about void.
				if (Current().Is("void") && !Peek().Is("*"))
				{
					Next();
				}
				else
				{
					// Read as a parameter type so that `const T&` gets the reference message.
					const FToken& ReturnStart = Current();
					bool bConst = false;
					Function.ReturnType = ReadType(ETypeContext::Parameter, bConst);
					Function.bHasReturn = true;
					if (Current().Is("&"))
					{
						Fail(Current(), "reflected functions cannot return references");
					}
					// Catches const int32 as a return type. A const AActor* passes, because
					// ReadType has moved that const onto the type.
					if (bConst)
					{
						Fail(ReturnStart, "const return values are not supported");
					}
				}
				const FToken& NameToken = Current();
				Function.Name = ExpectIdentifier("the function name");
				if (EndsWith(Function.Name, "_Implementation"))
				{
					Fail(NameToken, "declare the event itself as the UFUNCTION, not its _Implementation");
				}
				Expect("(", "after function name " + Function.Name);
				// Accepts the C spelling of an empty parameter list, which would otherwise be read
				// as a parameter of type void.
				if (Current().Is("void") && Peek().Is(")"))
				{
					Next();
				}
				while (!Current().Is(")"))
				{
					Function.Params.push_back(ParseParam());
					// Earlier names were compared when they were added, so only the newest needs
					// testing. Writing Index + 1 on the left avoids subtracting from an unsigned
					// size.
					for (size_t Index = 0; Index + 1 < Function.Params.size(); ++Index)
					{
						if (Function.Params[Index].Name == Function.Params.back().Name)
						{
							Fail(Tokens[Pos - 1], "duplicate parameter name '" + Function.Params.back().Name + "'");
						}
					}
					if (!Accept(","))
					{
						break;
					}
				}
				Expect(")", "to close the parameters of " + Function.Name);
				if (Accept("const"))
				{
					Function.bConst = true;
				}
				bool bPureVirtual = false;
				while (Current().Is("override") || Current().Is("final"))
				{
					Next();
				}
				if (Accept("="))
				{
					if (!Accept("0"))
					{
						Fail(Current(), "expected '0' after '=' in the declaration of " + Function.Name);
					}
					bPureVirtual = true;
				}
				bool bHasBody = false;
				if (Current().Is("{"))
				{
					// A body ends the declaration without a ';', so one is demanded only in the
					// other branch.
					SkipBalanced();
					bHasBody = true;
				}
				else
				{
					Expect(";", "after the declaration of " + Function.Name);
				}

				if (Function.IsEvent())
				{
					const char* EventKind = bImplementable ? "BlueprintImplementableEvent" : "BlueprintNativeEvent";
					if (Function.bVirtual)
					{
						Fail(DeclarationStart, std::string(EventKind) + " functions must not be virtual; override " + (bNativeEvent ? Function.Name + "_Implementation instead" : "them in the content"));
					}
					if (Function.bStatic)
					{
						Fail(DeclarationStart, std::string(EventKind) + " functions cannot be static");
					}
					if (bHasBody || bPureVirtual)
					{
						Fail(NameToken, "the body of " + std::string(EventKind) + " " + Function.Name + " is generated; declare it without one");
					}
				}
				if (bInterfaceSide && Function.bStatic)
				{
					Fail(DeclarationStart, "interface functions cannot be static");
				}
				// A return value counts as an output, so a function such as int32 Get() also ends
				// up with the HasOutParms flag.
				bool bHasOut = Function.bHasReturn;
				for (const FParamModel& Param : Function.Params)
				{
					bHasOut = bHasOut || Param.bOutRef;
				}
				if (bPure && !bHasOut)
				{
					Fail(Macro, "BlueprintPure " + Function.Name + " needs a return value or an output parameter");
				}

				Function.Flags |= Access == EAccess::Public ? EFunctionFlags::Public : (Access == EAccess::Protected ? EFunctionFlags::Protected : EFunctionFlags::Private);
				if (bCallable)
				{
					Function.Flags |= EFunctionFlags::BlueprintCallable;
				}
				if (bPure)
				{
					Function.Flags |= EFunctionFlags::BlueprintPure;
				}
				if (Function.bConst)
				{
					Function.Flags |= EFunctionFlags::Const;
				}
				if (Function.bStatic)
				{
					Function.Flags |= EFunctionFlags::Static;
				}
				if (Function.IsEvent())
				{
					Function.Flags |= EFunctionFlags::Event | EFunctionFlags::BlueprintEvent;
				}
				if (Function.HasNativeBody())
				{
					Function.Flags |= EFunctionFlags::Native;
				}
				if (bHasOut)
				{
					Function.Flags |= EFunctionFlags::HasOutParms;
				}
				return Function;
			}

			// ---- Include check ----

			void CheckGeneratedInclude(const std::vector<FIncludeDirective>& Includes)
			{
				// For Foo.h this is "Foo.generated.h".
				const std::string Expected = Model.BaseName + ".generated.h";
				const FIncludeDirective* Generated = nullptr;
				for (const FIncludeDirective& Include : Includes)
				{
					// The directory part is ignored but the include must be quoted. If it occurs
					// more than once the last one is kept, which is the one that can satisfy the
					// rule of being last.
					if (!Include.bAngled && FileNameOf(Include.Path) == Expected)
					{
						Generated = &Include;
					}
				}
				int FirstDeclarationLine = 0;
				for (const FDeclarationRef& Declaration : Model.Order)
				{
					const int Line = DeclarationLine(Declaration);
					// Zero stands for "no line yet", so the first declaration sets the value and
					// later ones can only lower it.
					FirstDeclarationLine = FirstDeclarationLine == 0 ? Line : std::min(FirstDeclarationLine, Line);
				}
				if (!Generated)
				{
					ErrorAtLine(FirstDeclarationLine, "a header with reflected types must #include \"" + Expected + "\" as its last #include");
					return;
				}
				// Includes cannot be empty here, since Generated points into it; comparing
				// addresses then tells whether it is the final element, even if an equal path
				// occurs twice.
				const FIncludeDirective& Last = Includes.back();
				if (&Last != Generated)
				{
					Model.Diagnostics.push_back({ File.Path, Last.Line, Last.Column, "#include \"" + Expected + "\" must be the last #include of the header" });
					return;
				}
				// Being the last include is not enough: it must also stand above the first
				// reflection macro.
				if (Generated->Line > FirstDeclarationLine)
				{
					Model.Diagnostics.push_back({ File.Path, Generated->Line, Generated->Column, "#include \"" + Expected + "\" must come before the first reflected declaration" });
				}
			}

			// Finds the line in the list that Kind selects. For each kind it is the line of the
			// macro, which comes before the type itself.
			int DeclarationLine(const FDeclarationRef& Declaration) const
			{
				switch (Declaration.Kind)
				{
				case EDeclarationKind::Enum:
					return Model.Enums[Declaration.Index].Line;
				case EDeclarationKind::Struct:
					return Model.Structs[Declaration.Index].Line;
				case EDeclarationKind::Class:
					return Model.Classes[Declaration.Index].Line;
				case EDeclarationKind::Delegate:
					return Model.Delegates[Declaration.Index].Line;
				}
				return 0;
			}

			struct FPendingInterface
			{
				// Index of the UINTERFACE's entry in Model.Classes.
				size_t ClassIndex;
				bool bFound;
			};

			const FSourceFile& File;
			const FTypeRegistry& Registry;
			FHeaderModel& Model;
			// Must not be changed once parsing has begun, as references to its elements are held
			// throughout.
			std::vector<FToken> Tokens;
			size_t Pos = 0;
			std::vector<FPendingInterface> PendingInterfaces;
		};
	}

	// Collects the names of reflected types without judging the code. Errors are dropped because
	// this pass only prepares the registry; the outcome of Tokenize is ignored too, and whatever
	// tokens it produced are used.
	void ScanHeaderTypes(const std::string& Path, const std::string& Text, FTypeRegistry& Registry)
	{
		FTokenizedFile Tokenized;
		std::vector<FDiagnostic> Ignored;
		Tokenize(Path, Text, Tokenized, Ignored);
		const std::vector<FToken>& Tokens = Tokenized.Tokens;
		auto Record = [&](const std::string& Name, EKnownTypeKind Kind)
		{
			// The first declaration wins, so the header being run keeps its own names.
			Registry.emplace(Name, FKnownType{ Kind, Path });
		};
		// The bound guarantees a following token for the tests below, and being written with + 1
		// it also holds for an empty list.
		for (size_t Index = 0; Index + 1 < Tokens.size(); ++Index)
		{
			const FToken& Token = Tokens[Index];
			if (!Token.IsIdentifier())
			{
				continue;
			}
			// The name of a delegate is the first argument of its macro, two tokens further on.
			if (DelegateParamCount(Token.Text) >= 0 && Tokens[Index + 1].Is("(") && Index + 2 < Tokens.size() && Tokens[Index + 2].IsIdentifier())
			{
				Record(Tokens[Index + 2].Text, EKnownTypeKind::Delegate);
				continue;
			}
			const bool bClass = Token.Text == "UCLASS";
			const bool bInterface = Token.Text == "UINTERFACE";
			const bool bStruct = Token.Text == "USTRUCT";
			const bool bEnum = Token.Text == "UENUM";
			if ((!bClass && !bInterface && !bStruct && !bEnum) || !Tokens[Index + 1].Is("("))
			{
				continue;
			}
			// Starts on '(' so the depth is 1 after the first step, and the loop stops on the
			// bracket that brings it back to 0, past inner groups such as meta=(...).
			size_t Cursor = Index + 1;
			int Depth = 0;
			for (; Cursor < Tokens.size(); ++Cursor)
			{
				Depth += Tokens[Cursor].Is("(") ? 1 : (Tokens[Cursor].Is(")") ? -1 : 0);
				if (Depth == 0)
				{
					break;
				}
			}
			// Steps past the ')'. If the bracket was never closed the cursor is now beyond the
			// list, which the bounds checks below allow for.
			++Cursor;
			while (Cursor < Tokens.size() && (Tokens[Cursor].Is("class") || Tokens[Cursor].Is("struct") || Tokens[Cursor].Is("enum") || IsApiMacro(Tokens[Cursor])))
			{
				++Cursor;
			}
			if (Cursor < Tokens.size() && Tokens[Cursor].IsIdentifier())
			{
				// For a UINTERFACE this records the U name, the form IsKnownInterface looks up.
				Record(Tokens[Cursor].Text, bClass ? EKnownTypeKind::Class : bInterface ? EKnownTypeKind::Interface : bStruct ? EKnownTypeKind::Struct : EKnownTypeKind::Enum);
			}
			// Resumes after the name just handled, as the loop adds one more; a cursor beyond the
			// list ends the scan.
			Index = Cursor;
		}
	}

	// Returns a model even when parsing failed, holding whatever was completed before the error,
	// so callers have to check its diagnostics. Parse aborts do not escape from here.
	FHeaderModel ParseHeader(const FSourceFile& File, const FTypeRegistry& Registry)
	{
		FHeaderModel Model;
		Model.Path = File.Path;
		Model.RelativePath = File.RelativePath.empty() ? File.Path : File.RelativePath;
		Model.BaseName = BaseNameOf(File.Path);
		std::string Relative = Model.RelativePath;
		// Strips leading dots and slashes, so "../Public/Foo.h" becomes "Public/Foo.h" before it
		// goes into the identifier.
		while (!Relative.empty() && (Relative[0] == '/' || Relative[0] == '.'))
		{
			Relative.erase(0, 1);
		}
		Model.FileId = "FID_" + MangleIdentifier(Relative);
		// The parser writes through a reference into Model, and its include check reads BaseName,
		// so the fields above must be set before Run.
		FParser Parser(File, Registry, Model);
		Parser.Run();
		return Model;
	}
}
