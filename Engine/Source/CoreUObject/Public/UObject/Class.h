#pragma once

#include "CoreMinimal.h"
#include "UObject/Field.h"
#include "UObject/Object.h"

class FProperty;
class UClass;
struct FFrame;

typedef void (*FNativeFuncPtr)(UObject* Context, FFrame& TheStack, void* const Z_Param__Result);

/** A structure, class or function: an ordered list of reflected properties. */
class COREUOBJECT_API UStruct : public UField
{
public:
	UStruct(FName InName, UPackage* InPackage, UStruct* InOwner, UStruct* InSuper, int32 InSize, int32 InAlignment);
	~UStruct() override;

	UStruct* GetSuperStruct() const { return SuperStruct; }
	void SetSuperStruct(UStruct* InSuper) { SuperStruct = InSuper; }
	bool IsChildOf(const UStruct* SomeBase) const;

	/** Adds a property declared by this structure itself; the structure owns it. */
	void AddProperty(FProperty* Property);
	/** The structure's own properties, in declaration order. */
	const TArray<FProperty*>& GetOwnProperties() const { return ChildProperties; }
	/** Every property, the bases' first, each in declaration order. */
	const TArray<FProperty*>& GetPropertyLink() const;
	FProperty* FindPropertyByName(FName InName) const;

	int32 GetPropertiesSize() const { return PropertiesSize; }
	int32 GetMinAlignment() const { return MinAlignment; }
	void SetPropertiesSize(int32 InSize) { PropertiesSize = InSize; }

	/** Constructs, destroys or copies every property of a block laid out as this structure. */
	void InitializeStruct(void* Dest) const;
	void DestroyStruct(void* Dest) const;
	void CopyStruct(void* Dest, const void* Src) const;

	/** Builds the property link once the bases are complete. */
	void Link();

protected:
	UStruct* SuperStruct;
	TArray<FProperty*> ChildProperties;
	mutable TArray<FProperty*> PropertyLink;
	mutable bool bLinked = false;
	int32 PropertiesSize;
	int32 MinAlignment;
};

/** The C++ side of a native structure: how to make, destroy, copy and compare one. */
struct COREUOBJECT_API ICppStructOps
{
	virtual ~ICppStructOps() = default;
	virtual void Construct(void* Dest) const = 0;
	virtual void Destruct(void* Dest) const = 0;
	virtual void Copy(void* Dest, const void* Src) const = 0;
	virtual bool Identical(const void* A, const void* B) const = 0;
};

class COREUOBJECT_API UScriptStruct : public UStruct
{
public:
	UScriptStruct(FName InName, UPackage* InPackage, UScriptStruct* InSuper, int32 InSize, int32 InAlignment, EStructFlags InFlags, ICppStructOps* InOps);
	~UScriptStruct() override;

	EStructFlags StructFlags;
	ICppStructOps* GetCppStructOps() const { return CppStructOps; }

	void InitializeStruct(void* Dest) const;
	void DestroyStruct(void* Dest) const;
	void CopyScriptStruct(void* Dest, const void* Src) const;
	bool CompareScriptStruct(const void* A, const void* B) const;

private:
	ICppStructOps* CppStructOps;
};

/** A reflected function: its parameters are its properties, in declaration order. */
class COREUOBJECT_API UFunction : public UStruct
{
public:
	UFunction(FName InName, UPackage* InPackage, UStruct* InOwner, EFunctionFlags InFlags, int32 InParmsSize, int32 InParmsAlignment);

	EFunctionFlags FunctionFlags;
	uint8 NumParms = 0;
	/** Where the return value goes in the parameter block; 0 (and unused) without one. */
	uint16 ReturnValueOffset = 0;
	/** The native entry (from the class's native function table), or null. */
	FNativeFuncPtr Func = nullptr;
	/** A body given by the content, called with the parameter block; null for native functions. */
	TFunction<void(UObject* Self, void* Parms)> ContentBody;

	bool HasAnyFunctionFlags(EFunctionFlags Flags) const { return (FunctionFlags & Flags) != 0; }
	bool HasAllFunctionFlags(EFunctionFlags Flags) const { return (FunctionFlags & Flags) == Flags; }
	UClass* GetOwnerClass() const;
	FProperty* GetReturnProperty() const;
	bool HasBody() const { return Func != nullptr || (bool)ContentBody; }
	/** Same parameters, with the same types and flags that matter, in the same order. */
	bool IsSignatureCompatibleWith(const UFunction* Other) const;

	/** Records a parameter: adds it and updates the parameter count and return slot. */
	void AddParameter(FProperty* Parameter);

	/** Each parameter's place in the block, in declaration order, for native entries to read. */
	const int32* GetParameterOffsets() const { return ParameterOffsets.GetData(); }

private:
	TArray<int32> ParameterOffsets;
};

/**
 * The caller's frame as a native entry sees it: the function being called and its parameter
 * block. The entry reads the parameters one after the other, in declaration order.
 */
struct FFrame
{
	FFrame(UObject* InObject, UFunction* InNode, void* InLocals)
		: Object(InObject), Node(InNode), Locals(static_cast<uint8*>(InLocals)), NextOffset(InNode->GetParameterOffsets())
	{
	}

	/**
	 * The next parameter, as the type it is declared with. Native entries are generated from the
	 * same declaration as the parameter list, so type and count always agree.
	 */
	template <typename T>
	FORCEINLINE T& StepCompiledInRef()
	{
		return *reinterpret_cast<T*>(Locals + *NextOffset++);
	}

	/** Moves the frame past the end of the parameter list. */
	void Finish() { NextOffset = Node->GetParameterOffsets() + Node->NumParms; }

	UObject* Object;
	UFunction* Node;
	uint8* Locals;
	const int32* NextOffset;
};

/** A native interface a class implements: where the interface sits inside the object. */
struct FImplementedInterface
{
	UClass* Class = nullptr;
	int32 PointerOffset = 0;
	/** Implemented by the content only: there is no native interface to cast to. */
	bool bImplementedByK2 = false;
};

struct FNativeFunctionLookup
{
	FName Name;
	FNativeFuncPtr Pointer;
};

namespace EIncludeSuperFlag
{
	enum Type
	{
		ExcludeSuper,
		IncludeSuper
	};
} // namespace EIncludeSuperFlag

class COREUOBJECT_API UClass : public UStruct
{
public:
	typedef void (*ClassConstructorType)(void* Memory);

	UClass(FName InName, UPackage* InPackage, UClass* InSuper, int32 InSize, int32 InAlignment, EClassFlags InFlags, ClassConstructorType InConstructor);
	~UClass() override;

	EClassFlags ClassFlags;
	FName ClassConfigName;
	ClassConstructorType ClassConstructor;
	TArray<FImplementedInterface> Interfaces;
	TArray<FNativeFunctionLookup> NativeFunctionLookupTable;

	UClass* GetSuperClass() const { return static_cast<UClass*>(SuperStruct); }
	bool HasAnyClassFlags(EClassFlags Flags) const { return (ClassFlags & Flags) != 0; }
	bool HasAllClassFlags(EClassFlags Flags) const { return (ClassFlags & Flags) == Flags; }
	FName GetConfigName() const { return ClassConfigName; }
	/** A class made by the content at start-up rather than compiled in. */
	bool IsContentClass() const { return HasAnyClassFlags(CLASS_CompiledFromBlueprint); }
	/** The nearest native class in the chain: the one whose constructor makes the object. */
	UClass* GetNativeClass() const;

	void AddFunction(UFunction* Function);
	void AddNativeFunction(const TCHAR* InName, FNativeFuncPtr Pointer);
	/** The class's own functions, in declaration order. */
	const TArray<UFunction*>& GetOwnFunctions() const { return Functions; }
	UFunction* FindFunctionByName(FName InName, EIncludeSuperFlag::Type IncludeSuper = EIncludeSuperFlag::IncludeSuper) const
	{
		return IncludeSuper == EIncludeSuperFlag::IncludeSuper ? FindFunctionInTable(InName) : FindOwnFunction(InName);
	}
	/** The search of FindFunction: the class, then the interfaces it lists, then its bases. */
	FORCEINLINE UFunction* FindFunctionInTable(FName InName) const
	{
		const int32 Key = InName.GetComparisonIndex();
		for (uint32 Slot = (uint32)Key & FunctionTableMask;; Slot = (Slot + 1) & FunctionTableMask)
		{
			const FFunctionSlot& Entry = FunctionTableData[Slot];
			if (Entry.Key == Key)
			{
				return Entry.Function;
			}
			if (Entry.Key == INDEX_NONE)
			{
				// A table not built yet is one empty slot, so the check costs nothing on a hit.
				return bFunctionTableBuilt ? nullptr : FindFunctionAfterBuildingTable(InName);
			}
		}
	}

	bool ImplementsInterface(const UClass* SomeInterface) const;
	/** Offset of the native interface inside objects of this class, or INDEX_NONE. */
	int32 GetNativeInterfaceOffset(const UClass* InterfaceClass) const;

	UObject* GetDefaultObject(bool bCreateIfNeeded = true);
	template <typename T>
	T* GetDefaultObject()
	{
		return static_cast<T*>(GetDefaultObject(true));
	}
	UObject* ClassDefaultObject = nullptr;

	/** Drops the cached lookup tables; called when functions are added after first use. */
	void InvalidateLookupTables();

private:
	UFunction* FindOwnFunction(FName InName) const;
	void BuildFunctionTable() const;
	UFunction* FindFunctionAfterBuildingTable(FName InName) const;
	void AddToFunctionTable(UFunction* Function) const;

	TArray<UFunction*> Functions;
	TMap<FName, UFunction*> FuncMap;

	// One flat open-addressed table per class, in the search order of FindFunction (the class's own
	// functions, then those of the interfaces it lists, then its bases'), so a lookup is one probe.
	struct FFunctionSlot
	{
		int32 Key = INDEX_NONE;
		UFunction* Function = nullptr;
	};
	mutable TArray<FFunctionSlot> FunctionTable;
	static const FFunctionSlot EmptyFunctionTable[1];
	mutable const FFunctionSlot* FunctionTableData = EmptyFunctionTable;
	mutable uint32 FunctionTableMask = 0;
	mutable int32 FunctionTableCount = 0;
	mutable bool bFunctionTableBuilt = false;
};

class COREUOBJECT_API UEnum : public UField
{
public:
	enum class ECppForm
	{
		Regular,
		Namespaced,
		EnumClass
	};

	UEnum(FName InName, UPackage* InPackage, const TCHAR* InCppType, ECppForm InForm, const TCHAR* InUnderlyingType);

	void SetEnums(const TArray<TPair<FName, int64>>& InNames);
	int32 NumEnums() const { return Names.Num(); }
	FName GetNameByIndex(int32 Index) const { return Names[Index].Key; }
	int64 GetValueByIndex(int32 Index) const { return Names[Index].Value; }
	/** The enumerator's name without the "EType::" qualifier. */
	FString GetNameStringByIndex(int32 Index) const;
	FString GetNameStringByValue(int64 Value) const;
	FName GetNameByValue(int64 Value) const;
	/** Accepts the short or the qualified name; INDEX_NONE when unknown. */
	int64 GetValueByNameString(const FString& InName) const;
	int64 GetValueByName(FName InName) const { return GetValueByNameString(InName.ToString()); }
	bool IsValidEnumValue(int64 Value) const;
	/** Whether the entry is the <Enum>_MAX that the header tool adds after the enumerators. */
	bool IsGeneratedMax(int32 Index) const;
	int64 GetMaxEnumValue() const;
	const FString& CppType() const { return CppTypeName; }
	const FString& GetUnderlyingTypeName() const { return UnderlyingType; }
	ECppForm GetCppForm() const { return CppForm; }

private:
	TArray<TPair<FName, int64>> Names;
	FString CppTypeName;
	ECppForm CppForm;
	FString UnderlyingType;
};

inline UFunction* UObject::FindFunction(FName InName) const
{
	return ClassPrivate->FindFunctionInTable(InName);
}

inline UFunction* UObject::FindFunctionChecked(FName InName) const
{
	UFunction* Function = ClassPrivate->FindFunctionInTable(InName);
	if (!Function) [[unlikely]]
	{
		FailedToFindFunction(InName);
	}
	return Function;
}

COREUOBJECT_API extern bool GLogScriptEvents;

inline void UObject::ProcessEvent(UFunction* Function, void* Parms)
{
	if (GLogScriptEvents) [[unlikely]]
	{
		LogScriptEvent(Function, Parms);
	}
	if (FNativeFuncPtr Native = Function->Func) [[likely]]
	{
		FFrame Stack(this, Function, Parms);
		Native(this, Stack, static_cast<uint8*>(Parms) + Function->ReturnValueOffset);
	}
	else if (Function->ContentBody)
	{
		Function->ContentBody(this, Parms);
	}
	// A declaration that nobody implemented has no body: raising it does nothing.
}

/** The enum of a reflected enum type; specialised by the generated code of the enum's header. */
template <typename TEnum>
UEnum* StaticEnum();

/** Structures of the core that have no generated code (vectors, rotators). */
template <typename T>
struct TBaseStructure;

struct FVector;
struct FVector2D;
struct FRotator;
template <>
struct COREUOBJECT_API TBaseStructure<FVector>
{
	static UScriptStruct* Get();
};
template <>
struct COREUOBJECT_API TBaseStructure<FVector2D>
{
	static UScriptStruct* Get();
};
template <>
struct COREUOBJECT_API TBaseStructure<FRotator>
{
	static UScriptStruct* Get();
};
