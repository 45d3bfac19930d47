#pragma once

#include "CoreTypes.h"
#include "Logging/LogVerbosity.h"
#include "UObject/NameTypes.h"

// A named log category with a runtime verbosity that can never exceed its compile-time ceiling.
//
// The constructor is constexpr so that categories are constant-initialised: logging from static
// initialisers in any library then finds them ready.
struct FLogCategoryBase
{
	constexpr FLogCategoryBase(const TCHAR* InCategoryName, ELogVerbosity::Type InDefaultVerbosity, ELogVerbosity::Type InCompileTimeVerbosity)
		: CategoryName(InCategoryName)
		, DefaultVerbosity(InDefaultVerbosity < InCompileTimeVerbosity ? InDefaultVerbosity : InCompileTimeVerbosity)
		, CompileTimeVerbosity(InCompileTimeVerbosity)
		, Verbosity(DefaultVerbosity)
	{
	}

	FName GetCategoryName() const
	{
		return FName(CategoryName);
	}

	// The category's name as written in its declaration, e.g. "LogTemp".
	constexpr const TCHAR* GetCategoryNameString() const
	{
		return CategoryName;
	}

	ELogVerbosity::Type GetVerbosity() const
	{
		return Verbosity;
	}

	// Clamped to the compile-time verbosity.
	void SetVerbosity(ELogVerbosity::Type NewVerbosity)
	{
		const ELogVerbosity::Type Requested = static_cast<ELogVerbosity::Type>(NewVerbosity & ELogVerbosity::VerbosityMask);
		Verbosity = Requested < CompileTimeVerbosity ? Requested : CompileTimeVerbosity;
	}

	void ResetToDefaultVerbosity()
	{
		Verbosity = DefaultVerbosity;
	}

	ELogVerbosity::Type GetDefaultVerbosity() const
	{
		return DefaultVerbosity;
	}

	ELogVerbosity::Type GetCompileTimeVerbosity() const
	{
		return CompileTimeVerbosity;
	}

	bool IsSuppressed(ELogVerbosity::Type VerbosityLevel) const
	{
		return (VerbosityLevel & ELogVerbosity::VerbosityMask) > Verbosity;
	}

private:
	const TCHAR* CategoryName;
	ELogVerbosity::Type DefaultVerbosity;
	ELogVerbosity::Type CompileTimeVerbosity;
	ELogVerbosity::Type Verbosity;
};

template <ELogVerbosity::Type InDefaultVerbosity, ELogVerbosity::Type InCompileTimeVerbosity>
struct FLogCategory : public FLogCategoryBase
{
	static constexpr ELogVerbosity::Type CompileTimeVerbosity = InCompileTimeVerbosity;

	constexpr explicit FLogCategory(const TCHAR* InCategoryName)
		: FLogCategoryBase(InCategoryName, InDefaultVerbosity, InCompileTimeVerbosity)
	{
	}
};
