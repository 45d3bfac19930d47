#pragma once

#include "UObject/Class.h"

/** A class reference limited to T and the classes derived from it. */
template <typename T>
class TSubclassOf
{
public:
	using ElementType = T;

	TSubclassOf() = default;
	TSubclassOf(std::nullptr_t) {}
	TSubclassOf(UClass* InClass)
		: Class(InClass) {}
	template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
	TSubclassOf(const TSubclassOf<U>& Other)
		: Class(Other.Get()) {}

	/** The class, or null when it is not T or derived from it. */
	UClass* Get() const { return (Class && Class->IsChildOf(T::StaticClass())) ? Class : nullptr; }
	operator UClass*() const { return Get(); }
	UClass* operator*() const { return Get(); }
	UClass* operator->() const { return Get(); }
	explicit operator bool() const { return Get() != nullptr; }
	bool operator==(const TSubclassOf& Other) const { return Class == Other.Class; }

	T* GetDefaultObject() const
	{
		UClass* Result = Get();
		return Result ? static_cast<T*>(Result->GetDefaultObject()) : nullptr;
	}

private:
	UClass* Class = nullptr;
};
