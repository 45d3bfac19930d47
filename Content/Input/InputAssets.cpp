#include "InputAction.h"
#include "InputCoreTypes.h"
#include "InputMappingContext.h"
#include "InputModifiers.h"
#include "InputTriggers.h"
#include "UObject/ContentClass.h"

// The player's input: nine actions and the four mapping contexts of BP_PlayerController.
namespace
{
	UInputAction* FindAction(const TCHAR* Name)
	{
		UInputAction* Action = FindObject<UInputAction>(nullptr, *FString::Printf(TEXT("/Game/Input/%s.%s"), Name, Name));
		check(Action);
		return Action;
	}

	/** A digital action; one that fires once per press rather than every frame the key is held. */
	void DefineAction(FContentLibrary& Content, const TCHAR* Name, bool bOncePerPress, bool bTriggerWhenPaused)
	{
		Content.Asset<UInputAction>(*FString::Printf(TEXT("/Game/Input/%s.%s"), Name, Name), [bOncePerPress, bTriggerWhenPaused](UInputAction* Action)
									{
			Action->ValueType = EInputActionValueType::Boolean;
			Action->bTriggerWhenPaused = bTriggerWhenPaused;
			if (bOncePerPress)
			{
				Action->Triggers.Add(NewObject<UInputTriggerPressed>(Action));
			} });
	}

	/** W +Y, S -Y, D +X, A -X: a key moves X, so the forward keys swizzle it onto Y. */
	void MapMovementKeys(UInputMappingContext* Context, UInputAction* Move)
	{
		Context->MapKey(Move, EKeys::W).Modifiers.Add(NewObject<UInputModifierSwizzleAxis>(Context));
		FEnhancedActionKeyMapping& Back = Context->MapKey(Move, EKeys::S);
		Back.Modifiers.Add(NewObject<UInputModifierSwizzleAxis>(Context));
		Back.Modifiers.Add(NewObject<UInputModifierNegate>(Context));
		Context->MapKey(Move, EKeys::D);
		Context->MapKey(Move, EKeys::A).Modifiers.Add(NewObject<UInputModifierNegate>(Context));
	}
} // namespace

static FContentRegistration GInputAssets([](FContentLibrary& Content)
										 {
	Content.Asset<UInputAction>(TEXT("/Game/Input/IA_Move.IA_Move"), [](UInputAction* Action) {
		Action->ValueType = EInputActionValueType::Axis2D;
	});
	// Pausing and skipping work while the game is paused, and each press counts once.
	DefineAction(Content, TEXT("IA_Pause"), true, true);
	DefineAction(Content, TEXT("IA_Skip_All"), true, true);
	DefineAction(Content, TEXT("IA_Skip_One"), true, true);
	// Attack is bound to its completion and block to every frame held; jumps and the special attack fire once per press.
	DefineAction(Content, TEXT("IA_Attack"), false, false);
	DefineAction(Content, TEXT("IA_BlockAttack"), false, false);
	DefineAction(Content, TEXT("IA_AltAttack"), true, false);
	DefineAction(Content, TEXT("IA_Jump"), true, false);
	DefineAction(Content, TEXT("IA_AltJump"), true, false);

	Content.Asset<UInputMappingContext>(TEXT("/Game/Input/MappingContext_Menu.MappingContext_Menu"), [](UInputMappingContext* Context) {
		Context->MapKey(FindAction(TEXT("IA_Pause")), EKeys::Escape);
		Context->MapKey(FindAction(TEXT("IA_Skip_One")), EKeys::Enter);
		Context->MapKey(FindAction(TEXT("IA_Skip_All")), EKeys::BackSpace);
	});
	Content.Asset<UInputMappingContext>(TEXT("/Game/Input/MappingContext_Char.MappingContext_Char"), [](UInputMappingContext* Context) {
		MapMovementKeys(Context, FindAction(TEXT("IA_Move")));
		Context->MapKey(FindAction(TEXT("IA_Jump")), EKeys::SpaceBar);
		Context->MapKey(FindAction(TEXT("IA_Attack")), EKeys::J);
		Context->MapKey(FindAction(TEXT("IA_BlockAttack")), EKeys::K);
		Context->MapKey(FindAction(TEXT("IA_AltAttack")), EKeys::L);
	});
	Content.Asset<UInputMappingContext>(TEXT("/Game/Input/MappingContext_Char_Hero_1.MappingContext_Char_Hero_1"), [](UInputMappingContext* Context) {
		Context->MapKey(FindAction(TEXT("IA_AltJump")), EKeys::LeftShift);
	});
	// The second hero's own keys: none yet.
	Content.Asset<UInputMappingContext>(TEXT("/Game/Input/MappingContext_Char_Hero_2.MappingContext_Char_Hero_2")); });
