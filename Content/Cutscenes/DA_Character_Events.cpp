#include "UObject/ContentClass.h"

// Each hero's cutscenes. Both heroes see the same story for now; a hero of its own gets a table of its own.
static const TCHAR* SampleCutscenes = TEXT("((Lvl_1_Cut_1,/Game/Cutscenes/WBP_Cutscene_Intro.WBP_Cutscene_Intro_C),"
										   "(Lvl_1_Cut_2,/Game/Cutscenes/WBP_Cutscene_Goal.WBP_Cutscene_Goal_C),"
										   "(Lvl_2_Cut_1,/Game/Cutscenes/WBP_Cutscene_Outro.WBP_Cutscene_Outro_C))");

static void DefineCharacterEvents(FContentLibrary& Content)
{
	Content.Asset(TEXT("/Game/Cutscenes/DA_Knight_Events.DA_Knight_Events"), TEXT("/Script/Tessaryn.PDA_Character_Events"))
		.Default(TEXT("ListCutscenes"), SampleCutscenes);
	Content.Asset(TEXT("/Game/Cutscenes/DA_Ranger_Events.DA_Ranger_Events"), TEXT("/Script/Tessaryn.PDA_Character_Events"))
		.Default(TEXT("ListCutscenes"), SampleCutscenes);
}

static FContentRegistration GCharacterEvents(&DefineCharacterEvents);
