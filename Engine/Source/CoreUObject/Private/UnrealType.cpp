/*
 * Converts reflected values to and from text and walks the object references inside them. Each
 * property type works on a raw pointer to a value of its own type; structs and containers pass the
 * address of a member or element on to the inner property, so nested types come out of recursion.
 * Lists are bracketed and comma-separated, and SplitList takes them apart one level at a time.
 * ImportText returns false with a message in OutError when the text does not fit. Container and
 * enum properties own the inner properties they are given.
 */
#include "UObject/UnrealType.h"

#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/ScriptDelegates.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/WeakObjectPtr.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>

FProperty::FProperty(FName InName, EPropertyFlags InFlags, int32 InOffset, int32 InSize, int32 InAlignment, const void* InTypeId)
	: PropertyFlags(InFlags), NamePrivate(InName), Offset(InOffset), ElementSize(InSize), Alignment(InAlignment), TypeId(InTypeId)
{
}

// Text helpers

static FString TrimmedText(const TCHAR* Buffer)
{
	// A null buffer reads as empty text, so the callers need no null check of their own.
	FString Text(Buffer ? Buffer : TEXT(""));
	return Text.TrimStartAndEnd();
}

/** Splits "(a,b,(c,d))" into its top-level items; false when the brackets do not balance. */
static bool SplitList(const FString& Text, TArray<FString>& OutItems)
{
	FString Inner = Text.TrimStartAndEnd();
	// The length check keeps a lone bracket from counting as both the opening and the closing one.
	if (Inner.Len() < 2 || Inner[0] != '(' || Inner[Inner.Len() - 1] != ')')
	{
		return false;
	}
	Inner = Inner.Mid(1, Inner.Len() - 2);
	int32 Depth = 0;
	FString Current;
	for (int32 Index = 0; Index < Inner.Len(); ++Index)
	{
		const TCHAR Char = Inner[Index];
		if (Char == '(')
		{
			++Depth;
		}
		else if (Char == ')')
		{
			// The first and last characters need not belong together: "(a)(b)" leaves "a)(b",
			// where the first ")" takes the depth to -1.
			if (--Depth < 0)
			{
				return false;
			}
		}
		// Commas inside inner brackets stay in the item: "(a,b,(c,d))" gives "a", "b" and "(c,d)",
		// and the last can be split by another call.
		if (Char == ',' && Depth == 0)
		{
			OutItems.Add(Current.TrimStartAndEnd());
			Current.Empty();
			continue;
		}
		Current += Char;
	}
	if (Depth != 0)
	{
		return false;
	}
	// "()" gives no items, while "(a,)" gives "a" and an empty item, because a comma promises
	// something after it.
	if (!Current.TrimStartAndEnd().IsEmpty() || OutItems.Num() > 0)
	{
		OutItems.Add(Current.TrimStartAndEnd());
	}
	return true;
}

/**
 * An enumerator by name, short or qualified. Only the enum's own enumerators: the generated
 * <Enum>_MAX and bare numbers are values no variable of the enum may hold.
 */
static bool ImportEnumerator(const UEnum& Enum, const FString& Text, int64& OutValue, FString& OutError)
{
	// Gathers the allowed names on the way, to be listed in the message if nothing matches.
	FString Valid;
	for (int32 Index = 0; Index < Enum.NumEnums(); ++Index)
	{
		if (Enum.IsGeneratedMax(Index))
		{
			continue;
		}
		// Compares both the short and the full name, ignoring case. The first enumerator that
		// matches wins.
		if (Enum.GetNameStringByIndex(Index).Equals(Text, ESearchCase::IgnoreCase) || Enum.GetNameByIndex(Index).ToString().Equals(Text, ESearchCase::IgnoreCase))
		{
			OutValue = Enum.GetValueByIndex(Index);
			return true;
		}
		Valid += (Valid.IsEmpty() ? TEXT("") : TEXT(", ")) + Enum.GetNameStringByIndex(Index);
	}
	OutError = FString::Printf(TEXT("'%s' is not an enumerator of %s (one of %s)"), *Text, *Enum.GetName(), *Valid);
	return false;
}

static FString FormatNumber(double Value)
{
	// Property values are shown in log lines: `get`, `ke` results, raised events.
	return FMsg::FormatNumber(Value);
}

// Bool

void FBoolProperty::ExportTextItem(FString& Out, const void* Value) const
{
	Out += GetPropertyValue(Value) ? TEXT("true") : TEXT("false");
}

bool FBoolProperty::ImportText(const TCHAR* Buffer, void* Value, FString& OutError) const
{
	// Takes true, false, 1 and 0, the words in any case. Anything else leaves the value as it was.
	const FString Text = TrimmedText(Buffer);
	if (Text.Equals(TEXT("true"), ESearchCase::IgnoreCase) || Text == TEXT("1"))
	{
		SetPropertyValue(Value, true);
		return true;
	}
	if (Text.Equals(TEXT("false"), ESearchCase::IgnoreCase) || Text == TEXT("0"))
	{
		SetPropertyValue(Value, false);
		return true;
	}
	OutError = FString::Printf(TEXT("'%s' is not true or false"), *Text);
	return false;
}

// Numbers

void FNumericProperty::ExportTextItem(FString& Out, const void* Value) const
{
	if (IsFloatingPoint())
	{
		Out += FormatNumber(GetFloatingPointPropertyValue(Value));
	}
	else if (UEnum* Enum = GetIntPropertyEnum())
	{
		Out += Enum->GetNameStringByValue(GetSignedIntPropertyValue(Value));
	}
	else
	{
		int64 Min = 0;
		uint64 Max = 0;
		GetIntegerRange(Min, Max);
		const int64 Number = GetSignedIntPropertyValue(Value);
		// The range tells signed from unsigned types. An unsigned 64-bit value with all bits set
		// arrives here as -1 and is printed as 18446744073709551615.
		Out += Min < 0 ? FString::Printf(TEXT("%lld"), (long long)Number) : FString::Printf(TEXT("%llu"), (unsigned long long)Number);
	}
}

bool FNumericProperty::ImportText(const TCHAR* Buffer, void* Value, FString& OutError) const
{
	const FString Text = TrimmedText(Buffer);
	const std::string& Str = Text.ToStdString();
	// Must be caught before strtod, which would read nothing, leave End on the terminating zero
	// and so pass empty text off as 0.
	if (Str.empty())
	{
		OutError = TEXT("a number is missing");
		return false;
	}
	char* End = nullptr;
	errno = 0;
	if (IsFloatingPoint())
	{
		const double Parsed = std::strtod(Str.c_str(), &End);
		// strtod stops at the first character it cannot use, so "1.5x" leaves End at the "x" and
		// is refused instead of being read as 1.5.
		if (*End != '\0')
		{
			OutError = FString::Printf(TEXT("'%s' is not a number"), *Text);
			return false;
		}
		SetFloatingPointPropertyValue(Value, Parsed);
		return true;
	}
	// Comes before the plain integer case, so a bare number is refused for an integer tied to an
	// enum.
	if (UEnum* Enum = GetIntPropertyEnum())
	{
		int64 EnumValue = 0;
		if (!ImportEnumerator(*Enum, Text, EnumValue, OutError))
		{
			return false;
		}
		SetIntPropertyValue(Value, EnumValue);
		return true;
	}
	int64 Min = 0;
	uint64 Max = 0;
	GetIntegerRange(Min, Max);
	int64 Parsed = 0;
	if (!FCString::ParseDecimal(*Text, Min, Max, Parsed))
	{
		// Parses again with the widest range, merely to choose the message. For a range of 0 to
		// 255, "300" is whole but out of range, while "12x" is not a whole number. Parsed is not
		// used after this.
		const bool bWhole = FCString::ParseDecimal(*Text, std::numeric_limits<int64>::lowest(), ~uint64(0), Parsed);
		OutError = bWhole ? FString::Printf(TEXT("%s is out of range (%lld to %llu)"), *Text, (long long)Min, (unsigned long long)Max)
						  : FString::Printf(TEXT("'%s' is not a whole number"), *Text);
		return false;
	}
	SetIntPropertyValue(Value, Parsed);
	return true;
}

// Enums

FEnumProperty::FEnumProperty(FName InName, EPropertyFlags InFlags, int32 InOffset, int32 InSize, int32 InAlignment, const void* InTypeId, UEnum* InEnum, FNumericProperty* InUnderlying)
	: FProperty(InName, InFlags, InOffset, InSize, InAlignment, InTypeId), Enum(InEnum), UnderlyingProp(InUnderlying)
{
}

FEnumProperty::~FEnumProperty()
{
	// The underlying property belongs to this one and must not be shared or deleted elsewhere.
	// Enum is just referred to; the type registry deletes it.
	delete UnderlyingProp;
}

void FEnumProperty::ExportTextItem(FString& Out, const void* Value) const
{
	Out += Enum->GetNameStringByValue(GetValue(Value));
}

bool FEnumProperty::ImportText(const TCHAR* Buffer, void* Value, FString& OutError) const
{
	int64 EnumValue = 0;
	// The value is written only after a match, so a wrong name leaves it unchanged.
	if (!ImportEnumerator(*Enum, TrimmedText(Buffer), EnumValue, OutError))
	{
		return false;
	}
	SetValue(Value, EnumValue);
	return true;
}

// Names and strings

void FNameProperty::ExportTextItem(FString& Out, const void* Value) const
{
	Out += static_cast<const FName*>(Value)->ToString();
}

bool FNameProperty::ImportText(const TCHAR* Buffer, void* Value, FString& OutError) const
{
	*static_cast<FName*>(Value) = FName(TrimmedText(Buffer));
	return true;
}

void FStrProperty::ExportTextItem(FString& Out, const void* Value) const
{
	Out += *static_cast<const FString*>(Value);
}

bool FStrProperty::ImportText(const TCHAR* Buffer, void* Value, FString& OutError) const
{
	// Not trimmed, unlike the other types, since spaces at the ends may be part of the string.
	FString Text(Buffer ? Buffer : TEXT(""));
	// Takes off one pair of enclosing quotes. The length check leaves a single quote character as
	// it is, where Mid would otherwise be asked for a negative length.
	if (Text.Len() >= 2 && Text[0] == '"' && Text[Text.Len() - 1] == '"')
	{
		Text = Text.Mid(1, Text.Len() - 2);
	}
	*static_cast<FString*>(Value) = Text;
	return true;
}

// Objects

FObjectPropertyBase::FObjectPropertyBase(FName InName, EPropertyFlags InFlags, int32 InOffset, int32 InSize, int32 InAlignment, const void* InTypeId, UClass* InClass)
	: FProperty(InName, InFlags, InOffset, InSize, InAlignment, InTypeId), PropertyClass(InClass)
{
}

void FObjectPropertyBase::ExportTextItem(FString& Out, const void* Value) const
{
	UObject* Object = GetObjectPropertyValue(Value);
	// Writes the bare name, not the path, so the text does not tell apart two objects of the same
	// name in different outers.
	Out += Object ? Object->GetName() : FString(TEXT("None"));
}

/** An object named by path, or by name among the live objects of the class. */
static UObject* FindObjectForText(UClass* Class, const FString& Text)
{
	// With a null outer StaticFindObject compares full path names, so this finds one particular
	// object.
	if (UObject* ByPath = StaticFindObject(Class, nullptr, *Text))
	{
		return ByPath;
	}
	// The fallback takes the first match in slot order. Slots are reused, so with several objects
	// of that name the choice does not follow their age; a path avoids this.
	const FName Wanted(Text);
	for (int32 Index = 0; Index < GUObjectArray.Num(); ++Index)
	{
		UObject* Object = GUObjectArray.IndexToObject(Index);
		if (Object && !Object->IsGarbage() && Object->GetFName() == Wanted && Object->IsA(Class))
		{
			return Object;
		}
	}
	return nullptr;
}

bool FObjectPropertyBase::ImportText(const TCHAR* Buffer, void* Value, FString& OutError) const
{
	const FString Text = TrimmedText(Buffer);
	// Empty text and "None" clear the reference and count as success. An object that is really
	// named None can therefore be reached only by its path.
	if (Text.IsEmpty() || Text.Equals(TEXT("None"), ESearchCase::IgnoreCase))
	{
		SetObjectPropertyValue(Value, nullptr);
		return true;
	}
	UObject* Object = FindObjectForText(PropertyClass, Text);
	if (!Object)
	{
		// The search is limited to PropertyClass, so an existing object of another class is
		// reported as not found too.
		OutError = FString::Printf(TEXT("no %s named '%s'"), *PropertyClass->GetName(), *Text);
		return false;
	}
	SetObjectPropertyValue(Value, Object);
	return true;
}

UObject* FWeakObjectProperty::GetObjectPropertyValue(const void* Value) const
{
	// A weak pointer whose object is gone reads as null, so it is exported as None.
	return static_cast<const FWeakObjectPtr*>(Value)->Get();
}

void FWeakObjectProperty::SetObjectPropertyValue(void* Value, UObject* NewValue) const
{
	// Stores the slot index and serial number, not the address, so the value does not keep the
	// object alive. Null resets it to no object.
	static_cast<FWeakObjectPtr*>(Value)->Reset(NewValue);
}

// Classes

FClassProperty::FClassProperty(FName InName, EPropertyFlags InFlags, int32 InOffset, int32 InSize, int32 InAlignment, const void* InTypeId, UClass* InMetaClass)
	: FProperty(InName, InFlags, InOffset, InSize, InAlignment, InTypeId), MetaClass(InMetaClass)
{
}

void FClassProperty::ExportTextItem(FString& Out, const void* Value) const
{
	UClass* Class = GetClassValue(Value);
	Out += Class ? Class->GetName() : FString(TEXT("None"));
}

bool FClassProperty::ImportText(const TCHAR* Buffer, void* Value, FString& OutError) const
{
	const FString Text = TrimmedText(Buffer);
	if (Text.IsEmpty() || Text.Equals(TEXT("None"), ESearchCase::IgnoreCase))
	{
		SetClassValue(Value, nullptr);
		return true;
	}
	// The path goes first as the exact form; the name search then accepts the short or the C++
	// name.
	UClass* Class = FindClassByPath(Text);
	if (!Class)
	{
		Class = FindClassByName(Text);
	}
	if (!Class)
	{
		OutError = FString::Printf(TEXT("no class '%s'"), *Text);
		return false;
	}
	// Checked before the value is set, so the property holds no class outside MetaClass through
	// this route.
	if (!Class->IsChildOf(MetaClass))
	{
		OutError = FString::Printf(TEXT("class %s is not a %s"), *Class->GetName(), *MetaClass->GetName());
		return false;
	}
	SetClassValue(Value, Class);
	return true;
}

// Structures

FStructProperty::FStructProperty(FName InName, EPropertyFlags InFlags, int32 InOffset, int32 InSize, int32 InAlignment, const void* InTypeId, UScriptStruct* InStruct)
	: FProperty(InName, InFlags, InOffset, InSize, InAlignment, InTypeId), Struct(InStruct)
{
}

void FStructProperty::ExportTextItem(FString& Out, const void* Value) const
{
	Out += TEXT("(");
	bool bFirst = true;
	// Nested structs write their own brackets, giving for example (Pos=(X=1,Y=2),Scale=3), which
	// ImportText can split again.
	for (FProperty* Member : Struct->GetPropertyLink())
	{
		if (!bFirst)
		{
			Out += TEXT(",");
		}
		bFirst = false;
		Out += Member->GetName() + TEXT("=");
		Member->ExportTextItem(Out, Member->ContainerPtrToValuePtr<void>(Value));
	}
	Out += TEXT(")");
}

bool FStructProperty::ImportText(const TCHAR* Buffer, void* Value, FString& OutError) const
{
	TArray<FString> Items;
	if (!SplitList(TrimmedText(Buffer), Items))
	{
		OutError = FString::Printf(TEXT("a %s is written (Member=Value,...)"), *Struct->GetName());
		return false;
	}
	// Members that the text leaves out keep their values, so "(Y=5)" changes Y alone. Members are
	// written one by one: if a later item fails, the earlier ones have already changed.
	for (const FString& Item : Items)
	{
		FString MemberName;
		FString MemberValue;
		if (!Item.Split(TEXT("="), &MemberName, &MemberValue))
		{
			OutError = FString::Printf(TEXT("'%s' is not Member=Value"), *Item);
			return false;
		}
		// The name is trimmed here, so "X = 1" finds X.
		FProperty* Member = Struct->FindPropertyByName(FName(MemberName.TrimStartAndEnd()));
		if (!Member)
		{
			OutError = FString::Printf(TEXT("%s has no member %s"), *Struct->GetName(), *MemberName);
			return false;
		}
		if (!Member->ImportText(*MemberValue, Member->ContainerPtrToValuePtr<void>(Value), OutError))
		{
			return false;
		}
	}
	return true;
}

bool FStructProperty::ContainsObjectReference() const
{
	// Asks the members, which may be structs themselves, so a reference at any depth counts.
	// CopyPartDefaultsFrom relies on the answer to leave such values alone.
	for (FProperty* Member : Struct->GetPropertyLink())
	{
		if (Member->ContainsObjectReference())
		{
			return true;
		}
	}
	return false;
}

void FStructProperty::VisitReferences(void* Value, FReferenceVisitor& Visitor) const
{
	for (FProperty* Member : Struct->GetPropertyLink())
	{
		// Called on all members, including those without references, for which there is nothing to
		// visit.
		Member->VisitReferences(Member->ContainerPtrToValuePtr<void>(Value), Visitor);
	}
}

// Arrays

FArrayProperty::FArrayProperty(FName InName, EPropertyFlags InFlags, int32 InOffset, int32 InSize, int32 InAlignment, const void* InTypeId, FProperty* InInner)
	: FProperty(InName, InFlags, InOffset, InSize, InAlignment, InTypeId), Inner(InInner)
{
}

FArrayProperty::~FArrayProperty()
{
	// Inner describes one element, not the array. It belongs to this property alone.
	delete Inner;
}

void FArrayProperty::ExportTextItem(FString& Out, const void* Value) const
{
	// GetElement wants a non-const pointer, but the elements are just read here.
	void* Mutable = const_cast<void*>(Value);
	Out += TEXT("(");
	for (int32 Index = 0; Index < Num(Value); ++Index)
	{
		if (Index > 0)
		{
			Out += TEXT(",");
		}
		Inner->ExportTextItem(Out, GetElement(Mutable, Index));
	}
	Out += TEXT(")");
}

bool FArrayProperty::ImportText(const TCHAR* Buffer, void* Value, FString& OutError) const
{
	TArray<FString> Items;
	if (!SplitList(TrimmedText(Buffer), Items))
	{
		OutError = TEXT("an array is written (a,b,...)");
		return false;
	}
	// Comes after the brackets were checked, so badly bracketed text leaves the array alone.
	// Surplus elements are dropped and "()" empties it. If an element fails, the array keeps the
	// new size and the elements read before it.
	Resize(Value, Items.Num());
	for (int32 Index = 0; Index < Items.Num(); ++Index)
	{
		if (!Inner->ImportText(*Items[Index], GetElement(Value, Index), OutError))
		{
			return false;
		}
	}
	return true;
}

void FArrayProperty::VisitReferences(void* Value, FReferenceVisitor& Visitor) const
{
	for (int32 Index = 0; Index < Num(Value); ++Index)
	{
		// The visitor gets the address of the element itself, not a copy, so a reference it clears
		// is cleared in the array.
		Inner->VisitReferences(GetElement(Value, Index), Visitor);
	}
}

// Maps

FMapProperty::FMapProperty(FName InName, EPropertyFlags InFlags, int32 InOffset, int32 InSize, int32 InAlignment, const void* InTypeId, FProperty* InKey, FProperty* InValue)
	: FProperty(InName, InFlags, InOffset, InSize, InAlignment, InTypeId), KeyProp(InKey), ValueProp(InValue)
{
}

FMapProperty::~FMapProperty()
{
	// Both inner properties belong to the map property, so key and value need separate instances
	// even when their types are equal.
	delete KeyProp;
	delete ValueProp;
}

void FMapProperty::ExportTextItem(FString& Out, const void* Value) const
{
	Out += TEXT("(");
	bool bFirst = true;
	// Pairs come in the map's own iteration order and are written as ((k1,v1),(k2,v2)), the form
	// ImportText reads. An empty map gives "()".
	ForEachPair(const_cast<void*>(Value), [&](void* Key, void* Val)
				{
		if (!bFirst)
		{
			Out += TEXT(",");
		}
		bFirst = false;
		Out += TEXT("(");
		KeyProp->ExportTextItem(Out, Key);
		Out += TEXT(",");
		ValueProp->ExportTextItem(Out, Val);
		Out += TEXT(")"); });
	Out += TEXT(")");
}

/** A temporary value of a property's type, for reading keys and values from text. */
struct FScratchValue
{
	explicit FScratchValue(const FProperty* InProperty)
		: Property(InProperty)
	{
		// Raw memory for a type known only at run time: at least 1 byte, aligned to at least 8.
		// The destructor must pass the same alignment to delete as was used here.
		Memory = ::operator new((size_t)FMath::Max(Property->GetSize(), 1), std::align_val_t((size_t)FMath::Max(Property->GetMinAlignment(), 8)));
		// Import writes into an existing value, so the memory has to hold a properly initialized
		// one first.
		Property->InitializeValue(Memory);
	}
	~FScratchValue()
	{
		// Destroying the value releases what it owns, such as a string's buffer, and must come
		// before the memory is freed. The property must outlive the scratch value.
		Property->DestroyValue(Memory);
		::operator delete(Memory, std::align_val_t((size_t)FMath::Max(Property->GetMinAlignment(), 8)));
	}
	const FProperty* Property;
	void* Memory;
};

bool FMapProperty::ImportText(const TCHAR* Buffer, void* Value, FString& OutError) const
{
	TArray<FString> Items;
	if (!SplitList(TrimmedText(Buffer), Items))
	{
		OutError = TEXT("a map is written ((key,value),...)");
		return false;
	}
	// Done once the outer brackets are known to be right. A bad pair further on leaves the map
	// with the pairs read before it.
	Clear(Value);
	for (const FString& Item : Items)
	{
		TArray<FString> Pair;
		// Splitting each item again separates key from value: "((a,1),(b,2))" first gives "(a,1)"
		// and "(b,2)", then "a" and "1".
		if (!SplitList(Item, Pair) || Pair.Num() != 2)
		{
			OutError = FString::Printf(TEXT("'%s' is not (key,value)"), *Item);
			return false;
		}
		// Key and value are read outside the map, so a pair enters it when both have parsed. The
		// key in particular must be final before it is hashed.
		FScratchValue Key(KeyProp);
		FScratchValue Val(ValueProp);
		if (!KeyProp->ImportText(*Pair[0], Key.Memory, OutError) || !ValueProp->ImportText(*Pair[1], Val.Memory, OutError))
		{
			return false;
		}
		// Both scratch values are destroyed at the end of this pass, so the map has to take its
		// own copies.
		AddPair(Value, Key.Memory, Val.Memory);
	}
	return true;
}

void FMapProperty::VisitReferences(void* Value, FReferenceVisitor& Visitor) const
{
	ForEachPair(Value, [&](void* Key, void* Val)
				{
		// Keys stay as they are: clearing one would break the map's hashing.
		ValueProp->VisitReferences(Val, Visitor); });
}

// Sets

FSetProperty::FSetProperty(FName InName, EPropertyFlags InFlags, int32 InOffset, int32 InSize, int32 InAlignment, const void* InTypeId, FProperty* InElement)
	: FProperty(InName, InFlags, InOffset, InSize, InAlignment, InTypeId), ElementProp(InElement)
{
}

FSetProperty::~FSetProperty()
{
	// The element property belongs to this set property, as with arrays and maps.
	delete ElementProp;
}

void FSetProperty::ExportTextItem(FString& Out, const void* Value) const
{
	Out += TEXT("(");
	bool bFirst = true;
	// The set decides the order, so the text need not follow the order in which elements were
	// added.
	ForEachElement(const_cast<void*>(Value), [&](void* Element)
				   {
		if (!bFirst)
		{
			Out += TEXT(",");
		}
		bFirst = false;
		ElementProp->ExportTextItem(Out, Element); });
	Out += TEXT(")");
}

bool FSetProperty::ImportText(const TCHAR* Buffer, void* Value, FString& OutError) const
{
	TArray<FString> Items;
	if (!SplitList(TrimmedText(Buffer), Items))
	{
		OutError = TEXT("a set is written (a,b,...)");
		return false;
	}
	for (const FString& Item : Items)
	{
		// Read into scratch memory first, because an element's place in a set depends on its
		// value. An item that does not parse does not get in.
		FScratchValue Element(ElementProp);
		if (!ElementProp->ImportText(*Item, Element.Memory, OutError))
		{
			return false;
		}
		AddElement(Value, Element.Memory);
	}
	return true;
}

// Delegates

FMulticastDelegateProperty::FMulticastDelegateProperty(FName InName, EPropertyFlags InFlags, int32 InOffset, int32 InSize, int32 InAlignment, const void* InTypeId, UFunction* InSignature)
	: FProperty(InName, InFlags, InOffset, InSize, InAlignment, InTypeId), SignatureFunction(InSignature)
{
}

void FMulticastDelegateProperty::ExportTextItem(FString& Out, const void* Value) const
{
	const FMulticastScriptDelegate* Delegate = static_cast<const FMulticastScriptDelegate*>(Value);
	Out += TEXT("(");
	bool bFirst = true;
	// Shows the bindings as Object.Function. This only reads the list, so an entry whose object
	// has died stays in it and appears as None.Function.
	for (const FMulticastScriptDelegate::FEntry& Entry : Delegate->GetInvocationList())
	{
		if (!bFirst)
		{
			Out += TEXT(",");
		}
		bFirst = false;
		UObject* Object = Entry.Object.Get();
		Out += (Object ? Object->GetName() : FString(TEXT("None"))) + TEXT(".") + Entry.FunctionName.ToString();
	}
	Out += TEXT(")");
}

bool FMulticastDelegateProperty::ImportText(const TCHAR* Buffer, void* Value, FString& OutError) const
{
	// The exported form is for reading: names alone do not say which object is meant. Refusing
	// leaves the existing bindings untouched.
	OutError = TEXT("events cannot be set from text");
	return false;
}
