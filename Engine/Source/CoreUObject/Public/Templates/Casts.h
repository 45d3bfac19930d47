#pragma once

#include "UObject/Class.h"
#include "UObject/ObjectPtr.h"

namespace CastDetail
{
	template <typename From>
	UObject* AsObject(From* Src)
	{
		if constexpr (std::is_base_of_v<UObject, From>)
		{
			return const_cast<UObject*>(static_cast<const UObject*>(Src));
		}
		else
		{
			return Src ? Src->_getUObject() : nullptr;
		}
	}
} // namespace CastDetail

/**
 * To a class: the same object when it is of that class or derived from it, else null.
 * To a native interface: the interface only when a native class in the chain implements it.
 */
template <typename To, typename From>
To* Cast(From* Src)
{
	UObject* Object = CastDetail::AsObject(Src);
	if (!Object)
	{
		return nullptr;
	}
	if constexpr (std::is_base_of_v<UObject, To>)
	{
		return Object->IsA(To::StaticClass()) ? static_cast<To*>(Object) : nullptr;
	}
	else
	{
		return static_cast<To*>(Object->GetInterfaceAddress(To::UClassType::StaticClass()));
	}
}

template <typename To, typename From>
To* Cast(const TObjectPtr<From>& Src)
{
	return Cast<To>(Src.Get());
}

template <typename To, typename From>
To* CastChecked(From* Src)
{
	To* Result = Cast<To>(Src);
	checkf(Result || !Src, TEXT("Cast of %s failed"), *CastDetail::AsObject(Src)->GetFullName());
	return Result;
}

template <typename To, typename From>
To* CastChecked(const TObjectPtr<From>& Src)
{
	return CastChecked<To>(Src.Get());
}
