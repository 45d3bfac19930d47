#include "framework/Quorvane_GameInstance.h"
#include "UObject/ContentClass.h"

DEFINE_LOG_CATEGORY_STATIC(LogContent, Log, All);

static FContentRegistration GGameInstance([](FContentLibrary& Content)
										  { Content.Class(TEXT("/Game/Blueprints/BP_GameInstance.BP_GameInstance_C"), TEXT("/Script/Tessaryn.Quorvane_GameInstance"))
												.Default(TEXT("MasterSoundMix"), TEXT("/Game/Audio/MasterSoundMix.MasterSoundMix"))
												.Default(TEXT("Master_SoundClass"), TEXT("/Game/Audio/SC_Master.SC_Master"))
												.Default(TEXT("UI_Effects_SoundClass"), TEXT("/Game/Audio/SC_UI_Effects.SC_UI_Effects"))
												.Default(TEXT("Music_SoundClass"), TEXT("/Game/Audio/SC_Music.SC_Music"))
												.Default(TEXT("Game_Effects_SoundClass"), TEXT("/Game/Audio/SC_Game_Effects.SC_Game_Effects"))
												.Default(TEXT("Levels_is_Linkage"), TEXT("(Level_01,Level_02)"))
												.Event(TEXT("ReceiveInit"), [](UQuorvane_GameInstance* Self)
													   { UE_LOG(LogContent, Log, TEXT("%s Init"), *Self->GetName()); }); });
