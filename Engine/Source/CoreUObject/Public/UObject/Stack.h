#pragma once

#include "CoreMinimal.h"
#include "UObject/Class.h"
#include "UObject/UnrealType.h"

/**
 * The caller's frame as a native entry sees it: the function being called and its parameter
 * block. The entry reads the parameters one after the other, in declaration order.
 */
struct COREUOBJECT_API FFrame
{
	FFrame(UObject* InObject, UFunction* InNode, void* InLocals)
		: Object(InObject), Node(InNode), Locals(static_cast<uint8*>(InLocals))
	{
	}

	/** The next parameter, as the type it is declared with; a parameter of another type is fatal. */
	template <typename T>
	T& StepCompiledInRef()
	{
		const TArray<FProperty*>& Params = Node->GetOwnProperties();
		checkf(NextParam < Params.Num(), TEXT("%s reads more parameters than it declares"), *Node->GetName());
		FProperty* Param = Params[NextParam++];
		checkf(Param->GetTypeId() == GetPropertyTypeId<T>(), TEXT("%s: parameter %s read as another type"), *Node->GetName(), *Param->GetName());
		return *reinterpret_cast<T*>(Locals + Param->GetOffset_ForInternal());
	}

	/** Moves the frame past the end of the parameter list. */
	void Finish() { NextParam = Node->GetOwnProperties().Num(); }

	UObject* Object;
	UFunction* Node;
	uint8* Locals;
	int32 NextParam = 0;
};

#define RESULT_PARAM Z_Param__Result
#define RESULT_DECL void* const RESULT_PARAM
#define DECLARE_FUNCTION(func) static void func(UObject* Context, FFrame& Stack, RESULT_DECL)
#define DEFINE_FUNCTION(func) void func(UObject* Context, FFrame& Stack, RESULT_DECL)

#define P_GET_VALUE(Type, ParamName) Type ParamName = Stack.StepCompiledInRef<Type>();
#define P_GET_REF(Type, ParamName) Type& ParamName = Stack.StepCompiledInRef<Type>();
#define P_FINISH Stack.Finish();
#define P_NATIVE_BEGIN {
#define P_NATIVE_END }
#define P_THIS (static_cast<ThisClass*>(Context))
