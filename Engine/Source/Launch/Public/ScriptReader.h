#pragma once

#include "CoreMinimal.h"

#include <istream>

/**
 * Reads a script one line at a time. A line ends at LF, CRLF or a lone CR, so a script saved on any
 * system reads the same; a UTF-8 byte-order mark at the start is skipped.
 */
class LAUNCH_API FScriptReader
{
public:
	enum class EResult
	{
		Line,
		/** The line cannot be a command (it holds a NUL byte); OutError says why. */
		Error,
		End
	};

	explicit FScriptReader(std::istream& InInput)
		: Input(InInput) {}

	EResult ReadLine(FString& OutLine, FString& OutError);
	/** The number of the line read last, from 1. */
	int32 GetLineNumber() const { return LineNumber; }
	/** Whether a command still follows; reads the rest of the script to know. */
	bool HasCommandsLeft();

private:
	std::istream& Input;
	int32 LineNumber = 0;
	bool bStarted = false;
};

/** Splits a script line into words; "quoted text" is one word. False when a quote is not closed. */
LAUNCH_API bool SplitScriptLine(const FString& Line, TArray<FString>& OutWords);
/** The line without its comment: '#' outside quotes starts one. */
LAUNCH_API FString StripScriptComment(const FString& Line);
