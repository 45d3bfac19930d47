#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "UObject/NameTypes.h"

/** Text shown to the player. The game has one language, so a text is its string. */
class FText
{
public:
	FText() = default;

	static FText FromString(const FString& InString)
	{
		FText Result;
		Result.String = InString;
		return Result;
	}
	static FText FromName(const FName& InName) { return FromString(InName.ToString()); }
	static FText AsNumber(int32 Value) { return FromString(FString::FromInt(Value)); }
	static const FText& GetEmpty()
	{
		static const FText Empty;
		return Empty;
	}

	const FString& ToString() const { return String; }
	bool IsEmpty() const { return String.IsEmpty(); }
	bool EqualTo(const FText& Other) const { return String == Other.String; }

private:
	FString String;
};
