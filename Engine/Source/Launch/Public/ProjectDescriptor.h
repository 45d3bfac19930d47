#pragma once

#include "CoreMinimal.h"

#include <string>

/** One entry of the project file's "Modules": a code module the project runs with. */
struct LAUNCH_API FModuleDescriptor
{
	FString Name;
	/** The line of the entry's name in the project file. */
	int32 Line = 0;
};

/** The project file (<Project>.uproject, JSON): what the project is made of. */
class LAUNCH_API FProjectDescriptor
{
public:
	/** Reads the file; false with "FILE:LINE: message" in OutError (line 1 when the file cannot be read at all). */
	bool Read(const FString& InPath, FString& OutError);
	/** Reads text as if it were the file at InPath. */
	bool Parse(const FString& InPath, const std::string& Text, FString& OutError);

	TArray<FModuleDescriptor> Modules;
};
