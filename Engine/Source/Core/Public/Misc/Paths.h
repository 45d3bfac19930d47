#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"

#include <type_traits>

// Project directories and path-string helpers. Paths use '/'; directory strings always end with '/'.
class FPaths
{
public:
	// The project root; the current working directory until SetProjectDir is called.
	static CORE_API FString ProjectDir();
	static CORE_API FString ProjectConfigDir();
	static CORE_API FString ProjectContentDir();

	// ProjectDir()/Saved/ unless overridden by SetProjectSavedDir.
	static CORE_API FString ProjectSavedDir();
	static CORE_API FString ProjectLogDir();

	static CORE_API void SetProjectDir(const FString& Directory);

	// An empty string returns to the default under the project directory.
	static CORE_API void SetProjectSavedDir(const FString& Directory);

	// Joins the parts with exactly one '/' between each; empty parts are skipped.
	template <typename... PathTypes>
	static FString Combine(const FString& First, const FString& Second, const PathTypes&... Rest)
	{
		FString Result = First / Second;
		((Result = Result / FString(Rest)), ...);
		return Result;
	}

	static CORE_API bool FileExists(const FString& Filename);
	static CORE_API bool DirectoryExists(const FString& Directory);

	// "Dir/Name.ext" -> "Name.ext"
	static CORE_API FString GetCleanFilename(const FString& Path);

	// "Dir/Name.ext" -> "Name", or "Dir/Name" with bRemovePath false.
	static CORE_API FString GetBaseFilename(const FString& Path, bool bRemovePath = true);

	// "Dir/Name.ext" -> "ext", or ".ext" with bIncludeDot; empty when there is none.
	static CORE_API FString GetExtension(const FString& Path, bool bIncludeDot = false);

	// "Dir/Sub/Name.ext" -> "Dir/Sub"
	static CORE_API FString GetPath(const FString& Path);

	// Replaces the extension (with or without its dot); adds one when there is none.
	static CORE_API FString ChangeExtension(const FString& Path, const FString& NewExtension);

	static CORE_API bool IsRelative(const FString& Path);

	// Turns backslashes into slashes.
	static CORE_API void NormalizeFilename(FString& Path);

	// Like NormalizeFilename, and drops a trailing '/'.
	static CORE_API void NormalizeDirectoryName(FString& Path);

	// Resolves "." and ".." segments lexically; false when ".." would climb above the root.
	static CORE_API bool CollapseRelativeDirectories(FString& Path);

	// An absolute, collapsed path; relative paths are taken from the current working directory.
	static CORE_API FString ConvertRelativePathToFull(const FString& Path);
};
