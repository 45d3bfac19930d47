#pragma once

#include "CoreTypes.h"

// Failure reporting behind check/verify/ensure. Checks are never compiled out: the game relies on them
// to stop at the first broken invariant instead of running on with corrupt state.
struct FDebug
{
	[[noreturn]] static CORE_API void AssertFailed(const ANSICHAR* Expression, const ANSICHAR* File, int32 Line);

	[[noreturn]] static CORE_API void AssertFailedf(const ANSICHAR* Expression, const ANSICHAR* File, int32 Line, const TCHAR* Format, ...)
		UE_PRINTF_FORMAT(4, 5);

	static CORE_API void EnsureFailed(const ANSICHAR* Expression, const ANSICHAR* File, int32 Line);

	static CORE_API void EnsureFailedf(const ANSICHAR* Expression, const ANSICHAR* File, int32 Line, const TCHAR* Format, ...)
		UE_PRINTF_FORMAT(4, 5);

	[[noreturn]] static CORE_API void LowLevelFatalErrorf(const ANSICHAR* File, int32 Line, const TCHAR* Format, ...) UE_PRINTF_FORMAT(3, 4);
};

// Variadic so that expressions containing template commas need no extra parentheses.
#define check(...) \
	do \
	{ \
		if (!(__VA_ARGS__)) [[unlikely]] \
		{ \
			FDebug::AssertFailed(#__VA_ARGS__, __FILE__, __LINE__); \
		} \
	} while (false)

#define checkf(Expression, Format, ...) \
	do \
	{ \
		if (!(Expression)) [[unlikely]] \
		{ \
			FDebug::AssertFailedf(#Expression, __FILE__, __LINE__, Format __VA_OPT__(,) __VA_ARGS__); \
		} \
	} while (false)

#define checkNoEntry() FDebug::AssertFailed("Enclosing block should never be called", __FILE__, __LINE__)
#define checkNoReentry() \
	do \
	{ \
		static bool bBeenHere = false; \
		check(!bBeenHere); \
		bBeenHere = true; \
	} while (false)
#define unimplemented() FDebug::AssertFailed("Unimplemented function called", __FILE__, __LINE__)

#define checkSlow(...) check(__VA_ARGS__)
#define checkfSlow(Expression, Format, ...) checkf(Expression, Format __VA_OPT__(,) __VA_ARGS__)
#define checkCode(Code) \
	do \
	{ \
		Code; \
	} while (false)

// check() already always evaluates its expression; verify exists so intent stays readable.
#define verify(...) check(__VA_ARGS__)
#define verifyf(Expression, Format, ...) checkf(Expression, Format __VA_OPT__(,) __VA_ARGS__)

// An ensure reports a broken expectation once per call site and lets the program go on; its value is the
// expression's truth so it can guard a recovery branch: if (!ensure(Ptr)) { return; }
#define ensure(...) \
	(LIKELY(!!(__VA_ARGS__)) || []() -> bool \
	{ \
		static bool bReported = false; \
		if (!bReported) \
		{ \
			bReported = true; \
			FDebug::EnsureFailed(#__VA_ARGS__, __FILE__, __LINE__); \
		} \
		return false; \
	}())

#define ensureMsgf(Expression, Format, ...) \
	(LIKELY(!!(Expression)) || [&]() -> bool \
	{ \
		static bool bReported = false; \
		if (!bReported) \
		{ \
			bReported = true; \
			FDebug::EnsureFailedf(#Expression, __FILE__, __LINE__, Format __VA_OPT__(,) __VA_ARGS__); \
		} \
		return false; \
	}())

#define ensureAlways(...) \
	(LIKELY(!!(__VA_ARGS__)) || (FDebug::EnsureFailed(#__VA_ARGS__, __FILE__, __LINE__), false))

#define ensureAlwaysMsgf(Expression, Format, ...) \
	(LIKELY(!!(Expression)) || (FDebug::EnsureFailedf(#Expression, __FILE__, __LINE__, Format __VA_OPT__(,) __VA_ARGS__), false))

#define LowLevelFatalError(Format, ...) FDebug::LowLevelFatalErrorf(__FILE__, __LINE__, Format __VA_OPT__(,) __VA_ARGS__)
