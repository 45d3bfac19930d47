#pragma once

#include "CoreMinimal.h"
#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/PropertyFactory.h"

/**
 * The typed registration API that generated code calls. Member pointers give each row its type
 * and offset, so the compiler checks what the header tool wrote.
 */
namespace ReflectionDetail
{
	template <typename TOwner, typename TMember>
	int32 MemberOffset(TMember TOwner::*Member)
	{
		// A fake, suitably aligned address: only the distance to the member is used.
		const TOwner* Base = reinterpret_cast<const TOwner*>(alignof(TOwner) * 64);
		return (int32)(reinterpret_cast<const char*>(&(Base->*Member)) - reinterpret_cast<const char*>(Base));
	}
} // namespace ReflectionDetail

class COREUOBJECT_API FStructBuilder
{
public:
	explicit FStructBuilder(UStruct* InStruct)
		: Struct(InStruct) {}

	template <typename TOwner, typename TMember>
	FProperty& Property(const TCHAR* Name, TMember TOwner::*Member, EPropertyFlags Flags)
	{
		FProperty* NewProperty = MakeProperty<TMember>(FName(Name), Flags, ReflectionDetail::MemberOffset(Member));
		Struct->AddProperty(NewProperty);
		return *NewProperty;
	}

	UStruct* GetStruct() const { return Struct; }

protected:
	UStruct* Struct;
};

class COREUOBJECT_API FFunctionBuilder
{
public:
	explicit FFunctionBuilder(UFunction* InFunction)
		: Function(InFunction) {}

	template <typename TParms, typename TMember>
	FProperty& Param(const TCHAR* Name, TMember TParms::*Member, EPropertyFlags Flags)
	{
		FProperty* NewProperty = MakeProperty<TMember>(FName(Name), Flags, ReflectionDetail::MemberOffset(Member));
		Function->AddParameter(NewProperty);
		return *NewProperty;
	}

	FFunctionBuilder& SetMetaData(const TCHAR* Key, const TCHAR* Value)
	{
		Function->SetMetaData(Key, Value);
		return *this;
	}

	UFunction* GetFunction() const { return Function; }

private:
	UFunction* Function;
};

class COREUOBJECT_API FClassBuilder : public FStructBuilder
{
public:
	explicit FClassBuilder(UClass* InClass)
		: FStructBuilder(InClass) {}

	UClass* GetClass() const { return static_cast<UClass*>(Struct); }

	FFunctionBuilder Function(const TCHAR* Name, EFunctionFlags Flags, int32 ParmsSize, int32 ParmsAlignment);
	void NativeFunction(const TCHAR* Name, FNativeFuncPtr Pointer);
	void Interface(UClass* InterfaceClass, int32 PointerOffset);
	void SetMetaData(const TCHAR* Key, const TCHAR* Value) { Struct->SetMetaData(Key, Value); }

	template <typename TClass, typename TInterface>
	static int32 InterfaceOffset()
	{
		TClass* Fake = reinterpret_cast<TClass*>(alignof(TClass) * 64);
		return (int32)(reinterpret_cast<char*>(static_cast<TInterface*>(Fake)) - reinterpret_cast<char*>(Fake));
	}
};

namespace ReflectionDetail
{
	COREUOBJECT_API UClass* AllocateNativeClass(const TCHAR* Name, const TCHAR* CppName, int32 Size, int32 Alignment, EClassFlags Flags, UClass::ClassConstructorType Constructor);
	COREUOBJECT_API void FinishNativeClass(UClass* Class, UClass* Super, UPackage* Package, const TCHAR* ConfigName, void (*BuildFn)(FClassBuilder&));
	COREUOBJECT_API UScriptStruct* AllocateStruct(const TCHAR* Name, UPackage* Package, UScriptStruct* Super, int32 Size, int32 Alignment, EStructFlags Flags, ICppStructOps* Ops);
	COREUOBJECT_API void FinishStruct(UScriptStruct* Struct, void (*BuildFn)(FStructBuilder&));
} // namespace ReflectionDetail

template <typename TClass>
void ConstructNativeClass(UClass*& OutClass, UPackage* (*PackageFn)(), const TCHAR* Name, EClassFlags Flags, const TCHAR* ConfigName, void (*BuildFn)(FClassBuilder&))
{
	static const std::string CppName(ReflectionDetail::TypeNameOf<TClass>());
	// The class is published before its base and members are built, so that types which refer to
	// each other can be built in any order.
	OutClass = ReflectionDetail::AllocateNativeClass(Name, CppName.c_str(), (int32)sizeof(TClass), (int32)alignof(TClass), Flags, &TClass::__DefaultConstructor);
	UClass* Super = nullptr;
	if constexpr (!std::is_same_v<TClass, UObject>)
	{
		Super = TClass::Super::StaticClass();
	}
	ReflectionDetail::FinishNativeClass(OutClass, Super, PackageFn(), ConfigName, BuildFn);
}

template <typename TStruct, typename TSuper = void>
void ConstructNativeStruct(UScriptStruct*& OutStruct, UPackage* (*PackageFn)(), const TCHAR* Name, EStructFlags Flags, void (*BuildFn)(FStructBuilder&))
{
	UScriptStruct* Super = nullptr;
	if constexpr (!std::is_void_v<TSuper>)
	{
		Super = TSuper::StaticStruct();
	}
	static ReflectionDetail::TStructOps<TStruct> Ops;
	// Building the package builds its event types, whose parameters may be this very structure.
	UPackage* Package = PackageFn();
	if (OutStruct)
	{
		return;
	}
	// Published before its members are built, so a structure may hold an array of itself.
	OutStruct = ReflectionDetail::AllocateStruct(Name, Package, Super, (int32)sizeof(TStruct), (int32)alignof(TStruct), Flags, &Ops);
	ReflectionDetail::FinishStruct(OutStruct, BuildFn);
}

COREUOBJECT_API void ConstructNativeEnum(UEnum*& OutEnum, UPackage* (*PackageFn)(), const TCHAR* Name, const TCHAR* CppType, std::initializer_list<TPair<const TCHAR*, int64>> Names, UEnum::ECppForm Form, const TCHAR* UnderlyingType);
COREUOBJECT_API void ConstructDelegateSignature(UFunction*& OutFunction, UPackage* (*PackageFn)(), const TCHAR* Name, EFunctionFlags Flags, int32 ParmsSize, int32 ParmsAlignment, void (*BuildFn)(FFunctionBuilder&));
COREUOBJECT_API UPackage* ConstructNativePackage(const TCHAR* Name, EPackageFlags Flags);

/** Records a compiled-in type at static initialisation; UObjectBuildAll builds it at start-up. */
struct COREUOBJECT_API FRegisterCompiledInInfo
{
	explicit FRegisterCompiledInInfo(UClass* (*ClassFn)());
	explicit FRegisterCompiledInInfo(UScriptStruct* (*StructFn)());
	explicit FRegisterCompiledInInfo(UEnum* (*EnumFn)());
};
