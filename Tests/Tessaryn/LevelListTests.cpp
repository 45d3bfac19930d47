/*
 * Checks that a session refuses to start when its game instance lists no level, or names levels
 * that the start map does not stream. Small content classes replace only the level list of the
 * ordinary test game instance. Each case pairs such a class with the messages it must give, and
 * one parameterised test starts a session for it. A case without messages stands for a start that
 * succeeds.
 */
#include "GameSession.h"

#include "UObject/ContentClass.h"

#include <gtest/gtest.h>

namespace
{
	// Game instances whose level lists a new game could not start from.
	void DefineLevelListContent(FContentLibrary& Content)
	{
		Content.Class(TEXT("/Game/Tests/BP_NoLevelsGameInstance.BP_NoLevelsGameInstance_C"), TEXT("/Game/Tests/BP_TestGameInstance.BP_TestGameInstance_C"))
			.Default(TEXT("Levels_is_Linkage"), TEXT("()"));
		// Level_A is a good name among two bad ones, and both bad ones must be reported, so the
		// check may not stop at the first.
		Content.Class(TEXT("/Game/Tests/BP_StrayLevelGameInstance.BP_StrayLevelGameInstance_C"), TEXT("/Game/Tests/BP_TestGameInstance.BP_TestGameInstance_C"))
			.Default(TEXT("Levels_is_Linkage"), TEXT("(Level_A,Level_Z,Level_Y)"));
	}
	FContentRegistration GLevelListContent(&DefineLevelListContent);

	struct FLevelListCase
	{
		const char* Name;
		const TCHAR* GameInstanceClass;
		TArray<FString> ExpectedErrors;
	};

	void PrintTo(const FLevelListCase& Case, std::ostream* Out)
	{
		*Out << Case.Name;
	}

	class LevelListCheck : public testing::TestWithParam<FLevelListCase>
	{
	};
} // namespace

TEST_P(LevelListCheck, StartUpNeedsLevelsThatTheStartMapStreams)
{
	const FLevelListCase& Case = GetParam();
	FGameSession Session(Case.GameInstanceClass);
	const int32 Status = Session.Start();
	if (Case.ExpectedErrors.IsEmpty())
	{
		EXPECT_EQ(Status, 0) << *Session.GetStartError();
		return;
	}
	EXPECT_EQ(Status, 2);
	// The messages are looked for one by one inside the whole error text, so their order does not
	// matter.
	for (const FString& Error : Case.ExpectedErrors)
	{
		EXPECT_TRUE(Session.GetStartError().Contains(Error)) << *Session.GetStartError();
	}
}

INSTANTIATE_TEST_SUITE_P(Lists, LevelListCheck,
						 testing::Values(
							 FLevelListCase{"LevelsOfTheMap", TEXT("/Game/Tests/BP_TestGameInstance.BP_TestGameInstance_C"), {}},
							 FLevelListCase{"Empty", TEXT("/Game/Tests/BP_NoLevelsGameInstance.BP_NoLevelsGameInstance_C"), {TEXT("BP_NoLevelsGameInstance_C.Levels_is_Linkage: no level is listed, so a new game has nothing to start")}},
							 FLevelListCase{"NamesTheMapDoesNotStream", TEXT("/Game/Tests/BP_StrayLevelGameInstance.BP_StrayLevelGameInstance_C"), {TEXT("BP_StrayLevelGameInstance_C.Levels_is_Linkage: Level_Z is not a streaming level of /Game/Maps/TestMap"), TEXT("BP_StrayLevelGameInstance_C.Levels_is_Linkage: Level_Y is not a streaming level of /Game/Maps/TestMap")}}),
						 [](const testing::TestParamInfo<FLevelListCase>& Info)
						 { return std::string(Info.param.Name); });
