/*
 * Feeds small headers, written as string literals, to the header tool's parser and compares the
 * model or the diagnostics that come back with exact expectations. Parse fills a fresh type
 * registry before it parses, ParseValid adds the generated include and expects no diagnostic,
 * ClassWith wraps members in a reflected class, and OnlyClass takes that class out of the model
 * again. One test runs the table of refused sources; the others mostly look at flags, names, types
 * and values in the model.
 */
#include "Parser.h"

#include <gtest/gtest.h>

using namespace HeaderTool;

namespace
{
	// Types that other modules' headers declare, as --scan would find them.
	const char* const GOtherModuleHeader =
		"DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnKnown);\n"
		"UINTERFACE() class UKnownInterface : public UInterface { GENERATED_BODY() };\n"
		"class IKnownInterface { GENERATED_BODY() };\n"
		"UCLASS() class UKnown : public UObject { GENERATED_BODY() };\n";

	// Scans the header itself first, so that its own types are in the registry before parsing
	// starts, and then the pretend header of another module for names such as UKnown and FOnKnown.
	// Path serves as both full and relative path and decides which include the parser looks for:
	// Bad.h needs Bad.generated.h.
	FHeaderModel Parse(const std::string& Text, const std::string& Path = "Bad.h")
	{
		FTypeRegistry Registry;
		ScanHeaderTypes(Path, Text, Registry);
		ScanHeaderTypes("/Other/Known.h", GOtherModuleHeader, Registry);
		return ParseHeader({ Path, Path, Text }, Registry);
	}

	// A header accepted against expectation gives "(no diagnostic)", so the comparison fails with
	// readable text instead of indexing an empty list. Later diagnostics are ignored.
	std::string FirstDiagnostic(const FHeaderModel& Model)
	{
		return Model.Diagnostics.empty() ? std::string("(no diagnostic)") : Model.Diagnostics[0].Format();
	}

	// A header that must parse without a diagnostic.
	FHeaderModel ParseValid(const std::string& Body)
	{
		// A header with reflected types must include the generated header named after its own
		// path, hence T.generated.h for T.h. The added line moves Body down by one in diagnostics.
		const FHeaderModel Model = Parse("#include \"T.generated.h\"\n" + Body, "T.h");
		// EXPECT and not ASSERT, because GoogleTest's ASSERT macros need a function that returns
		// void. The test goes on with whatever the parser could read.
		EXPECT_FALSE(Model.HasErrors()) << FirstDiagnostic(Model) << "\n" << Body;
		return Model;
	}

	// The "public:" label has to follow GENERATED_BODY(), which sets access back to private. It is
	// the reason why the property and function flags expected of these members include public
	// access.
	std::string ClassWith(const std::string& Members, const std::string& ClassSpecifiers = "")
	{
		return "UCLASS(" + ClassSpecifiers + ")\nclass UT : public UObject\n{\n\tGENERATED_BODY()\npublic:\n" + Members + "\n};\n";
	}

	// The result refers into Model, which must outlive it: a reference kept from
	// OnlyClass(ParseValid(...)) would dangle once the statement ends.
	const FClassModel& OnlyClass(const FHeaderModel& Model)
	{
		EXPECT_EQ(Model.Classes.size(), 1u);
		// Static, because a reference to an ordinary local would dangle on return. By now the
		// expectation above has recorded the failure.
		static const FClassModel Empty;
		return Model.Classes.empty() ? Empty : Model.Classes[0];
	}

	struct FBadHeaderCase
	{
		const char* Source;
		const char* Expected;
	};

	// Every declaration the tool cannot or must not read, with the diagnostic it gives.
	const FBadHeaderCase GBadHeaders[] = {
		{ "UCLASS()\nclass UA : public UObject\n{\n\tGENERATED_BODY()\n\tUPROPERTY(EditAnywher)\n\tint32 X;\n};\n",
			"Bad.h:5:12: error: unknown UPROPERTY specifier 'EditAnywher'" },
		{ "UCLASS(Placeable)\nclass UA : public UObject\n{\n\tGENERATED_BODY()\n};\n", "Bad.h:1:8: error: unknown UCLASS specifier 'Placeable'" },
		{ "UCLASS()\nclass UA : public UObject\n{\n\tGENERATED_BODY()\n\tUFUNCTION(BlueprintCallabel)\n\tvoid F();\n};\n",
			"Bad.h:5:12: error: unknown UFUNCTION specifier 'BlueprintCallabel'" },
		{ "USTRUCT(Immutable)\nstruct FA\n{\n\tGENERATED_BODY()\n};\n", "Bad.h:1:9: error: unknown USTRUCT specifier 'Immutable'" },
		{ "UENUM(Flags)\nenum class EA : uint8 { A };\n", "Bad.h:1:7: error: unknown UENUM specifier 'Flags'" },
		{ "UINTERFACE(Abstract)\nclass UA : public UInterface\n{\n\tGENERATED_BODY()\n};\n", "Bad.h:1:12: error: unknown UINTERFACE specifier 'Abstract'" },
		{ "UCLASS()\nclass UA : public UObject\n{\n\tGENERATED_BODY()\n\tUPROPERTY()\n\tFText Label;\n};\n", "Bad.h:6:2: error: FText is not supported; use FString" },
		{ "UCLASS()\nclass UA : public UObject\n{\n\tGENERATED_BODY()\n\tUPROPERTY()\n\tuint8 bFlag : 1;\n};\n",
			"Bad.h:6:14: error: bitfield properties are not supported; use bool" },
		{ "UCLASS()\nclass UA : public UObject\n{\n\tGENERATED_BODY()\n\tUPROPERTY()\n\tint32 Slots[4];\n};\n",
			"Bad.h:6:13: error: fixed-size array properties are not supported; use TArray" },
		{ "UCLASS()\nclass UA : public UObject\n{\n\tGENERATED_BODY()\n\tUPROPERTY()\n\tint32 A, B;\n};\n", "Bad.h:6:9: error: declare one property per UPROPERTY" },
		{ "UCLASS()\nclass UA : public UObject\n{\n\tGENERATED_BODY()\n\tUPROPERTY()\n\tUObject Owner;\n};\n",
			"Bad.h:6:2: error: object type 'UObject' must be held by pointer (UObject*) or TObjectPtr<UObject>" },
		{ "UCLASS()\nclass UA : public UObject\n{\n\tGENERATED_BODY()\n\tUPROPERTY()\n\tFVector* Where;\n};\n",
			"Bad.h:6:9: error: pointers are only supported to object types (U... or A...), not to 'FVector'" },
		{ "UCLASS()\nclass UA : public UObject\n{\n\tGENERATED_BODY()\n\tUPROPERTY()\n\tTArray<TArray<int32>> Grid;\n};\n",
			"Bad.h:6:9: error: nested containers are not supported" },
		{ "UCLASS()\nclass UA : public UObject\n{\n\tGENERATED_BODY()\n\tUPROPERTY()\n\tTEnumAsByte<EA> Mode;\n};\n", "Bad.h:6:2: error: unsupported type 'TEnumAsByte'" },
		{ "UCLASS()\nclass UA : public UObject\n{\n\tGENERATED_BODY()\n\tUPROPERTY()\n\tstd::string Name;\n};\n",
			"Bad.h:6:2: error: qualified type names are not supported ('std::...')" },
		{ "UCLASS()\nclass UA : public UObject\n{\n\tGENERATED_BODY()\n\tUPROPERTY()\n\tconst int32 Fixed = 1;\n};\n", "Bad.h:6:8: error: const properties are not supported" },
		{ "UCLASS()\nclass UA : public UObject\n{\n\tGENERATED_BODY()\n\tUPROPERTY(BlueprintReadOnly, BlueprintReadWrite)\n\tint32 X;\n};\n",
			"Bad.h:5:31: error: 'BlueprintReadWrite' conflicts with 'BlueprintReadOnly'" },
		{ "UCLASS()\nclass UA : public UObject\n{\n\tGENERATED_BODY()\n\tUPROPERTY(EditAnywhere, VisibleAnywhere)\n\tint32 X;\n};\n",
			"Bad.h:5:26: error: 'VisibleAnywhere' conflicts with 'EditAnywhere'" },
		{ "UCLASS()\nclass UA : public UObject\n{\n\tGENERATED_BODY()\n\tUPROPERTY(Category)\n\tint32 X;\n};\n", "Bad.h:5:12: error: 'Category' needs a value: Category=..." },
		{ "UCLASS()\nclass UA : public UObject\n{\n\tGENERATED_BODY()\n\tUPROPERTY(Transient=true)\n\tint32 X;\n};\n", "Bad.h:5:12: error: 'Transient' takes no value" },
		{ "UCLASS()\nclass UA : public UObject\n{\n\tGENERATED_BODY()\n\tUPROPERTY(BlueprintAssignable)\n\tint32 X;\n};\n",
			"Bad.h:6:2: error: BlueprintAssignable is only valid on dynamic multicast delegate properties" },
		{ "UCLASS()\nclass UA : public UObject\n{\n\tGENERATED_BODY()\n\tUPROPERTY(Replicated)\n\tint32 X;\n};\n", "Bad.h:5:12: error: replicated properties are not supported" },
		{ "UCLASS()\nclass UA : public UObject\n{\n\tGENERATED_BODY()\n\tUFUNCTION(Server, Reliable)\n\tvoid Fire();\n};\n",
			"Bad.h:5:12: error: network functions are not supported ('Server')" },
		{ "UCLASS()\nclass UA : public UObject\n{\n\tGENERATED_BODY()\n\tUFUNCTION(BlueprintImplementableEvent, BlueprintNativeEvent)\n\tvoid OnHit();\n};\n",
			"Bad.h:5:41: error: BlueprintImplementableEvent conflicts with BlueprintNativeEvent" },
		{ "UCLASS()\nclass UA : public UObject\n{\n\tGENERATED_BODY()\n\tUFUNCTION(BlueprintImplementableEvent)\n\tvirtual void OnHit();\n};\n",
			"Bad.h:6:2: error: BlueprintImplementableEvent functions must not be virtual; override them in the content" },
		{ "UCLASS()\nclass UA : public UObject\n{\n\tGENERATED_BODY()\n\tUFUNCTION(BlueprintNativeEvent)\n\tvirtual void OnHit();\n};\n",
			"Bad.h:6:2: error: BlueprintNativeEvent functions must not be virtual; override OnHit_Implementation instead" },
		{ "UCLASS()\nclass UA : public UObject\n{\n\tGENERATED_BODY()\n\tUFUNCTION(BlueprintImplementableEvent)\n\tvoid OnHit() {}\n};\n",
			"Bad.h:6:7: error: the body of BlueprintImplementableEvent OnHit is generated; declare it without one" },
		{ "UCLASS()\nclass UA : public UObject\n{\n\tGENERATED_BODY()\n\tUFUNCTION(BlueprintPure)\n\tvoid Nothing() const;\n};\n",
			"Bad.h:5:2: error: BlueprintPure Nothing needs a return value or an output parameter" },
		{ "UCLASS()\nclass UA : public UObject\n{\n\tGENERATED_BODY()\n\tUFUNCTION()\n\tconst FString& Name() const;\n};\n", "Bad.h:6:15: error: reflected functions cannot return references" },
		{ "UCLASS()\nclass UA : public UObject\n{\n\tGENERATED_BODY()\n\tUFUNCTION()\n\tconst int32 Get() const;\n};\n", "Bad.h:6:2: error: const return values are not supported" },
		{ "UCLASS()\nclass UA : public UObject\n{\n\tGENERATED_BODY()\n\tUFUNCTION()\n\tvoid Set(int32);\n};\n", "Bad.h:6:16: error: parameters of reflected functions need a name" },
		{ "UCLASS()\nclass UA : public UObject\n{\n\tGENERATED_BODY()\n\tUFUNCTION()\n\tvoid Set(UPARAM(ref) int32 Value);\n};\n",
			"Bad.h:6:11: error: UPARAM(ref) needs a non-const reference parameter" },
		{ "UCLASS()\nclass UA : public UObject\n{\n\tGENERATED_BODY()\n\tUFUNCTION()\n\tvoid F();\n\tUFUNCTION()\n\tvoid F(int32 X);\n};\n",
			"Bad.h:7:2: error: a second UFUNCTION named 'F' (overloads are not supported)" },
		{ "UCLASS()\nclass UA : public UObject\n{\n\tint32 X;\n};\n", "Bad.h:1: error: UCLASS UA has no GENERATED_BODY()" },
		{ "UCLASS()\nclass UA : public UObject\n{\n\tGENERATED_BODY()\n\tGENERATED_BODY()\n};\n", "Bad.h:5:2: error: second GENERATED_BODY() in UA" },
		{ "UCLASS()\nclass UA\n{\n\tGENERATED_BODY()\n};\n", "Bad.h:3:1: error: UCLASS UA must derive from a reflected class" },
		{ "UCLASS()\nclass Thing : public UObject\n{\n\tGENERATED_BODY()\n};\n", "Bad.h:2:7: error: reflected class names must start with U or A: 'Thing'" },
		{ "UCLASS()\nclass UA : private UObject\n{\n\tGENERATED_BODY()\n};\n", "Bad.h:2:12: error: reflected classes must derive publicly" },
		{ "UCLASS()\nclass UA : public UObject\n{\n\tGENERATED_BODY()\n\tDECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnInside);\n};\n",
			"Bad.h:5:2: error: delegates must be declared at file scope" },
		{ "namespace Game\n{\n\tDECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnInside);\n}\n", "Bad.h:3:2: error: delegates must be declared at file scope" },
		{ "DECLARE_DYNAMIC_DELEGATE_OneParam(FOnSingle, int32, Value);\n",
			"Bad.h:1:1: error: DECLARE_DYNAMIC_DELEGATE_OneParam is not supported: only DECLARE_DYNAMIC_MULTICAST_DELEGATE[_OneParam.._NineParams]" },
		{ "DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnPair, int32, A);\n", "Bad.h:1:63: error: DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams needs 2 parameter type and name pairs" },
		{ "UENUM()\nenum EOld { A, B };\n", "Bad.h:2:6: error: only 'enum class' is supported after UENUM(...)" },
		{ "UENUM()\nenum class EA : uint8\n{\n\tA = 1 << 2,\n};\n", "Bad.h:4:6: error: enumerator values must be integer literals" },
		{ "UENUM()\nenum class EA : uint8\n{\n\tA = B,\n};\n", "Bad.h:4:6: error: enumerator values must be integer literals" },
		{ "UENUM()\nenum class EA : uint8\n{\n\tA = 256,\n};\n", "Bad.h:4:2: error: value 256 of 'A' does not fit in uint8" },
		{ "UENUM()\nenum class EA : uint8\n{\n\tA,\n\tEA_MAX\n};\n", "Bad.h:5:2: error: 'EA_MAX' is added by the header tool; remove it" },
		{ "USTRUCT()\nstruct FA\n{\n\tGENERATED_BODY()\n\tUFUNCTION()\n\tvoid F();\n};\n", "Bad.h:5:2: error: structs cannot have UFUNCTIONs" },
		{ "UINTERFACE()\nclass UUsable : public UInterface\n{\n\tGENERATED_BODY()\n};\n", "Bad.h:1: error: UINTERFACE UUsable needs a matching 'class IUsable' in the same header" },
		{ "UINTERFACE()\nclass UUsable : public UInterface\n{\n\tGENERATED_BODY()\n};\nclass IUsable\n{\n\tGENERATED_BODY()\n\tUPROPERTY()\n\tint32 X;\n};\n",
			"Bad.h:9:2: error: interfaces cannot have properties" },
		{ "UPROPERTY()\nint32 GlobalValue;\n", "Bad.h:1:1: error: UPROPERTY outside of a reflected class or struct" },
		{ "class FPlain\n{\n\tUPROPERTY()\n\tint32 X;\n};\n", "Bad.h:3:2: error: UPROPERTY must be used at global scope, not inside a namespace or a non-reflected type" },
		{ "UCLASS()\nclass UA : public UObject\n{\n\tGENERATED_BODY()\n#if WITH_EDITOR\n\tUPROPERTY()\n\tint32 EditorOnly;\n#endif\n};\n",
			"Bad.h:6:2: error: reflected declarations inside #if blocks are not supported" },
		{ "UCLASS()\nclass UA : public UObject\n{\n\tGENERATED_BODY()\n\tUPROPERTY()\n\tint32 X\n};\n", "Bad.h:7:1: error: expected ';' after property X, found '}'" },
		{ "UCLASS()\nclass UA : public UObject\n{\n\tGENERATED_BODY()\n", "Bad.h:5:1: error: unexpected end of file inside UA" },
		{ "/* unterminated\nUCLASS()\n", "Bad.h:1:1: error: unterminated comment" },
		{ "UCLASS()\nclass UA : public UObject\n{\n\tGENERATED_BODY()\n};\n", "Bad.h:1: error: a header with reflected types must #include \"Bad.generated.h\" as its last #include" },
		{ "#include \"Bad.generated.h\"\n#include \"Other.h\"\nUCLASS()\nclass UA : public UObject\n{\n\tGENERATED_BODY()\n};\n",
			"Bad.h:2:1: error: #include \"Bad.generated.h\" must be the last #include of the header" },
	};
}

// Only the first diagnostic of each source counts. All sources but the last leave out the
// generated include, an error by itself as the last case but one shows, so the expected message
// has to come ahead of any about the include. A new case must not hold an earlier fault.
TEST(HeaderToolParser, RejectsEveryDeclarationItCannotRead)
{
	for (const FBadHeaderCase& Case : GBadHeaders)
	{
		const FHeaderModel Model = Parse(Case.Source);
		// EXPECT lets the loop go on, so one run shows every case that differs, each with its
		// source.
		EXPECT_EQ(FirstDiagnostic(Model), Case.Expected) << "source:\n" << Case.Source;
	}
}

// Checks that the parser finds its place again after a bad member. Call is the hard one: a
// recovery that stopped at the first ';' would go on inside its body and could take the body's '}'
// for the end of the class, losing the FText member behind it.
TEST(HeaderToolParser, ReportsEveryBadMemberOfAClassAndStillReadsTheGoodOnes)
{
	const FHeaderModel Model = Parse(
		"#include \"Bad.generated.h\"\n"
		"UCLASS()\nclass UA : public UObject\n{\n\tGENERATED_BODY()\n"
		"\tUPROPERTY(Bogus)\n\tint32 A;\n"
		"\tUPROPERTY()\n\tint32 Good;\n"
		"\tUFUNCTION(Client)\n\tvoid Call() { int32 Inner = 0; }\n"
		"\tUPROPERTY()\n\tFText Label;\n"
		"};\n");
	ASSERT_EQ(Model.Diagnostics.size(), 3u);
	EXPECT_EQ(Model.Diagnostics[0].Format(), "Bad.h:6:12: error: unknown UPROPERTY specifier 'Bogus'");
	EXPECT_EQ(Model.Diagnostics[1].Format(), "Bad.h:10:12: error: network functions are not supported ('Client')");
	EXPECT_EQ(Model.Diagnostics[2].Format(), "Bad.h:13:2: error: FText is not supported; use FString");
	ASSERT_EQ(Model.Classes.size(), 1u);
	// A refused member leaves no half-read entry: A and Label are absent, while Good, between two
	// bad members, is kept.
	ASSERT_EQ(Model.Classes[0].Properties.size(), 1u);
	EXPECT_EQ(Model.Classes[0].Properties[0].Name, "Good");
}

// The flags are compared as text, so the order of their names matters too. The Visible forms are
// the Edit forms plus CPF_EditConst, and a DefaultsOnly form turns editing off on instances, an
// InstanceOnly form on templates. The last row shows that specifiers are read in any letter case
// and that Category and meta set no flag.
TEST(HeaderToolParser, MapsPropertySpecifiersToFlags)
{
	struct FCase
	{
		const char* Specifiers;
		const char* Flags;
	};
	const FCase Cases[] = {
		{ "", "CPF_NativeAccessSpecifierPublic" },
		{ "EditAnywhere", "CPF_Edit | CPF_NativeAccessSpecifierPublic" },
		{ "EditDefaultsOnly", "CPF_Edit | CPF_DisableEditOnInstance | CPF_NativeAccessSpecifierPublic" },
		{ "EditInstanceOnly", "CPF_Edit | CPF_DisableEditOnTemplate | CPF_NativeAccessSpecifierPublic" },
		{ "VisibleAnywhere", "CPF_Edit | CPF_EditConst | CPF_NativeAccessSpecifierPublic" },
		{ "VisibleDefaultsOnly", "CPF_Edit | CPF_EditConst | CPF_DisableEditOnInstance | CPF_NativeAccessSpecifierPublic" },
		{ "VisibleInstanceOnly", "CPF_Edit | CPF_EditConst | CPF_DisableEditOnTemplate | CPF_NativeAccessSpecifierPublic" },
		{ "BlueprintReadOnly", "CPF_BlueprintVisible | CPF_BlueprintReadOnly | CPF_NativeAccessSpecifierPublic" },
		{ "BlueprintReadWrite", "CPF_BlueprintVisible | CPF_NativeAccessSpecifierPublic" },
		{ "BlueprintCallable", "CPF_BlueprintCallable | CPF_NativeAccessSpecifierPublic" },
		{ "SaveGame", "CPF_SaveGame | CPF_NativeAccessSpecifierPublic" },
		{ "Transient", "CPF_Transient | CPF_NativeAccessSpecifierPublic" },
		{ "Config", "CPF_Config | CPF_NativeAccessSpecifierPublic" },
		{ "AdvancedDisplay", "CPF_AdvancedDisplay | CPF_NativeAccessSpecifierPublic" },
		{ "editanywhere, BLUEPRINTREADWRITE, Category=\"A|B\", meta=(ClampMin=0)", "CPF_Edit | CPF_BlueprintVisible | CPF_NativeAccessSpecifierPublic" },
	};
	for (const FCase& Case : Cases)
	{
		const FHeaderModel Model = ParseValid(ClassWith(std::string("\tUPROPERTY(") + Case.Specifiers + ")\n\tint32 Value = 3;"));
		ASSERT_EQ(OnlyClass(Model).Properties.size(), 1u) << Case.Specifiers;
		EXPECT_EQ(PropertyFlagsToCpp(OnlyClass(Model).Properties[0].Flags), Case.Flags) << Case.Specifiers;
	}

	// These two do not fit the table's int32 member: BlueprintAssignable is refused on anything
	// but a dynamic multicast delegate, and Instanced is tried on an object reference, where it
	// sets two flags.
	const FHeaderModel Instanced = ParseValid(ClassWith("\tUPROPERTY(Instanced)\n\tTObjectPtr<UObject> Sub;"));
	EXPECT_EQ(PropertyFlagsToCpp(OnlyClass(Instanced).Properties[0].Flags), "CPF_InstancedReference | CPF_ExportObject | CPF_NativeAccessSpecifierPublic");
	// FOnKnown is declared only in the pretend header of the other module, so this relies on Parse
	// having scanned it.
	const FHeaderModel Assignable = ParseValid(ClassWith("\tUPROPERTY(BlueprintAssignable)\n\tFOnKnown OnKnown;"));
	EXPECT_EQ(PropertyFlagsToCpp(OnlyClass(Assignable).Properties[0].Flags), "CPF_BlueprintAssignable | CPF_NativeAccessSpecifierPublic");
}

// Values lose their quotes and nothing else: the '|' in the category stays, and the bare 10 is
// kept as text. HideInList has no '=' and becomes a key with an empty value. Category has its own
// field and is not among the three entries.
TEST(HeaderToolParser, KeepsCategoryAndMetaDataAsWritten)
{
	const FHeaderModel Model = ParseValid(ClassWith("\tUPROPERTY(Category = \"Audio|Music\", meta = (ClampMin = \"0.0\", UIMax = 10, HideInList))\n\tfloat Volume;"));
	const FPropertyModel& Property = OnlyClass(Model).Properties[0];
	EXPECT_EQ(Property.Category, "Audio|Music");
	ASSERT_EQ(Property.MetaData.size(), 3u);
	EXPECT_EQ(Property.MetaData[0].Key, "ClampMin");
	EXPECT_EQ(Property.MetaData[0].Value, "0.0");
	EXPECT_EQ(Property.MetaData[1].Value, "10");
	EXPECT_EQ(Property.MetaData[2].Key, "HideInList");
	EXPECT_EQ(Property.MetaData[2].Value, "");
}

// Follows one class from top to bottom. It starts private, as C++ classes do, turns public at the
// label and goes back to private at GENERATED_BODY(), so AfterBody is private although "public:"
// stands above it. The "protected:" label covers a property and a function alike.
TEST(HeaderToolParser, TracksAccessFromTheClassStartThroughGeneratedBody)
{
	const FHeaderModel Model = ParseValid(
		"UCLASS()\nclass UT : public UObject\n{\n"
		"\tUPROPERTY()\n\tint32 BeforeBody;\n"
		"public:\n\tUPROPERTY()\n\tint32 Public;\n"
		"\tGENERATED_BODY()\n\tUPROPERTY()\n\tint32 AfterBody;\n"
		"protected:\n\tUPROPERTY()\n\tint32 Protected;\n"
		"\tUFUNCTION()\n\tvoid ProtectedFunction();\n"
		"};\n"
		"USTRUCT()\nstruct FS\n{\n\tGENERATED_BODY()\n\tUPROPERTY()\n\tint32 InStruct;\n};\n");
	const std::vector<FPropertyModel>& Properties = Model.Classes[0].Properties;
	ASSERT_EQ(Properties.size(), 4u);
	EXPECT_EQ(Properties[0].Access, EAccess::Private);
	EXPECT_EQ(Properties[1].Access, EAccess::Public);
	EXPECT_EQ(Properties[2].Access, EAccess::Private);
	EXPECT_EQ(Properties[3].Access, EAccess::Protected);
	EXPECT_EQ(PropertyFlagsToCpp(Properties[3].Flags), "CPF_NativeAccessSpecifierProtected");
	EXPECT_EQ(FunctionFlagsToCpp(Model.Classes[0].Functions[0].Flags), "FUNC_Protected | FUNC_Native");
	// A struct starts public, and GENERATED_BODY() leaves it so.
	EXPECT_EQ(Model.Structs[0].Properties[0].Access, EAccess::Public);
}

// Kind names the outermost type only: TArray<TObjectPtr<UKnown>> is an Array, whatever it holds.
// EMode and FVector2D are in neither header that Parse scans, yet must come out as enum and
// struct. FOnKnown starts with F as well, but the scan has registered it as a delegate.
TEST(HeaderToolParser, ReadsPropertyTypesIntoATypeTree)
{
	struct FCase
	{
		const char* Declaration;
		ETypeKind Kind;
		const char* Cpp;
	};
	const FCase Cases[] = {
		{ "bool bFlag", ETypeKind::Bool, "bool" },
		{ "uint8 Byte", ETypeKind::UInt8, "uint8" },
		{ "int64 Big", ETypeKind::Int64, "int64" },
		{ "double Precise", ETypeKind::Double, "double" },
		{ "FName Id", ETypeKind::Name, "FName" },
		{ "FString Text", ETypeKind::String, "FString" },
		{ "EMode Mode", ETypeKind::Enum, "EMode" },
		{ "FVector2D Where", ETypeKind::Struct, "FVector2D" },
		{ "FOnKnown OnKnown", ETypeKind::Delegate, "FOnKnown" },
		{ "UObject* Raw", ETypeKind::ObjectPointer, "UObject*" },
		{ "class UKnown* Forward", ETypeKind::ObjectPointer, "class UKnown*" },
		{ "TObjectPtr<AActor> Actor", ETypeKind::ObjectPtr, "TObjectPtr<AActor>" },
		{ "TWeakObjectPtr<UObject> Weak", ETypeKind::WeakObjectPtr, "TWeakObjectPtr<UObject>" },
		{ "TSubclassOf<UKnown> Kind", ETypeKind::SubclassOf, "TSubclassOf<UKnown>" },
		{ "TArray<TObjectPtr<UKnown>> Items", ETypeKind::Array, "TArray<TObjectPtr<UKnown>>" },
		{ "TSet<FName> Names", ETypeKind::Set, "TSet<FName>" },
		{ "TMap<FName, TSubclassOf<UObject>> Classes", ETypeKind::Map, "TMap<FName, TSubclassOf<UObject>>" },
	};
	for (const FCase& Case : Cases)
	{
		const FHeaderModel Model = ParseValid(ClassWith(std::string("\tUPROPERTY()\n\t") + Case.Declaration + ";"));
		ASSERT_EQ(OnlyClass(Model).Properties.size(), 1u) << Case.Declaration;
		const FTypeNode& Type = OnlyClass(Model).Properties[0].Type;
		EXPECT_EQ(Type.Kind, Case.Kind) << Case.Declaration;
		EXPECT_EQ(Type.ToCpp(), Case.Cpp) << Case.Declaration;
	}
}

// Puts braces and semicolons where a careless skip would lose its place: an initialiser list with
// braces followed by a body, a nested type with a member name behind it, a lambda. The '{' in the
// string of Other must not count as an opening brace, or the class would seem never to close.
TEST(HeaderToolParser, SkipsInitialisersAndNonReflectedMembers)
{
	const FHeaderModel Model = ParseValid(ClassWith(
		"\tUT() : Count{ 2 }, Other(3) { if (true) { Count = 4; } }\n"
		"\ttemplate <typename T> T Get() const { return T{}; }\n"
		"\tenum class ELocal : uint8 { A, B };\n"
		"\tstruct FInner { int32 Q; } Inner;\n"
		"\tTFunction<void()> Callback = []() { return; };\n"
		"\tUPROPERTY()\n\tTArray<int32> Count = { 1, 2, 3 };\n"
		"\tUPROPERTY()\n\tFString Other{ \"{\" };\n"
		"\tstatic constexpr int32 Limit = (1 << 3);\n"));
	ASSERT_EQ(OnlyClass(Model).Properties.size(), 2u);
	EXPECT_EQ(OnlyClass(Model).Properties[0].Name, "Count");
	EXPECT_EQ(OnlyClass(Model).Properties[1].Name, "Other");
}

// A return value counts as an output parameter: Get has FUNC_HasOutParms without any parameter,
// while Helper has it through a non-const reference. BlueprintPure brings FUNC_BlueprintCallable
// along. The flag names have an order of their own: CanUse writes BlueprintCallable after
// BlueprintNativeEvent, yet FUNC_BlueprintCallable comes before FUNC_Event.
TEST(HeaderToolParser, MapsFunctionSpecifiersToFlags)
{
	struct FCase
	{
		const char* Declaration;
		const char* Flags;
		EFunctionKind Kind;
	};
	const FCase Cases[] = {
		{ "UFUNCTION()\n\tvoid Plain();", "FUNC_Public | FUNC_Native", EFunctionKind::Native },
		{ "UFUNCTION(BlueprintCallable, Category = \"A\")\n\tvoid Call();", "FUNC_Public | FUNC_BlueprintCallable | FUNC_Native", EFunctionKind::Native },
		{ "UFUNCTION(BlueprintPure)\n\tint32 Get() const;", "FUNC_Public | FUNC_BlueprintCallable | FUNC_BlueprintPure | FUNC_Const | FUNC_Native | FUNC_HasOutParms",
			EFunctionKind::Native },
		{ "UFUNCTION(BlueprintCallable, BlueprintPure = false)\n\tint32 Roll() const;", "FUNC_Public | FUNC_BlueprintCallable | FUNC_Const | FUNC_Native | FUNC_HasOutParms",
			EFunctionKind::Native },
		{ "UFUNCTION(BlueprintCallable)\n\tstatic void Helper(int32& Out);", "FUNC_Public | FUNC_BlueprintCallable | FUNC_Static | FUNC_Native | FUNC_HasOutParms",
			EFunctionKind::Native },
		{ "UFUNCTION(Exec)\n\tvoid Cheat(int32 Level);", "FUNC_Public | FUNC_Exec | FUNC_Native", EFunctionKind::Native },
		{ "UFUNCTION(BlueprintImplementableEvent)\n\tvoid OnHit(float Damage);", "FUNC_Public | FUNC_Event | FUNC_BlueprintEvent", EFunctionKind::ImplementableEvent },
		{ "UFUNCTION(BlueprintNativeEvent, BlueprintCallable)\n\tbool CanUse() const;",
			"FUNC_Public | FUNC_BlueprintCallable | FUNC_Const | FUNC_Event | FUNC_BlueprintEvent | FUNC_Native | FUNC_HasOutParms", EFunctionKind::NativeEvent },
		{ "UFUNCTION(BlueprintAuthorityOnly, BlueprintCosmetic, CallInEditor)\n\tvoid Tool();", "FUNC_Public | FUNC_BlueprintAuthorityOnly | FUNC_BlueprintCosmetic | FUNC_Native",
			EFunctionKind::Native },
		{ "UFUNCTION()\n\tvirtual void Overridable() const override final;", "FUNC_Public | FUNC_Const | FUNC_Native", EFunctionKind::Native },
		{ "UFUNCTION()\n\tvoid Inline(int32 A) { if (A) { return; } }", "FUNC_Public | FUNC_Native", EFunctionKind::Native },
	};
	for (const FCase& Case : Cases)
	{
		const FHeaderModel Model = ParseValid(ClassWith(std::string("\t") + Case.Declaration));
		ASSERT_EQ(OnlyClass(Model).Functions.size(), 1u) << Case.Declaration;
		const FFunctionModel& Function = OnlyClass(Model).Functions[0];
		EXPECT_EQ(FunctionFlagsToCpp(Function.Flags), Case.Flags) << Case.Declaration;
		EXPECT_EQ(Function.Kind, Case.Kind) << Case.Declaration;
	}
}

// A non-const reference is an output parameter and a const one is not. UPARAM(ref) ends up with
// the same three flags as the plain TArray<int32>& row.
TEST(HeaderToolParser, MapsParameterFormsToFlags)
{
	struct FCase
	{
		const char* Parameter;
		const char* Flags;
		// The parameter as it is written back. UPARAM(...) is gone, and so is the const of an
		// FName passed by value, which only CPF_ConstParm still records.
		const char* Declaration;
	};
	const FCase Cases[] = {
		{ "int32 Count", "CPF_Parm", "int32 Count" },
		{ "const FString& Name", "CPF_Parm | CPF_ConstParm | CPF_ReferenceParm", "const FString& Name" },
		{ "TArray<int32>& Out", "CPF_Parm | CPF_OutParm | CPF_ReferenceParm", "TArray<int32>& Out" },
		{ "UPARAM(ref) FVector2D& InOut", "CPF_Parm | CPF_OutParm | CPF_ReferenceParm", "FVector2D& InOut" },
		{ "const UObject* Viewer", "CPF_Parm | CPF_ConstParm", "const UObject* Viewer" },
		{ "class UKnown* Target", "CPF_Parm", "class UKnown* Target" },
		{ "const FName Id", "CPF_Parm | CPF_ConstParm", "FName Id" },
	};
	for (const FCase& Case : Cases)
	{
		const FHeaderModel Model = ParseValid(ClassWith(std::string("\tUFUNCTION()\n\tvoid F(") + Case.Parameter + ");"));
		ASSERT_EQ(OnlyClass(Model).Functions.size(), 1u) << Case.Parameter;
		const FParamModel& Param = OnlyClass(Model).Functions[0].Params.at(0);
		EXPECT_EQ(PropertyFlagsToCpp(Param.Flags), Case.Flags) << Case.Parameter;
		EXPECT_EQ(Param.ToCppDeclaration(), Case.Declaration) << Case.Parameter;
	}

	// A default value stays an unevaluated expression without the spaces between its tokens: "2 *
	// 3" becomes "2*3", not 6. The comma inside the quotes must not end the parameter.
	const FHeaderModel Defaults = ParseValid(ClassWith("\tUFUNCTION()\n\tvoid G(UPARAM(DisplayName = \"How Many\") int32 Count = 2 * 3, FString Name = TEXT(\"a,b\"));"));
	const std::vector<FParamModel>& Params = OnlyClass(Defaults).Functions[0].Params;
	ASSERT_EQ(Params.size(), 2u);
	EXPECT_EQ(Params[0].DisplayName, "How Many");
	EXPECT_EQ(Params[0].DefaultValue, "2*3");
	EXPECT_EQ(Params[1].DefaultValue, "TEXT(\"a,b\")");
}

// The mark comes from a plain member named after the event plus _Implementation. That member has
// no UFUNCTION, so it is not counted as a third function. For an interface, the generator then
// leaves out the body it would otherwise write.
TEST(HeaderToolParser, NoticesAHandWrittenImplementationDeclaration)
{
	const FHeaderModel Model = ParseValid(ClassWith(
		"\tUFUNCTION(BlueprintNativeEvent)\n\tvoid Declared();\n"
		"\tvirtual void Declared_Implementation();\n"
		"\tUFUNCTION(BlueprintNativeEvent)\n\tvoid Missing();\n"));
	ASSERT_EQ(OnlyClass(Model).Functions.size(), 2u);
	EXPECT_TRUE(OnlyClass(Model).Functions[0].bImplementationDeclared);
	EXPECT_FALSE(OnlyClass(Model).Functions[1].bImplementationDeclared);
}

// Head is everything before the opening brace, so each row picks its own class name, base and API
// macro. "config = Game" sets both a flag and ConfigName. The specifiers in the last row add no
// flag.
TEST(HeaderToolParser, MapsClassSpecifiersToFlagsAndConfig)
{
	struct FCase
	{
		const char* Head;
		const char* Flags;
		const char* Config;
	};
	const FCase Cases[] = {
		{ "UCLASS()\nclass UT : public UObject", "CLASS_Native", "" },
		{ "UCLASS(Abstract, Transient, NotPlaceable)\nclass UT : public UObject", "CLASS_Native | CLASS_Abstract | CLASS_Transient | CLASS_NotPlaceable", "" },
		{ "UCLASS(config = Game, defaultconfig)\nclass UT : public UObject", "CLASS_Native | CLASS_Config | CLASS_DefaultConfig", "Game" },
		{ "UCLASS(MinimalAPI)\nclass TESSARYN_API UT : public UObject", "CLASS_Native | CLASS_MinimalAPI | CLASS_RequiredAPI", "" },
		{ "UCLASS(Blueprintable, BlueprintType, Within = Engine, ClassGroup = (Audio, UI), HideCategories = (Tick), ShowCategories = Input, meta = (DisplayName = \"T\"))\n"
		  "class AT final : public AActor",
			"CLASS_Native", "" },
	};
	for (const FCase& Case : Cases)
	{
		const FHeaderModel Model = ParseValid(std::string(Case.Head) + "\n{\n\tGENERATED_BODY()\n};\n");
		EXPECT_EQ(ClassFlagsToCpp(OnlyClass(Model).ClassFlags), Case.Flags) << Case.Head;
		EXPECT_EQ(OnlyClass(Model).ConfigName, Case.Config) << Case.Head;
	}

	// Index 4 is the last row, whose specifiers show up in other fields than the flags; a row put
	// in above it would change which header is parsed here.
	const FHeaderModel Model = ParseValid(std::string(Cases[4].Head) + "\n{\n\tGENERATED_BODY()\n};\n");
	const FClassModel& Class = OnlyClass(Model);
	// The prefix is dropped from the class's own name, AT to T, but kept in the name of its base.
	EXPECT_EQ(Class.ReflectedName, "T");
	EXPECT_EQ(Class.SuperName, "AActor");
	EXPECT_EQ(Class.Within, "Engine");
	EXPECT_EQ(Class.ClassGroup, (std::vector<std::string>{ "Audio", "UI" }));
	EXPECT_EQ(Class.ShowCategories, (std::vector<std::string>{ "Input" }));
	// Only DisplayName is written in meta. The other two keys come from the Blueprintable and
	// BlueprintType specifiers and follow it, although those are written first.
	ASSERT_EQ(Class.MetaData.size(), 3u);
	EXPECT_EQ(Class.MetaData[0].Key, "DisplayName");
	EXPECT_EQ(Class.MetaData[1].Key, "IsBlueprintBase");
	EXPECT_EQ(Class.MetaData[2].Key, "BlueprintType");
}

TEST(HeaderToolParser, ListsOnlyBasesThatAreKnownInterfacesAsNativeInterfaces)
{
	const FHeaderModel Model = ParseValid(
		"UINTERFACE()\nclass ULocal : public UInterface\n{\n\tGENERATED_BODY()\n};\n"
		"class TESSARYN_API ILocal\n{\n\tGENERATED_BODY()\npublic:\n\tUFUNCTION(BlueprintNativeEvent)\n\tvoid Poke();\n};\n"
		"UCLASS()\nclass UT : public UObject, public ILocal, public IKnownInterface, public IUnreflected, public TSharedFromThis<UT>\n{\n\tGENERATED_BODY()\n};\n");
	ASSERT_EQ(Model.Classes.size(), 2u);
	const FClassModel& Interface = Model.Classes[0];
	EXPECT_TRUE(Interface.bInterface);
	EXPECT_EQ(ClassFlagsToCpp(Interface.ClassFlags), "CLASS_Native | CLASS_Interface | CLASS_Abstract");
	EXPECT_EQ(Interface.NativeInterfaceName, "ILocal");
	ASSERT_EQ(Interface.Functions.size(), 1u);
	EXPECT_EQ(Interface.Functions[0].Access, EAccess::Public);
	EXPECT_EQ(Model.Classes[1].Interfaces, (std::vector<std::string>{ "ILocal", "IKnownInterface" }));
}

// An enumerator without a value is one more than the one before it, so C is 6 after B = 5.
// MaxValue is one above the highest value, 6 + 1 = 7, not one above the last, D = 2, and is no
// entry among the four enumerators.
TEST(HeaderToolParser, ReadsEnumValuesAndAddsTheMaxEntry)
{
	const FHeaderModel Model = ParseValid("UENUM(BlueprintType)\nenum class EMode : uint8\n{\n\tA,\n\tB = 5 UMETA(DisplayName = \"Bee\"),\n\tC,\n\tD = 0x02,\n};\n");
	ASSERT_EQ(Model.Enums.size(), 1u);
	const FEnumModel& Enum = Model.Enums[0];
	EXPECT_EQ(Enum.UnderlyingType, "uint8");
	std::vector<std::pair<std::string, int64_t>> Values;
	for (const FEnumeratorModel& Enumerator : Enum.Enumerators)
	{
		Values.emplace_back(Enumerator.Name, Enumerator.Value);
	}
	const std::vector<std::pair<std::string, int64_t>> Expected = { { "A", 0 }, { "B", 5 }, { "C", 6 }, { "D", 2 } };
	EXPECT_EQ(Values, Expected);
	EXPECT_EQ(Enum.MaxValue(), 7);
	ASSERT_EQ(Enum.Enumerators[1].MetaData.size(), 1u);
	EXPECT_EQ(Enum.Enumerators[1].MetaData[0].Value, "Bee");
}

// The signature name is the delegate's name without its F, plus __DelegateSignature; case and
// underscores stay. The macro puts a comma between a type and its name, so FOnTrade has six
// arguments after its own name, read as three pairs.
TEST(HeaderToolParser, ReadsDelegatesAndNamesTheirSignatures)
{
	const FHeaderModel Model = ParseValid(
		"DECLARE_DYNAMIC_MULTICAST_DELEGATE(FChanged_GS);\n"
		"DECLARE_DYNAMIC_MULTICAST_DELEGATE_ThreeParams(FOnTrade, const FString&, Item, int32, Count, UObject*, Buyer);\n");
	ASSERT_EQ(Model.Delegates.size(), 2u);
	EXPECT_EQ(Model.Delegates[0].SignatureName, "Changed_GS__DelegateSignature");
	EXPECT_TRUE(Model.Delegates[0].Params.empty());
	const FDelegateModel& Trade = Model.Delegates[1];
	EXPECT_EQ(Trade.SignatureName, "OnTrade__DelegateSignature");
	ASSERT_EQ(Trade.Params.size(), 3u);
	EXPECT_EQ(Trade.Params[0].ToCppDeclaration(), "const FString& Item");
	EXPECT_EQ(Trade.Params[2].ToCppDeclaration(), "UObject* Buyer");
}

// The id is FID_ and the relative path with '/' and '.' turned into '_'. The /repo part must not
// show, or the id would change with the place of the checkout.
TEST(HeaderToolParser, DerivesTheFileIdFromThePathRelativeToTheRoot)
{
	FTypeRegistry Registry;
	const FHeaderModel Model = ParseHeader({ "/repo/Source/Tessaryn/framework/Quorvane/GameInstance.h", "Source/Tessaryn/framework/Quorvane/GameInstance.h", "" }, Registry);
	EXPECT_EQ(Model.FileId, "FID_Source_Tessaryn_framework_Quorvane_GameInstance_h");
	EXPECT_EQ(Model.BaseName, "GameInstance");
}

// IKnownInterface and the forward-declared UNotReflected must stay out of the registry, while
// FKnownStats must be found behind its API macro and without a GENERATED_BODY().
TEST(HeaderToolParser, ScanFindsTheReflectedNamesOfAHeader)
{
	FTypeRegistry Registry;
	ScanHeaderTypes("/x/Known.h", std::string(GOtherModuleHeader) + "USTRUCT(BlueprintType) struct TESSARYN_API FKnownStats {};\nUENUM() enum class EKnown : uint8 { A };\nclass UNotReflected;\n",
		Registry);
	// In name order, because the vectors are compared in the order the registry is walked: EKnown
	// comes first although it is declared near the end.
	const std::vector<std::pair<std::string, EKnownTypeKind>> Expected = {
		{ "EKnown", EKnownTypeKind::Enum },
		{ "FKnownStats", EKnownTypeKind::Struct },
		{ "FOnKnown", EKnownTypeKind::Delegate },
		{ "UKnown", EKnownTypeKind::Class },
		{ "UKnownInterface", EKnownTypeKind::Interface },
	};
	std::vector<std::pair<std::string, EKnownTypeKind>> Found;
	for (const auto& [Name, Known] : Registry)
	{
		Found.emplace_back(Name, Known.Kind);
		// The generator needs this path to include the headers of the types that another header
		// names.
		EXPECT_EQ(Known.Header, "/x/Known.h");
	}
	EXPECT_EQ(Found, Expected);
}
