/*
 * Checks that start-up stops with status 2 on a faulty set-up and that its error names the class
 * and setting at fault. The content classes registered first each spoil one setting of a parent
 * class. Each case then pairs a game instance with a game mode in a written config, starts a
 * session and looks for its message in the start error.
 */
#include "GameSession.h"

#include "UObject/ContentClass.h"

#include <gtest/gtest.h>

namespace
{
	// Game instances and game modes that miss what a new game needs.
	FContentRegistration GMistakes([](FContentLibrary& Content)
								   {
		Content.Class(TEXT("/Game/Tests/BP_NoHeroesGameInstance.BP_NoHeroesGameInstance_C"), TEXT("/Game/Tests/BP_TestGameInstance.BP_TestGameInstance_C"))
			.Default(TEXT("ListClassHero"), TEXT("()"));
		// The faulty class stands second, behind a usable hero, so a check of entry 0 alone would
		// miss it. The message names it as ListClassHero[1].
		Content.Class(TEXT("/Game/Tests/BP_AbstractHeroGameInstance.BP_AbstractHeroGameInstance_C"), TEXT("/Game/Tests/BP_TestGameInstance.BP_TestGameInstance_C"))
			.Default(TEXT("ListClassHero"), TEXT("(/Game/Tests/BP_TestHero.BP_TestHero_C,/Script/Tessaryn.Master_Character)"));
		Content.Class(TEXT("/Game/Tests/BP_NoPawnGameMode.BP_NoPawnGameMode_C"), TEXT("/Script/Tessaryn.Game_GameModeBase"))
			.Default(TEXT("DefaultPawnClass"), TEXT("None")); });

	struct FStartupCase
	{
		// Used both as the test's name and as the text printed on failure.
		const char* What;
		const TCHAR* GameInstance;
		const TCHAR* GameMode;
		// Only a part of the start error, matched with Contains.
		const TCHAR* Message;
	};

	void PrintTo(const FStartupCase& Case, std::ostream* Out)
	{
		*Out << Case.What;
	}

	class StartupCheckTest : public testing::TestWithParam<FStartupCase>
	{
	};

	TEST_P(StartupCheckTest, StopsStartUpNamingTheClassAndTheSetting)
	{
		const FStartupCase& Case = GetParam();
		FGameSession Session(Case.GameInstance);
		// The config must be written before Start reads it. GlobalDefaultGameMode is the fourth
		// line of this text, which the case expecting DefaultEngine.ini:4 relies on; adding a line
		// above it breaks that case.
		Session.WriteConfig(FString::Printf(TEXT("[/Script/EngineSettings.GameMapsSettings]\nGameInstanceClass=%s\nGameDefaultMap=/Game/Maps/TestMap\nGlobalDefaultGameMode=%s\n"), Case.GameInstance, Case.GameMode));
		EXPECT_EQ(Session.Start(), 2);
		EXPECT_TRUE(Session.GetStartError().Contains(Case.Message)) << *Session.GetStartError();
	}

	INSTANTIATE_TEST_SUITE_P(Mistakes, StartupCheckTest,
							 testing::Values(
								 FStartupCase{"GameModeOfTheEngine", TEXT("/Game/Tests/BP_TestGameInstance.BP_TestGameInstance_C"), TEXT("/Script/Engine.GameModeBase"),
											  TEXT("DefaultEngine.ini:4: GlobalDefaultGameMode: GameModeBase does not derive from Game_GameModeBase")},
								 FStartupCase{"NoDefaultPawn", TEXT("/Game/Tests/BP_TestGameInstance.BP_TestGameInstance_C"), TEXT("/Game/Tests/BP_NoPawnGameMode.BP_NoPawnGameMode_C"),
											  TEXT("BP_NoPawnGameMode_C.DefaultPawnClass: not set, so the player would start without a pawn")},
								 FStartupCase{"NoHeroes", TEXT("/Game/Tests/BP_NoHeroesGameInstance.BP_NoHeroesGameInstance_C"), TEXT("/Script/Tessaryn.Game_GameModeBase"),
											  TEXT("BP_NoHeroesGameInstance_C.ListClassHero: empty; entry 0 is the hero of a new game")},
								 FStartupCase{"AbstractHero", TEXT("/Game/Tests/BP_AbstractHeroGameInstance.BP_AbstractHeroGameInstance_C"), TEXT("/Script/Tessaryn.Game_GameModeBase"),
											  TEXT("BP_AbstractHeroGameInstance_C.ListClassHero[1]: Master_Character is abstract")}),
							 [](const testing::TestParamInfo<FStartupCase>& Info)
							 { return std::string(Info.param.What); });
} // namespace
