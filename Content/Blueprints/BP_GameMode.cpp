#include "framework/Game_GameModeBase.h"
#include "UObject/ContentClass.h"

// The game's mode: the player starts with a plain pawn, not a hero; the first level gives the hero.
static void DefineGameMode(FContentLibrary& Content)
{
	Content.Class(TEXT("/Game/Blueprints/BP_GameMode.BP_GameMode_C"), TEXT("/Script/Tessaryn.Game_GameModeBase"))
		.Default(TEXT("DefaultPawnClass"), TEXT("/Script/Engine.Pawn"))
		// The game's controller, which holds its input actions and mapping contexts.
		.Default(TEXT("PlayerControllerClass"), TEXT("/Game/Blueprints/BP_PlayerController.BP_PlayerController_C"));
}

static FContentRegistration GGameMode(&DefineGameMode);
