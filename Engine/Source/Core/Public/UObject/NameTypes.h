#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Templates/TypeHash.h"

#include <functional>
#include <iosfwd>
#include <string_view>

// Hard-coded names. NAME_None is index 0 of the name table, spelled "None".
enum EName : int32
{
	NAME_None = 0,
};

// Whether constructing an FName from text may add it to the name table.
enum EFindName
{
	// Only look the name up; an unknown name becomes NAME_None.
	FNAME_Find,
	FNAME_Add,
};

// An interned, case-insensitive name: one index into a process-wide table that only grows.
//
// Names compare equal when their text matches ignoring ASCII case, and the table keeps the spelling the name
// was first created with: after FName("Jump"), FName("JUMP").ToString() is "Jump". "", "None" and "none" are
// all NAME_None. Entries never move or die, so their text may be held by pointer for the life of the process.
class FName
{
public:
	constexpr FName()
		: Index(NAME_None)
	{
	}

	constexpr FName(EName Name)
		: Index(static_cast<int32>(Name))
	{
	}

	CORE_API FName(const TCHAR* Name, EFindName FindType = FNAME_Add);

	CORE_API FName(std::string_view Name, EFindName FindType = FNAME_Add);

	FName(const std::string& Name, EFindName FindType = FNAME_Add)
		: FName(std::string_view(Name), FindType)
	{
	}

	FName(const FString& Name, EFindName FindType = FNAME_Add)
		: FName(Name.ToView(), FindType)
	{
	}

	// The name as the table first saw it.
	CORE_API FString ToString() const;

	CORE_API void ToString(FString& Out) const;

	CORE_API void AppendString(FString& Out) const;

	// The table's text for this name, valid for the rest of the process.
	CORE_API const TCHAR* GetPlainNameString() const;

	CORE_API int32 GetStringLength() const;

	bool IsNone() const
	{
		return Index == NAME_None;
	}

	// Whether the index refers to an entry of the table.
	CORE_API bool IsValid() const;

	int32 GetComparisonIndex() const
	{
		return Index;
	}

	int32 GetDisplayIndex() const
	{
		return Index;
	}

	bool operator==(const FName& Other) const
	{
		return Index == Other.Index;
	}

	bool operator==(EName Name) const
	{
		return Index == static_cast<int32>(Name);
	}

	// Orders by table index: fast and stable within a run, but not alphabetical.
	bool operator<(const FName& Other) const
	{
		return Index < Other.Index;
	}

	bool FastLess(const FName& Other) const
	{
		return Index < Other.Index;
	}

	// Case-insensitive alphabetical order.
	CORE_API bool LexicalLess(const FName& Other) const;

	// Case-insensitive alphabetical comparison: negative, zero or positive.
	CORE_API int32 Compare(const FName& Other) const;

	// Looks a name up without adding it; NAME_None when it was never created.
	static FName FindName(const TCHAR* Name)
	{
		return FName(Name, FNAME_Find);
	}

	// Number of entries in the name table, NAME_None included.
	static CORE_API int32 GetNumNames();

	friend uint32 GetTypeHash(const FName& Name)
	{
		return static_cast<uint32>(Name.Index);
	}

private:
	int32 Index;
};

CORE_API std::ostream& operator<<(std::ostream& Stream, const FName& Name);

inline FString LexToString(const FName& Name)
{
	return Name.ToString();
}

inline void LexFromString(FName& OutName, const TCHAR* Buffer)
{
	OutName = FName(Buffer);
}

template <>
struct std::hash<FName>
{
	SIZE_T operator()(const FName& Name) const
	{
		return GetTypeHash(Name);
	}
};
