/*
 * Gives std::unique_ptr the engine's member names by inheritance, so ownership, moves and
 * destruction follow the standard class, and adds MakeUnique for objects and arrays.
 */
#pragma once

#include <memory>
#include <utility>

// std::unique_ptr plus the engine's spelling of its members (Get, IsValid, Reset, Release).
template <typename T, typename Deleter = std::default_delete<T>>
class TUniquePtr : public std::unique_ptr<T, Deleter>
{
	using Super = std::unique_ptr<T, Deleter>;

public:
	using Super::Super;
	using Super::operator=;

	TUniquePtr() = default;

	// Lets a plain std::unique_ptr with the same deleter hand its object over.
	TUniquePtr(Super&& Other)
		: Super(std::move(Other))
	{
	}

	auto Get() const
	{
		return Super::get();
	}

	bool IsValid() const
	{
		return Super::get() != nullptr;
	}

	void Reset()
	{
		Super::reset();
	}

	template <typename PointerType>
	void Reset(PointerType NewPointer)
	{
		Super::reset(NewPointer);
	}

	auto Release()
	{
		// Gives up ownership without destroying, so the caller must free the result.
		return Super::release();
	}
};

template <typename T, typename... ArgTypes>
	requires(!std::is_array_v<T>)
TUniquePtr<T> MakeUnique(ArgTypes&&... Args)
{
	return TUniquePtr<T>(new T(std::forward<ArgTypes>(Args)...));
}

template <typename T>
	requires std::is_unbounded_array_v<T>
TUniquePtr<T> MakeUnique(std::size_t Count)
{
	// The trailing () value-initialises the elements, so numbers start at zero.
	return TUniquePtr<T>(new std::remove_extent_t<T>[Count]());
}
