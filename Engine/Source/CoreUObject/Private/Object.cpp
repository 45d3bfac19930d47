#include "UObject/Object.h"

#include "Logging/LogMacros.h"
#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/Stack.h"
#include "UObject/UObjectArray.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"
#include "UObject/WeakObjectPtr.h"

#include <cstdlib>
#include <cstring>
#include <new>

DEFINE_LOG_CATEGORY_STATIC(LogScript, Log, All);
DEFINE_LOG_CATEGORY_STATIC(LogUObjectGlobals, Log, All);

FUObjectArray GUObjectArray;
bool GLogScriptEvents = false;

void UObjectPrepareExit();
void UObjectExit();

namespace
{
	/**
	 * Frees whatever is still alive when the program ends, objects and then types, so that a leak
	 * checker reports only real leaks. It stands after GUObjectArray, so it is destroyed while the
	 * array still exists; it makes the type registry before itself, so the registry outlives it too.
	 */
	struct FObjectSystemExit
	{
		FObjectSystemExit() { UObjectPrepareExit(); }
		~FObjectSystemExit() { UObjectExit(); }
	};
	FObjectSystemExit GObjectSystemExit;
} // namespace

int32 FUObjectArray::AllocateSlot(UObject* Object)
{
	int32 Index;
	if (FreeList.Num() > 0)
	{
		Index = FreeList.Pop();
	}
	else
	{
		Index = Objects.Add(FUObjectItem());
	}
	FUObjectItem& Item = Objects[Index];
	Item.Object = Object;
	Item.Flags = 0;
	return Index;
}

void FUObjectArray::FreeSlot(int32 Index)
{
	FUObjectItem& Item = Objects[Index];
	Item.Object = nullptr;
	Item.Flags = 0;
	// A new serial makes every weak pointer to the old object stale, even once the slot is reused.
	++Item.SerialNumber;
	FreeList.Add(Index);
}

void FWeakObjectPtr::Reset(const UObject* Object)
{
	if (Object)
	{
		ObjectIndex = Object->GetInternalIndex();
		ObjectSerialNumber = GUObjectArray.GetSerialNumber(ObjectIndex);
	}
	else
	{
		ObjectIndex = INDEX_NONE;
		ObjectSerialNumber = 0;
	}
}

/** Hands the parameters of NewObject to the UObject constructor, which runs before the derived ones. */
struct FObjectConstruction
{
	static thread_local const FStaticConstructObjectParameters* Pending;

	static void Init(UObject* Object)
	{
		const FStaticConstructObjectParameters* Params = Pending;
		if (!Params)
		{
			UE_LOG(LogUObjectGlobals, Fatal, TEXT("Objects must be made with NewObject"));
		}
		Pending = nullptr;
		Object->ClassPrivate = Params->Class;
		Object->NamePrivate = Params->Name;
		Object->OuterPrivate = Params->Outer;
		Object->ObjectFlags = Params->SetFlags;
		Object->InternalIndex = GUObjectArray.AllocateSlot(Object);
	}
};
thread_local const FStaticConstructObjectParameters* FObjectConstruction::Pending = nullptr;

UObject::UObject()
{
	FObjectConstruction::Init(this);
}

UObject::~UObject() = default;

FString UObject::GetPathName() const
{
	if (!OuterPrivate)
	{
		return GetName();
	}
	const bool bOuterIsTopLevel = OuterPrivate->GetOuter() == nullptr;
	return OuterPrivate->GetPathName() + (bOuterIsTopLevel ? TEXT(".") : TEXT(":")) + GetName();
}

FString UObject::GetFullName() const
{
	return (ClassPrivate ? ClassPrivate->GetName() : FString(TEXT("None"))) + TEXT(" ") + GetPathName();
}

UPackage* UObject::GetOutermost() const
{
	const UObject* Top = this;
	while (Top->GetOuter())
	{
		Top = Top->GetOuter();
	}
	return static_cast<UPackage*>(const_cast<UObject*>(Top));
}

bool UObject::IsA(const UClass* SomeBase) const
{
	return ClassPrivate->IsChildOf(SomeBase);
}

void UObject::FailedToFindFunction(FName InName) const
{
	UE_LOG(LogScript, Fatal, TEXT("Failed to find function %s in %s"), *InName.ToString(), *GetFullName());
	std::abort();
}

void UObject::LogScriptEvent(UFunction* Function, void* Parms)
{
	if (!Function->HasAnyFunctionFlags(FUNC_Event))
	{
		return;
	}
	FString Args;
	for (FProperty* Param : Function->GetOwnProperties())
	{
		if (Param->HasAnyPropertyFlags(CPF_ReturnParm))
		{
			continue;
		}
		if (!Args.IsEmpty())
		{
			Args += TEXT(", ");
		}
		Args += Param->ExportText(Param->ContainerPtrToValuePtr<void>(Parms));
	}
	UE_LOG(LogScript, Log, TEXT("%s.%s(%s)"), *GetName(), *Function->GetName(), *Args);
}

void* UObject::GetInterfaceAddress(UClass* InterfaceClass)
{
	const int32 Offset = ClassPrivate->GetNativeInterfaceOffset(InterfaceClass);
	return Offset == INDEX_NONE ? nullptr : reinterpret_cast<uint8*>(this) + Offset;
}

UWorld* UObject::GetWorld() const
{
	if (OuterPrivate && !HasAnyFlags(RF_ClassDefaultObject))
	{
		return OuterPrivate->GetWorld();
	}
	return nullptr;
}

void UObject::MarkAsGarbage()
{
	GUObjectArray.IndexToObjectItem(InternalIndex)->SetFlag(EInternalObjectFlags::Garbage);
}

void UObject::ClearGarbage()
{
	GUObjectArray.IndexToObjectItem(InternalIndex)->ClearFlag(EInternalObjectFlags::Garbage);
}

bool UObject::IsGarbage() const
{
	return GUObjectArray.IndexToObjectItem(InternalIndex)->HasFlag(EInternalObjectFlags::Garbage);
}

void UObject::AddToRoot()
{
	GUObjectArray.IndexToObjectItem(InternalIndex)->SetFlag(EInternalObjectFlags::RootSet);
}

void UObject::RemoveFromRoot()
{
	GUObjectArray.IndexToObjectItem(InternalIndex)->ClearFlag(EInternalObjectFlags::RootSet);
}

bool UObject::IsRooted() const
{
	return GUObjectArray.IndexToObjectItem(InternalIndex)->HasFlag(EInternalObjectFlags::RootSet);
}

bool IsValid(const UObject* Test)
{
	return Test && !Test->IsGarbage();
}

// Construction

static TMap<FName, int32>& NameCounters()
{
	static TMap<FName, int32> Counters;
	return Counters;
}

FName MakeUniqueObjectName(UObject* Outer, const UClass* Class)
{
	int32& Counter = NameCounters().FindOrAdd(Class->GetFName());
	const FString Candidate = FString::Printf(TEXT("%s_%d"), *Class->GetName(), Counter++);
	return FName(Candidate);
}

static bool IsDefaultSubobjectOf(UObject* Value, const UObject* Owner)
{
	return Value && Value->GetOuter() == Owner;
}

/**
 * Copies the values of a default subobject of the archetype into the new object's own part of the same
 * name, except references to the archetype's parts: the new object's constructor made its own links.
 * Containers of references are left as the constructor made them, as they may hold such parts.
 */
static void CopyPartDefaultsFrom(UObject* Part, UObject* ArchetypePart, const UObject* Archetype)
{
	for (FProperty* Property : ArchetypePart->GetClass()->GetPropertyLink())
	{
		const void* Source = Property->ContainerPtrToValuePtr<void>(ArchetypePart);
		if (const FObjectProperty* ObjectProperty = CastField<FObjectProperty>(Property))
		{
			if (IsDefaultSubobjectOf(ObjectProperty->GetObjectPropertyValue(Source), Archetype))
			{
				continue;
			}
		}
		else if (Property->ContainsObjectReference())
		{
			continue;
		}
		Property->CopyCompleteValue(Property->ContainerPtrToValuePtr<void>(Part), Source);
	}
}

/** Copies the archetype's values of the properties a content class may have changed, its parts' included. */
static void CopyDefaultsFrom(UObject* Object, UObject* Archetype, UClass* Class)
{
	for (FProperty* Property : Class->GetPropertyLink())
	{
		const void* Source = Property->ContainerPtrToValuePtr<void>(Archetype);
		if (const FObjectProperty* ObjectProperty = CastField<FObjectProperty>(Property))
		{
			// A default subobject belongs to its own object; the new object made its own in its constructor.
			UObject* ArchetypePart = ObjectProperty->GetObjectPropertyValue(Source);
			if (IsDefaultSubobjectOf(ArchetypePart, Archetype))
			{
				UObject* Part = ObjectProperty->GetObjectPropertyValue(Property->ContainerPtrToValuePtr<void>(Object));
				if (IsDefaultSubobjectOf(Part, Object) && Part->GetClass() == ArchetypePart->GetClass() && Part->GetFName() == ArchetypePart->GetFName())
				{
					CopyPartDefaultsFrom(Part, ArchetypePart, Archetype);
				}
				continue;
			}
		}
		Property->CopyCompleteValue(Property->ContainerPtrToValuePtr<void>(Object), Source);
	}
}

UObject* StaticConstructObject_Internal(const FStaticConstructObjectParameters& InParams)
{
	UClass* Class = InParams.Class;
	check(Class);
	const bool bIsDefaultObject = (InParams.SetFlags & RF_ClassDefaultObject) != 0;
	if (Class->HasAnyClassFlags(CLASS_Abstract) && !bIsDefaultObject)
	{
		UE_LOG(LogUObjectGlobals, Fatal, TEXT("Can't create object of class %s: the class is abstract"), *Class->GetName());
	}

	FStaticConstructObjectParameters Params = InParams;
	if (Params.Name.IsNone())
	{
		Params.Name = MakeUniqueObjectName(Params.Outer, Class);
	}

	const int32 Size = FMath::Max(Class->GetPropertiesSize(), (int32)sizeof(UObject));
	const std::align_val_t Alignment = static_cast<std::align_val_t>((size_t)FMath::Max(Class->GetMinAlignment(), 16));
	void* Memory = ::operator new((size_t)Size, Alignment);
	// Members without an initializer start cleared, as engine objects do.
	std::memset(Memory, 0, (size_t)Size);

	UClass* NativeClass = Class->GetNativeClass();
	FObjectConstruction::Pending = &Params;
	NativeClass->ClassConstructor(Memory);
	UObject* Object = static_cast<UObject*>(Memory);

	if (Class->IsContentClass())
	{
		// Variables of content classes live past the native part of the object.
		for (FProperty* Property : Class->GetPropertyLink())
		{
			if (Property->GetOffset_ForInternal() >= NativeClass->GetPropertiesSize())
			{
				Property->InitializeValue(Property->ContainerPtrToValuePtr<void>(Object));
			}
		}
		UObject* Archetype = bIsDefaultObject ? Class->GetSuperClass()->GetDefaultObject() : Class->GetDefaultObject();
		if (Archetype && Archetype != Object)
		{
			CopyDefaultsFrom(Object, Archetype, bIsDefaultObject ? Class->GetSuperClass() : Class);
		}
	}
	Object->PostInitProperties();
	return Object;
}

/** Destroys an object and frees its memory and slot; the collector and shutdown call it. */
void DestroyObjectNow(UObject* Object)
{
	UClass* Class = Object->GetClass();
	UClass* NativeClass = Class->GetNativeClass();
	if (Class->IsContentClass())
	{
		for (FProperty* Property : Class->GetPropertyLink())
		{
			if (Property->GetOffset_ForInternal() >= NativeClass->GetPropertiesSize())
			{
				Property->DestroyValue(Property->ContainerPtrToValuePtr<void>(Object));
			}
		}
	}
	const int32 Index = Object->GetInternalIndex();
	const std::align_val_t Alignment = static_cast<std::align_val_t>((size_t)FMath::Max(Class->GetMinAlignment(), 16));
	Object->~UObject();
	::operator delete(static_cast<void*>(Object), Alignment);
	GUObjectArray.FreeSlot(Index);
}

UObject* StaticFindObject(UClass* Class, UObject* Outer, const TCHAR* Name)
{
	const FString Wanted(Name);
	for (int32 Index = 0; Index < GUObjectArray.Num(); ++Index)
	{
		UObject* Object = GUObjectArray.IndexToObject(Index);
		if (!Object || Object->IsGarbage() || (Class && !Object->IsA(Class)))
		{
			continue;
		}
		if (Outer)
		{
			if (Object->GetOuter() == Outer && Object->GetName().Equals(Wanted, ESearchCase::IgnoreCase))
			{
				return Object;
			}
		}
		else if (Object->GetPathName().Equals(Wanted, ESearchCase::IgnoreCase))
		{
			return Object;
		}
	}
	return nullptr;
}
