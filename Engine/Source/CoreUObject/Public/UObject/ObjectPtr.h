#pragma once

#include "CoreMinimal.h"
#include <type_traits>

/** An object pointer member; laid out exactly like a plain pointer so reflection can treat both alike. */
template <typename T>
class TObjectPtr
{
public:
	TObjectPtr() = default;
	TObjectPtr(std::nullptr_t) {}
	template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
	TObjectPtr(U* InPtr)
		: Ptr(InPtr) {}
	template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
	TObjectPtr(const TObjectPtr<U>& Other)
		: Ptr(Other.Get()) {}

	template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
	TObjectPtr& operator=(U* InPtr)
	{
		Ptr = InPtr;
		return *this;
	}
	TObjectPtr& operator=(std::nullptr_t)
	{
		Ptr = nullptr;
		return *this;
	}

	T* Get() const { return Ptr; }
	operator T*() const { return Ptr; }
	T* operator->() const { return Ptr; }
	T& operator*() const { return *Ptr; }
	explicit operator bool() const { return Ptr != nullptr; }

	template <typename U>
	bool operator==(const TObjectPtr<U>& Other) const { return Ptr == Other.Get(); }
	// Exact overloads for plain pointers, so comparing with one is never ambiguous with the conversion.
	bool operator==(T* Other) const { return Ptr == Other; }
	bool operator==(const T* Other) const { return Ptr == Other; }
	bool operator==(std::nullptr_t) const { return Ptr == nullptr; }

private:
	T* Ptr = nullptr;
};

template <typename T>
uint32 GetTypeHash(const TObjectPtr<T>& Ptr)
{
	return GetTypeHash(Ptr.Get());
}

template <typename T>
T* ToRawPtr(const TObjectPtr<T>& Ptr)
{
	return Ptr.Get();
}
template <typename T>
T* ToRawPtr(T* Ptr)
{
	return Ptr;
}
