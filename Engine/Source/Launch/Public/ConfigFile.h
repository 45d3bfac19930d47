#pragma once

#include "CoreMinimal.h"

/** One ini file: sections of keys, each with the line it was read from. "+Key=Value" adds to a list. */
class LAUNCH_API FConfigFile
{
public:
	struct FValue
	{
		FString Value;
		int32 Line = 0;
	};

	/** Reads the file; false with "FILE:LINE: message" (or "FILE: message") in OutError. */
	bool Read(const FString& InPath, FString& OutError);
	/** Reads text as if it were the file at InPath. */
	bool Parse(const FString& InPath, const FString& Text, FString& OutError);

	const FValue* Find(const FString& Section, const FString& Key) const;
	TArray<FValue> FindArray(const FString& Section, const FString& Key) const;
	const FString& GetPath() const { return Path; }

private:
	struct FSection
	{
		FString Name;
		TArray<TPair<FString, FValue>> Entries;
	};
	FString Path;
	TArray<FSection> Sections;
};
