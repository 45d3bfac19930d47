/*
 * Turns the parsed header model into C++ text: flag masks become expressions of flag names, and
 * type trees become spellings that declarations and argument lists are joined from. Parameter text
 * rests on the type spelling, which calls itself for container elements, so a change there reaches
 * signatures and storage types alike. Small helpers format diagnostics, find an enum's upper bound
 * and derive identifiers. The code keeps no mutable state, so calls can come in any order; the
 * flag tables are constant.
 */
#include "Model.h"

#include <algorithm>
#include <cctype>

namespace HeaderTool
{
	namespace
	{
		struct FFlagName
		{
			uint64_t Bit;
			const char* Name;
		};

		// Table order is output order, so entries stay in ascending bit order. A flag added to the
		// model header also needs a row here, or its bit is left out of the printed expression.
		const FFlagName GPropertyFlagNames[] = {
			{ EPropertyFlags::Parm, "CPF_Parm" },
			{ EPropertyFlags::OutParm, "CPF_OutParm" },
			{ EPropertyFlags::ReturnParm, "CPF_ReturnParm" },
			{ EPropertyFlags::ConstParm, "CPF_ConstParm" },
			{ EPropertyFlags::ReferenceParm, "CPF_ReferenceParm" },
			{ EPropertyFlags::Edit, "CPF_Edit" },
			{ EPropertyFlags::EditConst, "CPF_EditConst" },
			{ EPropertyFlags::DisableEditOnTemplate, "CPF_DisableEditOnTemplate" },
			{ EPropertyFlags::DisableEditOnInstance, "CPF_DisableEditOnInstance" },
			{ EPropertyFlags::BlueprintVisible, "CPF_BlueprintVisible" },
			{ EPropertyFlags::BlueprintReadOnly, "CPF_BlueprintReadOnly" },
			{ EPropertyFlags::BlueprintAssignable, "CPF_BlueprintAssignable" },
			{ EPropertyFlags::BlueprintCallable, "CPF_BlueprintCallable" },
			{ EPropertyFlags::Config, "CPF_Config" },
			{ EPropertyFlags::Transient, "CPF_Transient" },
			{ EPropertyFlags::SaveGame, "CPF_SaveGame" },
			{ EPropertyFlags::InstancedReference, "CPF_InstancedReference" },
			{ EPropertyFlags::ExportObject, "CPF_ExportObject" },
			{ EPropertyFlags::AdvancedDisplay, "CPF_AdvancedDisplay" },
			{ EPropertyFlags::NativeAccessSpecifierPublic, "CPF_NativeAccessSpecifierPublic" },
			{ EPropertyFlags::NativeAccessSpecifierProtected, "CPF_NativeAccessSpecifierProtected" },
			{ EPropertyFlags::NativeAccessSpecifierPrivate, "CPF_NativeAccessSpecifierPrivate" },
		};

		const FFlagName GFunctionFlagNames[] = {
			{ EFunctionFlags::Public, "FUNC_Public" },
			{ EFunctionFlags::Protected, "FUNC_Protected" },
			{ EFunctionFlags::Private, "FUNC_Private" },
			{ EFunctionFlags::BlueprintCallable, "FUNC_BlueprintCallable" },
			{ EFunctionFlags::BlueprintPure, "FUNC_BlueprintPure" },
			{ EFunctionFlags::Const, "FUNC_Const" },
			{ EFunctionFlags::Static, "FUNC_Static" },
			{ EFunctionFlags::Exec, "FUNC_Exec" },
			{ EFunctionFlags::Event, "FUNC_Event" },
			{ EFunctionFlags::BlueprintEvent, "FUNC_BlueprintEvent" },
			{ EFunctionFlags::BlueprintAuthorityOnly, "FUNC_BlueprintAuthorityOnly" },
			{ EFunctionFlags::BlueprintCosmetic, "FUNC_BlueprintCosmetic" },
			{ EFunctionFlags::Native, "FUNC_Native" },
			{ EFunctionFlags::HasOutParms, "FUNC_HasOutParms" },
			{ EFunctionFlags::MulticastDelegate, "FUNC_MulticastDelegate" },
			{ EFunctionFlags::Delegate, "FUNC_Delegate" },
		};

		const FFlagName GClassFlagNames[] = {
			{ EClassFlags::Native, "CLASS_Native" },
			{ EClassFlags::Interface, "CLASS_Interface" },
			{ EClassFlags::Abstract, "CLASS_Abstract" },
			{ EClassFlags::Transient, "CLASS_Transient" },
			{ EClassFlags::NotPlaceable, "CLASS_NotPlaceable" },
			{ EClassFlags::Config, "CLASS_Config" },
			{ EClassFlags::DefaultConfig, "CLASS_DefaultConfig" },
			{ EClassFlags::MinimalAPI, "CLASS_MinimalAPI" },
			{ EClassFlags::RequiredAPI, "CLASS_RequiredAPI" },
		};

		const FFlagName GStructFlagNames[] = {
			{ EStructFlags::Native, "STRUCT_Native" },
			{ EStructFlags::Atomic, "STRUCT_Atomic" },
		};

		// N is deduced from the table, so adding a row needs no other change. Bits without a row
		// are skipped, and a mask holding only such bits prints NoneName, just as 0 does. With the
		// property table, 3 gives "CPF_Parm | CPF_OutParm".
		template <size_t N>
		std::string FlagsToCpp(uint64_t Flags, const FFlagName (&Names)[N], const char* NoneName)
		{
			std::string Result;
			for (const FFlagName& Entry : Names)
			{
				if ((Flags & Entry.Bit) != 0)
				{
					if (!Result.empty())
					{
						Result += " | ";
					}
					Result += Entry.Name;
				}
			}
			return Result.empty() ? std::string(NoneName) : Result;
		}
	}

	std::string FDiagnostic::Format() const
	{
		// Without a line a column means nothing, so Column is ignored here even when it is set.
		if (Line <= 0)
		{
			return File + ": error: " + Message;
		}
		std::string Result = File + ":" + std::to_string(Line);
		if (Column > 0)
		{
			Result += ":" + std::to_string(Column);
		}
		return Result + ": error: " + Message;
	}

	std::string PropertyFlagsToCpp(uint64_t Flags)
	{
		return FlagsToCpp(Flags, GPropertyFlagNames, "CPF_None");
	}

	std::string FunctionFlagsToCpp(uint64_t Flags)
	{
		return FlagsToCpp(Flags, GFunctionFlagNames, "FUNC_None");
	}

	std::string ClassFlagsToCpp(uint64_t Flags)
	{
		return FlagsToCpp(Flags, GClassFlagNames, "CLASS_None");
	}

	std::string StructFlagsToCpp(uint64_t Flags)
	{
		return FlagsToCpp(Flags, GStructFlagNames, "STRUCT_NoFlags");
	}

	// Recurses through Arguments, so nested types come out whole. An Array or Set must hold at
	// least one argument and a Map two, since they are indexed unchecked.
	std::string FTypeNode::ToCpp() const
	{
		switch (Kind)
		{
		// The only kind that prints bConst: with both flags set, UFoo becomes "const class UFoo*".
		case ETypeKind::ObjectPointer:
			return std::string(bConst ? "const " : "") + (bElaboratedClass ? "class " : "") + Name + "*";
		case ETypeKind::ObjectPtr:
		case ETypeKind::WeakObjectPtr:
		case ETypeKind::SubclassOf:
		{
			const char* Template = Kind == ETypeKind::ObjectPtr ? "TObjectPtr" : (Kind == ETypeKind::WeakObjectPtr ? "TWeakObjectPtr" : "TSubclassOf");
			return std::string(Template) + "<" + (bElaboratedClass ? "class " : "") + Name + ">";
		}
		case ETypeKind::Array:
			return "TArray<" + Arguments[0].ToCpp() + ">";
		case ETypeKind::Set:
			return "TSet<" + Arguments[0].ToCpp() + ">";
		case ETypeKind::Map:
			return "TMap<" + Arguments[0].ToCpp() + ", " + Arguments[1].ToCpp() + ">";
		// Scalars, enums, structs and delegates are spelled exactly as Name holds them.
		default:
			return Name;
		}
	}

	bool FTypeNode::IsObjectKind() const
	{
		return Kind == ETypeKind::ObjectPointer || Kind == ETypeKind::ObjectPtr || Kind == ETypeKind::WeakObjectPtr || Kind == ETypeKind::SubclassOf;
	}

	// Appends to Out without clearing it or removing duplicates, outer type before its arguments.
	// TMap<FName, UFoo*> adds only "UFoo": containers and scalars add no name of their own.
	void FTypeNode::CollectNames(std::vector<std::string>& Out) const
	{
		if (IsObjectKind() || Kind == ETypeKind::Enum || Kind == ETypeKind::Struct || Kind == ETypeKind::Delegate)
		{
			Out.push_back(Name);
		}
		for (const FTypeNode& Argument : Arguments)
		{
			Argument.CollectNames(Out);
		}
	}

	std::string FParamModel::ToCppDeclaration() const
	{
		// bConstRef is tested first, so it wins if both reference flags are set.
		if (bConstRef)
		{
			return "const " + Type.ToCpp() + "& " + Name;
		}
		if (bOutRef)
		{
			return Type.ToCpp() + "& " + Name;
		}
		return Type.ToCpp() + " " + Name;
	}

	// Drops the parameter's own const and reference, but a const on an object pointer's target
	// stays, because it is part of the type: "const UFoo*".
	std::string FParamModel::StorageType() const
	{
		return Type.ToCpp();
	}

	// Default values are not written. The separator goes in once Result has text, so an empty list
	// gives an empty string.
	std::string FFunctionModel::ParamList() const
	{
		std::string Result;
		for (const FParamModel& Param : Params)
		{
			if (!Result.empty())
			{
				Result += ", ";
			}
			Result += Param.ToCppDeclaration();
		}
		return Result;
	}

	// Prefix goes before each name: "Parms." with NewVolume and Name gives "Parms.NewVolume,
	// Parms.Name".
	std::string FFunctionModel::ArgumentList(const std::string& Prefix) const
	{
		std::string Result;
		for (const FParamModel& Param : Params)
		{
			if (!Result.empty())
			{
				Result += ", ";
			}
			Result += Prefix + Param.Name;
		}
		return Result;
	}

	int64_t FEnumModel::MaxValue() const
	{
		// Starting at -1 makes an enum with no enumerators, or only negative ones, return 0.
		// Values 0, 5 and 2 return 6, whatever their order.
		int64_t Max = -1;
		for (const FEnumeratorModel& Enumerator : Enumerators)
		{
			Max = std::max(Max, Enumerator.Value);
		}
		return Max + 1;
	}

	// Replaces one char at a time, so the length stays the same and different texts can meet:
	// "A/B" and "A.B" both give "A_B". A leading digit is kept.
	std::string MangleIdentifier(const std::string& Text)
	{
		std::string Result = Text;
		for (char& Character : Result)
		{
			// isalnum is undefined for negative values other than EOF, which a plain char above
			// 127 can be, hence the cast.
			if (!std::isalnum((unsigned char)Character) && Character != '_')
			{
				Character = '_';
			}
		}
		return Result;
	}

	// Looks at the first letter alone, so callers must pass a prefixed name: "Item" would become
	// "tem". E is not in the set, so enum names keep theirs, and a one-letter name is returned
	// whole rather than empty.
	std::string StripTypePrefix(const std::string& Name)
	{
		if (Name.size() > 1 && std::string("UAFI").find(Name[0]) != std::string::npos)
		{
			return Name.substr(1);
		}
		return Name;
	}
}
