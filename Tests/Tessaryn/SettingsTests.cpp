/*
 * Starts game sessions over a settings slot on disk and checks how the master volume is loaded,
 * clamped, put into the sound mix, saved and broadcast. A test puts a slot file in place or leaves
 * it missing, starts the session, then compares several witnesses: the getter, the session log,
 * the slot file and the list of broadcasts. StoreVolume and StoredVolume reach the slot through
 * SaveGameFormat alone, so they don't depend on the game instance they check. A prepared slot has
 * to be written before Start, because start-up loads it and saves it again.
 */
#include "GameSession.h"

#include "AudioDevice.h"
#include "Engine/World.h"
#include "Kismet/GameplayStatics.h"
#include "SaveFiles.h"
#include "SaveGame/SaveGameFormat.h"
#include "Sound/SoundClass.h"
#include "Sound/SoundMix.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"
#include "framework/Progress_SaveGame.h"
#include "framework/Quorvane_GameInstance.h"
#include "framework/Settings_SaveGame.h"

#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <limits>

namespace
{
	namespace Fs = std::filesystem;

	// A missing file gives an empty vector, not an error, so comparing with known bytes also
	// catches a file that was never written.
	std::vector<uint8_t> ReadBytes(const Fs::path& Path)
	{
		std::ifstream Stream(Path, std::ios::binary);
		// Stream buffer iterators take each byte as it is; formatted istream iterators would skip
		// those that look like white space.
		return std::vector<uint8_t>(std::istreambuf_iterator<char>(Stream), {});
	}

	void WriteBytes(const Fs::path& Path, const std::vector<uint8_t>& Bytes)
	{
		// An output stream creates the file but not its folders, and a session that hasn't started
		// may have none yet.
		Fs::create_directories(Path.parent_path());
		// The temporary stream closes at the end of this statement, so the bytes are in the file
		// before the caller starts the session.
		std::ofstream(Path, std::ios::binary).write(reinterpret_cast<const char*>(Bytes.data()), (std::streamsize)Bytes.size());
	}

	/** The volume a slot file holds, read back with the save-game reader. */
	float StoredVolume(const Fs::path& Path)
	{
		const std::vector<uint8_t> Bytes = ReadBytes(Path);
		SaveGameFormat::FSaveGameData Data;
		std::string Error;
		// ASSERT_TRUE can't be used here, as it needs a function returning void; a failed read is
		// recorded and the function goes on.
		EXPECT_TRUE(SaveGameFormat::Read(Bytes.data(), Bytes.size(), Data, Error)) << Error;
		EXPECT_EQ(Data.Header.SaveGameClassPath, "/Script/Tessaryn.Settings_SaveGame");
		const SaveGameFormat::FProperty* Volume = SaveGameFormat::FindProperty(Data.Properties, "MasterVolume");
		// NaN equals no number, so a slot without the property fails every EXPECT_FLOAT_EQ, where
		// a 0 could pass for a stored volume.
		return Volume ? Volume->Float : std::numeric_limits<float>::quiet_NaN();
	}

	/** A slot as another session (or another build) left it. */
	void StoreVolume(FGameSession& Session, float Volume)
	{
		// The volume goes in unclamped, which lets a test store 3.0 or -1.0, values the setter
		// would not let through.
		SaveGameFormat::FSaveGameData Data;
		Data.Header = SaveGameFormat::MakeDefaultHeader("/Script/Tessaryn.Settings_SaveGame");
		SaveGameFormat::FProperty Property;
		Property.Name = "MasterVolume";
		Property.Type = SaveGameFormat::EValueType::Float;
		Property.Float = Volume;
		Data.Properties.push_back(Property);
		WriteBytes(Session.SlotFile(TEXT("Settings")), SaveGameFormat::Write(Data));
	}

	// Changes the session it looks at: TestMix becomes the base mix, so that an override held in
	// the mix counts in the answer. Without an override the master class answers 1.0.
	float EffectiveMasterVolume(UQuorvane_GameInstance* Game)
	{
		USoundClass* Master = FindObject<USoundClass>(nullptr, TEXT("/Game/Tests/TestMaster.TestMaster"));
		USoundMix* Mix = FindObject<USoundMix>(nullptr, TEXT("/Game/Tests/TestMix.TestMix"));
		FAudioDevice* Audio = Game->GetWorld()->GetAudioDevice();
		Audio->SetBaseSoundMix(Mix);
		return Audio->GetEffectiveVolume(Master);
	}

	struct FClampCase
	{
		// Becomes the last part of the test's name, so it has to be unique and made of letters,
		// digits or underscores.
		const char* Name;
		float Given;
		float Expected;
	};

	// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
	// FClampCase. Without it a failure would show the struct as raw bytes.
	void PrintTo(const FClampCase& Case, std::ostream* Out)
	{
		*Out << Case.Name;
	}

	class SetMasterVolumeTest : public ::testing::TestWithParam<FClampCase>
	{
	};
} // namespace

TEST(Settings, FirstStartCreatesTheSlotAtAQuarterVolume)
{
	FGameSession Session;
	// A slot left from elsewhere would turn this into a test of loading.
	ASSERT_FALSE(Fs::exists(Session.SlotFile(TEXT("Settings"))));
	ASSERT_EQ(Session.Start(), 0) << *Session.GetStartError();
	UQuorvane_GameInstance* Game = Session.GameInstance();
	EXPECT_FLOAT_EQ(Game->GetMasterVolume(), 0.25f);
	EXPECT_TRUE(Session.Log().Contains(TEXT("LogAudio: Override TestMix TestMaster volume 0.25")));
	EXPECT_TRUE(Session.Log().Contains(TEXT("LogSaveGame: Save Settings")));
	// A missing slot is no failed load: the log holds only the save of the fresh settings.
	EXPECT_FALSE(Session.Log().Contains(TEXT("LogSaveGame: Load Settings")));
	EXPECT_FLOAT_EQ(StoredVolume(Session.SlotFile(TEXT("Settings"))), 0.25f);
	// Comparing the whole list also proves that start-up broadcasts once.
	EXPECT_EQ(FTestContent::SoundBroadcasts, (TArray<float>{0.25f}));
	EXPECT_FLOAT_EQ(EffectiveMasterVolume(Game), 0.25f);
}

TEST(Settings, AStoredVolumeIsUsedAsStored)
{
	// One value within the setter's range of 0.001 to 1, one above it and one below. Each gets its
	// own session, so no slot or log carries over.
	for (float Stored : {0.8f, 3.0f, -1.0f})
	{
		FGameSession Session;
		StoreVolume(Session, Stored);
		ASSERT_EQ(Session.Start(), 0) << *Session.GetStartError();
		UQuorvane_GameInstance* Game = Session.GameInstance();
		EXPECT_FLOAT_EQ(Game->GetMasterVolume(), Stored) << "only the setters clamp";
		EXPECT_TRUE(Session.Log().Contains(TEXT("LogSaveGame: Load Settings")));
		// %g drops trailing zeros, so the expected lines end in 0.8, 3 and -1.
		EXPECT_TRUE(Session.Log().Contains(*FString::Printf(TEXT("LogAudio: Override TestMix TestMaster volume %g"), Stored)));
		EXPECT_FLOAT_EQ(StoredVolume(Session.SlotFile(TEXT("Settings"))), Stored) << "written again as it was";
		EXPECT_EQ(FTestContent::SoundBroadcasts, (TArray<float>{Stored}));
	}
}

TEST(Settings, ASlotOfAnEarlierRunIsReadAndWrittenBackByteForByte)
{
	FGameSession Session;
	const std::vector<uint8_t> Earlier = SaveFiles::LoadOwnFile(SaveFiles::OwnSettingsFileName);
	WriteBytes(Session.SlotFile(TEXT("Settings")), Earlier);
	ASSERT_EQ(Session.Start(), 0) << *Session.GetStartError();
	EXPECT_FLOAT_EQ(Session.GameInstance()->GetMasterVolume(), 0.6f);
	// Start-up saves the slot again, so equal bytes mean that reading and writing lose nothing, in
	// the header as well as in the properties.
	EXPECT_EQ(ReadBytes(Session.SlotFile(TEXT("Settings"))), Earlier);
}

TEST(Settings, AStoredSlotWithoutTheVolumeKeepsTheClassDefault)
{
	FGameSession Session;
	// A valid slot with a header and no properties. Loading succeeds, so the volume stays at the
	// 0.5 of the settings class and the 0.25 of fresh settings is not used.
	SaveGameFormat::FSaveGameData Data;
	Data.Header = SaveGameFormat::MakeDefaultHeader("/Script/Tessaryn.Settings_SaveGame");
	WriteBytes(Session.SlotFile(TEXT("Settings")), SaveGameFormat::Write(Data));
	ASSERT_EQ(Session.Start(), 0) << *Session.GetStartError();
	EXPECT_FLOAT_EQ(Session.GameInstance()->GetMasterVolume(), 0.5f);
}

TEST(Settings, AnUnreadableSlotIsKeptAsideAndReplacedByFreshSettings)
{
	FGameSession Session;
	// Starts with the GVAS tag of a save game, but what follows is no whole save game.
	const std::vector<uint8_t> Garbage = {'G', 'V', 'A', 'S', 0xff, 0xff, 0xff, 0x7f, 1, 2, 3};
	WriteBytes(Session.SlotFile(TEXT("Settings")), Garbage);
	ASSERT_EQ(Session.Start(), 0) << *Session.GetStartError();
	EXPECT_TRUE(Session.Log().Contains(TEXT("LogSaveGame: Load Settings failed:")));
	EXPECT_FLOAT_EQ(Session.GameInstance()->GetMasterVolume(), 0.25f);
	// The suffix is added to the full file name, after its extension. The copy is needed because
	// start-up saves fresh settings under the slot's own name.
	const Fs::path Kept = Session.SlotFile(TEXT("Settings")).string() + ".unreadable";
	EXPECT_EQ(ReadBytes(Kept), Garbage) << "the player's file survives the save that follows";
	EXPECT_FLOAT_EQ(StoredVolume(Session.SlotFile(TEXT("Settings"))), 0.25f);
}

TEST(Settings, ASlotOfAnotherSaveGameClassIsKeptAsideAndReplacedByFreshSettings)
{
	FGameSession Session;
	// This slot is well formed, so it is refused for the class named in its header and not for its
	// bytes.
	SaveGameFormat::FSaveGameData Data;
	Data.Header = SaveGameFormat::MakeDefaultHeader("/Script/Tessaryn.Progress_SaveGame");
	const std::vector<uint8_t> Progress = SaveGameFormat::Write(Data);
	WriteBytes(Session.SlotFile(TEXT("Settings")), Progress);
	ASSERT_EQ(Session.Start(), 0) << *Session.GetStartError();
	EXPECT_FLOAT_EQ(Session.GameInstance()->GetMasterVolume(), 0.25f);
	EXPECT_TRUE(Session.Log().Contains(TEXT("LogSaveGame: Load Settings failed: holds Progress_SaveGame, not Settings_SaveGame"))) << *Session.Log().GetText();
	EXPECT_FLOAT_EQ(StoredVolume(Session.SlotFile(TEXT("Settings"))), 0.25f);
	EXPECT_EQ(ReadBytes(Session.SlotFile(TEXT("Settings")).string() + ".unreadable"), Progress) << "the other slot survives";
}

TEST(Settings, VolumeCallsFromTheInitEventWarnAndChangeNothing)
{
	FGameSession Session(TEXT("/Game/Tests/BP_EarlyVolumeGameInstance.BP_EarlyVolumeGameInstance_C"));
	// 0.8 differs from both the class default 0.5 and the fresh 0.25, so each value read below
	// tells where it came from.
	StoreVolume(Session, 0.8f);
	const std::vector<uint8_t> Stored = ReadBytes(Session.SlotFile(TEXT("Settings")));
	ASSERT_EQ(Session.Start(), 0) << *Session.GetStartError();

	EXPECT_FLOAT_EQ(FTestContent::VolumeDuringInit, 0.5f) << "the settings class default";
	// The whole list is compared, so the order of the three calls counts and an extra message
	// would fail the test.
	EXPECT_EQ(Session.Log().MessagesOf(FName(TEXT("LogTessaryn"))),
			  TArray<FString>({TEXT("GetMasterVolume called before the settings are loaded: answering the class default"),
							   TEXT("SetMasterVolume called before the settings are loaded: the volume is not changed"),
							   TEXT("ApplySettings called before the settings are loaded: nothing is applied, saved or announced")}));
	// Then start-up goes on as ever: the stored volume, applied, saved once and announced once.
	EXPECT_EQ(Session.Log().MessagesOf(FName(TEXT("LogSaveGame"))), TArray<FString>({TEXT("Load Settings"), TEXT("Save Settings")}));
	// The controller's begin play makes the mix the base mix once the volume is in it.
	EXPECT_EQ(Session.Log().MessagesOf(FName(TEXT("LogAudio"))), TArray<FString>({TEXT("Override TestMix TestMaster volume 0.8"), TEXT("BaseSoundMix TestMix")}));
	// A broadcast made by the early calls would stand here as a further entry.
	EXPECT_EQ(FTestContent::SoundBroadcasts, (TArray<float>{0.8f}));
	EXPECT_FLOAT_EQ(Session.GameInstance()->GetMasterVolume(), 0.8f);
	EXPECT_EQ(ReadBytes(Session.SlotFile(TEXT("Settings"))), Stored);
}

TEST_P(SetMasterVolumeTest, ClampsStoresAppliesSavesAndAnnounces)
{
	FGameSession Session;
	ASSERT_EQ(Session.Start(), 0) << *Session.GetStartError();
	UQuorvane_GameInstance* Game = Session.GameInstance();
	// Start-up has already saved and broadcast once. Clearing both records leaves only what the
	// setter does, which is why one save and one broadcast are expected below.
	Session.Log().Clear();
	FTestContent::SoundBroadcasts.Reset();

	Game->SetMasterVolume(GetParam().Given);

	EXPECT_FLOAT_EQ(Game->GetMasterVolume(), GetParam().Expected);
	EXPECT_EQ(FTestContent::SoundBroadcasts, (TArray<float>{GetParam().Expected}));
	EXPECT_EQ(Session.Log().Count(TEXT("LogSaveGame: Save Settings")), 1);
	EXPECT_FLOAT_EQ(StoredVolume(Session.SlotFile(TEXT("Settings"))), GetParam().Expected);
	EXPECT_FLOAT_EQ(EffectiveMasterVolume(Game), GetParam().Expected);
}

// The setter keeps the volume between 0.001 and 1: 1.5 becomes 1, while 0, 0.0005 and -3 become
// 0.001. NaN compares false with every number, so the bound it lands on depends on how the clamp
// is written; the table fixes it at 1.
INSTANTIATE_TEST_SUITE_P(Values, SetMasterVolumeTest,
						 ::testing::Values(
							 FClampCase{"Half", 0.5f, 0.5f},
							 FClampCase{"AboveOne", 1.5f, 1.0f},
							 FClampCase{"One", 1.0f, 1.0f},
							 FClampCase{"Zero", 0.0f, 0.001f},
							 FClampCase{"BelowTheFloor", 0.0005f, 0.001f},
							 FClampCase{"Negative", -3.0f, 0.001f},
							 FClampCase{"NotANumber", std::numeric_limits<float>::quiet_NaN(), 1.0f},
							 FClampCase{"PlusInfinity", std::numeric_limits<float>::infinity(), 1.0f},
							 FClampCase{"MinusInfinity", -std::numeric_limits<float>::infinity(), 0.001f}),
						 [](const ::testing::TestParamInfo<FClampCase>& Info)
						 { return std::string(Info.param.Name); });

TEST(Settings, TheSameVolumeAgainStillAppliesSavesAndAnnounces)
{
	FGameSession Session;
	ASSERT_EQ(Session.Start(), 0) << *Session.GetStartError();
	Session.Log().Clear();
	// The volume is already 0.25 after a first start, so a setter that returned early on an
	// unchanged value would fail here.
	Session.GameInstance()->SetMasterVolume(0.25f);
	EXPECT_TRUE(Session.Log().Contains(TEXT("LogAudio: Override TestMix TestMaster volume 0.25")));
	EXPECT_EQ(Session.Log().Count(TEXT("LogSaveGame: Save Settings")), 1);
	// The list was not reset, so the first entry is the one from start-up.
	EXPECT_EQ(FTestContent::SoundBroadcasts, (TArray<float>{0.25f, 0.25f}));
}

TEST(Settings, SaveSettingsOnlyWritesTheSlot)
{
	FGameSession Session;
	ASSERT_EQ(Session.Start(), 0) << *Session.GetStartError();
	UQuorvane_GameInstance* Game = Session.GameInstance();
	Session.Log().Clear();
	Game->SaveSettings();
	EXPECT_EQ(Session.Log().Count(TEXT("LogSaveGame: Save Settings")), 1);
	EXPECT_FALSE(Session.Log().Contains(TEXT("LogAudio:")));
	EXPECT_EQ(FTestContent::SoundBroadcasts.Num(), 1) << "only the start-up broadcast";

	// The settings object is reached by reflection, under the property's name, to put the game
	// instance into a state without settings.
	FObjectProperty* Settings = CastField<FObjectProperty>(Game->GetClass()->FindPropertyByName(FName(TEXT("Settings"))));
	Settings->SetObjectPropertyValue(Settings->ContainerPtrToValuePtr<void>(Game), nullptr);
	// Drops the save line of the first call, which would otherwise fail the check below.
	Session.Log().Clear();
	Game->SaveSettings();
	EXPECT_FALSE(Session.Log().Contains(TEXT("LogSaveGame:"))) << "no settings object, nothing to save";
}

TEST(Settings, ApplySettingsAppliesSavesAndAnnounces)
{
	FGameSession Session;
	ASSERT_EQ(Session.Start(), 0) << *Session.GetStartError();
	Session.Log().Clear();
	Session.GameInstance()->ApplySettings();
	EXPECT_TRUE(Session.Log().Contains(TEXT("LogAudio: Override TestMix TestMaster volume 0.25")));
	EXPECT_EQ(Session.Log().Count(TEXT("LogSaveGame: Save Settings")), 1);
	// One broadcast from start-up and one from ApplySettings.
	EXPECT_EQ(FTestContent::SoundBroadcasts.Num(), 2);
}

TEST(Settings, WithoutASoundMixTheVolumeIsStillSavedAndAnnounced)
{
	FGameSession Session(TEXT("/Game/Tests/BP_NoMixGameInstance.BP_NoMixGameInstance_C"));
	ASSERT_EQ(Session.Start(), 0) << *Session.GetStartError();
	UQuorvane_GameInstance* Game = Session.GameInstance();
	Game->SetMasterVolume(0.7f);
	// The log still holds start-up, so this covers both the first apply and the setter.
	EXPECT_FALSE(Session.Log().Contains(TEXT("LogAudio: Override")));
	EXPECT_FLOAT_EQ(StoredVolume(Session.SlotFile(TEXT("Settings"))), 0.7f);
	EXPECT_EQ(FTestContent::SoundBroadcasts, (TArray<float>{0.25f, 0.7f}));
	// The helper makes TestMix the base mix itself, so 1.0 shows that no override was ever put
	// into the mix.
	EXPECT_FLOAT_EQ(EffectiveMasterVolume(Game), 1.0f) << "the master class keeps its volume";
}

TEST(Settings, AnEmptySlotNameWritesNothing)
{
	FGameSession Session(TEXT("/Game/Tests/BP_NoSlotGameInstance.BP_NoSlotGameInstance_C"));
	ASSERT_EQ(Session.Start(), 0) << *Session.GetStartError();
	Session.GameInstance()->SetMasterVolume(0.4f);
	// Nothing was cleared since the start, so neither a load nor a save was logged at any point.
	EXPECT_FALSE(Session.Log().Contains(TEXT("LogSaveGame:")));
	EXPECT_FALSE(Fs::exists(Session.SavedDir() / "SaveGames"));
	EXPECT_EQ(FTestContent::SoundBroadcasts, (TArray<float>{0.25f, 0.4f}));
}

TEST(Settings, TheVolumeSurvivesARestart)
{
	FGameSession Session;
	ASSERT_EQ(Session.Start(), 0) << *Session.GetStartError();
	ASSERT_TRUE(Session.Run(TEXT("ke GameInstance SetMasterVolume 0.65\nconsole quit\n")));
	// The same session object starts again, so the second run finds the slot the first one saved.
	Session.Stop();
	ASSERT_EQ(Session.Start(), 0) << *Session.GetStartError();
	FString Error;
	ASSERT_TRUE(Session.Run(TEXT("ke GameInstance GetMasterVolume\n"), &Error)) << *Error;
	EXPECT_TRUE(Session.Log().Contains(TEXT(".GetMasterVolume() = 0.65")));
}

TEST(Settings, EachLoadReplacesTheSettingsObject)
{
	FGameSession Session;
	ASSERT_EQ(Session.Start(), 0) << *Session.GetStartError();
	UQuorvane_GameInstance* Game = Session.GameInstance();
	Game->SetMasterVolume(0.7f);
	UObject* Before = nullptr;
	FObjectProperty* Settings = CastField<FObjectProperty>(Game->GetClass()->FindPropertyByName(FName(TEXT("Settings"))));
	// Kept only to compare addresses with the object held after the next load.
	Before = Settings->GetObjectPropertyValue(Settings->ContainerPtrToValuePtr<void>(Game));

	Game->LoadSettings();
	EXPECT_NE(Settings->GetObjectPropertyValue(Settings->ContainerPtrToValuePtr<void>(Game)), Before);
	EXPECT_FLOAT_EQ(Game->GetMasterVolume(), 0.7f) << "read back from the slot";

	// The volume in memory is still 0.7. Without the file, 0.25 can only come from fresh settings,
	// and the slot read below must have been written by this second load.
	Fs::remove(Session.SlotFile(TEXT("Settings")));
	Game->LoadSettings();
	EXPECT_FLOAT_EQ(Game->GetMasterVolume(), 0.25f) << "a missing slot gives fresh settings, whatever was held before";
	EXPECT_FLOAT_EQ(StoredVolume(Session.SlotFile(TEXT("Settings"))), 0.25f);
}

TEST(Settings, APlayerAtTheTerminalGoesOnAfterAMistake)
{
	FGameSession Session;
	ASSERT_EQ(Session.Start(), 0) << *Session.GetStartError();
	FString Error;
	EXPECT_TRUE(Session.Run(TEXT("ke GameInstance SetMasterVolume loud\nke GameInstance SetMasterVolume 0.3\n"), &Error, false));
	EXPECT_EQ(Error, TEXT("test.script:1: SetMasterVolume, argument newVolume: 'loud' is not a number"));
	EXPECT_FLOAT_EQ(Session.GameInstance()->GetMasterVolume(), 0.3f);
	// By default the run ends at the first mistake, so the 0.9 on the second line is never set.
	EXPECT_FALSE(Session.Run(TEXT("ke GameInstance SetMasterVolume loud\nke GameInstance SetMasterVolume 0.9\n"), &Error));
	EXPECT_FLOAT_EQ(Session.GameInstance()->GetMasterVolume(), 0.3f) << "a script stops at its first mistake";
}
