#pragma once

#include <cstddef>
#include <cstdint>

// Export macros are empty in the monolithic build; define them when a target forgot to.
#ifndef CORE_API
	#define CORE_API
#endif

typedef std::int8_t int8;
typedef std::int16_t int16;
typedef std::int32_t int32;
// 64-bit types are long long so that printf's %lld / %llu match them on every platform.
typedef signed long long int64;
typedef std::uint8_t uint8;
typedef std::uint16_t uint16;
typedef std::uint32_t uint32;
typedef unsigned long long uint64;

typedef char ANSICHAR;
typedef char UTF8CHAR;
// Text is UTF-8 throughout, so the engine character type is plain char.
typedef char TCHAR;

typedef std::size_t SIZE_T;
typedef std::ptrdiff_t SSIZE_T;
typedef std::intptr_t PTRINT;
typedef std::uintptr_t UPTRINT;

#ifndef TEXT
	#define TEXT(x) x
#endif

#define PLATFORM_LITTLE_ENDIAN 1
#define PLATFORM_LINUX 1

#define FORCEINLINE inline __attribute__((always_inline))
#define FORCENOINLINE __attribute__((noinline))

#define LIKELY(x) __builtin_expect(!!(x), 1)
#define UNLIKELY(x) __builtin_expect(!!(x), 0)

// Lets the compiler check printf-style arguments; indices are 1-based and exclude 'this'.
#define UE_PRINTF_FORMAT(FormatIndex, FirstArgIndex) __attribute__((format(printf, FormatIndex, FirstArgIndex)))

// A typed constant rather than an enum: mixing an enum with int32 in ?: warns under -Wextra.
inline constexpr int32 INDEX_NONE = -1;

#define MIN_int8 ((int8)0x80)
#define MAX_int8 ((int8)0x7f)
#define MAX_uint8 ((uint8)0xff)
#define MIN_int16 ((int16)0x8000)
#define MAX_int16 ((int16)0x7fff)
#define MAX_uint16 ((uint16)0xffff)
#define MIN_int32 ((int32)0x80000000)
#define MAX_int32 ((int32)0x7fffffff)
#define MAX_uint32 ((uint32)0xffffffff)
#define MIN_int64 ((int64)0x8000000000000000LL)
#define MAX_int64 ((int64)0x7fffffffffffffffLL)
#define MAX_uint64 ((uint64)0xffffffffffffffffULL)
#define MAX_flt (3.402823466e+38F)
#define MAX_dbl (1.7976931348623158e+308)
