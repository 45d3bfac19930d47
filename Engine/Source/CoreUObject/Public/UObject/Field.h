/*
 * Holds what reflected types have in common: a name, a package, an owning structure and text
 * metadata. The constructor takes the first three, and metadata is added afterwards through a
 * small map wrapper that setters and lookups both key by FName.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

class UStruct;
class UPackage;

/** Metadata pairs of a reflected member (Category, DisplayName, ...), kept as written. */
class COREUOBJECT_API FFieldMetaData
{
public:
	void SetMetaData(FName Key, const FString& Value) { Values.Add(Key, Value); }
	bool HasMetaData(FName Key) const { return Values.Contains(Key); }
	/* Null when the key is absent; otherwise the pointer is into the map, so don't keep it across
	   a later SetMetaData. */
	const FString* FindMetaData(FName Key) const { return Values.Find(Key); }

private:
	TMap<FName, FString> Values;
};

/** The base of reflected types (classes, structures, functions, enums). They live for the whole run. */
class COREUOBJECT_API UField
{
public:
	UField(FName InName, UPackage* InPackage, UStruct* InOwner)
		: NamePrivate(InName), Package(InPackage), Owner(InOwner)
	{
	}
	virtual ~UField() = default;

	/* Fields are referred to by address, as Owner is here, so a copy would be a second type under
	   the same name. */
	UField(const UField&) = delete;
	UField& operator=(const UField&) = delete;

	FName GetFName() const { return NamePrivate; }
	FString GetName() const { return NamePrivate.ToString(); }
	/** "/Script/Tessaryn.Quorvane_GameInstance", "/Script/Tessaryn.Quorvane_GameInstance:Init". */
	FString GetPathName() const;
	UPackage* GetPackage() const { return Package; }
	UPackage* GetOutermost() const { return Package; }
	UStruct* GetOwnerStruct() const { return Owner; }

	void SetMetaData(const TCHAR* Key, const TCHAR* Value) { MetaData.SetMetaData(FName(Key), FString(Value)); }
	bool HasMetaData(const TCHAR* Key) const { return MetaData.HasMetaData(FName(Key)); }
	FString GetMetaData(const TCHAR* Key) const;

protected:
	friend class FReflectionRegistry;
	FName NamePrivate;
	UPackage* Package;
	UStruct* Owner;
	FFieldMetaData MetaData;
};
