/*
 * Splits an interface into a reflected class and a native base, whose _getUObject leads from an
 * interface pointer back to its object.
 */
#pragma once

#include "UObject/Object.h"

/** The reflected side of every interface. */
class COREUOBJECT_API UInterface : public UObject
{
public:
	using Super = UObject;
	using ThisClass = UInterface;
	static UClass* StaticClass();
	static void __DefaultConstructor(void* Memory) { new (Memory) UInterface(); }
};

class COREUOBJECT_API IInterface
{
public:
	using UClassType = UInterface;
	virtual ~IInterface() = default;
	virtual UObject* _getUObject() const = 0;
};
