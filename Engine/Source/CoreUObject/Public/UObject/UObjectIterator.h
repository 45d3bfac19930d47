/*
 * Walks the global object array by index and stops at each object that passes the filter;
 * construction already moves to the first match, so test the iterator before using it.
 */
#pragma once

#include "UObject/Class.h"
#include "UObject/UObjectArray.h"

/** Iterates the live objects of a class and its subclasses; default objects and garbage are skipped. */
template <typename T>
class TObjectIterator
{
public:
	explicit TObjectIterator(UClass* InClass = T::StaticClass())
		: Class(InClass) { Advance(); }
	explicit operator bool() const { return Current != nullptr; }
	TObjectIterator& operator++()
	{
		Advance();
		return *this;
	}
	T* operator*() const { return Current; }
	T* operator->() const { return Current; }

private:
	void Advance()
	{
		Current = nullptr;
		/* Num is read afresh at each step, so slots appended during the walk are visited too. */
		while (++Index < GUObjectArray.Num())
		{
			FUObjectItem* Item = GUObjectArray.IndexToObjectItem(Index);
			UObject* Object = Item->Object;
			if (Object && !Item->HasFlag(EInternalObjectFlags::Garbage) && !Object->HasAnyFlags(RF_ClassDefaultObject) && Object->IsA(Class))
			{
				Current = static_cast<T*>(Object);
				return;
			}
		}
	}

	UClass* Class;
	T* Current = nullptr;
	int32 Index = -1;
};
