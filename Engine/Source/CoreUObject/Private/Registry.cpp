/*
 * Keeps the reflected types of the program, builds them at start-up, and takes down objects and
 * types at the end. Static constructors put build functions into a registry that is made on first
 * use; UObjectBuildAll runs them, relinks the classes and makes the default objects. The build
 * functions come back through ReflectionDetail and the Construct functions, which fill in a type
 * and record it for the Find functions. Building re-enters itself, because a class needs a package
 * and a package is an object of a class; static pointers and a repeated lookup end that loop.
 * Objects go before types, since destroying an object reads its class.
 */
#include "Logging/LogMacros.h"
#include "UObject/Class.h"
#include "UObject/GCObject.h"
#include "UObject/Interface.h"
#include "UObject/Package.h"
#include "UObject/ReflectionBuilder.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"

DEFINE_LOG_CATEGORY_STATIC(LogClass, Log, All);

// Defined in Object.cpp. It does not call BeginDestroy, so a caller that wants objects told of
// their end must do that first, as DestroyEveryObject(true) does.
void DestroyObjectNow(UObject* Object);

/** Every reflected type of the program, by path and in the order they were made. */
class FReflectionRegistry
{
public:
	static FReflectionRegistry& Get()
	{
		// A function-local static is made on the first call, so registrations from static
		// constructors in other source files work whatever order those files are initialised in.
		static FReflectionRegistry Registry;
		return Registry;
	}

	// Filled during static initialisation and read by UObjectBuildAll. UObjectExit leaves these
	// three lists alone, as they hold plain function pointers.
	TArray<UClass* (*)()> ClassRegistrations;
	TArray<UScriptStruct* (*)()> StructRegistrations;
	TArray<UEnum* (*)()> EnumRegistrations;

	// Owns the classes, native and content alike: UObjectExit deletes them through this array.
	// ClassesByPath holds the same pointers and is for lookup.
	TArray<UClass*> Classes;
	TMap<FName, UClass*> ClassesByPath;
	// For structs and enums the path maps are the owners as well, and UObjectExit deletes the
	// types through them.
	TMap<FName, UScriptStruct*> StructsByPath;
	TMap<FName, UEnum*> EnumsByPath;
	// Holds the signatures made by ConstructDelegateSignature for deletion at exit. Functions of
	// classes are not listed here; they are handed to their class.
	TArray<UFunction*> DelegateSignatures;
	// Keyed by the short class name, not the path. Content classes get no entry.
	TMap<FName, FString> CppNames;
	bool bTypesBuilt = false;

	static void SetPackage(UField* Field, UPackage* Package) { Field->Package = Package; }
	static void SetOwner(UField* Field, UStruct* Owner) { Field->Owner = Owner; }

	// The key is worked out once, when the type is recorded. Whatever the path is built from has
	// to be set by then, or lookups by the final path miss the type.
	static FName PathOf(const UField* Field) { return FName(Field->GetPathName()); }
};

// Registration at static initialisation

FRegisterCompiledInInfo::FRegisterCompiledInInfo(UClass* (*ClassFn)())
{
	// Just the pointer is stored. At static initialisation the supers, packages and enums a type
	// needs may not be ready, so nothing is built yet.
	FReflectionRegistry::Get().ClassRegistrations.Add(ClassFn);
}

FRegisterCompiledInInfo::FRegisterCompiledInInfo(UScriptStruct* (*StructFn)())
{
	FReflectionRegistry::Get().StructRegistrations.Add(StructFn);
}

FRegisterCompiledInInfo::FRegisterCompiledInInfo(UEnum* (*EnumFn)())
{
	FReflectionRegistry::Get().EnumRegistrations.Add(EnumFn);
}

// Builders

FFunctionBuilder FClassBuilder::Function(const TCHAR* Name, EFunctionFlags Flags, int32 ParmsSize, int32 ParmsAlignment)
{
	UClass* Class = GetClass();
	// The function takes its package from the class, so the class must have its own package
	// already; FinishNativeClass sets it before it runs the build function.
	UFunction* NewFunction = new UFunction(FName(Name), Class->GetPackage(), Class, Flags, ParmsSize, ParmsAlignment);
	Class->AddFunction(NewFunction);
	return FFunctionBuilder(NewFunction);
}

void FClassBuilder::NativeFunction(const TCHAR* Name, FNativeFuncPtr Pointer)
{
	// Adds to the name-to-pointer table that BindNativeFunctions later matches against the class's
	// functions, so both must be declared within the same build function.
	GetClass()->AddNativeFunction(Name, Pointer);
}

void FClassBuilder::Interface(UClass* InterfaceClass, int32 PointerOffset)
{
	// PointerOffset is what UObject::GetInterfaceAddress adds to the object's address to reach the
	// interface part, so it counts in bytes from the start of the object.
	GetClass()->Interfaces.Add(FImplementedInterface{InterfaceClass, PointerOffset, false});
}

namespace ReflectionDetail
{
	UClass* AllocateNativeClass(const TCHAR* Name, const TCHAR* CppName, int32 Size, int32 Alignment, EClassFlags Flags, UClass::ClassConstructorType Constructor)
	{
		// Config=Section only names the section: a class is a config class when it has config properties.
		UClass* Class = new UClass(FName(Name), nullptr, nullptr, Size, Alignment, (Flags | CLASS_Native) & ~CLASS_Config, Constructor);
		// Super and package are still null at this point. FinishNativeClass supplies them, so a
		// class between the two calls can be pointed to but is not yet complete.
		FReflectionRegistry::Get().CppNames.Add(Class->GetFName(), FString(CppName));
		return Class;
	}

	static void BindNativeFunctions(UClass* Class)
	{
		for (UFunction* Function : Class->GetOwnFunctions())
		{
			// Functions without FUNC_Native have no C++ entry point to look up.
			if (!Function->HasAnyFunctionFlags(FUNC_Native))
			{
				continue;
			}
			for (const FNativeFunctionLookup& Entry : Class->NativeFunctionLookupTable)
			{
				if (Entry.Name == Function->GetFName())
				{
					Function->Func = Entry.Pointer;
				}
			}
			// Stopping at start-up names the function and class at fault, instead of leaving a
			// null pointer to be called much later.
			if (!Function->Func)
			{
				UE_LOG(LogClass, Fatal, TEXT("Native function %s of %s has no entry in the native function table"), *Function->GetName(), *Class->GetName());
			}
		}
	}

	void FinishNativeClass(UClass* Class, UClass* Super, UPackage* Package, const TCHAR* ConfigName, void (*BuildFn)(FClassBuilder&))
	{
		FReflectionRegistry& Registry = FReflectionRegistry::Get();
		// Super and package come before the build function, because the builder reads the package
		// from the class for each function it makes.
		Class->SetSuperStruct(Super);
		FReflectionRegistry::SetPackage(Class, Package);
		if (Super)
		{
			// Copies the flags as they stand now, so the super must have been finished first.
			// Flags it gains later do not reach this class here.
			Class->ClassFlags |= Super->ClassFlags & CLASS_Inherit;
			Class->ClassConfigName = Super->ClassConfigName;
		}
		// A section named by the class itself replaces the inherited one, so this has to follow
		// the copy from the super.
		if (ConfigName)
		{
			Class->ClassConfigName = FName(ConfigName);
		}
		FClassBuilder Builder(Class);
		BuildFn(Builder);
		BindNativeFunctions(Class);
		// Can run only after the build function, which adds the properties. One property marked
		// CPF_Config is enough to make this a config class.
		for (FProperty* Property : Class->GetOwnProperties())
		{
			if (Property->HasAnyPropertyFlags(CPF_Config))
			{
				Class->ClassFlags |= CLASS_Config;
			}
		}
		// Recorded last, so a class found by path already has its properties and bound functions.
		Registry.Classes.Add(Class);
		Registry.ClassesByPath.Add(FReflectionRegistry::PathOf(Class), Class);
	}

	UScriptStruct* AllocateStruct(const TCHAR* Name, UPackage* Package, UScriptStruct* Super, int32 Size, int32 Alignment, EStructFlags Flags, ICppStructOps* Ops)
	{
		return new UScriptStruct(FName(Name), Package, Super, Size, Alignment, Flags, Ops);
	}

	void FinishStruct(UScriptStruct* Struct, void (*BuildFn)(FStructBuilder&))
	{
		FStructBuilder Builder(Struct);
		BuildFn(Builder);
		// The path map is the one record of the struct, so a struct that never gets here is
		// neither found by path nor deleted at exit.
		FReflectionRegistry::Get().StructsByPath.Add(FReflectionRegistry::PathOf(Struct), Struct);
	}
} // namespace ReflectionDetail

void ConstructNativeEnum(UEnum*& OutEnum, UPackage* (*PackageFn)(), const TCHAR* Name, const TCHAR* CppType, std::initializer_list<TPair<const TCHAR*, int64>> Names, UEnum::ECppForm Form, const TCHAR* UnderlyingType)
{
	UEnum* Enum = new UEnum(FName(Name), nullptr, CppType, Form, UnderlyingType);
	// Handed out before PackageFn runs, so code reached from there that reads the same pointer
	// finds this enum instead of starting a second one.
	OutEnum = Enum;
	FReflectionRegistry::SetPackage(Enum, PackageFn());
	TArray<TPair<FName, int64>> Entries;
	// Turns the literal names into FNames while keeping the declared order, which the index-based
	// enum lookups go by.
	for (const TPair<const TCHAR*, int64>& Entry : Names)
	{
		Entries.Add(TPair<FName, int64>{FName(Entry.Key), Entry.Value});
	}
	Enum->SetEnums(Entries);
	FReflectionRegistry::Get().EnumsByPath.Add(FReflectionRegistry::PathOf(Enum), Enum);
}

void ConstructDelegateSignature(UFunction*& OutFunction, UPackage* (*PackageFn)(), const TCHAR* Name, EFunctionFlags Flags, int32 ParmsSize, int32 ParmsAlignment, void (*BuildFn)(FFunctionBuilder&))
{
	UFunction* Signature = new UFunction(FName(Name), nullptr, nullptr, Flags, ParmsSize, ParmsAlignment);
	// Handed out before the package and the parameters are made, for the same reason as in
	// ConstructNativeEnum.
	OutFunction = Signature;
	FReflectionRegistry::Get().DelegateSignatures.Add(Signature);
	FReflectionRegistry::SetPackage(Signature, PackageFn());
	FFunctionBuilder Builder(Signature);
	BuildFn(Builder);
}

// Packages

UPackage* FindPackage(const TCHAR* PackageName)
{
	const FName Wanted(PackageName);
	for (int32 Index = 0; Index < GUObjectArray.Num(); ++Index)
	{
		UObject* Object = GUObjectArray.IndexToObject(Index);
		// A package is an object without an outer whose class is exactly UPackage. Freed slots
		// hold null and are skipped.
		if (Object && !Object->GetOuter() && Object->GetFName() == Wanted && Object->GetClass() == UPackage::StaticClass())
		{
			return static_cast<UPackage*>(Object);
		}
	}
	return nullptr;
}

UPackage* CreatePackage(const TCHAR* PackageName)
{
	// Making the package class can itself make this package (the core's own package), so look again after.
	UClass* PackageClass = UPackage::StaticClass();
	// For the core package the nested call made by StaticClass above may already have created it.
	// Without this check two packages of the same name would exist.
	if (UPackage* Existing = FindPackage(PackageName))
	{
		return Existing;
	}
	// SetFlags keeps its default. The name is given, so StaticConstructObject_Internal does not
	// invent a numbered one.
	FStaticConstructObjectParameters Params;
	Params.Class = PackageClass;
	Params.Outer = nullptr;
	Params.Name = FName(PackageName);
	return static_cast<UPackage*>(StaticConstructObject_Internal(Params));
}

UPackage* ConstructNativePackage(const TCHAR* Name, EPackageFlags Flags)
{
	UPackage* Package = CreatePackage(Name);
	Package->SetPackageFlags(Flags);
	// Static variables and type fields hold plain pointers to this package, which the collector
	// does not see as references. The root flag keeps it alive.
	Package->AddToRoot();
	return Package;
}

UPackage* GetTransientPackage()
{
	// Made on first request and then reused; rooted for the same reason as the native packages.
	static UPackage* Transient = nullptr;
	if (!Transient)
	{
		Transient = CreatePackage(TEXT("/Engine/Transient"));
		Transient->AddToRoot();
	}
	return Transient;
}

// Lookups

UClass* FindClassByPath(const FString& Path)
{
	UClass** Found = FReflectionRegistry::Get().ClassesByPath.Find(FName(Path));
	return Found ? *Found : nullptr;
}

static FString PrefixedCppName(const UClass* Class)
{
	// The pointer from Find is null for a class without a C++ name, which is the case for content
	// classes.
	const FString* CppName = FReflectionRegistry::Get().CppNames.Find(Class->GetFName());
	return CppName ? *CppName : FString();
}

UClass* FindClassByName(const FString& Name)
{
	// A full path is exact, so it is tried first. The scan after it takes the first class in
	// creation order whose short or C++ name matches, ignoring case; two classes with one short
	// name can only be told apart by path.
	if (UClass* ByPath = FindClassByPath(Name))
	{
		return ByPath;
	}
	for (UClass* Class : FReflectionRegistry::Get().Classes)
	{
		if (Class->GetName().Equals(Name, ESearchCase::IgnoreCase) || PrefixedCppName(Class).Equals(Name, ESearchCase::IgnoreCase))
		{
			return Class;
		}
	}
	return nullptr;
}

UScriptStruct* FindStructByPath(const FString& Path)
{
	UScriptStruct** Found = FReflectionRegistry::Get().StructsByPath.Find(FName(Path));
	return Found ? *Found : nullptr;
}

UEnum* FindEnumByPath(const FString& Path)
{
	UEnum** Found = FReflectionRegistry::Get().EnumsByPath.Find(FName(Path));
	return Found ? *Found : nullptr;
}

UClass* StaticLoadClass(UClass* BaseClass, UObject* Outer, const TCHAR* Name)
{
	// Loads nothing: it looks among the classes already registered. An unknown path and a class
	// outside BaseClass both give null, and a null BaseClass accepts any class.
	UClass* Class = FindClassByPath(FString(Name));
	return (Class && (!BaseClass || Class->IsChildOf(BaseClass))) ? Class : nullptr;
}

const TArray<UClass*>& GetAllClasses()
{
	return FReflectionRegistry::Get().Classes;
}

void RegisterContentClass(UClass* Class)
{
	FReflectionRegistry& Registry = FReflectionRegistry::Get();
	// The registry owns the class from here on and deletes it in UObjectExit, so the caller must
	// not. Nothing here links it or makes its default object.
	Registry.Classes.Add(Class);
	Registry.ClassesByPath.Add(FReflectionRegistry::PathOf(Class), Class);
}

void SetFieldPackage(UField* Field, UPackage* Package)
{
	// Call this before the field is recorded by path, as the recorded key is not updated
	// afterwards.
	FReflectionRegistry::SetPackage(Field, Package);
}

// Start-up and shut-down

void UObjectBuildAll()
{
	FReflectionRegistry& Registry = FReflectionRegistry::Get();
	if (Registry.bTypesBuilt)
	{
		return;
	}
	// The root types come first, since the registered types are built on them and these three are
	// not in the registration lists.
	UObject::StaticClass();
	UPackage::StaticClass();
	UInterface::StaticClass();
	// Enums go before structs and structs before classes, as properties of the later kinds refer
	// to the earlier ones.
	for (UEnum* (*EnumFn)() : Registry.EnumRegistrations)
	{
		EnumFn();
	}
	for (UScriptStruct* (*StructFn)() : Registry.StructRegistrations)
	{
		StructFn();
	}
	for (UClass* (*ClassFn)() : Registry.ClassRegistrations)
	{
		ClassFn();
	}
	// Types that refer to each other may have been linked before their bases were complete.
	TArray<UClass*> Classes = Registry.Classes;
	// Works on a copy of the array, so a class registered during these loops cannot move the
	// elements being walked.
	for (UClass* Class : Classes)
	{
		Class->Link();
	}
	for (UClass* Class : Classes)
	{
		Class->Link();
		// Tables filled during the first pass may reflect an incomplete super, so they are dropped
		// once the class has been linked again.
		Class->InvalidateLookupTables();
	}
	for (UClass* Class : Classes)
	{
		// Default objects wait until the linking is over: their memory is sized from the class's
		// property size and their values are placed by property offsets.
		Class->GetDefaultObject();
	}
	// Set at the very end, so AreTypesBuilt still answers false while the constructors of default
	// objects run.
	Registry.bTypesBuilt = true;
}

bool AreTypesBuilt()
{
	return FReflectionRegistry::Get().bTypesBuilt;
}

/** Every object, packages last: every other object's outer chain ends in one. */
static void DestroyEveryObject(bool bTellThemFirst)
{
	if (bTellThemFirst)
	{
		// Every object hears of its end before any of them is freed.
		for (int32 Index = GUObjectArray.Num() - 1; Index >= 0; --Index)
		{
			UObject* Object = GUObjectArray.IndexToObject(Index);
			// The flag is set before the call, so an object that was told earlier, perhaps by the
			// collector, is not told twice.
			if (Object && !Object->HasAnyFlags(RF_BeginDestroyed))
			{
				Object->SetFlags(RF_BeginDestroyed);
				Object->BeginDestroy();
			}
		}
	}
	for (const bool bPackages : {false, true})
	{
		// Freeing an object clears its slot but does not shrink the array, so the indices stay
		// valid while walking down.
		for (int32 Index = GUObjectArray.Num() - 1; Index >= 0; --Index)
		{
			UObject* Object = GUObjectArray.IndexToObject(Index);
			if (Object && (Object->GetClass() == UPackage::StaticClass()) == bPackages)
			{
				DestroyObjectNow(Object);
			}
		}
	}
	for (UClass* Class : FReflectionRegistry::Get().Classes)
	{
		// The default objects were among those just freed, and the classes may live on, as they do
		// after UObjectShutdown.
		Class->ClassDefaultObject = nullptr;
	}
}

void UObjectShutdown()
{
	// The types live until exit, since nothing refers to them once the objects are gone.
	DestroyEveryObject(true);
}

// C++ destroys static objects in the reverse order of their completion. Both calls finish inside
// the constructor of the exit object, so what they make is destroyed after it.
void UObjectPrepareExit()
{
	// What the objects' and types' destructors reach must outlive UObjectExit, so it is made before it.
	FReflectionRegistry::Get();
	FGCObject::GetAll();
}

void UObjectExit()
{
	// The program is ending: objects are freed without being told (the game is gone), then the types.
	DestroyEveryObject(false);
	// From here no objects are left, so the classes they pointed to can go.
	FReflectionRegistry& Registry = FReflectionRegistry::Get();
	for (UClass* Class : Registry.Classes)
	{
		delete Class;
	}
	for (const TPair<FName, UScriptStruct*>& Entry : Registry.StructsByPath)
	{
		delete Entry.Value;
	}
	for (const TPair<FName, UEnum*>& Entry : Registry.EnumsByPath)
	{
		delete Entry.Value;
	}
	for (UFunction* Signature : Registry.DelegateSignatures)
	{
		delete Signature;
	}
	// The pointers in these containers are now dangling, so they are emptied before the registry's
	// own destructor or a late lookup can reach them.
	Registry.Classes.Reset();
	Registry.ClassesByPath.Reset();
	Registry.StructsByPath.Reset();
	Registry.EnumsByPath.Reset();
	Registry.DelegateSignatures.Reset();
	Registry.bTypesBuilt = false;
}

// The intrinsic types of the object system itself, which the header tool does not see.

UPackage* Z_Construct_UPackage__Script_CoreUObject()
{
	static UPackage* Package = nullptr;
	if (!Package)
	{
		// Building the package can re-enter this function through UPackage::StaticClass. The inner
		// call then creates the package and the outer one gets the same object back from
		// CreatePackage, so both assignments agree.
		Package = ConstructNativePackage(TEXT("/Script/CoreUObject"), PKG_CompiledIn);
	}
	return Package;
}

// Stands in for the build function of types without reflected members; FinishNativeClass calls
// whatever it is given without a null check.
static void BuildNothing(FClassBuilder&)
{
}

UClass* UObject::StaticClass()
{
	static UClass* Class = nullptr;
	if (!Class)
	{
		ConstructNativeClass<UObject>(Class, &Z_Construct_UPackage__Script_CoreUObject, TEXT("Object"), CLASS_Intrinsic, nullptr, &BuildNothing);
	}
	return Class;
}

UClass* UPackage::StaticClass()
{
	static UClass* Class = nullptr;
	if (!Class)
	{
		// CreatePackage asks for this class again while the class is being built. Class is passed
		// by reference so it can be filled in early, and the nested call then returns it instead
		// of recursing.
		ConstructNativeClass<UPackage>(Class, &Z_Construct_UPackage__Script_CoreUObject, TEXT("Package"), CLASS_Intrinsic | CLASS_Transient, nullptr, &BuildNothing);
	}
	return Class;
}

UClass* UInterface::StaticClass()
{
	static UClass* Class = nullptr;
	if (!Class)
	{
		// Abstract, so StaticConstructObject_Internal refuses to make one, except as the class
		// default object.
		ConstructNativeClass<UInterface>(Class, &Z_Construct_UPackage__Script_CoreUObject, TEXT("Interface"), CLASS_Intrinsic | CLASS_Interface | CLASS_Abstract, nullptr, &BuildNothing);
	}
	return Class;
}

UScriptStruct* TBaseStructure<FVector>::Get()
{
	static UScriptStruct* Struct = nullptr;
	if (!Struct)
	{
		ConstructNativeStruct<FVector>(Struct, &Z_Construct_UPackage__Script_CoreUObject, TEXT("Vector"), STRUCT_Native | STRUCT_Atomic, [](FStructBuilder& Builder)
									   {
			// These names are also the member names in text: FStructProperty::ImportText reads
			// (X=1,Y=2,Z=3) by looking each one up.
			Builder.Property(TEXT("X"), &FVector::X, CPF_Edit | CPF_BlueprintVisible);
			Builder.Property(TEXT("Y"), &FVector::Y, CPF_Edit | CPF_BlueprintVisible);
			Builder.Property(TEXT("Z"), &FVector::Z, CPF_Edit | CPF_BlueprintVisible); });
	}
	return Struct;
}

UScriptStruct* TBaseStructure<FVector2D>::Get()
{
	static UScriptStruct* Struct = nullptr;
	if (!Struct)
	{
		ConstructNativeStruct<FVector2D>(Struct, &Z_Construct_UPackage__Script_CoreUObject, TEXT("Vector2D"), STRUCT_Native | STRUCT_Atomic, [](FStructBuilder& Builder)
										 {
			Builder.Property(TEXT("X"), &FVector2D::X, CPF_Edit | CPF_BlueprintVisible);
			Builder.Property(TEXT("Y"), &FVector2D::Y, CPF_Edit | CPF_BlueprintVisible); });
	}
	return Struct;
}

UScriptStruct* TBaseStructure<FRotator>::Get()
{
	static UScriptStruct* Struct = nullptr;
	if (!Struct)
	{
		ConstructNativeStruct<FRotator>(Struct, &Z_Construct_UPackage__Script_CoreUObject, TEXT("Rotator"), STRUCT_Native | STRUCT_Atomic, [](FStructBuilder& Builder)
										{
			// Named members let text set a part of a rotator: (Yaw=90) leaves Pitch and Roll as
			// they were.
			Builder.Property(TEXT("Pitch"), &FRotator::Pitch, CPF_Edit | CPF_BlueprintVisible);
			Builder.Property(TEXT("Yaw"), &FRotator::Yaw, CPF_Edit | CPF_BlueprintVisible);
			Builder.Property(TEXT("Roll"), &FRotator::Roll, CPF_Edit | CPF_BlueprintVisible); });
	}
	return Struct;
}
