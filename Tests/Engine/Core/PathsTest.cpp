/*
 * Checks path joining, splitting of file names, and the project directories derived from one
 * global setting. The first two are plain tables of inputs and results; the last test changes
 * global state and has to restore it.
 */
#include "Misc/Paths.h"

#include <gtest/gtest.h>

TEST(Paths, CombineJoinsWithOneSlash)
{
	struct FCase
	{
		FString Actual;
		const TCHAR* Expected;
	};
	// Parts are joined by exactly one slash however many the two sides bring, an empty part adds
	// none, and the leading slash of an absolute path survives.
	const FCase Cases[] = {
		{FPaths::Combine(TEXT("Saved"), TEXT("Logs")), TEXT("Saved/Logs")},
		{FPaths::Combine(TEXT("Saved/"), TEXT("Logs")), TEXT("Saved/Logs")},
		{FPaths::Combine(TEXT("Saved/"), TEXT("/Logs")), TEXT("Saved/Logs")},
		{FPaths::Combine(TEXT("Saved"), TEXT("/Logs")), TEXT("Saved/Logs")},
		{FPaths::Combine(TEXT(""), TEXT("Logs")), TEXT("Logs")},
		{FPaths::Combine(TEXT("/root/"), FString(TEXT("a")), TEXT("b/"), TEXT("c.txt")), TEXT("/root/a/b/c.txt")},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(Case.Actual, FString(Case.Expected));
	}
}

TEST(Paths, FilenameParts)
{
	struct FCase
	{
		const TCHAR* Path;
		const TCHAR* Clean;
		const TCHAR* Base;
		const TCHAR* Extension;
		const TCHAR* Directory;
	};
	// The last slash separates directory and file name, then the last dot of the file name
	// separates the extension: "archive.tar.gz" gives "archive.tar" and "gz". The dot in "Dir.v2"
	// belongs to a folder and does not count, and a trailing slash means an empty file name.
	const FCase Cases[] = {
		{TEXT("Content/Maps/Level.umap"), TEXT("Level.umap"), TEXT("Level"), TEXT("umap"), TEXT("Content/Maps")},
		{TEXT("archive.tar.gz"), TEXT("archive.tar.gz"), TEXT("archive.tar"), TEXT("gz"), TEXT("")},
		{TEXT("Dir.v2/NoExtension"), TEXT("NoExtension"), TEXT("NoExtension"), TEXT(""), TEXT("Dir.v2")},
		{TEXT("Dir/"), TEXT(""), TEXT(""), TEXT(""), TEXT("Dir")},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(FPaths::GetCleanFilename(Case.Path), FString(Case.Clean)) << Case.Path;
		EXPECT_EQ(FPaths::GetBaseFilename(Case.Path), FString(Case.Base)) << Case.Path;
		EXPECT_EQ(FPaths::GetExtension(Case.Path), FString(Case.Extension)) << Case.Path;
		EXPECT_EQ(FPaths::GetPath(Case.Path), FString(Case.Directory)) << Case.Path;
	}
	// The second argument keeps the dot in the result.
	EXPECT_EQ(FPaths::GetExtension(TEXT("a/b.txt"), true), FString(TEXT(".txt")));
}

TEST(Paths, ProjectDirectoriesFollowTheProjectDir)
{
	// A copy, not a reference, because the setting changes below and the old value is needed at
	// the end.
	const FString PreviousDir = FPaths::ProjectDir();
	FPaths::SetProjectDir(TEXT("/games/Tessaryn"));
	// The directory was set without a trailing slash and comes back with one, so callers can
	// append to it directly.
	EXPECT_EQ(FPaths::ProjectDir(), FString(TEXT("/games/Tessaryn/")));
	EXPECT_EQ(FPaths::ProjectConfigDir(), FString(TEXT("/games/Tessaryn/Config/")));
	EXPECT_EQ(FPaths::ProjectContentDir(), FString(TEXT("/games/Tessaryn/Content/")));
	EXPECT_EQ(FPaths::ProjectSavedDir(), FString(TEXT("/games/Tessaryn/Saved/")));

	FPaths::SetProjectSavedDir(TEXT("/tmp/TessarynSaved"));
	EXPECT_EQ(FPaths::ProjectSavedDir(), FString(TEXT("/tmp/TessarynSaved/")));
	// An empty string removes the override, and the saved directory follows the project directory
	// again.
	FPaths::SetProjectSavedDir(TEXT(""));
	EXPECT_EQ(FPaths::ProjectSavedDir(), FString(TEXT("/games/Tessaryn/Saved/")));

	// Restored for later tests; the check below then needs a directory that really exists.
	FPaths::SetProjectDir(PreviousDir);
	EXPECT_TRUE(FPaths::DirectoryExists(FPaths::ProjectDir()));
}
