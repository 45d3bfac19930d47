/*
 * Turns log calls into formatted lines for the log sink and ends the process on fatal errors. The
 * variadic entry points format their arguments first, then hand over to LogMessage or FatalError.
 * LogMessage drops suppressed messages, whereas FatalError doesn't consult suppression. The
 * remaining functions convert verbosities to and from text and print numbers compactly.
 */
#include "Logging/LogMacros.h"

#include "Logging/LogSink.h"
#include "Misc/CoreDelegates.h"
#include "Templates/UnrealTemplate.h"
#include "Misc/CString.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

void FMsg::Logf(const FLogCategoryBase& Category, ELogVerbosity::Type Verbosity, const TCHAR* Format, ...)
{
	va_list Args;
	va_start(Args, Format);
	const FString Message = FString::PrintfV(Format, Args);
	va_end(Args);
	LogMessage(Category, Verbosity, Message);
}

void FMsg::LogfFatal(const FLogCategoryBase& Category, const TCHAR* Format, ...)
{
	va_list Args;
	va_start(Args, Format);
	const FString Message = FString::PrintfV(Format, Args);
	va_end(Args);
	FatalError(Category, Message);
}

void FMsg::LogMessage(const FLogCategoryBase& Category, ELogVerbosity::Type Verbosity, const FString& Message)
{
	// Tested before suppression, so a fatal message ends the process even in a silenced category.
	// The mask strips any flag bits stored beside the level.
	if ((Verbosity & ELogVerbosity::VerbosityMask) == ELogVerbosity::Fatal)
	{
		FatalError(Category, Message);
	}
	if (!Category.IsSuppressed(Verbosity))
	{
		FLogSink::Get().EmitLine(FormatLine(Category, Message));
	}
}

void FMsg::FatalError(const FLogCategoryBase& Category, const FString& Message)
{
	// A listener that fails while reporting the first error must not recurse into another report.
	static bool bReporting = false;
	if (!bReporting)
	{
		bReporting = true;
		FLogSink::Get().EmitLine(FormatLine(Category, Message));
	}
	// _Exit runs no atexit handlers and need not flush stdio buffers, so both streams are flushed
	// by hand.
	std::fflush(stdout);
	if (FCoreDelegates::OnShutdownAfterError)
	{
		// Taken first, so a handler that fails in turn cannot run again.
		const TFunction<void()> Handler = MoveTemp(FCoreDelegates::OnShutdownAfterError);
		FCoreDelegates::OnShutdownAfterError = nullptr;
		// If the handler returns, execution falls through to the exit with status 1.
		Handler();
	}
	std::fprintf(stderr, "Fatal error: %s\n", *Message);
	std::fflush(stderr);
	std::_Exit(1);
}

FString FMsg::FormatLine(const FLogCategoryBase& Category, const FString& Message)
{
	// With frame counter 42, category LogCore and message "Ready", the line is "[42]LogCore:
	// Ready". FLogCapture parses this shape, so the two must change together.
	FString Line = FString::Printf(TEXT("[%llu]%s: "), GFrameCounter, Category.GetCategoryNameString());
	Line += Message;
	return Line;
}

const TCHAR* ToString(ELogVerbosity::Type Verbosity)
{
	switch (Verbosity & ELogVerbosity::VerbosityMask)
	{
		case ELogVerbosity::NoLogging:
			return TEXT("NoLogging");
		case ELogVerbosity::Fatal:
			return TEXT("Fatal");
		case ELogVerbosity::Error:
			return TEXT("Error");
		case ELogVerbosity::Warning:
			return TEXT("Warning");
		case ELogVerbosity::Display:
			return TEXT("Display");
		case ELogVerbosity::Log:
			return TEXT("Log");
		case ELogVerbosity::Verbose:
			return TEXT("Verbose");
		case ELogVerbosity::VeryVerbose:
			return TEXT("VeryVerbose");
		default:
			return TEXT("Unknown");
	}
}

ELogVerbosity::Type ParseLogVerbosityFromString(const FString& VerbosityString)
{
	static constexpr ELogVerbosity::Type Levels[] = {ELogVerbosity::NoLogging, ELogVerbosity::Fatal, ELogVerbosity::Error,
		ELogVerbosity::Warning, ELogVerbosity::Display, ELogVerbosity::Log, ELogVerbosity::Verbose, ELogVerbosity::VeryVerbose};
	const FString Trimmed = VerbosityString.TrimStartAndEnd();
	for (const ELogVerbosity::Type Level : Levels)
	{
		// Comparing against ToString keeps parsing and printing on the same names; " warning "
		// gives Warning. Unrecognised text ends up as NoLogging.
		if (Trimmed.Equals(ToString(Level), ESearchCase::IgnoreCase))
		{
			return Level;
		}
	}
	if (Trimmed.Equals(TEXT("All"), ESearchCase::IgnoreCase))
	{
		return ELogVerbosity::All;
	}
	return ELogVerbosity::NoLogging;
}

FString FMsg::FormatNumber(double Value)
{
	// Noise below the sixth decimal, and -0 with it, prints as 0.
	const double Shown = std::fabs(Value) < 0.5e-6 ? 0.0 : Value;
	// %g keeps six significant digits and drops trailing zeros: 2.50 prints as 2.5, and 1234567 as
	// 1.23457e+06.
	return FString::Printf(TEXT("%g"), Shown);
}
