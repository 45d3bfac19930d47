/*
 * Defines the game instance class as content: a native parent class, default values given as text,
 * and a handler for its init event. Cutscene launches and the quest chain take part twice, first
 * when the class is defined and again when an instance starts.
 */
#include "Cutscenes/CutsceneLaunches.h"
#include "Missions/QuestChain.h"
#include "UObject/ContentClass.h"
#include "framework/Quorvane_GameInstance.h"

DEFINE_LOG_CATEGORY_STATIC(LogContent, Log, All);

// The game's game instance: its sound assets, its levels, its heroes, its four screens and when its cutscenes play.
static void DefineGameInstance(FContentLibrary& Content)
{
	// The inner call runs first: the class goes through FCutsceneLaunches, then FQuestChain, and
	// the defaults are set on what that returns. Order counts in both lists, since a new game uses
	// the first level and the hero at entry 0, here Level_01 and the knight.
	FQuestChain::Define(FCutsceneLaunches::Define(Content.Class(TEXT("/Game/Blueprints/BP_GameInstance.BP_GameInstance_C"), TEXT("/Script/Tessaryn.Quorvane_GameInstance"))))
		.Default(TEXT("MasterSoundMix"), TEXT("/Game/Audio/MasterSoundMix.MasterSoundMix"))
		.Default(TEXT("Master_SoundClass"), TEXT("/Game/Audio/SC_Master.SC_Master"))
		.Default(TEXT("UI_Effects_SoundClass"), TEXT("/Game/Audio/SC_UI_Effects.SC_UI_Effects"))
		.Default(TEXT("Music_SoundClass"), TEXT("/Game/Audio/SC_Music.SC_Music"))
		.Default(TEXT("Game_Effects_SoundClass"), TEXT("/Game/Audio/SC_Game_Effects.SC_Game_Effects"))
		.Default(TEXT("WidgetType_SplashScreen"), TEXT("/Game/UI/WBP_SplashScreen.WBP_SplashScreen_C"))
		.Default(TEXT("WidgetType_MainMenu"), TEXT("/Game/UI/WBP_MainMenu.WBP_MainMenu_C"))
		.Default(TEXT("WidgetType_LoadingScreen"), TEXT("/Game/UI/WBP_LoadingScreen.WBP_LoadingScreen_C"))
		.Default(TEXT("WidgetType_PauseMenu"), TEXT("/Game/UI/WBP_PauseMenu.WBP_PauseMenu_C"))
		.Default(TEXT("Levels_is_Linkage"), TEXT("(Level_01,Level_02)"))
		.Default(TEXT("ListClassHero"), TEXT("(/Game/Blueprints/BP_Hero_Knight.BP_Hero_Knight_C,/Game/Blueprints/BP_Hero_Ranger.BP_Hero_Ranger_C)"))
		.Event(TEXT("ReceiveInit"), [](UQuorvane_GameInstance* Self)
			   {
				   UE_LOG(LogContent, Log, TEXT("%s Init"), *Self->GetName());
				   // Define worked on the class; Bind needs the live object, so it waits for this
				   // event.
				   FCutsceneLaunches::Bind(Self);
				   FQuestChain::Bind(Self); });
}

static FContentRegistration GGameInstance(&DefineGameInstance);
