#include "Generator.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace HeaderTool
{
	namespace
	{
		const char* const GToolName = "TessarynHeaderTool";

		std::string Tabs(int Count)
		{
			return std::string((size_t)Count, '\t');
		}

		std::string LineComment(int Line)
		{
			return "(line " + std::to_string(Line) + ")";
		}

		// Escapes text for a C++ string literal.
		std::string Escape(const std::string& Text)
		{
			std::string Result;
			for (char Character : Text)
			{
				if (Character == '\\' || Character == '"')
				{
					Result += '\\';
				}
				Result += Character;
			}
			return Result;
		}

		// Metadata values keep the escapes they were written with; only stray quotes need escaping.
		std::string MetaLiteral(const std::string& Value)
		{
			std::string Result;
			for (size_t Index = 0; Index < Value.size(); ++Index)
			{
				if (Value[Index] == '\\' && Index + 1 < Value.size())
				{
					Result += Value[Index];
					Result += Value[++Index];
					continue;
				}
				if (Value[Index] == '"')
				{
					Result += '\\';
				}
				Result += Value[Index];
			}
			return "TEXT(\"" + Result + "\")";
		}

		std::string Text(const std::string& Value)
		{
			return "TEXT(\"" + Escape(Value) + "\")";
		}

		std::string InterfaceUClassName(const std::string& NativeInterfaceName)
		{
			return "U" + NativeInterfaceName.substr(1);
		}

		std::string ParmsStructName(const std::string& OwnerReflectedName, const FFunctionModel& Function)
		{
			return OwnerReflectedName + "_event" + Function.Name + "_Parms";
		}

		std::string DelegateParmsStructName(const FDelegateModel& Delegate)
		{
			return "Z_Delegate_" + Delegate.Name + "_Parms";
		}

		std::string EventNameVariable(const std::string& OwnerName, const FFunctionModel& Function)
		{
			return "NAME_" + OwnerName + "_" + Function.Name;
		}

		std::string BodyMacroName(const FHeaderModel& Header, int Line)
		{
			return Header.FileId + "_" + std::to_string(Line) + "_GENERATED_BODY";
		}

		// Joins macro lines with continuation backslashes.
		std::string MacroDefinition(const std::string& Name, const std::vector<std::string>& Lines)
		{
			std::string Result = "#define " + Name;
			for (const std::string& Line : Lines)
			{
				Result += " \\\n" + Line;
			}
			return Result + "\n";
		}

		std::string FunctionDescription(const FFunctionModel& Function)
		{
			return Function.ReturnCpp() + " " + Function.Name + "(" + Function.ParamList() + ")" + (Function.bConst ? " const" : "");
		}

		// A parameter block type, unless the function has no parameters and returns nothing.
		void WriteParmsStruct(std::string& Out, const std::string& Name, const std::vector<FParamModel>& Params, const FFunctionModel* Function, const std::string& What)
		{
			Out += "// The parameter block of " + What + ", laid out as the reflection reads it.\n";
			Out += "struct " + Name + "\n{\n";
			for (const FParamModel& Param : Params)
			{
				Out += "\t" + Param.StorageType() + " " + Param.Name + ";\n";
			}
			if (Function && Function->bHasReturn)
			{
				Out += "\t" + Function->ReturnType.ToCpp() + " ReturnValue;\n";
			}
			Out += "};\n\n";
		}

		// Param rows of a function or signature builder named Builder.
		void WriteParamRows(std::string& Out, int Indent, const std::string& Builder, const std::string& ParmsName, const std::vector<FParamModel>& Params, const FFunctionModel* Function)
		{
			for (const FParamModel& Param : Params)
			{
				const std::string Row = Builder + ".Param(" + Text(Param.Name) + ", &" + ParmsName + "::" + Param.Name + ", " + PropertyFlagsToCpp(Param.Flags) + ")";
				if (!Param.DisplayName.empty())
				{
					Out += Tabs(Indent) + Row + "  // " + Param.ToCppDeclaration() + "\n";
					Out += Tabs(Indent + 1) + ".SetMetaData(TEXT(\"DisplayName\"), " + MetaLiteral(Param.DisplayName) + ");\n";
				}
				else
				{
					Out += Tabs(Indent) + Row + ";  // " + Param.ToCppDeclaration() + "\n";
				}
			}
			if (Function && Function->bHasReturn)
			{
				const uint64_t Flags = EPropertyFlags::Parm | EPropertyFlags::OutParm | EPropertyFlags::ReturnParm;
				Out += Tabs(Indent) + Builder + ".Param(TEXT(\"ReturnValue\"), &" + ParmsName + "::ReturnValue, " + PropertyFlagsToCpp(Flags) + ");  // returns "
					+ Function->ReturnType.ToCpp() + "\n";
			}
		}

		void WriteMetaDataRows(std::string& Out, int Indent, const std::string& Target, const std::string& Category, const std::vector<FMetaDataEntry>& MetaData)
		{
			if (!Category.empty())
			{
				Out += Tabs(Indent) + Target + "SetMetaData(TEXT(\"Category\"), " + MetaLiteral(Category) + ");  // specifier\n";
			}
			for (const FMetaDataEntry& Entry : MetaData)
			{
				Out += Tabs(Indent) + Target + "SetMetaData(" + Text(Entry.Key) + ", " + MetaLiteral(Entry.Value) + ");  // metadata\n";
			}
		}

		// Types spelled with a comma cannot be macro arguments; they get an alias first.
		std::string MacroSafeType(std::string& Out, int Indent, const std::string& Type, const std::string& ParamName)
		{
			if (Type.find(',') == std::string::npos)
			{
				return Type;
			}
			const std::string Alias = "Z_Param_" + ParamName + "_Type";
			Out += Tabs(Indent) + "using " + Alias + " = " + Type + ";\n";
			return Alias;
		}

		// Reads the parameters in declaration order; returns the argument list for the native call.
		std::string WriteParamReads(std::string& Out, int Indent, const FFunctionModel& Function)
		{
			std::string Arguments;
			for (const FParamModel& Param : Function.Params)
			{
				const bool bByRef = Param.bConstRef || Param.bOutRef;
				const std::string Variable = (bByRef ? "Z_Param_Out_" : "Z_Param_") + Param.Name;
				const std::string Type = MacroSafeType(Out, Indent, Param.StorageType(), Param.Name);
				Out += Tabs(Indent) + (bByRef ? "P_GET_REF(" : "P_GET_VALUE(") + Type + ", " + Variable + ");\n";
				Arguments += (Arguments.empty() ? "" : ", ") + Variable;
			}
			Out += Tabs(Indent) + "P_FINISH;\n";
			return Arguments;
		}

		class FHeaderGenerator
		{
		public:
			FHeaderGenerator(const FHeaderModel& InHeader, const FTypeRegistry& InRegistry, const FGeneratorOptions& InOptions)
				: Header(InHeader), Registry(InRegistry), PackageFunction(PackageFunctionName(InOptions.PackageName))
			{
			}

			FGeneratedFiles Run()
			{
				FGeneratedFiles Files;
				Files.GeneratedHeader = GenerateHeader();
				Files.GenCpp = GenerateCpp();
				return Files;
			}

		private:
			std::string Banner() const
			{
				return std::string("// Generated by ") + GToolName + " from " + Header.RelativePath + ". Do not edit.\n";
			}

			// ---- X.generated.h ----

			std::string GenerateHeader() const
			{
				std::string Out = Banner();
				Out += "#pragma once\n\n";
				Out += "#include \"UObject/ObjectMacros.h\"\n";
				Out += "#include \"UObject/Stack.h\"\n";
				if (!Header.Delegates.empty())
				{
					Out += "#include \"Delegates/DelegateCombinations.h\"\n";
				}
				bool bHasInterface = false;
				for (const FClassModel& Class : Header.Classes)
				{
					bHasInterface = bHasInterface || Class.bInterface;
				}
				if (bHasInterface)
				{
					Out += "#include \"UObject/Interface.h\"\n";
				}
				Out += "\n// GENERATED_BODY() pastes this id and its line into the name of the macros below.\n";
				Out += "#undef CURRENT_FILE_ID\n";
				Out += "#define CURRENT_FILE_ID " + Header.FileId + "\n";
				for (const FDeclarationRef& Declaration : Header.Order)
				{
					switch (Declaration.Kind)
					{
					case EDeclarationKind::Enum:
						Out += "\n" + EnumDeclarations(Header.Enums[Declaration.Index]);
						break;
					case EDeclarationKind::Struct:
						Out += "\n" + StructBodyMacro(Header.Structs[Declaration.Index]);
						break;
					case EDeclarationKind::Class:
					{
						const FClassModel& Class = Header.Classes[Declaration.Index];
						Out += "\n" + ClassBodyMacro(Class);
						if (Class.bInterface)
						{
							Out += "\n" + NativeInterfaceBodyMacro(Class);
						}
						break;
					}
					case EDeclarationKind::Delegate:
						break;
					}
				}
				return Out;
			}

			std::string EnumDeclarations(const FEnumModel& Enum) const
			{
				std::string Out = "// " + Enum.Name + " " + LineComment(Enum.Line) + ": declared ahead so StaticEnum can be specialised before the enum itself.\n";
				Out += "enum class " + Enum.Name + (Enum.UnderlyingType.empty() ? "" : " : " + Enum.UnderlyingType) + ";\n";
				Out += "template <>\nUEnum* StaticEnum<" + Enum.Name + ">();\n";
				return Out;
			}

			std::string StructBodyMacro(const FStructModel& Struct) const
			{
				std::vector<std::string> Lines;
				Lines.push_back("\tfriend struct Z_Construct_UScriptStruct_" + Struct.Name + "_Statics;");
				Lines.push_back("\tstatic UScriptStruct* StaticStruct();");
				if (!Struct.SuperName.empty())
				{
					Lines.push_back("\tusing Super = " + Struct.SuperName + ";");
				}
				return "// " + Struct.Name + ": its GENERATED_BODY() " + LineComment(Struct.GeneratedBodyLine) + "\n" + MacroDefinition(BodyMacroName(Header, Struct.GeneratedBodyLine), Lines);
			}

			std::string ClassBodyMacro(const FClassModel& Class) const
			{
				std::vector<std::string> Lines;
				Lines.push_back("public:");
				Lines.push_back("\tusing Super = " + Class.SuperName + ";");
				Lines.push_back("\tusing ThisClass = " + Class.Name + ";");
				Lines.push_back("\tstatic UClass* StaticClass();");
				Lines.push_back("\tstatic void __DefaultConstructor(void* Memory) { new (Memory) ThisClass(); }");
				if (!Class.bInterface)
				{
					for (const FFunctionModel& Function : Class.Functions)
					{
						if (Function.Kind == EFunctionKind::NativeEvent && !Function.bImplementationDeclared)
						{
							Lines.push_back("\tvirtual " + Function.ReturnCpp() + " " + Function.Name + "_Implementation(" + Function.ParamList() + ")" + (Function.bConst ? " const" : "") + ";");
						}
						if (Function.HasNativeBody())
						{
							Lines.push_back("\tDECLARE_FUNCTION(exec" + Function.Name + ");");
						}
					}
				}
				Lines.push_back("\tfriend struct Z_Construct_UClass_" + Class.Name + "_Statics;");
				if (!Class.Interfaces.empty())
				{
					Lines.push_back("\tvirtual UObject* _getUObject() const override { return const_cast<" + Class.Name + "*>(this); }");
				}
				Lines.push_back("private:");
				return "// " + Class.Name + ": its GENERATED_BODY() " + LineComment(Class.GeneratedBodyLine) + "\n" + MacroDefinition(BodyMacroName(Header, Class.GeneratedBodyLine), Lines);
			}

			static std::string ExecuteSignature(const FFunctionModel& Function, const std::string& Qualifier)
			{
				std::string Params = std::string(Function.bConst ? "const UObject* O" : "UObject* O");
				if (!Function.Params.empty())
				{
					Params += ", " + Function.ParamList();
				}
				return Function.ReturnCpp() + " " + Qualifier + "Execute_" + Function.Name + "(" + Params + ")";
			}

			std::string NativeInterfaceBodyMacro(const FClassModel& Interface) const
			{
				std::vector<std::string> Lines;
				Lines.push_back("public:");
				Lines.push_back("\tusing UClassType = " + Interface.Name + ";");
				for (auto It = Interface.Functions.rbegin(); It != Interface.Functions.rend(); ++It)
				{
					const FFunctionModel& Function = *It;
					if (Function.Kind == EFunctionKind::NativeEvent && !Function.bImplementationDeclared)
					{
						const std::string Body = Function.bHasReturn ? "{ return {}; }" : "{}";
						Lines.push_back("\tvirtual " + Function.ReturnCpp() + " " + Function.Name + "_Implementation(" + Function.ParamList() + ")" + (Function.bConst ? " const " : " ") + Body);
					}
					if (Function.IsEvent())
					{
						Lines.push_back("\tstatic " + ExecuteSignature(Function, "") + ";");
					}
					if (Function.HasNativeBody())
					{
						Lines.push_back("\tDECLARE_FUNCTION(exec" + Function.Name + ");");
					}
				}
				if (!Interface.bNativeDestructorDeclared)
				{
					Lines.push_back("\tvirtual ~" + Interface.NativeInterfaceName + "() {}");
				}
				Lines.push_back("\tvirtual UObject* _getUObject() const { return nullptr; }");
				Lines.push_back("public:");
				return "// " + Interface.NativeInterfaceName + ": its GENERATED_BODY() " + LineComment(Interface.NativeGeneratedBodyLine) + "\n"
					+ MacroDefinition(BodyMacroName(Header, Interface.NativeGeneratedBodyLine), Lines);
			}

			// ---- X.gen.cpp ----

			std::vector<std::string> ReferencedHeaders() const
			{
				std::vector<std::string> Names;
				auto CollectParams = [&Names](const std::vector<FParamModel>& Params)
				{
					for (const FParamModel& Param : Params)
					{
						Param.Type.CollectNames(Names);
					}
				};
				auto CollectFunctions = [&](const std::vector<FFunctionModel>& Functions)
				{
					for (const FFunctionModel& Function : Functions)
					{
						CollectParams(Function.Params);
						if (Function.bHasReturn)
						{
							Function.ReturnType.CollectNames(Names);
						}
					}
				};
				for (const FClassModel& Class : Header.Classes)
				{
					for (const FPropertyModel& Property : Class.Properties)
					{
						Property.Type.CollectNames(Names);
					}
					CollectFunctions(Class.Functions);
				}
				for (const FStructModel& Struct : Header.Structs)
				{
					for (const FPropertyModel& Property : Struct.Properties)
					{
						Property.Type.CollectNames(Names);
					}
				}
				for (const FDelegateModel& Delegate : Header.Delegates)
				{
					CollectParams(Delegate.Params);
				}
				std::set<std::string> Paths;
				for (const std::string& Name : Names)
				{
					const auto Found = Registry.find(Name);
					if (Found != Registry.end() && Found->second.Header != Header.Path)
					{
						Paths.insert(Found->second.Header);
					}
				}
				return std::vector<std::string>(Paths.begin(), Paths.end());
			}

			std::string GenerateCpp() const
			{
				std::string Out = Banner();
				Out += "#include \"UObject/GeneratedCppIncludes.h\"\n";
				Out += "#include \"" + Header.Path + "\"\n";
				const std::vector<std::string> Referenced = ReferencedHeaders();
				if (!Referenced.empty())
				{
					Out += "// Headers of the types the properties and parameters below name.\n";
					for (const std::string& Path : Referenced)
					{
						Out += "#include \"" + Path + "\"\n";
					}
				}
				Out += "\nUPackage* " + PackageFunction + "();\n";

				std::string Names;
				for (const FDeclarationRef& Declaration : Header.Order)
				{
					if (Declaration.Kind != EDeclarationKind::Class)
					{
						continue;
					}
					const FClassModel& Class = Header.Classes[Declaration.Index];
					for (const FFunctionModel& Function : Class.Functions)
					{
						if (Function.IsEvent())
						{
							Names += "static FName " + EventNameVariable(Class.Name, Function) + " = FName(" + Text(Function.Name) + ");\n";
						}
					}
				}
				if (!Names.empty())
				{
					Out += "\n// Names of the events, made once at static initialisation.\n" + Names;
				}

				for (const FDeclarationRef& Declaration : Header.Order)
				{
					switch (Declaration.Kind)
					{
					case EDeclarationKind::Enum:
						Out += "\n" + EnumDefinitions(Header.Enums[Declaration.Index]);
						break;
					case EDeclarationKind::Struct:
						Out += "\n" + StructDefinitions(Header.Structs[Declaration.Index]);
						break;
					case EDeclarationKind::Class:
						Out += "\n" + ClassDefinitions(Header.Classes[Declaration.Index]);
						break;
					case EDeclarationKind::Delegate:
						Out += "\n" + DelegateDefinitions(Header.Delegates[Declaration.Index]);
						break;
					}
				}
				return Out;
			}

			std::string SectionHeader(const std::string& What, int Line) const
			{
				return "// ---- " + What + " " + LineComment(Line) + " ----\n\n";
			}

			std::string EnumDefinitions(const FEnumModel& Enum) const
			{
				std::string Out = SectionHeader("enum class " + Enum.Name, Enum.Line);
				Out += "template <>\nUEnum* StaticEnum<" + Enum.Name + ">()\n{\n";
				Out += "\tstatic UEnum* Enum = nullptr;\n\tif (!Enum)\n\t{\n";
				Out += "\t\tConstructNativeEnum(Enum, &" + PackageFunction + ", " + Text(Enum.Name) + ", " + Text(Enum.Name) + ",\n\t\t\t{\n";
				for (const FEnumeratorModel& Enumerator : Enum.Enumerators)
				{
					Out += "\t\t\t\t{ " + Text(Enum.Name + "::" + Enumerator.Name) + ", " + std::to_string(Enumerator.Value) + " },  // " + Enumerator.Name
						+ (Enumerator.bExplicitValue ? " (explicit value)" : "") + "\n";
				}
				Out += "\t\t\t\t{ " + Text(Enum.Name + "::" + Enum.Name + "_MAX") + ", " + std::to_string(Enum.MaxValue()) + " },  // one past the largest value\n";
				Out += "\t\t\t},\n\t\t\tUEnum::ECppForm::EnumClass, " + Text(Enum.UnderlyingType.empty() ? "int32" : Enum.UnderlyingType) + ");\n";
				WriteMetaDataRows(Out, 2, "Enum->", std::string(), Enum.MetaData);
				for (const FEnumeratorModel& Enumerator : Enum.Enumerators)
				{
					for (const FMetaDataEntry& Entry : Enumerator.MetaData)
					{
						// The engine keys an enumerator's metadata as "Name.Key".
						Out += "\t\tEnum->SetMetaData(" + Text(Enumerator.Name + "." + Entry.Key) + ", " + MetaLiteral(Entry.Value) + ");  // UMETA of " + Enumerator.Name + "\n";
					}
				}
				Out += "\t}\n\treturn Enum;\n}\n";
				Out += "static FRegisterCompiledInInfo Z_CompiledInDefer_" + Enum.Name + "(&StaticEnum<" + Enum.Name + ">);\n";
				return Out;
			}

			void WritePropertyRows(std::string& Out, const std::string& OwnerName, const std::vector<FPropertyModel>& Properties) const
			{
				for (const FPropertyModel& Property : Properties)
				{
					const std::string Row = "Builder.Property(" + Text(Property.Name) + ", &" + OwnerName + "::" + Property.Name + ", " + PropertyFlagsToCpp(Property.Flags) + ")";
					const std::string Comment = "  // " + Property.Type.ToCpp() + " " + Property.Name + " " + LineComment(Property.Line) + "\n";
					if (Property.Category.empty() && Property.MetaData.empty())
					{
						Out += "\t\t" + Row + ";" + Comment;
						continue;
					}
					Out += "\t\t{\n";
					Out += "\t\t\tFProperty& Property = " + Row + ";" + Comment;
					WriteMetaDataRows(Out, 3, "Property.", Property.Category, Property.MetaData);
					Out += "\t\t}\n";
				}
			}

			std::string StructDefinitions(const FStructModel& Struct) const
			{
				const std::string Statics = "Z_Construct_UScriptStruct_" + Struct.Name + "_Statics";
				std::string Out = SectionHeader("struct " + Struct.Name, Struct.Line);
				Out += "struct " + Statics + "\n{\n";
				Out += "\tstatic void Build(FStructBuilder& Builder)\n\t{\n";
				WriteMetaDataRows(Out, 2, "Builder.GetStruct()->", std::string(), Struct.MetaData);
				WritePropertyRows(Out, Struct.Name, Struct.Properties);
				Out += "\t}\n};\n\n";
				Out += "UScriptStruct* " + Struct.Name + "::StaticStruct()\n{\n";
				Out += "\tstatic UScriptStruct* Struct = nullptr;\n\tif (!Struct)\n\t{\n";
				const std::string TemplateArguments = Struct.Name + (Struct.SuperName.empty() ? "" : ", " + Struct.SuperName);
				Out += "\t\tConstructNativeStruct<" + TemplateArguments + ">(Struct, &" + PackageFunction + ", " + Text(Struct.ReflectedName) + ", " + StructFlagsToCpp(Struct.StructFlags)
					+ ", &" + Statics + "::Build);\n";
				Out += "\t}\n\treturn Struct;\n}\n";
				Out += "static FRegisterCompiledInInfo Z_CompiledInDefer_" + Struct.Name + "(&" + Struct.Name + "::StaticStruct);\n";
				return Out;
			}

			// The generated body of an event: pack the arguments, dispatch by name, unpack.
			std::string EventBody(const std::string& OwnerName, const std::string& OwnerReflectedName, const FFunctionModel& Function) const
			{
				std::string Out = Function.ReturnCpp() + " " + OwnerName + "::" + Function.Name + "(" + Function.ParamList() + ")" + (Function.bConst ? " const" : "") + "\n{\n";
				const std::string Self = Function.bConst ? "const_cast<" + OwnerName + "*>(this)->" : "";
				const std::string Lookup = "FindFunctionChecked(" + EventNameVariable(OwnerName, Function) + ")";
				if (!Function.HasParmsBlock())
				{
					Out += "\t" + Self + "ProcessEvent(" + Lookup + ", nullptr);\n}\n";
					return Out;
				}
				const std::string Parms = ParmsStructName(OwnerReflectedName, Function);
				Out += "\t" + Parms + " Parms{};\n";
				for (const FParamModel& Param : Function.Params)
				{
					Out += "\tParms." + Param.Name + " = " + Param.Name + ";\n";
				}
				Out += "\t" + Self + "ProcessEvent(" + Lookup + ", &Parms);\n";
				for (const FParamModel& Param : Function.Params)
				{
					if (Param.bOutRef)
					{
						Out += "\t" + Param.Name + " = Parms." + Param.Name + ";\n";
					}
				}
				if (Function.bHasReturn)
				{
					Out += "\treturn Parms.ReturnValue;\n";
				}
				Out += "}\n";
				return Out;
			}

			std::string ResultAssignment(const FFunctionModel& Function) const
			{
				return Function.bHasReturn ? "*(" + Function.ReturnType.ToCpp() + "*)Z_Param__Result = " : "";
			}

			// The native entry of a class function: read the parameters, call the C++ body.
			std::string ClassThunk(const FClassModel& Class, const FFunctionModel& Function) const
			{
				std::string Out = "DEFINE_FUNCTION(" + Class.Name + "::exec" + Function.Name + ")\n{\n";
				const std::string Arguments = WriteParamReads(Out, 1, Function);
				const std::string Callee = (Function.bStatic ? Class.Name + "::" : "P_THIS->") + Function.Name + (Function.Kind == EFunctionKind::NativeEvent ? "_Implementation" : "");
				Out += "\tP_NATIVE_BEGIN;\n";
				Out += "\t" + ResultAssignment(Function) + Callee + "(" + Arguments + ");\n";
				Out += "\tP_NATIVE_END;\n}\n";
				return Out;
			}

			// The native entry of an interface function: find the interface inside the object first.
			std::string InterfaceThunk(const FClassModel& Interface, const FFunctionModel& Function) const
			{
				const std::string& IName = Interface.NativeInterfaceName;
				std::string Out = "DEFINE_FUNCTION(" + IName + "::exec" + Function.Name + ")\n{\n";
				const std::string Arguments = WriteParamReads(Out, 1, Function);
				Out += "\t" + IName + "* Interface = static_cast<" + IName + "*>(Context->GetNativeInterfaceAddress(" + Interface.Name + "::StaticClass()));\n";
				Out += "\tif (Interface)\n\t{\n";
				Out += "\t\t" + ResultAssignment(Function) + "Interface->" + Function.Name + (Function.Kind == EFunctionKind::NativeEvent ? "_Implementation" : "") + "(" + Arguments + ");\n";
				Out += "\t}\n}\n";
				return Out;
			}

			// Execute_X: call the event on any object, through the reflection or the native interface.
			std::string ExecuteDispatcher(const FClassModel& Interface, const FFunctionModel& Function) const
			{
				const std::string& IName = Interface.NativeInterfaceName;
				std::string Out = ExecuteSignature(Function, IName + "::") + "\n{\n";
				Out += "\tcheck(O != nullptr);\n";
				const bool bParms = Function.HasParmsBlock();
				const std::string Parms = ParmsStructName(Interface.ReflectedName, Function);
				if (bParms)
				{
					Out += "\t" + Parms + " Parms{};\n";
				}
				Out += "\tUFunction* const Function = O->FindFunction(" + EventNameVariable(Interface.Name, Function) + ");\n";
				Out += "\tif (Function)\n\t{\n";
				for (const FParamModel& Param : Function.Params)
				{
					Out += "\t\tParms." + Param.Name + " = " + Param.Name + ";\n";
				}
				const std::string Object = Function.bConst ? "const_cast<UObject*>(O)" : "O";
				Out += "\t\t" + Object + "->ProcessEvent(Function, " + (bParms ? "&Parms" : "nullptr") + ");\n";
				for (const FParamModel& Param : Function.Params)
				{
					if (Param.bOutRef)
					{
						Out += "\t\t" + Param.Name + " = Parms." + Param.Name + ";\n";
					}
				}
				Out += "\t}\n";
				if (Function.Kind == EFunctionKind::NativeEvent)
				{
					const std::string Const = Function.bConst ? "const " : "";
					Out += "\telse if (" + Const + IName + "* Interface = static_cast<" + Const + IName + "*>(O->GetNativeInterfaceAddress(" + Interface.Name + "::StaticClass())))\n\t{\n";
					Out += "\t\t" + std::string(Function.bHasReturn ? "Parms.ReturnValue = " : "") + "Interface->" + Function.Name + "_Implementation(" + Function.ArgumentList() + ");\n";
					Out += "\t}\n";
				}
				if (Function.bHasReturn)
				{
					Out += "\treturn Parms.ReturnValue;\n";
				}
				Out += "}\n";
				return Out;
			}

			std::string InterfaceEventStub(const FClassModel& Interface, const FFunctionModel& Function) const
			{
				const std::string& IName = Interface.NativeInterfaceName;
				std::string Out = Function.ReturnCpp() + " " + IName + "::" + Function.Name + "(" + Function.ParamList() + ")" + (Function.bConst ? " const" : "") + "\n{\n";
				Out += "\tcheckf(false, TEXT(\"Do not call interface event " + Function.Name + " directly; call Execute_" + Function.Name + " instead\"));\n";
				if (Function.bHasReturn)
				{
					Out += "\treturn {};\n";
				}
				Out += "}\n";
				return Out;
			}

			std::string ClassDefinitions(const FClassModel& Class) const
			{
				std::string Out = SectionHeader(std::string(Class.bInterface ? "interface " : "class ") + Class.Name, Class.Line);
				Out += "UClass* Z_Construct_UClass_" + Class.Name + "_NoRegister()\n{\n\treturn " + Class.Name + "::StaticClass();\n}\n\n";

				for (const FFunctionModel& Function : Class.Functions)
				{
					if (Function.HasParmsBlock())
					{
						WriteParmsStruct(Out, ParmsStructName(Class.ReflectedName, Function), Function.Params, &Function, Function.Name);
					}
				}
				for (const FFunctionModel& Function : Class.Functions)
				{
					if (Class.bInterface)
					{
						if (Function.IsEvent())
						{
							Out += InterfaceEventStub(Class, Function) + "\n";
							Out += ExecuteDispatcher(Class, Function) + "\n";
						}
						if (Function.HasNativeBody())
						{
							Out += InterfaceThunk(Class, Function) + "\n";
						}
						continue;
					}
					if (Function.IsEvent())
					{
						Out += EventBody(Class.Name, Class.ReflectedName, Function) + "\n";
					}
					if (Function.HasNativeBody())
					{
						Out += ClassThunk(Class, Function) + "\n";
					}
				}

				const std::string Statics = "Z_Construct_UClass_" + Class.Name + "_Statics";
				Out += "struct " + Statics + "\n{\n";
				Out += "\tstatic void Build(FClassBuilder& Builder)\n\t{\n";
				WriteMetaDataRows(Out, 2, "Builder.", std::string(), Class.MetaData);
				// The engine keeps these lists as space-separated metadata.
				const std::pair<const char*, const std::vector<std::string>*> Lists[] = {
					{ "ClassGroupNames", &Class.ClassGroup },
					{ "HideCategories", &Class.HideCategories },
					{ "ShowCategories", &Class.ShowCategories },
				};
				for (const auto& [Key, Values] : Lists)
				{
					if (!Values->empty())
					{
						std::string Joined;
						for (const std::string& Value : *Values)
						{
							Joined += (Joined.empty() ? "" : " ") + Value;
						}
						Out += "\t\tBuilder.SetMetaData(TEXT(\"" + std::string(Key) + "\"), " + MetaLiteral(Joined) + ");  // specifier\n";
					}
				}
				WritePropertyRows(Out, Class.Name, Class.Properties);
				for (const FFunctionModel& Function : Class.Functions)
				{
					const std::string Parms = ParmsStructName(Class.ReflectedName, Function);
					const std::string Layout = Function.HasParmsBlock() ? "sizeof(" + Parms + "), alignof(" + Parms + ")" : "0, 1";
					const std::string Registration = "Builder.Function(" + Text(Function.Name) + ", " + FunctionFlagsToCpp(Function.Flags) + ", " + Layout + ")";
					bool bHasDefaults = false;
					for (const FParamModel& Param : Function.Params)
					{
						bHasDefaults = bHasDefaults || !Param.DefaultValue.empty();
					}
					if (!Function.HasParmsBlock() && Function.Category.empty() && Function.MetaData.empty() && !bHasDefaults)
					{
						Out += "\t\t" + Registration + ";  // " + FunctionDescription(Function) + " " + LineComment(Function.Line) + "\n";
						continue;
					}
					Out += "\t\t{\n";
					Out += "\t\t\t// " + FunctionDescription(Function) + " " + LineComment(Function.Line) + "\n";
					Out += "\t\t\tFFunctionBuilder Function = " + Registration + ";\n";
					WriteParamRows(Out, 3, "Function", Parms, Function.Params, &Function);
					for (const FParamModel& Param : Function.Params)
					{
						if (!Param.DefaultValue.empty())
						{
							Out += "\t\t\tFunction.SetMetaData(" + Text("CPP_Default_" + Param.Name) + ", " + Text(Param.DefaultValue) + ");  // default of " + Param.Name + "\n";
						}
					}
					WriteMetaDataRows(Out, 3, "Function.", Function.Category, Function.MetaData);
					Out += "\t\t}\n";
				}
				const std::string NativeOwner = Class.bInterface ? Class.NativeInterfaceName : Class.Name;
				for (const FFunctionModel& Function : Class.Functions)
				{
					if (Function.HasNativeBody())
					{
						Out += "\t\tBuilder.NativeFunction(" + Text(Function.Name) + ", &" + NativeOwner + "::exec" + Function.Name + ");  // native entry of " + Function.Name + "\n";
					}
				}
				for (const std::string& Interface : Class.Interfaces)
				{
					Out += "\t\tBuilder.Interface(" + InterfaceUClassName(Interface) + "::StaticClass(), FClassBuilder::InterfaceOffset<" + Class.Name + ", " + Interface + ">());  // implements " + Interface + "\n";
				}
				Out += "\t}\n};\n\n";

				Out += "UClass* " + Class.Name + "::StaticClass()\n{\n";
				Out += "\tstatic UClass* Class = nullptr;\n\tif (!Class)\n\t{\n";
				Out += "\t\tConstructNativeClass<" + Class.Name + ">(Class, &" + PackageFunction + ", " + Text(Class.ReflectedName) + ", " + ClassFlagsToCpp(Class.ClassFlags) + ", "
					+ (Class.ConfigName.empty() ? std::string("nullptr") : Text(Class.ConfigName)) + ", &" + Statics + "::Build);\n";
				Out += "\t}\n\treturn Class;\n}\n";
				Out += "static FRegisterCompiledInInfo Z_CompiledInDefer_" + Class.Name + "(&" + Class.Name + "::StaticClass);\n";
				return Out;
			}

			std::string DelegateDefinitions(const FDelegateModel& Delegate) const
			{
				std::string Out = SectionHeader("delegate " + Delegate.Name, Delegate.Line);
				const std::string Parms = DelegateParmsStructName(Delegate);
				const bool bParms = !Delegate.Params.empty();
				if (bParms)
				{
					WriteParmsStruct(Out, Parms, Delegate.Params, nullptr, Delegate.Name);
				}
				const std::string Statics = "Z_Construct_UDelegateFunction_" + Delegate.Name + "_Statics";
				Out += "struct " + Statics + "\n{\n";
				Out += "\tstatic void Build(FFunctionBuilder& Function)\n\t{\n";
				WriteParamRows(Out, 2, "Function", Parms, Delegate.Params, nullptr);
				Out += "\t}\n};\n\n";

				uint64_t Flags = EFunctionFlags::Public | EFunctionFlags::MulticastDelegate | EFunctionFlags::Delegate;
				for (const FParamModel& Param : Delegate.Params)
				{
					if (Param.bOutRef)
					{
						Flags |= EFunctionFlags::HasOutParms;
					}
				}
				Out += "UFunction* " + Delegate.Name + "::StaticSignature()\n{\n";
				Out += "\tstatic UFunction* Signature = nullptr;\n\tif (!Signature)\n\t{\n";
				Out += "\t\tConstructDelegateSignature(Signature, &" + PackageFunction + ", " + Text(Delegate.SignatureName) + ", " + FunctionFlagsToCpp(Flags) + ", "
					+ (bParms ? "sizeof(" + Parms + "), alignof(" + Parms + ")" : std::string("0, 1")) + ", &" + Statics + "::Build);\n";
				Out += "\t}\n\treturn Signature;\n}\n\n";

				std::string ParamList;
				for (const FParamModel& Param : Delegate.Params)
				{
					ParamList += (ParamList.empty() ? "" : ", ") + Param.ToCppDeclaration();
				}
				Out += "void " + Delegate.Name + "::Broadcast(" + ParamList + ") const\n{\n";
				if (!bParms)
				{
					Out += "\tProcessMulticastDelegate(nullptr);\n}\n";
					return Out;
				}
				Out += "\t" + Parms + " Parms{};\n";
				for (const FParamModel& Param : Delegate.Params)
				{
					Out += "\tParms." + Param.Name + " = " + Param.Name + ";\n";
				}
				Out += "\tProcessMulticastDelegate(&Parms);\n";
				for (const FParamModel& Param : Delegate.Params)
				{
					if (Param.bOutRef)
					{
						Out += "\t" + Param.Name + " = Parms." + Param.Name + ";\n";
					}
				}
				Out += "}\n";
				return Out;
			}

			const FHeaderModel& Header;
			const FTypeRegistry& Registry;
			const std::string PackageFunction;
		};

		std::string ToLower(const std::string& Text)
		{
			std::string Result = Text;
			for (char& Character : Result)
			{
				Character = (char)std::tolower((unsigned char)Character);
			}
			return Result;
		}
	}

	std::string PackageFunctionName(const std::string& PackageName)
	{
		return "Z_Construct_UPackage_" + MangleIdentifier(PackageName);
	}

	FGeneratedFiles GenerateHeaderFiles(const FHeaderModel& Header, const FTypeRegistry& Registry, const FGeneratorOptions& Options)
	{
		FHeaderGenerator Generator(Header, Registry, Options);
		return Generator.Run();
	}

	std::string GenerateInitFile(const std::vector<const FHeaderModel*>& Headers, const FGeneratorOptions& Options)
	{
		struct FEntry
		{
			const FDelegateModel* Delegate;
			const FHeaderModel* Header;
		};
		std::vector<FEntry> Entries;
		std::vector<std::string> Includes;
		for (const FHeaderModel* Header : Headers)
		{
			for (const FDelegateModel& Delegate : Header->Delegates)
			{
				Entries.push_back({ &Delegate, Header });
			}
			if (!Header->Delegates.empty())
			{
				Includes.push_back(Header->Path);
			}
		}
		// The engine makes the signatures in case-insensitive order of their names.
		std::stable_sort(Entries.begin(), Entries.end(), [](const FEntry& A, const FEntry& B)
			{
				const std::string LowerA = ToLower(A.Delegate->SignatureName);
				const std::string LowerB = ToLower(B.Delegate->SignatureName);
				return LowerA != LowerB ? LowerA < LowerB : A.Delegate->SignatureName < B.Delegate->SignatureName;
			});

		const std::string PackageFunction = PackageFunctionName(Options.PackageName);
		std::string Out = std::string("// Generated by ") + GToolName + " for package " + Options.PackageName + " (module " + Options.ModuleName + "). Do not edit.\n";
		Out += "#include \"UObject/GeneratedCppIncludes.h\"\n";
		if (!Includes.empty())
		{
			Out += "// The headers that declare the module's delegates.\n";
			for (const std::string& Include : Includes)
			{
				Out += "#include \"" + Include + "\"\n";
			}
		}
		Out += "\nUPackage* " + PackageFunction + "()\n{\n";
		Out += "\tstatic UPackage* Package = nullptr;\n\tif (!Package)\n\t{\n";
		Out += "\t\tPackage = ConstructNativePackage(" + Text(Options.PackageName) + ", PKG_CompiledIn);\n";
		for (const FEntry& Entry : Entries)
		{
			Out += "\t\t" + Entry.Delegate->Name + "::StaticSignature();  // " + Entry.Delegate->SignatureName + ", " + Entry.Header->RelativePath + " " + LineComment(Entry.Delegate->Line) + "\n";
		}
		Out += "\t}\n\treturn Package;\n}\n";
		return Out;
	}
}
