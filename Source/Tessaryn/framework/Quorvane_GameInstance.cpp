#include "framework/Quorvane_GameInstance.h"

#include "Blueprint/UserWidget.h"
#include "Engine/LevelStreaming.h"
#include "Engine/World.h"
#include "Kismet/GameplayStatics.h"
#include "Sound/SoundClass.h"
#include "Sound/SoundMix.h"
#include "UObject/UObjectGlobals.h"
#include "framework/Settings_SaveGame.h"
#include "framework/Game_PlayerController.h"
#include "gameplay/Master_Character.h"
#include "gameplay/PDA_Character_Events.h"
#include "ui/UW_Cutscene.h"
#include "ui/UW_LoadingScreen.h"
#include "ui/UW_PauseMenu.h"
#include "ui/UW_SplashScreen.h"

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

void UQuorvane_GameInstance::CreateMainMenu_Widget()
{
	SetGameState_state(EGameState::GS_MainMenu, true);
	// An earlier main menu stays on the screen: only the newest is held, and later taken off.
	MainMenu_Widget = CreateWidget(this, WidgetType_MainMenu);
	MainMenu_Widget->AddToViewport(0);
}

void UQuorvane_GameInstance::RemoveMainMenu_Widget()
{
	if (MainMenu_Widget)
	{
		MainMenu_Widget->RemoveFromParent();
	}
	SetGameState_state(EGameState::GS_MainMenu, false);
}

void UQuorvane_GameInstance::CreateSplashScreen_Widget()
{
	SplashScreen_Widget = Cast<UUW_SplashScreen>(CreateWidget(this, WidgetType_SplashScreen));
	SplashScreen_Widget->AddToViewport(10);
	// Each splash screen keeps its own binding, so the close event of any of them takes off the newest.
	SplashScreen_Widget->OnCloseSplashScreenEvent.AddDynamic(this, &UQuorvane_GameInstance::RemoveSplashScreen_Widget);
}

void UQuorvane_GameInstance::RemoveSplashScreen_Widget()
{
	if (SplashScreen_Widget)
	{
		SplashScreen_Widget->RemoveFromParent();
	}
	SetGameState_state(EGameState::GS_Starting, false);
}

void UQuorvane_GameInstance::CreateLoadingScreen_Widget()
{
	SetGameState_state(EGameState::GS_Loading, true);
	if (LoadingScreen_Widget)
	{
		return;
	}
	LoadingScreen_Widget = CreateWidget(this, WidgetType_LoadingScreen);
	LoadingScreen_Widget->AddToViewport(5);
}

void UQuorvane_GameInstance::RemoveLoadingScreen_Widget()
{
	if (LoadingScreen_Widget)
	{
		// The content takes its loading screen off the screen itself, in its own time.
		UUW_LoadingScreen* LoadingScreen = Cast<UUW_LoadingScreen>(LoadingScreen_Widget);
		LoadingScreen->Deferred_RemoveFromParent();
		LoadingScreen_Widget = nullptr;
	}
	SetGameState_state(EGameState::GS_Loading, false);
}

void UQuorvane_GameInstance::OpenClosePauseMenu()
{
	// Only the pause flag is asked, so the switch works in every state of the game.
	if (IsGameState_state(EGameState::GS_Paused))
	{
		SetGameState_state(EGameState::GS_Paused, false);
		// The controller registers itself at start-up; before that there is no game to pause.
		if (PlayerController)
		{
			PlayerController->SetPause(false);
		}
		OnHiddenPauseMenuEvent.Broadcast();
		HiddenPauseMenu();
	}
	else
	{
		SetGameState_state(EGameState::GS_Paused, true);
		if (PlayerController)
		{
			PlayerController->SetPause(true);
		}
		OnShowPauseMenuEvent.Broadcast();
		ShowPauseMenu();
	}
}

void UQuorvane_GameInstance::ShowPauseMenu()
{
	if (!PauseMenu)
	{
		PauseMenu = CreateWidget(this, WidgetType_PauseMenu);
		// An empty pause-menu class is tolerated: the game pauses without a menu.
		if (!PauseMenu)
		{
			return;
		}
	}
	PauseMenu->AddToViewport(6);
}

void UQuorvane_GameInstance::HiddenPauseMenu()
{
	if (!PauseMenu)
	{
		return;
	}
	UUW_PauseMenu* Menu = Cast<UUW_PauseMenu>(PauseMenu);
	Menu->Pre_ClosePauseMenu();
	PauseMenu = nullptr;
}

void UQuorvane_GameInstance::Launch_NewLevel(FName NewLevelName, int32 Index_Hero)
{
	// A name that is not on the list would never be called back, and a hero index off the list names
	// no hero to spawn: either would leave the player behind the loading screen, so such a launch
	// changes nothing, and the content's author is told why.
	if (!Levels_is_Linkage.Contains(NewLevelName))
	{
		UE_LOG(LogTessaryn, Warning, TEXT("Launch_NewLevel: %s is not in Levels_is_Linkage; nothing is launched"), *NewLevelName.ToString());
		return;
	}
	if (!ListClassHero.IsValidIndex(Index_Hero))
	{
		UE_LOG(LogTessaryn, Warning, TEXT("Launch_NewLevel: hero %d is not in ListClassHero; nothing is launched"), Index_Hero);
		return;
	}

	SetGameState_state(EGameState::GS_LoadingLevel, true);
	CurrentClassHero = Index_Hero;
	// The controller registers itself at start-up; without it there is no hero to replace.
	if (PlayerController)
	{
		// The new hero is spawned in the world as it is, before any level streams.
		PlayerController->ReplaceCharacter();
		PlayerController->ChangeLevel();
	}
	CreateLoadingScreen_Widget();
	if (MainMenu_Widget)
	{
		MainMenu_Widget->RemoveFromParent();
		SetGameState_state(EGameState::GS_MainMenu, false);
	}

	if (Current_UseStreamingLevel.IsNone())
	{
		Load_NewLevel(NewLevelName);
		return;
	}
	// The unload carries the new level's linkage, so its callback knows what to load next.
	const FLatentActionInfo LatentInfo(Levels_is_Linkage.Find(NewLevelName), GetUniqueID(), TEXT("OnUnloadLevel"), this);
	ULevelStreaming* CurrentLevel = UGameplayStatics::GetStreamingLevel(GetWorld(), Current_UseStreamingLevel);
	if (CurrentLevel && CurrentLevel->IsLevelLoaded())
	{
		UGameplayStatics::UnloadStreamLevel(GetWorld(), Current_UseStreamingLevel, LatentInfo, false);
	}
	else
	{
		Load_NewLevel(NewLevelName);
	}
	Current_UseStreamingLevel = NAME_None;
}

void UQuorvane_GameInstance::OnUnloadLevel(int32 linkage)
{
	if (Levels_is_Linkage.IsValidIndex(linkage))
	{
		Load_NewLevel(Levels_is_Linkage[linkage]);
	}
}

void UQuorvane_GameInstance::Load_NewLevel(FName NewLevelName)
{
	// Bound once per load, without looking for an earlier binding: each binding ends one change.
	OnLevelLoadedEvent.AddDynamic(this, &UQuorvane_GameInstance::StartPlay_NewLevel);
	StartLoadAsyncLevel(NewLevelName);
}

void UQuorvane_GameInstance::StartLoadAsyncLevel(FName LevelName)
{
	if (!GetWorld())
	{
		return;
	}
	const FLatentActionInfo LatentInfo(Levels_is_Linkage.Find(LevelName), GetUniqueID(), TEXT("LoadedLevel"), this);
	// Loaded hidden: the callback shows it.
	UGameplayStatics::LoadStreamLevel(GetWorld(), LevelName, false, false, LatentInfo);
}

void UQuorvane_GameInstance::LoadedLevel(int32 Linkage)
{
	// Only the engine calls this with a linkage it was given; anything else names no level.
	if (!Levels_is_Linkage.IsValidIndex(Linkage))
	{
		return;
	}
	Current_UseStreamingLevel = Levels_is_Linkage[Linkage];
	ULevelStreaming* Level = UGameplayStatics::GetStreamingLevel(GetWorld(), Current_UseStreamingLevel);
	if (Level && Level->IsLevelLoaded())
	{
		Level->SetShouldBeLoaded(true);
		Level->SetShouldBeVisible(true);
		// The level shows at the next streaming update; play starts now.
		OnLevelLoadedEvent.Broadcast(Current_UseStreamingLevel);
	}
}

void UQuorvane_GameInstance::StartPlay_NewLevel(FName NewLevelName)
{
	OnLevelLoadedEvent.RemoveDynamic(this, &UQuorvane_GameInstance::StartPlay_NewLevel);
	RemoveLoadingScreen_Widget();
	if (PlayerController)
	{
		PlayerController->ActivationController();
	}
	// Last, so that gameplay turns on only once everything else is in place.
	SetGameState_state(EGameState::GS_LoadingLevel, false);
}

void UQuorvane_GameInstance::StartNewSession()
{
	// With no level configured there is nothing to start.
	if (Levels_is_Linkage.Num() > 0)
	{
		Launch_NewLevel(Levels_is_Linkage[0], 0);
	}
}

void UQuorvane_GameInstance::LaunchCutscene(ECutsceneID ID)
{
	// Gameplay stops before anything is tested, and stays stopped when there is nothing to show.
	SetGameState_state(EGameState::GS_Cutscene, true);

	// The hero is the character the controller possesses now. Before the controller has registered
	// there is none to ask.
	AMaster_Character* Hero = PlayerController ? Cast<AMaster_Character>(PlayerController->GetCharacter()) : nullptr;
	if (!Hero)
	{
		return;
	}

	// A hero without a cutscene table, a table without this cutscene, or an entry that makes no
	// cutscene widget count as a launch without a hero: nothing is shown and nothing is bound.
	const TSubclassOf<UUW_Cutscene>* CutsceneClass = Hero->DA_events ? Hero->DA_events->ListCutscenes.Find(ID) : nullptr;
	if (!CutsceneClass)
	{
		return;
	}
	UUW_Cutscene* NewCutscene = Cast<UUW_Cutscene>(CreateWidget(this, *CutsceneClass));
	if (!NewCutscene)
	{
		return;
	}
	// A cutscene launched before stays on the screen and stays bound.
	Cutscene_Widget = NewCutscene;

	// Complete before it is shown, so that its content may end it, or report its opening, at once.
	Cutscene_Widget->OnEndCutsceneEvent.AddDynamic(this, &UQuorvane_GameInstance::EndLaunchCutscene);
	Cutscene_Widget->OnShownOpeningEvent.AddDynamic(PlayerController.Get(), &AGame_PlayerController::DeactivationController);
	Cutscene_Widget->ID = ID;
	Cutscene_Widget->AddToViewport(0);

	// Only a cutscene on the screen receives the player's skips.
	PlayerController->OnSkipCutsceneEvent.AddDynamic(Cutscene_Widget.Get(), &UUW_Cutscene::SkipCutscene);
}

void UQuorvane_GameInstance::EndLaunchCutscene(UUW_Cutscene* CutscenePtr)
{
	// Works on the cutscene that ended, which need not be the one launched last. Its own end event
	// always passes it; a call by name without one has nothing to end.
	if (!CutscenePtr)
	{
		return;
	}
	if (PlayerController)
	{
		PlayerController->OnSkipCutsceneEvent.RemoveDynamic(CutscenePtr, &UUW_Cutscene::SkipCutscene);
	}

	// The content hears of the end while the cutscene is still shown and the hero still has no control.
	OnEndCutsceneEvent.Broadcast(CutscenePtr->ID);

	CutscenePtr->RemoveFromParent();
	SetGameState_state(EGameState::GS_Cutscene, false);
	if (PlayerController)
	{
		PlayerController->ActivationController();
	}
}

// Missions: each call goes on, unchanged, to the registered controller. Only a native implementation
// counts in the cast, which the controller's class always has; an empty controller ends the call here.

void UQuorvane_GameInstance::CreateNewMission_Implementation(EMissionID ID)
{
	if (PlayerController && Cast<IManagment_Missions>(PlayerController))
	{
		IManagment_Missions::Execute_CreateNewMission(PlayerController, ID);
	}
}

void UQuorvane_GameInstance::CreateQuest_GoTo_Implementation(EMissionID ID, AEvent_Initiator_atMap* InitiatorActor)
{
	if (PlayerController && Cast<IManagment_Missions>(PlayerController))
	{
		IManagment_Missions::Execute_CreateQuest_GoTo(PlayerController, ID, InitiatorActor);
	}
}

void UQuorvane_GameInstance::CreateQuest_KillAll_Implementation(EMissionID ID, int32 CountLiveEnemy)
{
	if (PlayerController && Cast<IManagment_Missions>(PlayerController))
	{
		IManagment_Missions::Execute_CreateQuest_KillAll(PlayerController, ID, CountLiveEnemy);
	}
}

void UQuorvane_GameInstance::UpdateQuest_KillAll_Implementation(EMissionID ID, int32 CountLiveEnemy)
{
	if (PlayerController && Cast<IManagment_Missions>(PlayerController))
	{
		IManagment_Missions::Execute_UpdateQuest_KillAll(PlayerController, ID, CountLiveEnemy);
	}
}
