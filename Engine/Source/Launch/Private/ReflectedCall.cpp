/*
 * Calls a reflected function on an object by name, with arguments and result as text. Call looks
 * the function up, builds a zeroed and initialised parameter block, parses each argument into its
 * place there, runs the function on the block and reads the return value back out of it. The
 * argument and result texts belong to the latest call, since each call resets them first.
 */
#include "ReflectedCall.h"

#include "UObject/Class.h"
#include "UObject/Object.h"
#include "UObject/UnrealType.h"

namespace
{
	/** A parameter block for one call, constructed and destroyed as the function's parameters. */
	struct FParameterBlock
	{
		explicit FParameterBlock(UFunction* InFunction)
			: Function(InFunction)
		{
			// Rounding up in Data skips at most 15 bytes, which the 16 spare ones cover: an
			// address 9 past a multiple of 16 moves up by 7.
			Memory.SetNumZeroed(FMath::Max(Function->GetPropertiesSize(), 1) + 16);
			Function->InitializeStruct(Data());
		}
		~FParameterBlock() { Function->DestroyStruct(Data()); }
		void* Data()
		{
			// Keeps the block aligned for any parameter type.
			const uintptr_t Address = reinterpret_cast<uintptr_t>(Memory.GetData());
			return reinterpret_cast<void*>((Address + 15) & ~uintptr_t(15));
		}
		UFunction* Function;
		TArray<uint8> Memory;
	};
} // namespace

bool FReflectedCall::Call(UObject* Target, const FString& FunctionName, const TArray<FString>& Args, FString& OutError)
{
	ArgumentText.Reset();
	ResultText.Reset();
	bHasResult = false;
	UFunction* Function = Target->FindFunction(FName(FunctionName));
	if (!Function)
	{
		OutError = FString::Printf(TEXT("%s has no function '%s'"), *Target->GetName(), *FunctionName);
		return false;
	}
	FunctionNameText = Function->GetName();
	FParameterBlock Parms(Function);
	TArray<FProperty*> Inputs;
	FProperty* Return = nullptr;
	for (FProperty* Param : Function->GetOwnProperties())
	{
		if (Param->HasAnyPropertyFlags(CPF_ReturnParm))
		{
			Return = Param;
		}
		else
		{
			Inputs.Add(Param);
		}
	}
	if (Args.Num() != Inputs.Num())
	{
		OutError = FString::Printf(TEXT("%s takes %d argument(s), %d given"), *FunctionName, Inputs.Num(), Args.Num());
		return false;
	}
	for (int32 Index = 0; Index < Inputs.Num(); ++Index)
	{
		FString Reason;
		void* Value = Inputs[Index]->ContainerPtrToValuePtr<void>(Parms.Data());
		if (!Inputs[Index]->ImportText(*Args[Index], Value, Reason))
		{
			OutError = FString::Printf(TEXT("%s, argument %s: %s"), *FunctionName, *Inputs[Index]->GetName(), *Reason);
			return false;
		}
		ArgumentText += (Index > 0 ? TEXT(", ") : TEXT("")) + Inputs[Index]->ExportText(Value);
	}
	// All arguments have parsed by now, so a bad one fails the call before the target is touched.
	Target->ProcessEvent(Function, Parms.Data());
	if (Return)
	{
		bHasResult = true;
		ResultText = Return->ExportText(Return->ContainerPtrToValuePtr<void>(Parms.Data()));
	}
	return true;
}
