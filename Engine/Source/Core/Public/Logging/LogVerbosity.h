#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"

namespace ELogVerbosity
{
	// Lower is more severe. A category lets through every level at or below its own.
	enum Type : uint8
	{
		NoLogging = 0,
		Fatal,
		Error,
		Warning,
		Display,
		Log,
		Verbose,
		VeryVerbose,
		All = VeryVerbose,
		NumVerbosity,
		VerbosityMask = 0xf,
	};
}

// "Fatal", "Error", ... ; "Unknown" for values outside the enum.
CORE_API const TCHAR* ToString(ELogVerbosity::Type Verbosity);

// Parses a level name, ignoring case; NoLogging when the text names no level.
CORE_API ELogVerbosity::Type ParseLogVerbosityFromString(const FString& VerbosityString);
