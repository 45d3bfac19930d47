/*
 * Refers to an object by its slot in the global object array plus a serial number, instead of by
 * address. Get looks the pair up again on each call, so a holder never has to be told that the
 * object has gone. TWeakObjectPtr adds the static type and leaves the work to FWeakObjectPtr.
 */
#pragma once

#include "UObject/UObjectArray.h"

/** A reference that does not keep its object alive and resolves to null once the object is gone. */
struct COREUOBJECT_API FWeakObjectPtr
{
	FWeakObjectPtr() = default;
	FWeakObjectPtr(const UObject* Object) { Reset(Object); }

	void Reset(const UObject* Object = nullptr);
	UObject* Get() const { return GUObjectArray.ResolveWeak(ObjectIndex, ObjectSerialNumber); }
	bool IsValid() const { return Get() != nullptr; }
	/* Tells a reference whose object has gone from one that was never set: the latter has index
	   INDEX_NONE and is not stale. */
	bool IsStale() const { return ObjectIndex != INDEX_NONE && Get() == nullptr; }
	bool HasSameIndexAndSerialNumber(const FWeakObjectPtr& Other) const
	{
		/* Compares without resolving, so equality does not change when the object dies; a stale
		   pointer therefore differs from a null one. */
		return ObjectIndex == Other.ObjectIndex && ObjectSerialNumber == Other.ObjectSerialNumber;
	}
	bool operator==(const FWeakObjectPtr& Other) const { return HasSameIndexAndSerialNumber(Other); }
	bool operator!=(const FWeakObjectPtr& Other) const { return !HasSameIndexAndSerialNumber(Other); }

	int32 ObjectIndex = INDEX_NONE;
	int32 ObjectSerialNumber = 0;
};

inline uint32 GetTypeHash(const FWeakObjectPtr& Ptr)
{
	/* Index 5 with serial 3 gives 5 ^ 196608 = 196613. Both numbers stay fixed when the object
	   dies, so a key remains findable. */
	return (uint32)Ptr.ObjectIndex ^ ((uint32)Ptr.ObjectSerialNumber << 16);
}

template <typename T>
class TWeakObjectPtr
{
public:
	TWeakObjectPtr() = default;
	TWeakObjectPtr(std::nullptr_t) {}
	template <typename U>
	TWeakObjectPtr(U* Object)
		: Weak((const UObject*)static_cast<const T*>(Object)) {}
	template <typename U>
	TWeakObjectPtr(const TWeakObjectPtr<U>& Other)
		: Weak(Other.GetWeak()) { static_assert(std::is_convertible_v<U*, T*>); }

	T* Get() const { return static_cast<T*>(Weak.Get()); }
	bool IsValid() const { return Weak.IsValid(); }
	bool IsStale() const { return Weak.IsStale(); }
	void Reset() { Weak.Reset(); }
	/* Null once the object is gone, so check before use. */
	T* operator->() const { return Get(); }
	T& operator*() const { return *Get(); }
	explicit operator bool() const { return IsValid(); }
	bool operator==(const TWeakObjectPtr& Other) const { return Weak == Other.Weak; }
	bool operator!=(const TWeakObjectPtr& Other) const { return Weak != Other.Weak; }
	const FWeakObjectPtr& GetWeak() const { return Weak; }

private:
	FWeakObjectPtr Weak;
};

template <typename T>
uint32 GetTypeHash(const TWeakObjectPtr<T>& Ptr)
{
	return GetTypeHash(Ptr.GetWeak());
}
