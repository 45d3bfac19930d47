/*
 * Derives project directories and takes apart, tests and rewrites path strings. The project and
 * saved directories live in one shared state, stored with forward slashes and a trailing slash so
 * names can be appended directly. The splitting functions rest on FilenameStart and ExtensionDot
 * and work on text alone; just the existence checks and the current-directory lookup ask the file
 * system.
 */
#include "Misc/Paths.h"

#include <filesystem>
#include <system_error>

namespace
{
	// An empty string means not set: ProjectDir then falls back to the current directory, and
	// ProjectSavedDir to "Saved/" under the project.
	struct FPathState
	{
		FString ProjectDir;
		FString SavedDirOverride;
	};

	FPathState& GetPathState()
	{
		// Never destroyed, so paths stay available during static teardown.
		static FPathState* State = new FPathState();
		return *State;
	}

	FString WithTrailingSlash(FString Directory)
	{
		FPaths::NormalizeFilename(Directory);
		// Empty stays empty instead of becoming "/", so passing an empty directory to a setter
		// restores the default.
		if (!Directory.IsEmpty() && !Directory.EndsWith(TEXT("/")))
		{
			Directory += TEXT("/");
		}
		return Directory;
	}

	FString CurrentDirectory()
	{
		std::error_code Error;
		const std::filesystem::path Current = std::filesystem::current_path(Error);
		return Error ? FString(TEXT("./")) : WithTrailingSlash(FString(Current.generic_string()));
	}

	// Index just past the last '/' (0 when there is none).
	int32 FilenameStart(const FString& Path)
	{
		int32 Slash = INDEX_NONE;
		Path.FindLastChar('/', Slash);
		int32 Backslash = INDEX_NONE;
		Path.FindLastChar('\\', Backslash);
		// Whichever separator comes last wins: "a/b\\c.txt" has them at 1 and 3, so the name
		// starts at 4. With neither, INDEX_NONE plus one gives 0.
		return (Slash > Backslash ? Slash : Backslash) + 1;
	}

	// Index of the extension's dot within the file name, or INDEX_NONE.
	int32 ExtensionDot(const FString& Path)
	{
		int32 Dot = INDEX_NONE;
		// A dot in a directory name doesn't count: in "dir.v2/file" the dot is at 3 but the name
		// starts at 7. A leading dot does count, so ".cfg" has the extension "cfg".
		if (!Path.FindLastChar('.', Dot) || Dot < FilenameStart(Path))
		{
			return INDEX_NONE;
		}
		return Dot;
	}
}

FString FPaths::ProjectDir()
{
	FPathState& State = GetPathState();
	if (State.ProjectDir.IsEmpty())
	{
		// Cached on first use, so a later change of the working directory doesn't move the
		// project.
		State.ProjectDir = CurrentDirectory();
	}
	return State.ProjectDir;
}

FString FPaths::ProjectConfigDir()
{
	return ProjectDir() + TEXT("Config/");
}

FString FPaths::ProjectContentDir()
{
	return ProjectDir() + TEXT("Content/");
}

FString FPaths::ProjectSavedDir()
{
	const FPathState& State = GetPathState();
	return State.SavedDirOverride.IsEmpty() ? ProjectDir() + TEXT("Saved/") : State.SavedDirOverride;
}

FString FPaths::ProjectLogDir()
{
	return ProjectSavedDir() + TEXT("Logs/");
}

void FPaths::SetProjectDir(const FString& Directory)
{
	GetPathState().ProjectDir = WithTrailingSlash(Directory);
}

void FPaths::SetProjectSavedDir(const FString& Directory)
{
	GetPathState().SavedDirOverride = WithTrailingSlash(Directory);
}

bool FPaths::FileExists(const FString& Filename)
{
	std::error_code Error;
	// The error_code overload makes a missing or unreadable path return false instead of throwing.
	// Directories and devices also give false.
	return std::filesystem::is_regular_file(std::filesystem::path(Filename.ToStdString()), Error);
}

bool FPaths::DirectoryExists(const FString& Directory)
{
	std::error_code Error;
	return std::filesystem::is_directory(std::filesystem::path(Directory.ToStdString()), Error);
}

FString FPaths::GetCleanFilename(const FString& Path)
{
	return Path.Mid(FilenameStart(Path));
}

FString FPaths::GetBaseFilename(const FString& Path, bool bRemovePath)
{
	const int32 Dot = ExtensionDot(Path);
	// For "a/b.tar.gz" only the last extension goes, leaving "a/b.tar", or "b.tar" with the path
	// removed.
	const FString WithoutExtension = Dot == INDEX_NONE ? Path : Path.Left(Dot);
	return bRemovePath ? GetCleanFilename(WithoutExtension) : WithoutExtension;
}

FString FPaths::GetExtension(const FString& Path, bool bIncludeDot)
{
	const int32 Dot = ExtensionDot(Path);
	if (Dot == INDEX_NONE)
	{
		return FString();
	}
	return Path.Mid(bIncludeDot ? Dot : Dot + 1);
}

FString FPaths::GetPath(const FString& Path)
{
	const int32 Start = FilenameStart(Path);
	// The separator is dropped as well: "a/b.txt" gives "a".
	return Start > 0 ? Path.Left(Start - 1) : FString();
}

FString FPaths::ChangeExtension(const FString& Path, const FString& NewExtension)
{
	const int32 Dot = ExtensionDot(Path);
	const FString Base = Dot == INDEX_NONE ? Path : Path.Left(Dot);
	if (NewExtension.IsEmpty())
	{
		return Base;
	}
	// Accepts the extension with or without its dot, so "txt" and ".txt" give the same result.
	return NewExtension.StartsWith(TEXT(".")) ? Base + NewExtension : Base + TEXT(".") + NewExtension;
}

bool FPaths::IsRelative(const FString& Path)
{
	// A second character of ':' marks a drive prefix such as "C:", which counts as not relative.
	return !(Path.StartsWith(TEXT("/")) || Path.StartsWith(TEXT("\\")) || (Path.Len() >= 2 && Path[1] == ':'));
}

void FPaths::NormalizeFilename(FString& Path)
{
	Path.ReplaceInline(TEXT("\\"), TEXT("/"), ESearchCase::CaseSensitive);
}

void FPaths::NormalizeDirectoryName(FString& Path)
{
	NormalizeFilename(Path);
	// The length test keeps a lone "/" as the root.
	if (Path.Len() > 1 && Path.EndsWith(TEXT("/")))
	{
		Path.LeftChopInline(1);
	}
}

bool FPaths::CollapseRelativeDirectories(FString& Path)
{
	NormalizeFilename(Path);
	const bool bAbsolute = Path.StartsWith(TEXT("/"));
	const bool bTrailingSlash = Path.EndsWith(TEXT("/"));
	TArray<FString> Segments;
	// Passing true drops empty segments, so "a//b" becomes "a/b".
	Path.ParseIntoArray(Segments, TEXT("/"), true);
	TArray<FString> Kept;
	for (const FString& Segment : Segments)
	{
		if (Segment == TEXT("."))
		{
			continue;
		}
		if (Segment == TEXT(".."))
		{
			// Nothing is left for this ".." to cancel. A relative path keeps it, so "../a/../../b"
			// becomes "../../b"; an absolute path would climb above its root, so the call fails
			// with just the slashes in Path normalised.
			if (Kept.IsEmpty() || Kept.Last() == TEXT(".."))
			{
				if (bAbsolute)
				{
					return false;
				}
				Kept.Add(Segment);
			}
			else
			{
				Kept.Pop();
			}
			continue;
		}
		Kept.Add(Segment);
	}
	FString Result = bAbsolute ? FString(TEXT("/")) : FString();
	Result += FString::Join(Kept, TEXT("/"));
	// With no segments left, a slash here would turn "/" into "//" and the relative "a/../" into
	// the root.
	if (bTrailingSlash && !Kept.IsEmpty())
	{
		Result += TEXT("/");
	}
	Path = Result;
	return true;
}

FString FPaths::ConvertRelativePathToFull(const FString& Path)
{
	FString Full = IsRelative(Path) ? CurrentDirectory() / Path : Path;
	// The result is ignored, so an absolute path that climbs above its root comes back
	// uncollapsed.
	CollapseRelativeDirectories(Full);
	return Full;
}
