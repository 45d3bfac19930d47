/*
 * Implements the runtime descriptions of structs, functions, classes and enums. Descriptions are
 * filled in by AddProperty, AddParameter, AddFunction and SetEnums, and a struct or class deletes
 * what was added to it. Two caches are built on demand: the property list that includes inherited
 * properties, and the hash table for finding functions by name. Adding a member marks the cache of
 * that one struct or class as stale, so bases should be complete before anything derived from them
 * is used.
 */
#include "UObject/Class.h"

#include "Logging/LogMacros.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"

// An owner takes precedence over a package, and its own path comes first. A function Jump owned by
// class Pawn in package Game gives "Game.Pawn:Jump".
FString UField::GetPathName() const
{
	FString Path;
	if (Owner)
	{
		return Owner->GetPathName() + TEXT(":") + GetName();
	}
	if (Package)
	{
		return Package->GetName() + TEXT(".") + GetName();
	}
	return GetName();
}

// A missing key and an empty value both come back as an empty string.
FString UField::GetMetaData(const TCHAR* Key) const
{
	const FString* Value = MetaData.FindMetaData(FName(Key));
	return Value ? *Value : FString();
}

// UStruct

UStruct::UStruct(FName InName, UPackage* InPackage, UStruct* InOwner, UStruct* InSuper, int32 InSize, int32 InAlignment)
	: UField(InName, InPackage, InOwner), SuperStruct(InSuper), PropertiesSize(InSize), MinAlignment(InAlignment)
{
}

// Deletes only the properties added to this struct; inherited ones in PropertyLink belong to the
// bases.
UStruct::~UStruct()
{
	for (FProperty* Property : ChildProperties)
	{
		delete Property;
	}
}

bool UStruct::IsChildOf(const UStruct* SomeBase) const
{
	for (const UStruct* Struct = this; Struct; Struct = Struct->SuperStruct)
	{
		if (Struct == SomeBase)
		{
			return true;
		}
	}
	return false;
}

void UStruct::AddProperty(FProperty* Property)
{
	Property->SetOwnerStruct(this);
	ChildProperties.Add(Property);
	bLinked = false;
}

const TArray<FProperty*>& UStruct::GetPropertyLink() const
{
	if (!bLinked)
	{
		// Linking only fills a cache, so it is allowed from a const method through the cast.
		const_cast<UStruct*>(this)->Link();
	}
	return PropertyLink;
}

void UStruct::Link()
{
	PropertyLink.Reset();
	if (SuperStruct)
	{
		// Bases come first, and asking for their list links them in turn if needed.
		PropertyLink.Append(SuperStruct->GetPropertyLink());
	}
	PropertyLink.Append(ChildProperties);
	bLinked = true;
}

// Walks from this struct to its bases, so a derived property hides a base one of the same name. It
// reads ChildProperties directly and needs no linking.
FProperty* UStruct::FindPropertyByName(FName InName) const
{
	for (const UStruct* Struct = this; Struct; Struct = Struct->SuperStruct)
	{
		for (FProperty* Property : Struct->ChildProperties)
		{
			if (Property->GetFName() == InName)
			{
				return Property;
			}
		}
	}
	return nullptr;
}

void UStruct::InitializeStruct(void* Dest) const
{
	for (FProperty* Property : GetPropertyLink())
	{
		Property->InitializeValue(Property->ContainerPtrToValuePtr<void>(Dest));
	}
}

void UStruct::DestroyStruct(void* Dest) const
{
	for (FProperty* Property : GetPropertyLink())
	{
		Property->DestroyValue(Property->ContainerPtrToValuePtr<void>(Dest));
	}
}

void UStruct::CopyStruct(void* Dest, const void* Src) const
{
	for (FProperty* Property : GetPropertyLink())
	{
		Property->CopyCompleteValue(Property->ContainerPtrToValuePtr<void>(Dest), Property->ContainerPtrToValuePtr<void>(Src));
	}
}

// UScriptStruct

UScriptStruct::UScriptStruct(FName InName, UPackage* InPackage, UScriptStruct* InSuper, int32 InSize, int32 InAlignment, EStructFlags InFlags, ICppStructOps* InOps)
	: UStruct(InName, InPackage, nullptr, InSuper, InSize, InAlignment), StructFlags(InFlags), CppStructOps(InOps)
{
}

UScriptStruct::~UScriptStruct() = default;

// Goes through CppStructOps instead of the property loop in UStruct, so the work does not depend
// on which members have properties.
void UScriptStruct::InitializeStruct(void* Dest) const
{
	CppStructOps->Construct(Dest);
}

void UScriptStruct::DestroyStruct(void* Dest) const
{
	CppStructOps->Destruct(Dest);
}

void UScriptStruct::CopyScriptStruct(void* Dest, const void* Src) const
{
	CppStructOps->Copy(Dest, Src);
}

// Looks only at members that have properties; a struct with none compares equal to any other
// instance.
bool UScriptStruct::CompareScriptStruct(const void* A, const void* B) const
{
	for (FProperty* Property : GetPropertyLink())
	{
		if (!Property->Identical(Property->ContainerPtrToValuePtr<void>(A), Property->ContainerPtrToValuePtr<void>(B)))
		{
			return false;
		}
	}
	return true;
}

// UFunction

UFunction::UFunction(FName InName, UPackage* InPackage, UStruct* InOwner, EFunctionFlags InFlags, int32 InParmsSize, int32 InParmsAlignment)
	: UStruct(InName, InPackage, InOwner, nullptr, InParmsSize, InParmsAlignment), FunctionFlags(InFlags)
{
}

// The cast is unchecked, so the function must have been created with a class as its owner.
UClass* UFunction::GetOwnerClass() const
{
	return static_cast<UClass*>(Owner);
}

FProperty* UFunction::GetReturnProperty() const
{
	for (FProperty* Param : ChildProperties)
	{
		if (Param->HasAnyPropertyFlags(CPF_ReturnParm))
		{
			return Param;
		}
	}
	return nullptr;
}

// The offset is copied here, so it must be final before the call. NumParms counts the return value
// too, and that value's offset must fit in 16 bits.
void UFunction::AddParameter(FProperty* Parameter)
{
	AddProperty(Parameter);
	ParameterOffsets.Add(Parameter->GetOffset_ForInternal());
	++NumParms;
	if (Parameter->HasAnyPropertyFlags(CPF_ReturnParm))
	{
		ReturnValueOffset = (uint16)Parameter->GetOffset_ForInternal();
	}
	if (Parameter->HasAnyPropertyFlags(CPF_OutParm))
	{
		FunctionFlags |= FUNC_HasOutParms;
	}
}

// Compares parameters by position, the return value included. Their names are not compared, and
// neither are flags outside FlagsThatMatter.
bool UFunction::IsSignatureCompatibleWith(const UFunction* Other) const
{
	const TArray<FProperty*>& Mine = GetOwnProperties();
	const TArray<FProperty*>& Theirs = Other->GetOwnProperties();
	if (Mine.Num() != Theirs.Num())
	{
		return false;
	}
	const EPropertyFlags FlagsThatMatter = CPF_Parm | CPF_OutParm | CPF_ReturnParm | CPF_ReferenceParm;
	for (int32 Index = 0; Index < Mine.Num(); ++Index)
	{
		if (!Mine[Index]->SameType(Theirs[Index]) || (Mine[Index]->PropertyFlags & FlagsThatMatter) != (Theirs[Index]->PropertyFlags & FlagsThatMatter))
		{
			return false;
		}
	}
	return true;
}

// UClass

UClass::UClass(FName InName, UPackage* InPackage, UClass* InSuper, int32 InSize, int32 InAlignment, EClassFlags InFlags, ClassConstructorType InConstructor)
	: UStruct(InName, InPackage, nullptr, InSuper, InSize, InAlignment), ClassFlags(InFlags), ClassConstructor(InConstructor)
{
}

UClass::~UClass()
{
	for (UFunction* Function : Functions)
	{
		delete Function;
	}
}

// Starts with this class, so a native class returns itself; nullptr when the chain has no native
// class.
UClass* UClass::GetNativeClass() const
{
	const UClass* Class = this;
	while (Class && !Class->HasAnyClassFlags(CLASS_Native))
	{
		Class = Class->GetSuperClass();
	}
	return const_cast<UClass*>(Class);
}

void UClass::AddFunction(UFunction* Function)
{
	Functions.Add(Function);
	FuncMap.Add(Function->GetFName(), Function);
	InvalidateLookupTables();
}

void UClass::AddNativeFunction(const TCHAR* InName, FNativeFuncPtr Pointer)
{
	NativeFunctionLookupTable.Add(FNativeFunctionLookup{FName(InName), Pointer});
}

// With a mask of 0 every key lands on slot 0, so this single slot lets lookups index
// FunctionTableData before a table exists.
const UClass::FFunctionSlot UClass::EmptyFunctionTable[1] = {};

void UClass::InvalidateLookupTables()
{
	bFunctionTableBuilt = false;
	FunctionTableData = EmptyFunctionTable;
	FunctionTableMask = 0;
}

UFunction* UClass::FindFunctionAfterBuildingTable(FName InName) const
{
	BuildFunctionTable();
	return FindFunctionInTable(InName);
}

void UClass::AddToFunctionTable(UFunction* Function) const
{
	const int32 Key = Function->GetFName().GetComparisonIndex();
	// Probes linearly and wraps through the mask: with 8 slots, key 13 starts at 13 & 7 = 5, then
	// tries 6, 7 and 0. The loop ends because BuildFunctionTable leaves at least half the slots
	// empty.
	for (uint32 Slot = (uint32)Key & FunctionTableMask;; Slot = (Slot + 1) & FunctionTableMask)
	{
		FFunctionSlot& Entry = FunctionTable[(int32)Slot];
		if (Entry.Key == Key)
		{
			// The first one in search order wins: a class's own function hides its bases'.
			return;
		}
		if (Entry.Key == INDEX_NONE)
		{
			Entry.Key = Key;
			Entry.Function = Function;
			++FunctionTableCount;
			return;
		}
	}
}

// Lists a class's own functions, then those of its interfaces, then the same for its base class.
// Duplicate names stay in the list, and AddToFunctionTable keeps the first, so this order decides
// which function overrides which.
static void CollectSearchOrder(const UClass* Class, TArray<UFunction*>& Out)
{
	for (UFunction* Function : Class->GetOwnFunctions())
	{
		Out.Add(Function);
	}
	for (const FImplementedInterface& Interface : Class->Interfaces)
	{
		// Stops at the first base without CLASS_Interface, so ordinary classes above an interface
		// add nothing here.
		for (const UClass* InterfaceClass = Interface.Class; InterfaceClass && InterfaceClass->HasAnyClassFlags(CLASS_Interface); InterfaceClass = InterfaceClass->GetSuperClass())
		{
			for (UFunction* Function : InterfaceClass->GetOwnFunctions())
			{
				Out.Add(Function);
			}
		}
	}
	if (const UClass* Super = Class->GetSuperClass())
	{
		CollectSearchOrder(Super, Out);
	}
}

void UClass::BuildFunctionTable() const
{
	TArray<UFunction*> SearchOrder;
	CollectSearchOrder(this, SearchOrder);
	uint32 Capacity = 8;
	// Keeps the table at most half full and its size a power of two, as the mask requires: 4
	// functions fit in 8 slots, 5 need 16.
	while (Capacity < (uint32)SearchOrder.Num() * 2)
	{
		Capacity *= 2;
	}
	// Emptying the array first makes SetNum create fresh slots, so no entry of an earlier build
	// survives.
	FunctionTable.Reset();
	FunctionTable.SetNum((int32)Capacity);
	FunctionTableMask = Capacity - 1;
	// Taken after SetNum, which may move the storage.
	FunctionTableData = FunctionTable.GetData();
	FunctionTableCount = 0;
	for (UFunction* Function : SearchOrder)
	{
		AddToFunctionTable(Function);
	}
	bFunctionTableBuilt = true;
}

// Sees only functions added to this class, not those of bases or interfaces.
UFunction* UClass::FindOwnFunction(FName InName) const
{
	UFunction* const* Found = FuncMap.Find(InName);
	return Found ? *Found : nullptr;
}

bool UClass::ImplementsInterface(const UClass* SomeInterface) const
{
	for (const UClass* Class = this; Class; Class = Class->GetSuperClass())
	{
		for (const FImplementedInterface& Interface : Class->Interfaces)
		{
			// An interface derived from SomeInterface counts as implementing it.
			if (Interface.Class->IsChildOf(SomeInterface))
			{
				return true;
			}
		}
	}
	return false;
}

int32 UClass::GetNativeInterfaceOffset(const UClass* InterfaceClass) const
{
	for (const UClass* Class = this; Class; Class = Class->GetSuperClass())
	{
		for (const FImplementedInterface& Interface : Class->Interfaces)
		{
			// Entries marked bImplementedByK2 are skipped, so a class can pass ImplementsInterface
			// and still get INDEX_NONE here.
			if (!Interface.bImplementedByK2 && Interface.Class->IsChildOf(InterfaceClass))
			{
				return Interface.PointerOffset;
			}
		}
	}
	return INDEX_NONE;
}

// Creates the object on the first request and returns the same one afterwards; nullptr if none
// exists and bCreateIfNeeded is false. A class Pawn gets an object named "Default__Pawn".
UObject* UClass::GetDefaultObject(bool bCreateIfNeeded)
{
	if (!ClassDefaultObject && bCreateIfNeeded)
	{
		FStaticConstructObjectParameters Params;
		Params.Class = this;
		Params.Outer = GetPackage();
		Params.Name = FName(FString(TEXT("Default__")) + GetName());
		Params.SetFlags = RF_ClassDefaultObject | RF_Public;
		ClassDefaultObject = StaticConstructObject_Internal(Params);
		// Rooting keeps the garbage collector from destroying the object.
		ClassDefaultObject->AddToRoot();
	}
	return ClassDefaultObject;
}

// UEnum

UEnum::UEnum(FName InName, UPackage* InPackage, const TCHAR* InCppType, ECppForm InForm, const TCHAR* InUnderlyingType)
	: UField(InName, InPackage, nullptr), CppTypeName(InCppType), CppForm(InForm), UnderlyingType(InUnderlyingType)
{
}

void UEnum::SetEnums(const TArray<TPair<FName, int64>>& InNames)
{
	Names = InNames;
}

static FString StripEnumQualifier(const FString& Name)
{
	const int32 Colon = Name.Find(TEXT("::"));
	// For "EColor::Red" the colons are at 6, so Mid takes 11 - 6 - 2 = 3 characters from position
	// 8: "Red".
	return Colon == INDEX_NONE ? Name : Name.Mid(Colon + 2, Name.Len() - Colon - 2);
}

FString UEnum::GetNameStringByIndex(int32 Index) const
{
	return StripEnumQualifier(Names[Index].Key.ToString());
}

// When several names share a value, the first in the list wins.
FString UEnum::GetNameStringByValue(int64 Value) const
{
	for (int32 Index = 0; Index < Names.Num(); ++Index)
	{
		if (Names[Index].Value == Value)
		{
			return GetNameStringByIndex(Index);
		}
	}
	return FString();
}

FName UEnum::GetNameByValue(int64 Value) const
{
	for (const TPair<FName, int64>& Entry : Names)
	{
		if (Entry.Value == Value)
		{
			return Entry.Key;
		}
	}
	return NAME_None;
}

// Both sides lose their qualifier before comparison, so "Red", "red" and "EColor::Red" find the
// same entry; the qualifier itself is not checked.
int64 UEnum::GetValueByNameString(const FString& InName) const
{
	const FString Short = StripEnumQualifier(InName);
	for (int32 Index = 0; Index < Names.Num(); ++Index)
	{
		if (GetNameStringByIndex(Index).Equals(Short, ESearchCase::IgnoreCase))
		{
			return Names[Index].Value;
		}
	}
	return INDEX_NONE;
}

bool UEnum::IsValidEnumValue(int64 Value) const
{
	for (const TPair<FName, int64>& Entry : Names)
	{
		if (Entry.Value == Value)
		{
			return true;
		}
	}
	return false;
}

// Only the last entry can qualify, and its short name must be the enum's name plus "_MAX", as in
// "EColor_MAX".
bool UEnum::IsGeneratedMax(int32 Index) const
{
	return Index == Names.Num() - 1 && GetNameStringByIndex(Index) == GetName() + TEXT("_MAX");
}

int64 UEnum::GetMaxEnumValue() const
{
	// Starting at 0 means an empty enum, or one with only negative values, gives 0. A generated
	// "_MAX" entry is counted like the others.
	int64 Max = 0;
	for (const TPair<FName, int64>& Entry : Names)
	{
		Max = FMath::Max(Max, Entry.Value);
	}
	return Max;
}
