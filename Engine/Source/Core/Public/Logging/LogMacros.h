#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Logging/LogCategory.h"
#include "Logging/LogVerbosity.h"

// Formats and emits log lines of the form "[Frame]Category: Message", where Frame is GFrameCounter.
struct FMsg
{
	static CORE_API void Logf(const FLogCategoryBase& Category, ELogVerbosity::Type Verbosity, const TCHAR* Format, ...) UE_PRINTF_FORMAT(3, 4);

	// Emits the line, writes "Fatal error: <message>" to standard error and ends the process with status 1.
	[[noreturn]] static CORE_API void LogfFatal(const FLogCategoryBase& Category, const TCHAR* Format, ...) UE_PRINTF_FORMAT(2, 3);

	// Emits an already formatted message unless the category suppresses its verbosity.
	static CORE_API void LogMessage(const FLogCategoryBase& Category, ELogVerbosity::Type Verbosity, const FString& Message);

	[[noreturn]] static CORE_API void FatalError(const FLogCategoryBase& Category, const FString& Message);

	// "[Frame]Category: Message" for the current frame.
	static CORE_API FString FormatLine(const FLogCategoryBase& Category, const FString& Message);

	// A number as log lines print it: up to six significant digits (0.25, 2030), never "-0", and zero for
	// what lies below the sixth decimal, as the engine's fixed-point text has it (cos 90 degrees is 6e-17).
	static CORE_API FString FormatNumber(double Value);
};

// Declares a category in a header; DEFINE_LOG_CATEGORY(Name) in one source file defines it.
#define DECLARE_LOG_CATEGORY_EXTERN(CategoryName, DefaultVerbosity, CompileTimeVerbosity) \
	extern struct FLogCategory##CategoryName : public FLogCategory<ELogVerbosity::DefaultVerbosity, ELogVerbosity::CompileTimeVerbosity> \
	{ \
		constexpr FLogCategory##CategoryName() \
			: FLogCategory(TEXT(#CategoryName)) \
		{ \
		} \
	} CategoryName;

#define DEFINE_LOG_CATEGORY(CategoryName) FLogCategory##CategoryName CategoryName;

// A category private to one source file.
#define DEFINE_LOG_CATEGORY_STATIC(CategoryName, DefaultVerbosity, CompileTimeVerbosity) \
	static struct FLogCategory##CategoryName : public FLogCategory<ELogVerbosity::DefaultVerbosity, ELogVerbosity::CompileTimeVerbosity> \
	{ \
		constexpr FLogCategory##CategoryName() \
			: FLogCategory(TEXT(#CategoryName)) \
		{ \
		} \
	} CategoryName;

// A category that is a static member of a class; DEFINE_LOG_CATEGORY_CLASS(Class, Name) defines it.
#define DECLARE_LOG_CATEGORY_CLASS(CategoryName, DefaultVerbosity, CompileTimeVerbosity) \
	static struct FLogCategory##CategoryName : public FLogCategory<ELogVerbosity::DefaultVerbosity, ELogVerbosity::CompileTimeVerbosity> \
	{ \
		constexpr FLogCategory##CategoryName() \
			: FLogCategory(TEXT(#CategoryName)) \
		{ \
		} \
	} CategoryName;

#define DEFINE_LOG_CATEGORY_CLASS(Class, CategoryName) Class::FLogCategory##CategoryName Class::CategoryName;

// UE_LOG(LogTemp, Warning, TEXT("Took %d ms"), Ms): Verbosity is a bare ELogVerbosity name and the format is
// printf's, checked by the compiler (pass strings as *MyString). Arguments are not evaluated when the category
// suppresses the level. Fatal is never suppressed and does not return.
#define UE_LOG(CategoryName, Verbosity, Format, ...) \
	do \
	{ \
		if constexpr (ELogVerbosity::Verbosity == ELogVerbosity::Fatal) \
		{ \
			FMsg::LogfFatal(CategoryName, Format __VA_OPT__(,) __VA_ARGS__); \
		} \
		else if (!CategoryName.IsSuppressed(ELogVerbosity::Verbosity)) \
		{ \
			FMsg::Logf(CategoryName, ELogVerbosity::Verbosity, Format __VA_OPT__(,) __VA_ARGS__); \
		} \
	} while (false)

#define UE_CLOG(Condition, CategoryName, Verbosity, Format, ...) \
	do \
	{ \
		if (Condition) \
		{ \
			UE_LOG(CategoryName, Verbosity, Format __VA_OPT__(,) __VA_ARGS__); \
		} \
	} while (false)

#define UE_LOG_ACTIVE(CategoryName, Verbosity) (!CategoryName.IsSuppressed(ELogVerbosity::Verbosity))
#define UE_GET_LOG_VERBOSITY(CategoryName) CategoryName.GetVerbosity()
#define UE_SET_LOG_VERBOSITY(CategoryName, Verbosity) CategoryName.SetVerbosity(ELogVerbosity::Verbosity)

// Last, so that the core categories (LogTemp, ...) come with the macros; CoreGlobals.h includes this header too.
#include "CoreGlobals.h"
