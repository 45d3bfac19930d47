#include "framework/Quorvane_GameInstance.h"

#include "Engine/World.h"
#include "Kismet/GameplayStatics.h"
#include "Sound/SoundClass.h"
#include "Sound/SoundMix.h"
#include "UObject/UObjectGlobals.h"
#include "framework/Settings_SaveGame.h"

DEFINE_LOG_CATEGORY_STATIC(LogTessaryn, Log, All);

namespace
{
	// The content's Init event runs before LoadSettings has made the settings; a volume call made there
	// must not read a null object. True, with a warning naming the call, when there are none yet.
	bool WarnIfNoSettings(const USettings_SaveGame* Settings, const TCHAR* FunctionName, const TCHAR* Outcome)
	{
		if (Settings)
		{
			return false;
		}
		UE_LOG(LogTessaryn, Warning, TEXT("%s called before the settings are loaded: %s"), FunctionName, Outcome);
		return true;
	}
} // namespace

UQuorvane_GameInstance::UQuorvane_GameInstance()
{
	MinLifeTime_LoadingScreen = 2.0f;
	SaveSlotProgress = TEXT("Progress");
	SaveSlotSettings = TEXT("Settings");
}

void UQuorvane_GameInstance::Init()
{
	GameStateFlags.Add(EGameState::GS_Starting, false);
	GameStateFlags.Add(EGameState::GS_Cutscene, false);
	GameStateFlags.Add(EGameState::GS_InGame, false);
	GameStateFlags.Add(EGameState::GS_Loading, false);
	GameStateFlags.Add(EGameState::GS_MainMenu, false);
	GameStateFlags.Add(EGameState::GS_Paused, false);
	GameStateFlags.Add(EGameState::GS_LoadingLevel, false);

	// Raises the content's Init event first, so its handler sees every flag false and no settings yet.
	Super::Init();

	SetGameState_state(EGameState::GS_Starting, true);
	LoadSettings();
}

bool UQuorvane_GameInstance::IsGameState_state(EGameState state) const
{
	return GameStateFlags.FindChecked(state);
}

void UQuorvane_GameInstance::SetGameState_state(EGameState state, bool val)
{
	GameStateFlags.Add(state, val);

	// GS_InGame plays no part: only these six keep gameplay from running.
	const bool bGameplayRunning = !(IsGameState_state(EGameState::GS_Cutscene) || IsGameState_state(EGameState::GS_Starting) || IsGameState_state(EGameState::GS_Loading) || IsGameState_state(EGameState::GS_MainMenu) || IsGameState_state(EGameState::GS_Paused) || IsGameState_state(EGameState::GS_LoadingLevel));

	if (bGameplayRunning != bIsGameplayMod)
	{
		bIsGameplayMod = bGameplayRunning;
		OnChangedGameStateEvent.Broadcast();
	}
}

void UQuorvane_GameInstance::LoadSettings()
{
	USettings_SaveGame* LoadedSettings = nullptr;
	if (UGameplayStatics::DoesSaveGameExist(SaveSlotSettings, 0))
	{
		// The stored volume is used as it is: only the setters clamp.
		LoadedSettings = Cast<USettings_SaveGame>(UGameplayStatics::LoadGameFromSlot(SaveSlotSettings, 0));
	}
	// A slot that holds no readable settings is treated as a missing one, so the volume calls that
	// follow always have a settings object to work on.
	if (!LoadedSettings)
	{
		LoadedSettings = Cast<USettings_SaveGame>(UGameplayStatics::CreateSaveGameObject(USettings_SaveGame::StaticClass()));
		LoadedSettings->MasterVolume = 0.25f;
	}
	Settings = LoadedSettings;
	ApplySettings();
}

void UQuorvane_GameInstance::ApplySettings()
{
	if (WarnIfNoSettings(Settings, TEXT("ApplySettings"), TEXT("nothing is applied, saved or announced")))
	{
		return;
	}
	if (MasterSoundMix)
	{
		// The engine ignores the override when the sound class is not set.
		UGameplayStatics::SetSoundMixClassOverride(GetWorld(), MasterSoundMix, Master_SoundClass, Settings->MasterVolume, 1.0f, 0.0f, true);
	}
	SaveSettings();
	OnChangesSettingSoundEvent.Broadcast(Settings->MasterVolume);
}

void UQuorvane_GameInstance::SaveSettings()
{
	if (Settings && !SaveSlotSettings.IsEmpty())
	{
		UGameplayStatics::SaveGameToSlot(Settings, SaveSlotSettings, 0);
	}
}

float UQuorvane_GameInstance::GetMasterVolume() const
{
	if (WarnIfNoSettings(Settings, TEXT("GetMasterVolume"), TEXT("answering the class default")))
	{
		return GetDefault<USettings_SaveGame>()->MasterVolume;
	}
	return Settings->MasterVolume;
}

void UQuorvane_GameInstance::SetMasterVolume(float newVolume)
{
	if (WarnIfNoSettings(Settings, TEXT("SetMasterVolume"), TEXT("the volume is not changed")))
	{
		return;
	}
	// A NaN fails both comparisons and ends up at 1.0; the floor keeps the master class audible.
	float Volume = newVolume < 1.0f ? newVolume : 1.0f;
	Volume = Volume > 0.001f ? Volume : 0.001f;
	Settings->MasterVolume = Volume;
	ApplySettings();
}
