#pragma once

#include "CoreMinimal.h"

class UObject;

/**
 * One call of a reflected function by name, its arguments given as text and its result read back as text:
 * what the script's `ke` does, and what the terminal's status line asks the game instance.
 */
class LAUNCH_API FReflectedCall
{
public:
	/** Calls FunctionName on Target with Args; false with OutError when the function or an argument is wrong. */
	bool Call(UObject* Target, const FString& FunctionName, const TArray<FString>& Args, FString& OutError);

	/** The arguments as they were read, joined with ", ". */
	const FString& GetArgumentText() const { return ArgumentText; }
	/** Whether the function returns a value, and that value as text. */
	bool HasResult() const { return bHasResult; }
	const FString& GetResultText() const { return ResultText; }
	/** The reflected name of the function last called. */
	const FString& GetFunctionName() const { return FunctionNameText; }

private:
	FString ArgumentText;
	FString ResultText;
	FString FunctionNameText;
	bool bHasResult = false;
};
