#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "UObject/ObjectPtr.h"

class UClass;
class UFunction;
class UPackage;
class UWorld;
class FReferenceCollector;

/**
 * The base of every engine-managed object: a name, an outer, a class, flags and a slot in the
 * global object array (its unique id). Objects are made with NewObject and destroyed by the
 * garbage collector once nothing reachable refers to them.
 */
class COREUOBJECT_API UObject
{
public:
	using ThisClass = UObject;
	static UClass* StaticClass();
	static void __DefaultConstructor(void* Memory) { new (Memory) UObject(); }

	UObject();
	virtual ~UObject();

	UObject(const UObject&) = delete;
	UObject& operator=(const UObject&) = delete;

	FName GetFName() const { return NamePrivate; }
	FString GetName() const { return NamePrivate.ToString(); }
	FString GetPathName() const;
	/** "ClassName /Package.Outer.Name", as the engine prints objects in its messages. */
	FString GetFullName() const;
	UObject* GetOuter() const { return OuterPrivate; }
	UPackage* GetOutermost() const;
	UPackage* GetPackage() const { return GetOutermost(); }
	UClass* GetClass() const { return ClassPrivate; }
	uint32 GetUniqueID() const { return (uint32)InternalIndex; }

	template <typename T>
	T* GetTypedOuter() const
	{
		for (UObject* Outer = GetOuter(); Outer; Outer = Outer->GetOuter())
		{
			if (Outer->IsA(T::StaticClass()))
			{
				return static_cast<T*>(Outer);
			}
		}
		return nullptr;
	}

	EObjectFlags GetFlags() const { return ObjectFlags; }
	bool HasAnyFlags(EObjectFlags Flags) const { return (ObjectFlags & Flags) != 0; }
	void SetFlags(EObjectFlags Flags) { ObjectFlags |= Flags; }
	void ClearFlags(EObjectFlags Flags) { ObjectFlags &= ~Flags; }
	bool IsTemplate() const { return HasAnyFlags(RF_ClassDefaultObject | RF_ArchetypeObject); }

	bool IsA(const UClass* SomeBase) const;
	template <typename T>
	bool IsA() const
	{
		return IsA(T::StaticClass());
	}

	/** Searches the class, then the interfaces it lists, then its bases. */
	inline UFunction* FindFunction(FName InName) const;
	/** Like FindFunction, but a missing function is a fatal error. */
	inline UFunction* FindFunctionChecked(FName InName) const;
	/**
	 * Invokes a reflected function on this object with a parameter block laid out as its parameters.
	 * Not virtual here: nothing overrides it, and raising events by name is on every hot path.
	 */
	inline void ProcessEvent(UFunction* Function, void* Parms);

	/** The address of the native interface, or null when no native class in the chain implements it. */
	void* GetInterfaceAddress(UClass* InterfaceClass);
	const void* GetInterfaceAddress(UClass* InterfaceClass) const { return const_cast<UObject*>(this)->GetInterfaceAddress(InterfaceClass); }
	void* GetNativeInterfaceAddress(UClass* InterfaceClass) { return GetInterfaceAddress(InterfaceClass); }
	const void* GetNativeInterfaceAddress(UClass* InterfaceClass) const { return GetInterfaceAddress(InterfaceClass); }

	virtual UWorld* GetWorld() const;
	virtual void PostInitProperties() {}
	virtual void BeginDestroy() {}
	/** Reports references the reflected properties do not show to the garbage collector. */
	virtual void AddReferencedObjects(FReferenceCollector& Collector) {}

	void MarkAsGarbage();
	void ClearGarbage();
	bool IsGarbage() const;
	void AddToRoot();
	void RemoveFromRoot();
	bool IsRooted() const;

	int32 GetInternalIndex() const { return InternalIndex; }

private:
	friend struct FObjectConstruction;
	[[noreturn]] void FailedToFindFunction(FName InName) const;
	void LogScriptEvent(UFunction* Function, void* Parms);

	EObjectFlags ObjectFlags;
	int32 InternalIndex;
	UClass* ClassPrivate;
	FName NamePrivate;
	UObject* OuterPrivate;
};

/** True for a live object that is not marked for destruction. */
COREUOBJECT_API bool IsValid(const UObject* Test);

// Casts need the whole object declaration; engine code gets them with it.
#include "Templates/Casts.h"
