/*
 * Builds the reports for failed assertions, failed ensures and low-level fatal errors, and sends
 * them to FMsg under LogCore. Assertions and low-level errors go to FatalError, which ends the
 * process, while ensures are logged as errors and let the caller continue. The variants with a
 * format string add the caller's text to the report.
 */
#include "Misc/AssertionMacros.h"

#include "CoreGlobals.h"
#include "Containers/UnrealString.h"
#include "Logging/LogMacros.h"

#include <cstdarg>
#include <cstdio>

namespace
{
	// Accepts both separator styles, so "Core/Private\\App.cpp" gives "App.cpp". A null path gives
	// an empty string.
	const ANSICHAR* FileNameOnly(const ANSICHAR* Path)
	{
		const ANSICHAR* Name = Path;
		for (const ANSICHAR* Cursor = Path; Cursor != nullptr && *Cursor != 0; ++Cursor)
		{
			if (*Cursor == '/' || *Cursor == '\\')
			{
				Name = Cursor + 1;
			}
		}
		return Name != nullptr ? Name : "";
	}

	FString Describe(const ANSICHAR* Prefix, const ANSICHAR* Expression, const ANSICHAR* File, int32 Line)
	{
		return FString::Printf(TEXT("%s: %s [%s:%d]"), Prefix, Expression, FileNameOnly(File), Line);
	}

	// An empty detail adds nothing; otherwise it follows the location after a space.
	FString WithDetail(FString Text, const FString& Detail)
	{
		if (!Detail.IsEmpty())
		{
			Text += TEXT(" ");
			Text += Detail;
		}
		return Text;
	}
}

void FDebug::AssertFailed(const ANSICHAR* Expression, const ANSICHAR* File, int32 Line)
{
	FMsg::FatalError(LogCore, Describe("Assertion failed", Expression, File, Line));
}

void FDebug::AssertFailedf(const ANSICHAR* Expression, const ANSICHAR* File, int32 Line, const TCHAR* Format, ...)
{
	va_list Args;
	va_start(Args, Format);
	const FString Detail = FString::PrintfV(Format, Args);
	va_end(Args);
	FMsg::FatalError(LogCore, WithDetail(Describe("Assertion failed", Expression, File, Line), Detail));
}

void FDebug::EnsureFailed(const ANSICHAR* Expression, const ANSICHAR* File, int32 Line)
{
	// Goes through LogMessage, so a suppressed LogCore category hides the report.
	FMsg::LogMessage(LogCore, ELogVerbosity::Error, Describe("Ensure condition failed", Expression, File, Line));
}

void FDebug::EnsureFailedf(const ANSICHAR* Expression, const ANSICHAR* File, int32 Line, const TCHAR* Format, ...)
{
	va_list Args;
	va_start(Args, Format);
	const FString Detail = FString::PrintfV(Format, Args);
	va_end(Args);
	FMsg::LogMessage(LogCore, ELogVerbosity::Error, WithDetail(Describe("Ensure condition failed", Expression, File, Line), Detail));
}

void FDebug::LowLevelFatalErrorf(const ANSICHAR* File, int32 Line, const TCHAR* Format, ...)
{
	va_list Args;
	va_start(Args, Format);
	const FString Message = FString::PrintfV(Format, Args);
	va_end(Args);
	// Here the caller's message comes first and the location last, with no fixed prefix.
	FMsg::FatalError(LogCore, FString::Printf(TEXT("%s [%s:%d]"), *Message, FileNameOnly(File), Line));
}
