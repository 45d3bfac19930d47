#pragma once

#include "UObject/Object.h"
#include "UObject/ObjectPtr.h"

/** Receives the references an object or a native holder reports to the garbage collector. */
class COREUOBJECT_API FReferenceCollector
{
public:
	virtual ~FReferenceCollector() = default;
	/** Keeps the object alive; clears the reference when the object is marked for destruction. */
	virtual void AddReferencedObject(UObject*& Object) = 0;

	template <typename T>
	void AddReferencedObject(T*& Object)
	{
		AddReferencedObject(reinterpret_cast<UObject*&>(Object));
	}
	template <typename T>
	void AddReferencedObject(TObjectPtr<T>& Object)
	{
		AddReferencedObject(reinterpret_cast<UObject*&>(Object));
	}
	template <typename T>
	void AddReferencedObjects(TArray<T>& Objects)
	{
		for (T& Object : Objects)
		{
			AddReferencedObject(Object);
		}
	}
};

/** A native (non-object) holder of object references; it lives in the collector's root set. */
class COREUOBJECT_API FGCObject
{
public:
	FGCObject();
	virtual ~FGCObject();
	FGCObject(const FGCObject&);
	FGCObject& operator=(const FGCObject&) { return *this; }

	virtual void AddReferencedObjects(FReferenceCollector& Collector) = 0;
	virtual FString GetReferencerName() const { return TEXT("FGCObject"); }

	static const TArray<FGCObject*>& GetAll();
};
