/*
 * Keeps an optional value inside the object itself, as raw aligned bytes plus a flag that says
 * whether an object lives in them. Construct begins that object's life and Reset ends it, and
 * after initialisation only these two change the flag. Assignment goes through AssignValue, which
 * assigns to a live object or constructs a new one. GetValue and the dereference operators check
 * the flag, while Get and GetPtrOrNull also serve unset optionals.
 */
#pragma once

#include "CoreTypes.h"
#include "Misc/AssertionMacros.h"
#include "Templates/TypeHash.h"

#include <new>
#include <type_traits>
#include <utility>

// Without a default constructor, `{}` cannot turn into an FNullOpt and so cannot pick the
// overloads that take one.
struct FNullOpt
{
	explicit constexpr FNullOpt(int)
	{
	}
};

inline constexpr FNullOpt NullOpt{0};

// A value that may be absent.
//
// Standalone rather than built on std::optional: GCC 12 warns falsely about std::optional<std::string>
// assignments at -O2, and every TOptional<FString> user would see it.
template <typename OptionalType>
class TOptional
{
	// Keeps the forwarding overloads away from TOptional itself; otherwise a non-const TOptional
	// lvalue would match them better than the copy constructor.
	template <typename ArgType>
	static constexpr bool bIsValueArgument = !std::is_same_v<std::remove_cvref_t<ArgType>, TOptional> && !std::is_same_v<std::remove_cvref_t<ArgType>, FNullOpt>
		&& std::is_constructible_v<OptionalType, ArgType&&>;

public:
	using ElementType = OptionalType;

	// User-provided, so that `const TOptional<T> Unset;` compiles.
	TOptional()
	{
	}

	TOptional(FNullOpt)
	{
	}

	template <typename ArgType = OptionalType>
		requires bIsValueArgument<ArgType>
	TOptional(ArgType&& Value)
	{
		Construct(std::forward<ArgType>(Value));
	}

	TOptional(const TOptional& Other)
	{
		if (Other.bIsSet)
		{
			Construct(*Other.GetStorage());
		}
	}

	// Other stays set afterwards and holds a moved-from value; call Reset on it to make it unset.
	TOptional(TOptional&& Other) noexcept(std::is_nothrow_move_constructible_v<OptionalType>)
	{
		if (Other.bIsSet)
		{
			Construct(std::move(*Other.GetStorage()));
		}
	}

	~TOptional()
	{
		Reset();
	}

	TOptional& operator=(const TOptional& Other)
	{
		if (this != &Other)
		{
			if (Other.bIsSet)
			{
				AssignValue(*Other.GetStorage());
			}
			else
			{
				Reset();
			}
		}
		return *this;
	}

	TOptional& operator=(TOptional&& Other) noexcept(std::is_nothrow_move_assignable_v<OptionalType> && std::is_nothrow_move_constructible_v<OptionalType>)
	{
		if (this != &Other)
		{
			if (Other.bIsSet)
			{
				AssignValue(std::move(*Other.GetStorage()));
			}
			else
			{
				Reset();
			}
		}
		return *this;
	}

	TOptional& operator=(FNullOpt)
	{
		Reset();
		return *this;
	}

	template <typename ArgType = OptionalType>
		requires bIsValueArgument<ArgType>
	TOptional& operator=(ArgType&& Value)
	{
		AssignValue(std::forward<ArgType>(Value));
		return *this;
	}

	template <typename... ArgTypes>
	OptionalType& Emplace(ArgTypes&&... Args)
	{
		// The old value dies before the new one is built, so Args must not refer to it. If the
		// constructor throws, the optional stays unset.
		Reset();
		Construct(std::forward<ArgTypes>(Args)...);
		return *GetStorage();
	}

	void Reset()
	{
		if (bIsSet)
		{
			// Cleared before the destructor runs, so code reached from that destructor sees an
			// unset optional and cannot destroy the value twice.
			bIsSet = false;
			GetStorage()->~OptionalType();
		}
	}

	bool IsSet() const
	{
		return bIsSet;
	}

	explicit operator bool() const
	{
		return bIsSet;
	}

	OptionalType& GetValue()
	{
		checkf(bIsSet, TEXT("GetValue() called on an unset TOptional; check IsSet() or use Get(Default)"));
		return *GetStorage();
	}

	const OptionalType& GetValue() const
	{
		checkf(bIsSet, TEXT("GetValue() called on an unset TOptional; check IsSet() or use Get(Default)"));
		return *GetStorage();
	}

	const OptionalType& Get(const OptionalType& DefaultValue) const
	{
		// Returns a reference, so a temporary passed as DefaultValue must not be used beyond the
		// full expression of the call.
		return bIsSet ? *GetStorage() : DefaultValue;
	}

	OptionalType* GetPtrOrNull()
	{
		return bIsSet ? GetStorage() : nullptr;
	}

	const OptionalType* GetPtrOrNull() const
	{
		return bIsSet ? GetStorage() : nullptr;
	}

	OptionalType& operator*()
	{
		return GetValue();
	}

	const OptionalType& operator*() const
	{
		return GetValue();
	}

	OptionalType* operator->()
	{
		return &GetValue();
	}

	const OptionalType* operator->() const
	{
		return &GetValue();
	}

	// Unset optionals are equal to each other and to nothing else.
	friend bool operator==(const TOptional& A, const TOptional& B)
	{
		if (A.bIsSet != B.bIsSet)
		{
			return false;
		}
		return !A.bIsSet || *A.GetStorage() == *B.GetStorage();
	}

	friend uint32 GetTypeHash(const TOptional& Optional)
	{
		// An unset optional shares hash 0 with a set integer 0; operator== still tells them apart.
		return Optional.bIsSet ? GetTypeHash(*Optional.GetStorage()) : 0;
	}

private:
	template <typename... ArgTypes>
	void Construct(ArgTypes&&... Args)
	{
		::new (static_cast<void*>(Storage)) OptionalType(std::forward<ArgTypes>(Args)...);
		// Set only after the constructor has returned, so a throw leaves no half-built object for
		// Reset to destroy.
		bIsSet = true;
	}

	template <typename ArgType>
	void AssignValue(ArgType&& Value)
	{
		if (bIsSet)
		{
			*GetStorage() = std::forward<ArgType>(Value);
		}
		else
		{
			Construct(std::forward<ArgType>(Value));
		}
	}

	OptionalType* GetStorage()
	{
		// The bytes are declared as an array, so std::launder is needed to reach the object
		// created in them. Callers check bIsSet before they read through the pointer.
		return std::launder(reinterpret_cast<OptionalType*>(Storage));
	}

	const OptionalType* GetStorage() const
	{
		return std::launder(reinterpret_cast<const OptionalType*>(Storage));
	}

	alignas(OptionalType) unsigned char Storage[sizeof(OptionalType)];
	bool bIsSet = false;
};
