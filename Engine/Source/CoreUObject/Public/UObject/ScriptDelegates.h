#pragma once

#include "CoreMinimal.h"
#include "UObject/WeakObjectPtr.h"

class UObject;
class UFunction;

/**
 * A dynamic multicast event: a list of (weak object, function name) entries. Binding, unbinding
 * and broadcasting go by object and function name, so the content binds the same way code does.
 */
class COREUOBJECT_API FMulticastScriptDelegate
{
public:
	struct FEntry
	{
		FWeakObjectPtr Object;
		FName FunctionName;
	};

	/** Drops the entries whose objects are gone, then appends one; equal entries are not merged. */
	void AddDynamicInternal(const UObject* Object, FName FunctionName);
	/** Same as AddDynamicInternal unless an equal entry is there already. */
	void AddUniqueDynamicInternal(const UObject* Object, FName FunctionName);
	/** Removes the first matching entry by moving the last entry into its place, then drops dead entries. */
	void RemoveDynamicInternal(const UObject* Object, FName FunctionName);
	void RemoveAll(const UObject* Object);
	bool IsAlreadyBoundInternal(const UObject* Object, FName FunctionName) const;
	void Clear() { InvocationList.Reset(); }
	bool IsBound() const { return InvocationList.Num() > 0; }
	int32 NumBindings() const { return InvocationList.Num(); }
	const TArray<FEntry>& GetInvocationList() const { return InvocationList; }

	/**
	 * Calls every entry of a copy of the list, in order, with the parameter block. An entry whose
	 * object is gone is skipped and removed; one whose object lacks the function is skipped and kept.
	 */
	void ProcessMulticastDelegate(void* Parameters) const;

	bool operator==(const FMulticastScriptDelegate& Other) const;

private:
	void RemoveDeadEntries() const;
	void RemoveEntry(const FEntry& Entry) const;

	// Broadcasting is const, as it is for callers, yet it drops entries of dead objects.
	mutable TArray<FEntry> InvocationList;
};

namespace UE::Delegates
{
	/** "UMyClass::OnClicked" -> OnClicked: the text after the last "::". */
	COREUOBJECT_API FName GetTrimmedMemberFunctionName(const TCHAR* QualifiedName);
} // namespace UE::Delegates

/** The typed face of an event type: binding checks the handler's parameters at compile time. */
template <typename TDerived, typename... ParamTypes>
class TBaseDynamicMulticastDelegate : public FMulticastScriptDelegate
{
public:
	template <typename UserClass, typename MethodClass>
	void __Internal_AddDynamic(UserClass* Object, void (MethodClass::*Method)(ParamTypes...), FName FunctionName)
	{
		static_assert(std::is_base_of_v<MethodClass, UserClass>, "The handler must be a member of the bound object's class");
		AddDynamicInternal(Object, FunctionName);
	}
	template <typename UserClass, typename MethodClass>
	void __Internal_AddUniqueDynamic(UserClass* Object, void (MethodClass::*Method)(ParamTypes...), FName FunctionName)
	{
		static_assert(std::is_base_of_v<MethodClass, UserClass>, "The handler must be a member of the bound object's class");
		AddUniqueDynamicInternal(Object, FunctionName);
	}
	template <typename UserClass, typename MethodClass>
	void __Internal_RemoveDynamic(UserClass* Object, void (MethodClass::*Method)(ParamTypes...), FName FunctionName)
	{
		RemoveDynamicInternal(Object, FunctionName);
	}
	template <typename UserClass, typename MethodClass>
	bool __Internal_IsAlreadyBound(UserClass* Object, void (MethodClass::*Method)(ParamTypes...), FName FunctionName) const
	{
		return IsAlreadyBoundInternal(Object, FunctionName);
	}
};

#define AddDynamic(UserObject, FuncName) __Internal_AddDynamic(UserObject, FuncName, UE::Delegates::GetTrimmedMemberFunctionName(TEXT(#FuncName)))
#define AddUniqueDynamic(UserObject, FuncName) __Internal_AddUniqueDynamic(UserObject, FuncName, UE::Delegates::GetTrimmedMemberFunctionName(TEXT(#FuncName)))
#define RemoveDynamic(UserObject, FuncName) __Internal_RemoveDynamic(UserObject, FuncName, UE::Delegates::GetTrimmedMemberFunctionName(TEXT(#FuncName)))
#define IsAlreadyBound(UserObject, FuncName) __Internal_IsAlreadyBound(UserObject, FuncName, UE::Delegates::GetTrimmedMemberFunctionName(TEXT(#FuncName)))
