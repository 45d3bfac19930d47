/*
 * Builds a one-line status for the game instance by calling two of its functions by name through
 * reflection, so it depends on no particular class. Describe joins the parts from FlagsText and
 * VolumeText and skips empty ones. A function that is missing or has an unsuitable form costs its
 * own part of the line and raises no error.
 */
#include "GameStatusText.h"

#include "ReflectedCall.h"
#include "UObject/Class.h"
#include "UObject/Object.h"
#include "UObject/UnrealType.h"

namespace
{
	const TCHAR* const FlagFunction = TEXT("IsGameState_state");
	const TCHAR* const VolumeFunction = TEXT("GetMasterVolume");

	/** The enum of a function's only input, when it takes one enum value. */
	UEnum* EnumOfOnlyInput(const UFunction* Function)
	{
		UEnum* Enum = nullptr;
		int32 Inputs = 0;
		for (FProperty* Param : Function->GetOwnProperties())
		{
			if (Param->HasAnyPropertyFlags(CPF_ReturnParm))
			{
				continue;
			}
			++Inputs;
			if (const FEnumProperty* EnumParam = CastField<FEnumProperty>(Param))
			{
				Enum = EnumParam->GetEnum();
			}
			else if (const FNumericProperty* Numeric = CastField<FNumericProperty>(Param))
			{
				Enum = Numeric->GetIntPropertyEnum();
			}
		}
		// Every parameter but the return value is counted, so a function with an enum and a second
		// input gives null.
		return Inputs == 1 ? Enum : nullptr;
	}
} // namespace

FString FGameStatusText::Describe(UObject* GameInstance)
{
	if (!GameInstance)
	{
		return FString();
	}
	TArray<FString> Parts;
	for (const FString& Part : {FlagsText(GameInstance), VolumeText(GameInstance)})
	{
		if (!Part.IsEmpty())
		{
			Parts.Add(Part);
		}
	}
	return FString::Join(Parts, TEXT(" | "));
}

FString FGameStatusText::FlagsText(UObject* GameInstance)
{
	const UFunction* Function = GameInstance->FindFunction(FName(FlagFunction));
	const UEnum* Flags = Function ? EnumOfOnlyInput(Function) : nullptr;
	if (!Flags)
	{
		return FString();
	}
	TArray<FString> Set;
	for (int32 Index = 0; Index < Flags->NumEnums(); ++Index)
	{
		// The generated last entry only marks the end of the enum and is no state to ask about.
		if (Flags->IsGeneratedMax(Index))
		{
			continue;
		}
		const FString Flag = Flags->GetNameStringByIndex(Index);
		FReflectedCall Call;
		FString Error;
		// The enum entry is passed by its name as text. A failed call counts as a flag that is not
		// set, and its error is dropped.
		if (Call.Call(GameInstance, FlagFunction, {Flag}, Error) && Call.GetResultText() == TEXT("true"))
		{
			Set.Add(Flag);
		}
	}
	return Set.IsEmpty() ? FString(TEXT("playing")) : FString::Join(Set, TEXT(", "));
}

FString FGameStatusText::VolumeText(UObject* GameInstance)
{
	if (!GameInstance->FindFunction(FName(VolumeFunction)))
	{
		return FString();
	}
	FReflectedCall Call;
	FString Error;
	if (!Call.Call(GameInstance, VolumeFunction, {}, Error) || !Call.HasResult())
	{
		return FString();
	}
	return TEXT("volume ") + Call.GetResultText();
}
