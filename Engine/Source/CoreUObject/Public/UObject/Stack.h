#pragma once

#include "CoreMinimal.h"
#include "UObject/Class.h"
#include "UObject/UnrealType.h"

// FFrame, the caller's frame, lives with UFunction; this header adds what native entries are written with.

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
