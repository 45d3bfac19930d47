/*
 * Supplies the engine's spellings of move, forward, swap and exchange, a compile-time array count
 * and a macro that forbids copying. The functions that cast move nothing themselves; the
 * constructor or assignment receiving the result does.
 */
#pragma once

#include "CoreTypes.h"

#include <type_traits>
#include <utility>

template <typename T>
constexpr std::remove_reference_t<T>&& MoveTemp(T&& Object)
{
	// Moving from a const object silently copies; that is almost always a mistake.
	static_assert(!std::is_const_v<std::remove_reference_t<T>>, "MoveTemp called on a const object");
	return static_cast<std::remove_reference_t<T>&&>(Object);
}

template <typename T>
constexpr std::remove_reference_t<T>&& MoveTempIfPossible(T&& Object)
{
	// Accepts const objects, where the result usually selects a copy.
	return static_cast<std::remove_reference_t<T>&&>(Object);
}

template <typename T>
constexpr T&& Forward(std::remove_reference_t<T>& Object)
{
	return static_cast<T&&>(Object);
}

template <typename T>
constexpr T&& Forward(std::remove_reference_t<T>&& Object)
{
	return static_cast<T&&>(Object);
}

template <typename T>
constexpr T CopyTemp(const T& Value)
{
	return Value;
}

template <typename T>
constexpr void Swap(T& A, T& B)
{
	T Temp = MoveTemp(A);
	A = MoveTemp(B);
	B = MoveTemp(Temp);
}

template <typename T, typename U = T>
constexpr T Exchange(T& Target, U&& NewValue)
{
	return std::exchange(Target, std::forward<U>(NewValue));
}

// Needs no body, as it appears only inside sizeof. It returns a reference to N chars, so int[5]
// counts as 5, while a pointer fails to compile.
template <typename T, SIZE_T N>
char (&UEArrayCountHelper(const T (&)[N]))[N];

#define UE_ARRAY_COUNT(Array) (sizeof(UEArrayCountHelper(Array)) + 0)
#define ARRAY_COUNT(Array) UE_ARRAY_COUNT(Array)

// Declaring constructors, even deleted ones, suppresses the implicit default constructor; a class
// that needs one must declare it.
#define UE_NONCOPYABLE(TypeName) \
	TypeName(TypeName&&) = delete; \
	TypeName(const TypeName&) = delete; \
	TypeName& operator=(const TypeName&) = delete; \
	TypeName& operator=(TypeName&&) = delete;
