#pragma once

#include "UObject/Object.h"

/** The outermost object: a script package of compiled-in types, or a content or transient package. */
class COREUOBJECT_API UPackage : public UObject
{
public:
	using Super = UObject;
	using ThisClass = UPackage;
	static UClass* StaticClass();
	static void __DefaultConstructor(void* Memory) { new (Memory) UPackage(); }

	EPackageFlags GetPackageFlags() const { return PackageFlags; }
	void SetPackageFlags(EPackageFlags Flags) { PackageFlags = Flags; }
	bool HasAnyPackageFlags(EPackageFlags Flags) const { return (PackageFlags & Flags) != 0; }

private:
	EPackageFlags PackageFlags = PKG_None;
};

/** The package of objects made at run time without an outer of their own. */
COREUOBJECT_API UPackage* GetTransientPackage();
COREUOBJECT_API UPackage* FindPackage(const TCHAR* PackageName);
COREUOBJECT_API UPackage* CreatePackage(const TCHAR* PackageName);
