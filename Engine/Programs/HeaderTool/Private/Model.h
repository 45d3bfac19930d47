#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// The plain model between the parser and the generator: what a header declares, with every
// specifier already checked and turned into the runtime's flag names.
namespace HeaderTool
{
	struct FDiagnostic
	{
		std::string File;
		int Line = 0;
		// 0 when only the line is known.
		int Column = 0;
		std::string Message;

		// "path:line:col: error: message", the compilers' format, so editors can jump to it;
		// "path: error: message" for problems with the file as a whole (Line 0).
		std::string Format() const;
	};

	struct FMetaDataEntry
	{
		std::string Key;
		std::string Value;
	};

	// One specifier as written: Key, Key=Value or Key=(A, B); meta=(...) is kept apart as metadata.
	struct FSpecifier
	{
		std::string Key;
		std::string Value;
		std::vector<std::string> Values;
		bool bHasValue = false;
		int Line = 0;
		int Column = 0;
	};

	enum class EAccess
	{
		Public,
		Protected,
		Private
	};

	enum class ETypeKind
	{
		Bool,
		Int8,
		Int16,
		Int32,
		Int64,
		UInt8,
		UInt16,
		UInt32,
		UInt64,
		Float,
		Double,
		Name,
		String,
		Enum,
		Struct,
		// T* or class T*
		ObjectPointer,
		// TObjectPtr<T>
		ObjectPtr,
		WeakObjectPtr,
		SubclassOf,
		Array,
		Map,
		Set,
		Delegate
	};

	struct FTypeNode
	{
		ETypeKind Kind = ETypeKind::Int32;
		// The spelling of a scalar ("int32"), or the named enum, struct, delegate or class.
		std::string Name;
		// Written `class UFoo*`: keep the elaborated form, the class may only be forward-declared.
		bool bElaboratedClass = false;
		// `const UObject*` parameters.
		bool bConst = false;
		std::vector<FTypeNode> Arguments;

		// The C++ spelling, normalised ("TMap<FName, int32>", "class UFoo*").
		std::string ToCpp() const;
		bool IsObjectKind() const;
		// Every class, struct, enum or delegate name the type refers to.
		void CollectNames(std::vector<std::string>& Out) const;
	};

	// Bit sets named after the runtime's flags; the generator prints the names in bit order.
	namespace EPropertyFlags
	{
		constexpr uint64_t None = 0;
		constexpr uint64_t Parm = 1ull << 0;
		constexpr uint64_t OutParm = 1ull << 1;
		constexpr uint64_t ReturnParm = 1ull << 2;
		constexpr uint64_t ConstParm = 1ull << 3;
		constexpr uint64_t ReferenceParm = 1ull << 4;
		constexpr uint64_t Edit = 1ull << 5;
		constexpr uint64_t EditConst = 1ull << 6;
		constexpr uint64_t DisableEditOnTemplate = 1ull << 7;
		constexpr uint64_t DisableEditOnInstance = 1ull << 8;
		constexpr uint64_t BlueprintVisible = 1ull << 9;
		constexpr uint64_t BlueprintReadOnly = 1ull << 10;
		constexpr uint64_t BlueprintAssignable = 1ull << 11;
		constexpr uint64_t BlueprintCallable = 1ull << 12;
		constexpr uint64_t Config = 1ull << 13;
		constexpr uint64_t Transient = 1ull << 14;
		constexpr uint64_t SaveGame = 1ull << 15;
		constexpr uint64_t InstancedReference = 1ull << 16;
		constexpr uint64_t ExportObject = 1ull << 17;
		constexpr uint64_t AdvancedDisplay = 1ull << 18;
		constexpr uint64_t NativeAccessSpecifierPublic = 1ull << 19;
		constexpr uint64_t NativeAccessSpecifierProtected = 1ull << 20;
		constexpr uint64_t NativeAccessSpecifierPrivate = 1ull << 21;
	}

	namespace EFunctionFlags
	{
		constexpr uint64_t None = 0;
		constexpr uint64_t Public = 1ull << 0;
		constexpr uint64_t Protected = 1ull << 1;
		constexpr uint64_t Private = 1ull << 2;
		constexpr uint64_t BlueprintCallable = 1ull << 3;
		constexpr uint64_t BlueprintPure = 1ull << 4;
		constexpr uint64_t Const = 1ull << 5;
		constexpr uint64_t Static = 1ull << 6;
		constexpr uint64_t Exec = 1ull << 7;
		constexpr uint64_t Event = 1ull << 8;
		constexpr uint64_t BlueprintEvent = 1ull << 9;
		constexpr uint64_t BlueprintAuthorityOnly = 1ull << 10;
		constexpr uint64_t BlueprintCosmetic = 1ull << 11;
		constexpr uint64_t Native = 1ull << 12;
		constexpr uint64_t HasOutParms = 1ull << 13;
		constexpr uint64_t MulticastDelegate = 1ull << 14;
		constexpr uint64_t Delegate = 1ull << 15;
	}

	namespace EClassFlags
	{
		constexpr uint64_t None = 0;
		constexpr uint64_t Native = 1ull << 0;
		constexpr uint64_t Interface = 1ull << 1;
		constexpr uint64_t Abstract = 1ull << 2;
		constexpr uint64_t Transient = 1ull << 3;
		constexpr uint64_t NotPlaceable = 1ull << 4;
		constexpr uint64_t Config = 1ull << 5;
		constexpr uint64_t DefaultConfig = 1ull << 6;
		constexpr uint64_t MinimalAPI = 1ull << 7;
		constexpr uint64_t RequiredAPI = 1ull << 8;
	}

	namespace EStructFlags
	{
		constexpr uint64_t None = 0;
		constexpr uint64_t Native = 1ull << 0;
		constexpr uint64_t Atomic = 1ull << 1;
	}

	// "CPF_Parm | CPF_OutParm"; the given empty name ("CPF_None") when no bit is set.
	std::string PropertyFlagsToCpp(uint64_t Flags);
	std::string FunctionFlagsToCpp(uint64_t Flags);
	std::string ClassFlagsToCpp(uint64_t Flags);
	std::string StructFlagsToCpp(uint64_t Flags);

	struct FPropertyModel
	{
		std::string Name;
		FTypeNode Type;
		uint64_t Flags = 0;
		EAccess Access = EAccess::Public;
		std::string Category;
		std::vector<FMetaDataEntry> MetaData;
		int Line = 0;
	};

	struct FParamModel
	{
		std::string Name;
		FTypeNode Type;
		// `const T&`
		bool bConstRef = false;
		// `T&`: written back to the caller.
		bool bOutRef = false;
		// UPARAM(ref): a by-reference input rather than an output pin.
		bool bRefMarked = false;
		std::string DefaultValue;
		std::string DisplayName;
		uint64_t Flags = 0;
		int Line = 0;

		// The parameter as it appears in a C++ signature: "const FString& Name".
		std::string ToCppDeclaration() const;
		// The parameter's storage type in a parameter block (references and const dropped).
		std::string StorageType() const;
	};

	enum class EFunctionKind
	{
		// Callable from the reflection, body written in C++.
		Native,
		// BlueprintImplementableEvent: the body is generated and dispatches to the content.
		ImplementableEvent,
		// BlueprintNativeEvent: generated body dispatches; the C++ default is X_Implementation.
		NativeEvent
	};

	struct FFunctionModel
	{
		std::string Name;
		EFunctionKind Kind = EFunctionKind::Native;
		bool bHasReturn = false;
		FTypeNode ReturnType;
		std::vector<FParamModel> Params;
		uint64_t Flags = 0;
		EAccess Access = EAccess::Public;
		bool bConst = false;
		bool bStatic = false;
		bool bVirtual = false;
		// X_Implementation already declared by hand in the class.
		bool bImplementationDeclared = false;
		std::string Category;
		std::vector<FMetaDataEntry> MetaData;
		int Line = 0;

		bool HasNativeBody() const { return Kind != EFunctionKind::ImplementableEvent; }
		bool IsEvent() const { return Kind != EFunctionKind::Native; }
		bool HasParmsBlock() const { return bHasReturn || !Params.empty(); }
		// "float NewVolume, const FString& Name".
		std::string ParamList() const;
		// "NewVolume, Name".
		std::string ArgumentList(const std::string& Prefix = std::string()) const;
		std::string ReturnCpp() const { return bHasReturn ? ReturnType.ToCpp() : "void"; }
	};

	struct FClassModel
	{
		// UName / AName.
		std::string Name;
		// The name without its prefix: the runtime's class name.
		std::string ReflectedName;
		std::string SuperName;
		std::string ApiMacro;
		bool bInterface = false;
		// The I-side of an interface.
		std::string NativeInterfaceName;
		int NativeGeneratedBodyLine = 0;
		// The I-side declares its own destructor: the body macro must not add one.
		bool bNativeDestructorDeclared = false;
		// Native interfaces (I names) the class implements, in base order.
		std::vector<std::string> Interfaces;
		uint64_t ClassFlags = 0;
		std::string ConfigName;
		std::string Within;
		std::vector<std::string> HideCategories;
		std::vector<std::string> ShowCategories;
		std::vector<std::string> ClassGroup;
		std::vector<FMetaDataEntry> MetaData;
		std::vector<FPropertyModel> Properties;
		// For an interface: the functions of the I-side.
		std::vector<FFunctionModel> Functions;
		int Line = 0;
		int GeneratedBodyLine = 0;
	};

	struct FStructModel
	{
		std::string Name;
		std::string ReflectedName;
		std::string SuperName;
		std::string ApiMacro;
		uint64_t StructFlags = 0;
		std::vector<FMetaDataEntry> MetaData;
		std::vector<FPropertyModel> Properties;
		int Line = 0;
		int GeneratedBodyLine = 0;
	};

	struct FEnumeratorModel
	{
		std::string Name;
		int64_t Value = 0;
		bool bExplicitValue = false;
		std::vector<FMetaDataEntry> MetaData;
		int Line = 0;
	};

	struct FEnumModel
	{
		std::string Name;
		// "uint8"; empty when the enum names none (then it is int).
		std::string UnderlyingType;
		std::vector<FEnumeratorModel> Enumerators;
		std::vector<FMetaDataEntry> MetaData;
		int Line = 0;

		// One past the largest value, the engine's EName_MAX.
		int64_t MaxValue() const;
	};

	struct FDelegateModel
	{
		// FOnChanged
		std::string Name;
		// "OnChanged__DelegateSignature"
		std::string SignatureName;
		std::vector<FParamModel> Params;
		int Line = 0;
	};

	enum class EDeclarationKind
	{
		Enum,
		Struct,
		Class,
		Delegate
	};

	struct FDeclarationRef
	{
		EDeclarationKind Kind;
		size_t Index;
	};

	struct FHeaderModel
	{
		// As given on the command line; used in diagnostics and #include lines.
		std::string Path;
		// Relative to the repository root; used in the banner and the file id.
		std::string RelativePath;
		// "Sample" for Sample.h
		std::string BaseName;
		// FID_Tests_Fixtures_Sample_h
		std::string FileId;
		std::vector<FEnumModel> Enums;
		std::vector<FStructModel> Structs;
		std::vector<FClassModel> Classes;
		std::vector<FDelegateModel> Delegates;
		// Every reflected declaration, in source order.
		std::vector<FDeclarationRef> Order;
		std::vector<FDiagnostic> Diagnostics;

		bool HasErrors() const { return !Diagnostics.empty(); }
		bool HasReflectedTypes() const { return !Order.empty(); }
	};

	enum class EKnownTypeKind
	{
		Class,
		Interface,
		Struct,
		Enum,
		Delegate
	};

	struct FKnownType
	{
		EKnownTypeKind Kind = EKnownTypeKind::Class;
		// The header that declares it, as given to the tool.
		std::string Header;
	};

	// Reflected names of this header, the module's other headers and the scanned ones.
	using FTypeRegistry = std::map<std::string, FKnownType>;

	// "Source_Tessaryn_Foo_h" from "Source/Tessaryn/Foo.h": every character that cannot be in an
	// identifier becomes '_'.
	std::string MangleIdentifier(const std::string& Text);
	// "Sample" from "USample", "Stats" from "FStats".
	std::string StripTypePrefix(const std::string& Name);
}
