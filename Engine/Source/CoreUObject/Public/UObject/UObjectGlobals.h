#pragma once

#include "UObject/Class.h"
#include "UObject/Object.h"
#include "UObject/Package.h"

struct FStaticConstructObjectParameters
{
	UClass* Class = nullptr;
	UObject* Outer = nullptr;
	FName Name = NAME_None;
	EObjectFlags SetFlags = RF_NoFlags;
};

/** Makes an object: the nearest native class's constructor runs, then the class defaults are copied in. */
COREUOBJECT_API UObject* StaticConstructObject_Internal(const FStaticConstructObjectParameters& Params);

template <typename T>
T* NewObject(UObject* Outer = nullptr, UClass* Class = nullptr, FName Name = NAME_None, EObjectFlags Flags = RF_NoFlags)
{
	FStaticConstructObjectParameters Params;
	Params.Class = Class ? Class : T::StaticClass();
	checkf(Params.Class->IsChildOf(T::StaticClass()), TEXT("NewObject: %s is not a %s"), *Params.Class->GetName(), *T::StaticClass()->GetName());
	Params.Outer = Outer ? Outer : (UObject*)GetTransientPackage();
	Params.Name = Name;
	Params.SetFlags = Flags;
	return static_cast<T*>(StaticConstructObject_Internal(Params));
}

template <typename T>
T* NewObject(UObject* Outer, FName Name, EObjectFlags Flags = RF_NoFlags)
{
	return NewObject<T>(Outer, T::StaticClass(), Name, Flags);
}

/** A unique name for a new object of the class: "<Class>_<N>", N counting per class from 0. */
COREUOBJECT_API FName MakeUniqueObjectName(UObject* Outer, const UClass* Class);

/** Finds an object by its path ("/Game/Audio/MasterMix.MasterMix") or, with an outer, by name in it. */
COREUOBJECT_API UObject* StaticFindObject(UClass* Class, UObject* Outer, const TCHAR* Name);
template <typename T>
T* FindObject(UObject* Outer, const TCHAR* Name)
{
	return static_cast<T*>(StaticFindObject(T::StaticClass(), Outer, Name));
}
/** Content objects are made at start-up, so loading an object is finding it by path. */
template <typename T>
T* LoadObject(UObject* Outer, const TCHAR* Name)
{
	return FindObject<T>(Outer, Name);
}

/** Finds a class by path ("/Script/Tessaryn.Quorvane_GameInstance", "/Game/UI/WBP_X.WBP_X_C"). */
COREUOBJECT_API UClass* FindClassByPath(const FString& Path);
/** Finds a class by name, native or content, with or without its prefix ("GameInstance", "UGameInstance"). */
COREUOBJECT_API UClass* FindClassByName(const FString& Name);
COREUOBJECT_API UScriptStruct* FindStructByPath(const FString& Path);
COREUOBJECT_API UEnum* FindEnumByPath(const FString& Path);
COREUOBJECT_API UClass* StaticLoadClass(UClass* BaseClass, UObject* Outer, const TCHAR* Name);
template <typename T>
UClass* LoadClass(UObject* Outer, const TCHAR* Name)
{
	return StaticLoadClass(T::StaticClass(), Outer, Name);
}
COREUOBJECT_API const TArray<UClass*>& GetAllClasses();

/** Destroys every object that nothing reachable refers to, and clears references to objects marked for destruction. */
COREUOBJECT_API void CollectGarbage(EObjectFlags KeepFlags = RF_NoFlags);
/** Number of objects destroyed by the last collection. */
COREUOBJECT_API int32 GetLastCollectedCount();

/** Builds every compiled-in type and its default object; the engine calls it once at start-up. */
COREUOBJECT_API void UObjectBuildAll();
COREUOBJECT_API bool AreTypesBuilt();

// GLogScriptEvents (UObject/Class.h): when set, every event raised into the content by name is logged.

/** The class default object, as the engine hands it out. */
template <typename T>
const T* GetDefault()
{
	return static_cast<const T*>(T::StaticClass()->GetDefaultObject());
}
template <typename T>
T* GetMutableDefault()
{
	return static_cast<T*>(T::StaticClass()->GetDefaultObject());
}
