#pragma once

#include <optional>
#include <utility>

inline constexpr std::nullopt_t NullOpt = std::nullopt;

// std::optional plus the engine's member names.
template <typename OptionalType>
class TOptional : public std::optional<OptionalType>
{
	using Super = std::optional<OptionalType>;

public:
	using Super::Super;
	using Super::operator=;

	constexpr TOptional() = default;

	constexpr bool IsSet() const
	{
		return Super::has_value();
	}

	constexpr OptionalType& GetValue()
	{
		return Super::value();
	}

	constexpr const OptionalType& GetValue() const
	{
		return Super::value();
	}

	constexpr const OptionalType& Get(const OptionalType& DefaultValue) const
	{
		return Super::has_value() ? *(*this) : DefaultValue;
	}

	constexpr OptionalType* GetPtrOrNull()
	{
		return Super::has_value() ? &*(*this) : nullptr;
	}

	constexpr const OptionalType* GetPtrOrNull() const
	{
		return Super::has_value() ? &*(*this) : nullptr;
	}

	constexpr void Reset()
	{
		Super::reset();
	}

	template <typename... ArgTypes>
	constexpr OptionalType& Emplace(ArgTypes&&... Args)
	{
		return Super::emplace(std::forward<ArgTypes>(Args)...);
	}
};
