/*
 * Turns class and asset definitions declared in C++ into live classes, functions, default values
 * and asset objects. Registrations queue definitions in the single FContentLibrary. Build then
 * takes the queues and hands the classes to an FContentBuilder, which makes parents before
 * children and gives each function a closure that runs its body. Values are set by property name
 * in later steps, when the objects they may refer to have been created. Problems are collected as
 * messages; the item at fault is dropped and the work goes on.
 */
#include "UObject/ContentClass.h"

#include "Logging/LogMacros.h"
#include "UObject/Package.h"
#include "UObject/UnrealType.h"

void RegisterContentClass(UClass* Class);
void SetFieldPackage(UField* Field, UPackage* Package);

// The search starts above DefiningClass, not above the class of Self. With C deriving from B and B
// from A, a body defined in B and run on a C object must look in A; starting from C's parent would
// find B's body again and never end. Parms is passed on unchanged, so the parent reads the same
// arguments and writes its result into the same block. Without a parent function nothing happens.
void FContentCall::Parent() const
{
	UClass* Super = DefiningClass->GetSuperClass();
	if (UFunction* ParentFunction = Super ? Super->FindFunctionByName(Function->GetFName()) : nullptr)
	{
		Self->ProcessEvent(ParentFunction, Parms);
	}
}

void FContentValues::AddText(const TCHAR* Property, const TCHAR* Text)
{
	// The text can't be converted yet because the property's type is unknown until ApplyTo finds
	// it. The type id and the assign function stay null, so bFromText must be tested before either
	// is used.
	Values.Add(FValue{FName(Property), nullptr, FString(), nullptr, FString(Text), true});
}

namespace
{
	/**
	 * "SphereComponent.SphereRadius" names a property of a part the object makes of itself (a default
	 * subobject, such as an actor's component): that part and the rest of the name. Otherwise the object itself.
	 */
	UObject* ResolveValueOwner(UObject* Object, FString& InOutName, FString& InOutMember, FString& OutError)
	{
		int32 Dot = InOutName.Find(TEXT("."));
		// Each pass consumes one part: "A.B.Radius" steps into A, then into B, and leaves "Radius"
		// as the name. InOutMember grows along with it, so a message names the exact part that
		// failed.
		while (Dot != INDEX_NONE)
		{
			const FString PartName = InOutName.Left(Dot);
			InOutMember += TEXT(".") + PartName;
			const FObjectProperty* PartProperty = CastField<FObjectProperty>(Object->GetClass()->FindPropertyByName(FName(*PartName)));
			UObject* Part = PartProperty ? PartProperty->GetObjectPropertyValue(PartProperty->ContainerPtrToValuePtr<void>(Object)) : nullptr;
			// The part must have this object as its outer. A pointer to something owned elsewhere
			// is refused, because setting a value through it would change an object that others
			// may share.
			if (!Part || Part->GetOuter() != Object)
			{
				OutError = FString::Printf(TEXT("%s: no such part of its own (a component made with the object)"), *InOutMember);
				return nullptr;
			}
			Object = Part;
			InOutName = InOutName.Mid(Dot + 1);
			Dot = InOutName.Find(TEXT("."));
		}
		return Object;
	}
} // namespace

// Values are applied in the order they were added, so a later one for the same property wins. A
// value that fails adds a message and the remaining ones are still applied. Owner is used only as
// the prefix of those messages.
void FContentValues::ApplyTo(UObject* InObject, const FString& Owner, TArray<FString>& OutErrors) const
{
	for (const FValue& Value : Values)
	{
		FString Name = Value.Property.ToString();
		FString Member = Owner;
		FString PartError;
		UObject* Object = ResolveValueOwner(InObject, Name, Member, PartError);
		if (!Object)
		{
			OutErrors.Add(PartError);
			continue;
		}
		Member += TEXT(".") + Name;
		FProperty* Property = Object->GetClass()->FindPropertyByName(FName(*Name));
		if (!Property)
		{
			OutErrors.Add(FString::Printf(TEXT("%s: no such property"), *Member));
			continue;
		}
		void* Dest = Property->ContainerPtrToValuePtr<void>(Object);
		if (Value.bFromText)
		{
			FString Reason;
			if (!Property->ImportText(*Value.Text, Dest, Reason))
			{
				OutErrors.Add(FString::Printf(TEXT("%s: %s"), *Member, *Reason));
			}
			continue;
		}
		// Assign writes through an untyped pointer, so the type ids must be equal before it runs.
		// No conversion between types is attempted.
		if (Property->GetTypeId() != Value.TypeId)
		{
			OutErrors.Add(FString::Printf(TEXT("%s: the property is %s, the default given is %s"), *Member, *Property->GetCPPType(), *Value.TypeName));
			continue;
		}
		Value.Assign(Dest);
	}
}

FContentLibrary& FContentLibrary::Get()
{
	// Created on the first call, so registrations made by static objects in other source files
	// work whatever order those files are initialised in.
	static FContentLibrary Library;
	return Library;
}

// Define runs inside the constructor, possibly before main. It should only queue definitions,
// since parents and asset classes are not looked up until Build.
FContentRegistration::FContentRegistration(void (*Define)(FContentLibrary& Library))
{
	Define(FContentLibrary::Get());
}

FContentClass& FContentLibrary::Class(const TCHAR* Path, const TCHAR* ParentPath)
{
	// The definition is held by a unique pointer, so the returned reference stays valid while the
	// array grows. It ends with the Build call that consumes the definition.
	Classes.Add(MakeUnique<FContentClass>(Path, ParentPath));
	return *Classes.Last();
}

namespace
{
	/** "/Game/UI/WBP_X.WBP_X_C" -> package "/Game/UI/WBP_X" and object "WBP_X_C". */
	bool SplitObjectPath(const FString& Path, FString& OutPackage, FString& OutName)
	{
		// The path is cut at the first dot, and a second dot in the name is refused: "/G/A.B"
		// gives "/G/A" and "B", while "/G/A.B.C" and "/G/A." fail. The outputs may be written even
		// when the result is false.
		const int32 Dot = Path.Find(TEXT("."));
		if (!Path.StartsWith(TEXT("/")) || Dot == INDEX_NONE)
		{
			return false;
		}
		OutPackage = Path.Left(Dot);
		OutName = Path.Mid(Dot + 1, Path.Len() - Dot - 1);
		return !OutPackage.IsEmpty() && !OutName.IsEmpty() && OutName.Find(TEXT(".")) == INDEX_NONE;
	}

	// Rounds up to the next multiple: 13 with alignment 8 becomes 20 / 8 * 8 = 16, and 16 stays
	// 16. Alignment must be at least 1 because it is a divisor.
	int32 AlignUp(int32 Value, int32 Alignment)
	{
		return (Value + Alignment - 1) / Alignment * Alignment;
	}

} // namespace

// State for a single Build call. Pending and BuildOrder point at definitions owned by Build's
// local arrays, so a builder must not outlive that call.
struct FContentBuilder
{
	explicit FContentBuilder(TArray<FString>& InErrors)
		: Errors(InErrors) {}

	TArray<FString>& Errors;
	TMap<FString, FContentClass*> Pending;
	TMap<FString, UContentClass*> Built;
	// Paths whose parents are being resolved right now, which is how a circle of parents is
	// noticed.
	TSet<FString> InProgress;
	// A class is appended only when it is finished, and its parent is finished inside its own
	// BuildClass call, so parents come before their children here.
	TArray<TPair<FContentClass*, UContentClass*>> BuildOrder;

	void Error(const FString& Message) { Errors.Add(Message); }

	// Lower case makes path lookups ignore case, so every use of Pending, Built and InProgress
	// must go through this.
	static FString Key(const FString& Path) { return Path.ToLower(); }

	// Definitions of this batch are tried before existing classes, and a pending parent is built
	// on the spot. A child may therefore be registered before its parent.
	UClass* ResolveParent(FContentClass& Definition, const FString& ClassName)
	{
		const FString& ParentPath = Definition.GetParentPath();
		if (FContentClass** ParentDefinition = Pending.Find(Key(ParentPath)))
		{
			return BuildClass(**ParentDefinition);
		}
		if (UClass* Native = FindClassByPath(ParentPath))
		{
			return Native;
		}
		// This lookup only chooses the message: something that isn't a class has that path, or
		// nothing has.
		if (StaticFindObject(nullptr, nullptr, *ParentPath))
		{
			Error(FString::Printf(TEXT("%s: parent '%s' is not a class"), *ClassName, *ParentPath));
		}
		else
		{
			Error(FString::Printf(TEXT("%s: parent class '%s' not found"), *ClassName, *ParentPath));
		}
		return nullptr;
	}

	// Returns the finished class if there is one, else checks the definition, resolves the parent
	// by recursion and assembles the class. Null means that a message has been added, here or
	// while resolving the parent.
	UClass* BuildClass(FContentClass& Definition)
	{
		const FString PathKey = Key(Definition.GetPath());
		if (UContentClass** Done = Built.Find(PathKey))
		{
			return *Done;
		}
		FString PackageName;
		FString ClassName;
		if (!SplitObjectPath(Definition.GetPath(), PackageName, ClassName))
		{
			Error(FString::Printf(TEXT("'%s' is not a class path (/Game/Folder/Asset.Asset_C)"), *Definition.GetPath()));
			return nullptr;
		}
		// If A names B as parent and B names A, building A enters B, which enters A again and
		// stops here. Without this check the recursion would not end.
		if (InProgress.Contains(PathKey))
		{
			Error(FString::Printf(TEXT("%s: derives from itself"), *ClassName));
			return nullptr;
		}
		if (FindClassByPath(Definition.GetPath()))
		{
			Error(FString::Printf(TEXT("%s: a class of that path exists already"), *ClassName));
			return nullptr;
		}
		InProgress.Add(PathKey);
		UClass* Parent = ResolveParent(Definition, ClassName);
		InProgress.Remove(PathKey);
		if (!Parent)
		{
			return nullptr;
		}
		if (Parent->HasAnyClassFlags(CLASS_Interface))
		{
			Error(FString::Printf(TEXT("%s: parent '%s' is an interface, not a class"), *ClassName, *Definition.GetParentPath()));
			return nullptr;
		}

		// Starting from the parent's size and alignment keeps inherited properties at their
		// offsets; new variables are appended behind them.
		UContentClass* Class = new UContentClass(FName(ClassName), nullptr, Parent, Parent->GetPropertiesSize(), Parent->GetMinAlignment(),
												 (Parent->ClassFlags & CLASS_Inherit) | CLASS_CompiledFromBlueprint, nullptr);
		// The package must be set before AddFunctions, which passes Class->GetPackage() to each
		// new function.
		SetFieldPackage(Class, CreatePackage(*PackageName));
		Class->ClassConfigName = Parent->ClassConfigName;
		// A bad interface, variable or function is reported and left out, but the class itself is
		// still built. Link and registration wait until the members are in place.
		AddInterfaces(Definition, Class);
		AddVariables(Definition, Class);
		AddFunctions(Definition, Class);
		Class->Layout = Definition.LayoutNodes;
		Class->bHasLayout = Definition.bHasLayout;
		Class->Link();
		RegisterContentClass(Class);
		Built.Add(PathKey, Class);
		BuildOrder.Add(TPair<FContentClass*, UContentClass*>{&Definition, Class});
		return Class;
	}

	void AddInterfaces(FContentClass& Definition, UContentClass* Class)
	{
		for (const FString& InterfacePath : Definition.InterfacePaths)
		{
			UClass* Interface = FindClassByPath(InterfacePath);
			if (!Interface || !Interface->HasAnyClassFlags(CLASS_Interface))
			{
				Error(FString::Printf(TEXT("%s: '%s' is not an interface"), *Class->GetName(), *InterfacePath));
				continue;
			}
			Class->Interfaces.Add(FImplementedInterface{Interface, 0, true});
		}
	}

	// Lays variables out like struct members. With a parent size of 44, a one-byte variable goes
	// to 44 and ends at 45; an 8-byte one with alignment 8 then goes to 48 and ends at 56. The
	// final size is rounded up to the strictest alignment met.
	void AddVariables(FContentClass& Definition, UContentClass* Class)
	{
		int32 Size = Class->GetPropertiesSize();
		int32 Alignment = Class->GetMinAlignment();
		for (const FContentClass::FVariable& Variable : Definition.Variables)
		{
			// ApplyTo finds properties by name alone, so a second property of the same name would
			// make a default value ambiguous.
			if (Class->FindPropertyByName(Variable.Name))
			{
				Error(FString::Printf(TEXT("%s: variable %s hides a property of the same name"), *Class->GetName(), *Variable.Name.ToString()));
				continue;
			}
			const int32 Offset = AlignUp(Size, Variable.Maker.Alignment);
			Class->AddProperty(Variable.Maker(Variable.Name, Variable.Flags, Offset));
			Size = Offset + Variable.Maker.Size;
			Alignment = FMath::Max(Alignment, Variable.Maker.Alignment);
		}
		Class->SetPropertiesSize(AlignUp(Size, Alignment));
	}

	// The return value is left out because the overload for signatures lists parameters only; the
	// two texts stand side by side in MakeEvent's message.
	static FString DescribeParams(const UFunction* Function)
	{
		FString Text;
		for (FProperty* Param : Function->GetOwnProperties())
		{
			if (Param->HasAnyPropertyFlags(CPF_ReturnParm))
			{
				continue;
			}
			Text += (Text.IsEmpty() ? TEXT("") : TEXT(", ")) + Param->GetCPPType();
		}
		return TEXT("(") + Text + TEXT(")");
	}

	static FString DescribeParams(const ContentDetail::FCallableSignature& Signature)
	{
		FString Text;
		for (const FString& TypeName : Signature.ParamTypeNames)
		{
			Text += (Text.IsEmpty() ? TEXT("") : TEXT(", ")) + TypeName;
		}
		return TEXT("(") + Text + TEXT(")");
	}

	// Compares type ids by position, ignoring names and flags. The match must be exact because the
	// body will read the event's parameter block using its own types.
	bool MatchesSignature(const UFunction* Target, const ContentDetail::FCallableSignature& Signature) const
	{
		TArray<FProperty*> Params;
		FProperty* Return = nullptr;
		for (FProperty* Param : Target->GetOwnProperties())
		{
			if (Param->HasAnyPropertyFlags(CPF_ReturnParm))
			{
				Return = Param;
			}
			else
			{
				Params.Add(Param);
			}
		}
		if (Params.Num() != Signature.ParamTypes.Num())
		{
			return false;
		}
		for (int32 Index = 0; Index < Params.Num(); ++Index)
		{
			if (Params[Index]->GetTypeId() != Signature.ParamTypes[Index])
			{
				return false;
			}
		}
		// A null ReturnType stands for a body that returns nothing, which fits only a target
		// without a return parameter.
		return Return ? Return->GetTypeId() == Signature.ReturnType : Signature.ReturnType == nullptr;
	}

	void AddFunctions(FContentClass& Definition, UContentClass* Class)
	{
		for (FContentClass::FFunctionDef& Def : Definition.Functions)
		{
			const FString Member = Class->GetName() + TEXT(".") + Def.Name.ToString();
			const ContentDetail::FCallableSignature& Signature = Def.Body.Signature;
			UClass* SelfClass = Signature.SelfClass();
			// The body receives the object as a SelfClass, so this class must be SelfClass or
			// derive from it.
			if (!Class->IsChildOf(SelfClass))
			{
				Error(FString::Printf(TEXT("%s: the body takes a %s, which %s is not"), *Member, *SelfClass->GetName(), *Class->GetName()));
				continue;
			}
			// Only this class's own functions count as duplicates; a function of the same name in
			// a parent is what an event is meant to override.
			if (Class->FindFunctionByName(Def.Name, EIncludeSuperFlag::ExcludeSuper))
			{
				Error(FString::Printf(TEXT("%s: defined twice"), *Member));
				continue;
			}
			UFunction* Function = Def.bIsEvent ? MakeEvent(Def, Class, Member) : MakeCustomFunction(Def, Class);
			if (Function)
			{
				Class->AddFunction(Function);
			}
		}
	}

	// Makes an override of an existing event. The new function copies the target's parameter
	// names, flags, offsets and block size, so a block filled for the target fits the override as
	// well.
	UFunction* MakeEvent(FContentClass::FFunctionDef& Def, UContentClass* Class, const FString& Member)
	{
		const ContentDetail::FCallableSignature& Signature = Def.Body.Signature;
		UFunction* Target = Class->FindFunctionByName(Def.Name);
		if (!Target)
		{
			Error(FString::Printf(TEXT("%s: %s has no event of that name"), *Member, *Class->GetSuperClass()->GetName()));
			return nullptr;
		}
		if (!Target->HasAnyFunctionFlags(FUNC_BlueprintEvent))
		{
			Error(FString::Printf(TEXT("%s: %s is not an event the content can implement"), *Member, *Target->GetPathName()));
			return nullptr;
		}
		if (!MatchesSignature(Target, Signature))
		{
			Error(FString::Printf(TEXT("%s: the body takes %s, the event takes %s"), *Member, *DescribeParams(Signature), *DescribeParams(Target)));
			return nullptr;
		}
		// FUNC_Native is removed because the implementation is the closure in ContentBody. The
		// other flags carry over.
		UFunction* Function = new UFunction(Def.Name, Class->GetPackage(), Class, (EFunctionFlags)(Target->FunctionFlags & ~FUNC_Native), Target->GetPropertiesSize(), Target->GetMinAlignment());
		TArray<int32> Offsets;
		int32 ReturnOffset = 0;
		int32 ParamIndex = 0;
		for (FProperty* Param : Target->GetOwnProperties())
		{
			if (Param->HasAnyPropertyFlags(CPF_ReturnParm))
			{
				ReturnOffset = Param->GetOffset_ForInternal();
				Function->AddParameter(Def.Body.ReturnMaker(Param->GetFName(), Param->PropertyFlags, ReturnOffset));
				continue;
			}
			Offsets.Add(Param->GetOffset_ForInternal());
			// ParamIndex moves only for real parameters, so the return value may stand anywhere in
			// the target's list. MatchesSignature has already checked the count.
			Function->AddParameter(Def.Body.ParamMakers[ParamIndex++](Param->GetFName(), Param->PropertyFlags, Param->GetOffset_ForInternal()));
		}
		SetBody(Function, Def, Class, Offsets, ReturnOffset);
		return Function;
	}

	// Makes a function with no counterpart, so the block is laid out here: parameters first, then
	// the return value. A 4-byte and an 8-byte parameter take offsets 0 and 8, a one-byte result
	// goes to 16, and the size of 17 is rounded up to 24.
	UFunction* MakeCustomFunction(FContentClass::FFunctionDef& Def, UContentClass* Class)
	{
		TArray<FProperty*> Params;
		TArray<int32> Offsets;
		int32 Size = 0;
		int32 Alignment = 1;
		for (int32 Index = 0; Index < Def.Body.ParamMakers.Num(); ++Index)
		{
			const ContentDetail::FPropertyMaker& Maker = Def.Body.ParamMakers[Index];
			const int32 Offset = AlignUp(Size, Maker.Alignment);
			Size = Offset + Maker.Size;
			Alignment = FMath::Max(Alignment, Maker.Alignment);
			// Parameters are named by position, from Param1 on. They wait in an array because the
			// function's constructor needs the final size and alignment.
			Params.Add(Def.Body.ParamMakers[Index](FName(FString::Printf(TEXT("Param%d"), Index + 1)), CPF_Parm, Offset));
			Offsets.Add(Offset);
		}
		int32 ReturnOffset = 0;
		if (Def.Body.ReturnMaker)
		{
			const ContentDetail::FPropertyMaker& Maker = Def.Body.ReturnMaker;
			ReturnOffset = AlignUp(Size, Maker.Alignment);
			Size = ReturnOffset + Maker.Size;
			Alignment = FMath::Max(Alignment, Maker.Alignment);
			Params.Add(Def.Body.ReturnMaker(FName(TEXT("ReturnValue")), CPF_Parm | CPF_OutParm | CPF_ReturnParm, ReturnOffset));
		}
		UFunction* Function = new UFunction(Def.Name, Class->GetPackage(), Class, FUNC_Public | FUNC_BlueprintCallable, AlignUp(Size, Alignment), Alignment);
		for (FProperty* Param : Params)
		{
			Function->AddParameter(Param);
		}
		SetBody(Function, Def, Class, Offsets, ReturnOffset);
		return Function;
	}

	static void SetBody(UFunction* Function, FContentClass::FFunctionDef& Def, UContentClass* Class, const TArray<int32>& Offsets, int32 ReturnOffset)
	{
		TFunction<void(FContentCall&, const TArray<int32>&, int32)> Invoke = Def.Body.Invoke;
		// Invoke and Offsets are captured by value, since the definition and the caller's array
		// are gone by the time the function runs. Class becomes the call's DefiningClass, the
		// point from which FContentCall::Parent searches upwards.
		Function->ContentBody = [Invoke, Offsets, ReturnOffset, Function, Class](UObject* Self, void* Parms)
		{
			FContentCall Call{Self, Function, Parms, Class};
			Invoke(Call, Offsets, ReturnOffset);
		};
	}

	void ApplyDefaults(FContentClass& Definition, UContentClass* Class)
	{
		Definition.GetDefaults().ApplyTo(Class->GetDefaultObject(), Class->GetName(), Errors);
	}
};

// Only records the two paths. The class is looked up in Build, so it may be defined after the
// asset.
FContentAsset& FContentLibrary::Asset(const TCHAR* Path, const TCHAR* ClassPath)
{
	ValueAssets.Add(MakeUnique<FContentAsset>(Path, ClassPath));
	return *ValueAssets.Last();
}

namespace
{
	/** The object of an asset path, made in its package; null with a message when the path is no asset path or taken. */
	UObject* MakeAssetObject(const FString& Path, UClass* Class, TArray<FString>& OutErrors)
	{
		FString PackageName;
		FString ObjectName;
		if (!SplitObjectPath(Path, PackageName, ObjectName))
		{
			OutErrors.Add(FString::Printf(TEXT("'%s' is not an asset path (/Game/Folder/Asset.Asset)"), *Path));
			return nullptr;
		}
		if (StaticFindObject(nullptr, nullptr, *Path))
		{
			OutErrors.Add(FString::Printf(TEXT("%s: an asset of that path exists already"), *Path));
			return nullptr;
		}
		FStaticConstructObjectParameters Params;
		Params.Class = Class;
		Params.Outer = CreatePackage(*PackageName);
		Params.Name = FName(ObjectName);
		// RF_Standalone makes the collector treat the asset as a root, so it survives with nothing
		// referring to it.
		Params.SetFlags = RF_Public | RF_Standalone;
		return StaticConstructObject_Internal(Params);
	}

	/** The class of an asset that has its values set by name; null with a message when none can be made of it. */
	UClass* ResolveAssetClass(const FContentAsset& Asset, TArray<FString>& OutErrors)
	{
		UClass* Class = FindClassByPath(Asset.GetClassPath());
		if (!Class)
		{
			OutErrors.Add(FString::Printf(TEXT("%s: class '%s' not found"), *Asset.GetPath(), *Asset.GetClassPath()));
		}
		else if (Class->HasAnyClassFlags(CLASS_Abstract | CLASS_Interface))
		{
			OutErrors.Add(FString::Printf(TEXT("%s: class %s is abstract, so no asset can be made of it"), *Asset.GetPath(), *Class->GetName()));
			Class = nullptr;
		}
		return Class;
	}

	// Definition points into Build's local array and is valid only during that call.
	struct FMadeAsset
	{
		const FContentAsset* Definition;
		UObject* Object;
	};

	// Build calls this twice with the same list, and bOfContentClasses picks the share of each
	// pass. Objects are only created here; their values follow later.
	void MakeValueAssets(const TArray<TUniquePtr<FContentAsset>>& Definitions, bool bOfContentClasses, TArray<FMadeAsset>& OutMade, TArray<FString>& OutErrors)
	{
		for (const TUniquePtr<FContentAsset>& Definition : Definitions)
		{
			UClass* Class = FindClassByPath(Definition->GetClassPath());
			// A class that isn't found counts as not being a content class, so it is reported in
			// the first pass and skipped in the second, giving one message.
			if ((Class && Class->IsContentClass()) != bOfContentClasses)
			{
				continue;
			}
			if (!ResolveAssetClass(*Definition, OutErrors))
			{
				continue;
			}
			if (UObject* Object = MakeAssetObject(Definition->GetPath(), Class, OutErrors))
			{
				OutMade.Add(FMadeAsset{Definition.Get(), Object});
			}
		}
	}
} // namespace

bool FContentLibrary::Build(TArray<FString>& OutErrors)
{
	// The caller's array may already hold messages, so success means that this call added none.
	const int32 ErrorsBefore = OutErrors.Num();
	// The queues are moved out and emptied, so a later Build handles only what was registered
	// since.
	TArray<FAssetDef> PendingAssets = MoveTemp(Assets);
	Assets.Reset();
	TArray<TUniquePtr<FContentClass>> PendingClasses = MoveTemp(Classes);
	Classes.Reset();
	TArray<TUniquePtr<FContentAsset>> PendingValueAssets = MoveTemp(ValueAssets);
	ValueAssets.Reset();

	TArray<TPair<UObject*, TFunction<void(UObject*)>>> Setups;
	for (FAssetDef& Asset : PendingAssets)
	{
		if (UObject* Object = MakeAssetObject(Asset.Path, Asset.Class(), OutErrors))
		{
			// The object is created now, so that others can find it, but its setup waits until the
			// end of Build.
			Setups.Add(TPair<UObject*, TFunction<void(UObject*)>>{Object, Asset.Setup});
		}
	}

	FContentBuilder Builder(OutErrors);
	for (TUniquePtr<FContentClass>& Definition : PendingClasses)
	{
		// All definitions must be in Pending before the first BuildClass, or a parent registered
		// after its child would not be found.
		Builder.Pending.Add(FContentBuilder::Key(Definition->GetPath()), Definition.Get());
	}
	for (TUniquePtr<FContentClass>& Definition : PendingClasses)
	{
		Builder.BuildClass(*Definition);
	}
	// Assets of native classes exist before any class default is set, so that defaults can name them
	// (a hero's data asset); those of content classes are made from their class's finished defaults.
	TArray<FMadeAsset> ValueAssetObjects;
	MakeValueAssets(PendingValueAssets, false, ValueAssetObjects, OutErrors);
	// Parents first, so that a class's defaults start from its parent's.
	for (TPair<FContentClass*, UContentClass*>& Entry : Builder.BuildOrder)
	{
		Builder.ApplyDefaults(*Entry.Key, Entry.Value);
	}
	MakeValueAssets(PendingValueAssets, true, ValueAssetObjects, OutErrors);
	// Values are set only after both passes have created their objects, so assets can name one
	// another in any order.
	for (const FMadeAsset& Made : ValueAssetObjects)
	{
		Made.Definition->GetDefaults().ApplyTo(Made.Object, Made.Object->GetName(), OutErrors);
	}
	// Setups run last and so see the classes with their defaults and the value assets with their
	// values.
	for (TPair<UObject*, TFunction<void(UObject*)>>& Setup : Setups)
	{
		Setup.Value(Setup.Key);
	}
	return OutErrors.Num() == ErrorsBefore;
}
