/*
 * Defines the game's player controller class as content, giving it a starting rotation, its input
 * actions and its mapping contexts. Apart from the rotation, each default is an asset path given
 * as text.
 */
#include "framework/Game_PlayerController.h"
#include "UObject/ContentClass.h"

// FRotator takes pitch, yaw, roll, so the rotation is a yaw of 90 degrees. The start-up check
// reports any of these actions or contexts that is left unset, and it also wants IA_Move to be a
// 2D action, so an input added here needs an entry there to be covered.
static FContentRegistration GPlayerController([](FContentLibrary& Content)
											  { Content.Class(TEXT("/Game/Blueprints/BP_PlayerController.BP_PlayerController_C"), TEXT("/Script/Tessaryn.Game_PlayerController"))
													.Default(TEXT("Rotator"), FRotator(0.0, 90.0, 0.0))
													.Default(TEXT("IA_Move"), TEXT("/Game/Input/IA_Move.IA_Move"))
													.Default(TEXT("IA_Pause"), TEXT("/Game/Input/IA_Pause.IA_Pause"))
													.Default(TEXT("IA_Attack"), TEXT("/Game/Input/IA_Attack.IA_Attack"))
													.Default(TEXT("IA_BlockAttack"), TEXT("/Game/Input/IA_BlockAttack.IA_BlockAttack"))
													.Default(TEXT("IA_AltAttack"), TEXT("/Game/Input/IA_AltAttack.IA_AltAttack"))
													.Default(TEXT("IA_Jump"), TEXT("/Game/Input/IA_Jump.IA_Jump"))
													.Default(TEXT("IA_AltJump"), TEXT("/Game/Input/IA_AltJump.IA_AltJump"))
													.Default(TEXT("IA_Skip_All"), TEXT("/Game/Input/IA_Skip_All.IA_Skip_All"))
													.Default(TEXT("IA_Skip_One"), TEXT("/Game/Input/IA_Skip_One.IA_Skip_One"))
													.Default(TEXT("MappingContext_Char"), TEXT("/Game/Input/MappingContext_Char.MappingContext_Char"))
													.Default(TEXT("MappingContext_Char_Hero_1"), TEXT("/Game/Input/MappingContext_Char_Hero_1.MappingContext_Char_Hero_1"))
													.Default(TEXT("MappingContext_Char_Hero_2"), TEXT("/Game/Input/MappingContext_Char_Hero_2.MappingContext_Char_Hero_2"))
													.Default(TEXT("MappingContext_Menu"), TEXT("/Game/Input/MappingContext_Menu.MappingContext_Menu")); });
