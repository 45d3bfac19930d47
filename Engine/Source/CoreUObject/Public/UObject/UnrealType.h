/*
 * Describes the members of reflected structures, classes and parameter lists, so that code holding
 * just an untyped pointer can read, write, compare, print or parse a value and report its object
 * references. A property stores its offset in the container; ContainerPtrToValuePtr turns a
 * container address into a value address, which the value functions then take. Array, map, set and
 * enum kinds hold further properties that describe their parts. The classes declared here leave
 * pure virtuals such as GetCPPType open, so a further derived class must supply them before a
 * property can be created. CastField and TFieldIterator pick properties by kind at run time.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/Class.h"
#include "UObject/Field.h"

class UEnum;
class UScriptStruct;
class UFunction;

/** A value type's identity, so that typed content callables can be checked against reflection. */
template <typename T>
struct TPropertyTypeId
{
	static constexpr char Id = 0;
};
// The identity is the address of a static member that exists once per T, so two ids are equal when
// the types are; the value stored there plays no part. Const and volatile are stripped at the top
// level first: const int32 and int32 share an id, while const UObject* and UObject* do not.
template <typename T>
constexpr const void* GetPropertyTypeId()
{
	return &TPropertyTypeId<std::remove_cv_t<T>>::Id;
}

/** Visits each strong object reference of a value, so the collector can follow or clear it. */
class COREUOBJECT_API FReferenceVisitor
{
public:
	virtual ~FReferenceVisitor() = default;
	// The reference is passed as the slot itself, so a visitor that assigns null clears the
	// pointer inside the owning value.
	virtual void Visit(UObject*& Reference) = 0;
};

/** A reflected member of a structure, class or parameter list. */
class COREUOBJECT_API FProperty
{
public:
	FProperty(FName InName, EPropertyFlags InFlags, int32 InOffset, int32 InSize, int32 InAlignment, const void* InTypeId);
	virtual ~FProperty() = default;

	// Copying is barred: derived kinds hold raw pointers to other properties, which a member-wise
	// copy would share between two owners.
	FProperty(const FProperty&) = delete;
	FProperty& operator=(const FProperty&) = delete;

	FName GetFName() const { return NamePrivate; }
	FString GetName() const { return NamePrivate.ToString(); }
	EPropertyFlags PropertyFlags;
	// With PropertyFlags 0b0010 and Flags 0b0110 this is true while HasAllPropertyFlags is false.
	// For an empty mask it is the other way round: this is false and the other true.
	bool HasAnyPropertyFlags(EPropertyFlags Flags) const { return (PropertyFlags & Flags) != 0; }
	bool HasAllPropertyFlags(EPropertyFlags Flags) const { return (PropertyFlags & Flags) == Flags; }
	int32 GetOffset_ForInternal() const { return Offset; }
	int32 GetSize() const { return ElementSize; }
	int32 GetMinAlignment() const { return Alignment; }
	const void* GetTypeId() const { return TypeId; }
	// Null until SetOwnerStruct has been called; the constructor takes no owner.
	UStruct* GetOwnerStruct() const { return Owner; }
	void SetOwnerStruct(UStruct* InOwner) { Owner = InOwner; }

	void SetMetaData(const TCHAR* Key, const TCHAR* Value) { MetaData.SetMetaData(FName(Key), FString(Value)); }
	bool HasMetaData(const TCHAR* Key) const { return MetaData.HasMetaData(FName(Key)); }

	// Expects the start of the container, not of the value: a container at 0x1000 with Offset 16
	// gives 0x1010. Applying it to an address that is already a value's would add the offset
	// twice. T is not checked against TypeId, and a null container is not caught.
	template <typename T = void>
	T* ContainerPtrToValuePtr(void* Container) const
	{
		return reinterpret_cast<T*>(static_cast<uint8*>(Container) + Offset);
	}
	template <typename T = void>
	const T* ContainerPtrToValuePtr(const void* Container) const
	{
		return reinterpret_cast<const T*>(static_cast<const uint8*>(Container) + Offset);
	}

	/** The C++ type as written in code: "float", "TArray<FName>", "TObjectPtr<USoundMix>". */
	virtual FString GetCPPType() const = 0;
	// Like the getters below, these work on the value's own address, so one property can also
	// serve values that lie outside its container, such as an array's elements.
	virtual void InitializeValue(void* Dest) const = 0;
	virtual void DestroyValue(void* Dest) const = 0;
	virtual void CopyCompleteValue(void* Dest, const void* Src) const = 0;
	virtual bool Identical(const void* A, const void* B) const = 0;
	/** The value as text, as the console and the log print it. */
	virtual void ExportTextItem(FString& Out, const void* Value) const = 0;
	/** Reads a value from text; false with a reason when the text does not fit the type. */
	virtual bool ImportText(const TCHAR* Buffer, void* Value, FString& OutError) const = 0;
	// Kinds that hold strong references override this together with VisitReferences. If the two
	// disagreed, a caller that asks here first would pass over references that need visiting.
	virtual bool ContainsObjectReference() const { return false; }
	virtual void VisitReferences(void* Value, FReferenceVisitor& Visitor) const {}

	/** Same value type (identical C++ type), so one value can stand for the other. */
	bool SameType(const FProperty* Other) const { return Other && TypeId == Other->TypeId; }

	// Starts from an empty string, whereas ExportTextItem is given a string by its caller and so
	// can be used to build up a longer text.
	FString ExportText(const void* Value) const
	{
		FString Out;
		ExportTextItem(Out, Value);
		return Out;
	}

protected:
	FName NamePrivate;
	// Bytes from the start of the container to the value.
	int32 Offset;
	int32 ElementSize;
	int32 Alignment;
	// Compared by address in SameType; it is never dereferenced here.
	const void* TypeId;
	UStruct* Owner = nullptr;
	FFieldMetaData MetaData;
};

class COREUOBJECT_API FBoolProperty : public FProperty
{
public:
	using FProperty::FProperty;
	bool GetPropertyValue(const void* Value) const { return *static_cast<const bool*>(Value); }
	void SetPropertyValue(void* Value, bool bNew) const { *static_cast<bool*>(Value) = bNew; }
	void ExportTextItem(FString& Out, const void* Value) const override;
	bool ImportText(const TCHAR* Buffer, void* Value, FString& OutError) const override;
};

// Gives callers one way to handle numbers of any width: they read and write through int64 or
// double, and the derived class converts to the stored type. GetIntegerRange mixes a signed
// minimum with an unsigned maximum because no single 64-bit type holds both the lowest int64 and
// the highest uint64.
class COREUOBJECT_API FNumericProperty : public FProperty
{
public:
	using FProperty::FProperty;
	virtual bool IsFloatingPoint() const = 0;
	// Derived from IsFloatingPoint, so a numeric kind counts as exactly one of the two unless it
	// overrides this as well.
	virtual bool IsInteger() const { return !IsFloatingPoint(); }
	virtual int64 GetSignedIntPropertyValue(const void* Value) const = 0;
	virtual double GetFloatingPointPropertyValue(const void* Value) const = 0;
	virtual void SetIntPropertyValue(void* Value, int64 NewValue) const = 0;
	virtual void SetFloatingPointPropertyValue(void* Value, double NewValue) const = 0;
	// Null means a plain number; FByteProperty overrides this to return its Enum.
	virtual UEnum* GetIntPropertyEnum() const { return nullptr; }
	/** The smallest and largest whole number the property holds. */
	virtual void GetIntegerRange(int64& OutMin, uint64& OutMax) const = 0;
	void ExportTextItem(FString& Out, const void* Value) const override;
	bool ImportText(const TCHAR* Buffer, void* Value, FString& OutError) const override;
};

// Each generated class adds nothing but its own type, which is what lets CastField tell an int32
// member from a float one. The accessors stay pure virtual and are left to a further derived
// class.
#define DECLARE_NUMERIC_PROPERTY(ClassName)                   \
	class COREUOBJECT_API ClassName : public FNumericProperty \
	{                                                         \
	public:                                                   \
		using FNumericProperty::FNumericProperty;             \
	};
DECLARE_NUMERIC_PROPERTY(FInt8Property)
DECLARE_NUMERIC_PROPERTY(FInt16Property)
DECLARE_NUMERIC_PROPERTY(FIntProperty)
DECLARE_NUMERIC_PROPERTY(FInt64Property)
DECLARE_NUMERIC_PROPERTY(FUInt16Property)
DECLARE_NUMERIC_PROPERTY(FUInt32Property)
DECLARE_NUMERIC_PROPERTY(FUInt64Property)
DECLARE_NUMERIC_PROPERTY(FFloatProperty)
DECLARE_NUMERIC_PROPERTY(FDoubleProperty)
#undef DECLARE_NUMERIC_PROPERTY

class COREUOBJECT_API FByteProperty : public FNumericProperty
{
public:
	using FNumericProperty::FNumericProperty;
	// Stays null for a plain byte. It is not a constructor argument, so whoever creates the
	// property for an enum has to assign it afterwards.
	UEnum* Enum = nullptr;
	UEnum* GetIntPropertyEnum() const override { return Enum; }
};

// Pairs an enum with a numeric property that knows how wide its storage is.
class COREUOBJECT_API FEnumProperty : public FProperty
{
public:
	FEnumProperty(FName InName, EPropertyFlags InFlags, int32 InOffset, int32 InSize, int32 InAlignment, const void* InTypeId, UEnum* InEnum, FNumericProperty* InUnderlying);
	~FEnumProperty() override;
	UEnum* GetEnum() const { return Enum; }
	FNumericProperty* GetUnderlyingProperty() const { return UnderlyingProp; }
	// The enum's value and the underlying number share one address, so Value is passed on
	// unchanged and the underlying property picks the width. UnderlyingProp must not be null.
	int64 GetValue(const void* Value) const { return UnderlyingProp->GetSignedIntPropertyValue(Value); }
	void SetValue(void* Value, int64 NewValue) const { UnderlyingProp->SetIntPropertyValue(Value, NewValue); }
	void ExportTextItem(FString& Out, const void* Value) const override;
	bool ImportText(const TCHAR* Buffer, void* Value, FString& OutError) const override;

private:
	UEnum* Enum;
	FNumericProperty* UnderlyingProp;
};

class COREUOBJECT_API FNameProperty : public FProperty
{
public:
	using FProperty::FProperty;
	void ExportTextItem(FString& Out, const void* Value) const override;
	bool ImportText(const TCHAR* Buffer, void* Value, FString& OutError) const override;
};

class COREUOBJECT_API FStrProperty : public FProperty
{
public:
	using FProperty::FProperty;
	void ExportTextItem(FString& Out, const void* Value) const override;
	bool ImportText(const TCHAR* Buffer, void* Value, FString& OutError) const override;
};

/** Object references: plain pointers, TObjectPtr and weak pointers. */
class COREUOBJECT_API FObjectPropertyBase : public FProperty
{
public:
	FObjectPropertyBase(FName InName, EPropertyFlags InFlags, int32 InOffset, int32 InSize, int32 InAlignment, const void* InTypeId, UClass* InClass);
	UClass* PropertyClass;
	// The two accessors hide how the reference is stored, so shared code can treat strong and weak
	// members alike.
	virtual UObject* GetObjectPropertyValue(const void* Value) const = 0;
	virtual void SetObjectPropertyValue(void* Value, UObject* NewValue) const = 0;
	void ExportTextItem(FString& Out, const void* Value) const override;
	bool ImportText(const TCHAR* Buffer, void* Value, FString& OutError) const override;
};

class COREUOBJECT_API FObjectProperty : public FObjectPropertyBase
{
public:
	using FObjectPropertyBase::FObjectPropertyBase;
	// Plain pointers and TObjectPtr share one layout: a single object pointer.
	UObject* GetObjectPropertyValue(const void* Value) const override { return *static_cast<UObject* const*>(Value); }
	// Writes the pointer without comparing NewValue's class with PropertyClass; a caller that
	// takes objects from elsewhere has to check that first.
	void SetObjectPropertyValue(void* Value, UObject* NewValue) const override { *static_cast<UObject**>(Value) = NewValue; }
	bool ContainsObjectReference() const override { return true; }
	// Hands over the member's own storage rather than a copy, so clearing the reference takes
	// effect in the object that holds it.
	void VisitReferences(void* Value, FReferenceVisitor& Visitor) const override { Visitor.Visit(*static_cast<UObject**>(Value)); }
};

// Keeps the base's answer of false for ContainsObjectReference and its empty VisitReferences: a
// weak member must not keep its target alive, so it is not reported.
class COREUOBJECT_API FWeakObjectProperty : public FObjectPropertyBase
{
public:
	using FObjectPropertyBase::FObjectPropertyBase;
	UObject* GetObjectPropertyValue(const void* Value) const override;
	void SetObjectPropertyValue(void* Value, UObject* NewValue) const override;
};

/** A class reference (TSubclassOf or UClass*): classes live for the whole run, so no reference is tracked. */
class COREUOBJECT_API FClassProperty : public FProperty
{
public:
	FClassProperty(FName InName, EPropertyFlags InFlags, int32 InOffset, int32 InSize, int32 InAlignment, const void* InTypeId, UClass* InMetaClass);
	UClass* MetaClass;
	UClass* GetClassValue(const void* Value) const { return *static_cast<UClass* const*>(Value); }
	// Stores the class as given; MetaClass is not consulted here.
	void SetClassValue(void* Value, UClass* NewValue) const { *static_cast<UClass**>(Value) = NewValue; }
	void ExportTextItem(FString& Out, const void* Value) const override;
	bool ImportText(const TCHAR* Buffer, void* Value, FString& OutError) const override;
};

class COREUOBJECT_API FStructProperty : public FProperty
{
public:
	FStructProperty(FName InName, EPropertyFlags InFlags, int32 InOffset, int32 InSize, int32 InAlignment, const void* InTypeId, UScriptStruct* InStruct);
	UScriptStruct* Struct;
	void ExportTextItem(FString& Out, const void* Value) const override;
	bool ImportText(const TCHAR* Buffer, void* Value, FString& OutError) const override;
	// The answer depends on the structure's own members, so unlike for a plain value it cannot be
	// a constant.
	bool ContainsObjectReference() const override;
	void VisitReferences(void* Value, FReferenceVisitor& Visitor) const override;
};

// Inner describes one element, and its functions are to be given the address that GetElement
// returns. Inner's own offset plays no part in that.
class COREUOBJECT_API FArrayProperty : public FProperty
{
public:
	FArrayProperty(FName InName, EPropertyFlags InFlags, int32 InOffset, int32 InSize, int32 InAlignment, const void* InTypeId, FProperty* InInner);
	~FArrayProperty() override;
	FProperty* Inner;
	virtual int32 Num(const void* Value) const = 0;
	virtual void* GetElement(void* Value, int32 Index) const = 0;
	virtual void Resize(void* Value, int32 NewNum) const = 0;
	void ExportTextItem(FString& Out, const void* Value) const override;
	bool ImportText(const TCHAR* Buffer, void* Value, FString& OutError) const override;
	// Judged by the element type and not by the contents: an empty array of object pointers still
	// answers true, so the result holds however the array changes later.
	bool ContainsObjectReference() const override { return Inner->ContainsObjectReference(); }
	void VisitReferences(void* Value, FReferenceVisitor& Visitor) const override;
};

class COREUOBJECT_API FMapProperty : public FProperty
{
public:
	FMapProperty(FName InName, EPropertyFlags InFlags, int32 InOffset, int32 InSize, int32 InAlignment, const void* InTypeId, FProperty* InKey, FProperty* InValue);
	~FMapProperty() override;
	// Keys and values have a property each, which is applied to the Key and Val addresses that
	// ForEachPair passes to its callback.
	FProperty* KeyProp;
	FProperty* ValueProp;
	virtual int32 Num(const void* Value) const = 0;
	/** Calls Visit(Key, Value) for each pair in order. */
	virtual void ForEachPair(void* Value, const TFunction<void(void* Key, void* Val)>& Visit) const = 0;
	virtual void AddPair(void* Value, const void* Key, const void* Val) const = 0;
	virtual void Clear(void* Value) const = 0;
	void ExportTextItem(FString& Out, const void* Value) const override;
	bool ImportText(const TCHAR* Buffer, void* Value, FString& OutError) const override;
	// One side is enough: a map from names to objects has to be visited although its keys hold no
	// reference.
	bool ContainsObjectReference() const override { return KeyProp->ContainsObjectReference() || ValueProp->ContainsObjectReference(); }
	void VisitReferences(void* Value, FReferenceVisitor& Visitor) const override;
};

class COREUOBJECT_API FSetProperty : public FProperty
{
public:
	FSetProperty(FName InName, EPropertyFlags InFlags, int32 InOffset, int32 InSize, int32 InAlignment, const void* InTypeId, FProperty* InElement);
	~FSetProperty() override;
	// Describes one element, at the address that ForEachElement hands to its callback.
	FProperty* ElementProp;
	virtual int32 Num(const void* Value) const = 0;
	virtual void ForEachElement(void* Value, const TFunction<void(void* Element)>& Visit) const = 0;
	virtual void AddElement(void* Value, const void* Element) const = 0;
	void ExportTextItem(FString& Out, const void* Value) const override;
	bool ImportText(const TCHAR* Buffer, void* Value, FString& OutError) const override;
};

/** An event member: a dynamic multicast delegate whose entries are called with SignatureFunction's parameters. */
class COREUOBJECT_API FMulticastDelegateProperty : public FProperty
{
public:
	FMulticastDelegateProperty(FName InName, EPropertyFlags InFlags, int32 InOffset, int32 InSize, int32 InAlignment, const void* InTypeId, UFunction* InSignature);
	// Supplies the parameter list that goes with a broadcast of this event.
	UFunction* SignatureFunction;
	void ExportTextItem(FString& Out, const void* Value) const override;
	bool ImportText(const TCHAR* Buffer, void* Value, FString& OutError) const override;
};
using FMulticastInlineDelegateProperty = FMulticastDelegateProperty;

// Gives null for a null property or one of another kind. Base kinds match too:
// CastField<FNumericProperty> succeeds for an FIntProperty, so test the more specific kind first
// when both are handled.
template <typename T>
T* CastField(FProperty* Property)
{
	return dynamic_cast<T*>(Property);
}
template <typename T>
const T* CastField(const FProperty* Property)
{
	return dynamic_cast<const T*>(Property);
}

/** Iterates the reflected properties (bases' first) or functions of a structure or class. */
template <typename T>
class TFieldIterator
{
public:
	// Matching properties are gathered here, in the order of the property link, so the loop walks
	// a snapshot and later changes to the structure are not seen. InStruct must not be null.
	explicit TFieldIterator(const UStruct* InStruct)
	{
		for (FProperty* Property : InStruct->GetPropertyLink())
		{
			if (T* Typed = dynamic_cast<T*>(Property))
			{
				Items.Add(Typed);
			}
		}
	}
	explicit operator bool() const { return Index < Items.Num(); }
	TFieldIterator& operator++()
	{
		++Index;
		return *this;
	}
	// Valid only while the iterator converts to true; past the end the index is out of the array's
	// range.
	T* operator*() const { return Items[Index]; }
	T* operator->() const { return Items[Index]; }

private:
	TArray<T*> Items;
	int32 Index = 0;
};
