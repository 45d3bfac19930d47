#include "Engine/MapAsset.h"
#include "EnhancedInputComponent.h"
#include "EnhancedPlayerInput.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/InputSettings.h"
#include "InputAction.h"
#include "InputMappingContext.h"
#include "StartupChecks.h"
#include "UObject/UnrealType.h"
#include "framework/Game_GameModeBase.h"
#include "framework/Game_PlayerController.h"
#include "framework/Quorvane_GameInstance.h"
#include "gameplay/Master_Character.h"
#include "ui/UW_LoadingScreen.h"
#include "ui/UW_PauseMenu.h"
#include "ui/UW_SplashScreen.h"

// What the game needs of the project's configuration and of its content, checked before play.
static void CheckGameInstanceClass(const FStartupSettings& Settings, TArray<FString>& OutErrors)
{
	if (!Settings.GameInstanceClass->IsChildOf(UQuorvane_GameInstance::StaticClass()))
	{
		OutErrors.Add(FString::Printf(TEXT("%s: GameInstanceClass: %s does not derive from Quorvane_GameInstance"),
									  *Settings.GameInstanceClassLocation, *Settings.GameInstanceClass->GetName()));
	}
}

// A new game starts with the first level of the list, and every level change needs the start map's
// streaming level of its name: an empty list, or a name the map does not hold, stops start-up.
static void CheckLevelList(const FStartupSettings& Settings, TArray<FString>& OutErrors)
{
	if (!Settings.GameInstanceClass->IsChildOf(UQuorvane_GameInstance::StaticClass()))
	{
		return;
	}
	FArrayProperty* Property = CastField<FArrayProperty>(Settings.GameInstanceClass->FindPropertyByName(FName(TEXT("Levels_is_Linkage"))));
	const TArray<FName>& Levels = *Property->ContainerPtrToValuePtr<TArray<FName>>(Settings.GameInstanceClass->GetDefaultObject());
	const FString Member = Settings.GameInstanceClass->GetName() + TEXT(".Levels_is_Linkage");
	if (Levels.Num() == 0)
	{
		OutErrors.Add(Member + TEXT(": no level is listed, so a new game has nothing to start"));
		return;
	}
	const UMapAsset* Map = UMapAsset::FindMap(Settings.DefaultMap);
	for (const FName& Level : Levels)
	{
		if (!Map || !Map->FindStreamingLevel(Level))
		{
			OutErrors.Add(FString::Printf(TEXT("%s: %s is not a streaming level of %s"), *Member, *Level.ToString(), *Settings.DefaultMap));
		}
	}
}

/** One widget-class setting of the game instance: whether it must be set, and the class it must derive from. */
struct FScreenSetting
{
	const TCHAR* Name;
	UClass* (*RequiredBase)();
	bool bRequired;
};

static void CheckScreenClass(UClass* GameInstanceClass, const FScreenSetting& Setting, TArray<FString>& OutErrors)
{
	FClassProperty* Property = CastField<FClassProperty>(GameInstanceClass->FindPropertyByName(FName(Setting.Name)));
	UClass* WidgetClass = Property->GetClassValue(Property->ContainerPtrToValuePtr<void>(GameInstanceClass->GetDefaultObject()));
	const FString Member = GameInstanceClass->GetName() + TEXT(".") + Setting.Name;
	UClass* RequiredBase = Setting.RequiredBase();
	if (!WidgetClass)
	{
		if (Setting.bRequired)
		{
			OutErrors.Add(FString::Printf(TEXT("%s: no screen class is set (it needs a %s)"), *Member, *RequiredBase->GetName()));
		}
		return;
	}
	if (!WidgetClass->IsChildOf(RequiredBase))
	{
		OutErrors.Add(FString::Printf(TEXT("%s: %s does not derive from %s"), *Member, *WidgetClass->GetName(), *RequiredBase->GetName()));
	}
	else if (Setting.bRequired && WidgetClass->HasAnyClassFlags(CLASS_Abstract))
	{
		OutErrors.Add(FString::Printf(TEXT("%s: %s is abstract, so no screen can be made of it"), *Member, *WidgetClass->GetName()));
	}
}

// The splash, main-menu and loading screens are shown without a test, so each must yield a widget; an
// empty pause-menu class only leaves the game paused without a menu.
static void CheckScreenClasses(const FStartupSettings& Settings, TArray<FString>& OutErrors)
{
	if (!Settings.GameInstanceClass->IsChildOf(UQuorvane_GameInstance::StaticClass()))
	{
		return;
	}
	const FScreenSetting ScreenSettings[] = {
		{TEXT("WidgetType_SplashScreen"), &UUW_SplashScreen::StaticClass, true},
		{TEXT("WidgetType_MainMenu"), &UUserWidget::StaticClass, true},
		{TEXT("WidgetType_LoadingScreen"), &UUW_LoadingScreen::StaticClass, true},
		{TEXT("WidgetType_PauseMenu"), &UUW_PauseMenu::StaticClass, false},
	};
	for (const FScreenSetting& Setting : ScreenSettings)
	{
		CheckScreenClass(Settings.GameInstanceClass, Setting, OutErrors);
	}
}

static FStartupCheckRegistration GGameInstanceCheck(&CheckGameInstanceClass);
static FStartupCheckRegistration GLevelListCheck(&CheckLevelList);
static FStartupCheckRegistration GScreenClassesCheck(&CheckScreenClasses);

// The game mode must give the player a pawn to possess at start.
static void CheckGameMode(const FStartupSettings& Settings, TArray<FString>& OutErrors)
{
	if (!Settings.GameModeClass->IsChildOf(AGame_GameModeBase::StaticClass()))
	{
		OutErrors.Add(FString::Printf(TEXT("%s: GlobalDefaultGameMode: %s does not derive from Game_GameModeBase"),
									  *Settings.GameModeClassLocation, *Settings.GameModeClass->GetName()));
		return;
	}
	const AGameModeBase* GameMode = static_cast<const AGameModeBase*>(Settings.GameModeClass->GetDefaultObject());
	UClass* PawnClass = GameMode->DefaultPawnClass.Get();
	const FString Where = Settings.GameModeClass->GetName() + TEXT(".DefaultPawnClass");
	if (!PawnClass)
	{
		OutErrors.Add(Where + TEXT(": not set, so the player would start without a pawn"));
	}
	else if (PawnClass->HasAnyClassFlags(CLASS_Abstract))
	{
		OutErrors.Add(FString::Printf(TEXT("%s: %s is abstract"), *Where, *PawnClass->GetName()));
	}
}

static FStartupCheckRegistration GGameModeCheck(&CheckGameMode);

// A new game spawns the hero at entry 0 of ListClassHero; every entry must be a hero that can be spawned.
static void CheckHeroClasses(const FStartupSettings& Settings, TArray<FString>& OutErrors)
{
	if (!Settings.GameInstanceClass->IsChildOf(UQuorvane_GameInstance::StaticClass()))
	{
		return;
	}
	const UQuorvane_GameInstance* GameInstance = static_cast<const UQuorvane_GameInstance*>(Settings.GameInstanceClass->GetDefaultObject());
	const FString Where = Settings.GameInstanceClass->GetName() + TEXT(".ListClassHero");
	if (GameInstance->ListClassHero.Num() == 0)
	{
		OutErrors.Add(Where + TEXT(": empty; entry 0 is the hero of a new game"));
	}
	for (int32 Index = 0; Index < GameInstance->ListClassHero.Num(); ++Index)
	{
		UClass* HeroClass = GameInstance->ListClassHero[Index].Get();
		if (!HeroClass)
		{
			OutErrors.Add(FString::Printf(TEXT("%s[%d]: not a hero class (derived from Master_Character)"), *Where, Index));
		}
		else if (HeroClass->HasAnyClassFlags(CLASS_Abstract))
		{
			OutErrors.Add(FString::Printf(TEXT("%s[%d]: %s is abstract"), *Where, Index, *HeroClass->GetName()));
		}
	}
}

static FStartupCheckRegistration GHeroClassesCheck(&CheckHeroClasses);

// The game mode's player controller class must be the game's, with its input actions and mapping
// contexts set: the controller binds and adds them without a test.
static void CheckPlayerControllerClass(const FStartupSettings& Settings, TArray<FString>& OutErrors)
{
	const AGameModeBase* GameMode = Cast<AGameModeBase>(Settings.GameModeClass->GetDefaultObject());
	UClass* ControllerClass = GameMode->PlayerControllerClass.Get();
	if (!ControllerClass || !ControllerClass->IsChildOf(AGame_PlayerController::StaticClass()))
	{
		OutErrors.Add(FString::Printf(TEXT("%s.PlayerControllerClass: %s does not derive from Game_PlayerController"), *Settings.GameModeClass->GetName(), ControllerClass ? *ControllerClass->GetName() : TEXT("None")));
		return;
	}
	const AGame_PlayerController* Controller = Cast<AGame_PlayerController>(ControllerClass->GetDefaultObject());
	const TPair<const TCHAR*, const UObject*> Inputs[] = {
		{TEXT("IA_Move"), Controller->IA_Move},
		{TEXT("IA_Pause"), Controller->IA_Pause},
		{TEXT("IA_Attack"), Controller->IA_Attack},
		{TEXT("IA_BlockAttack"), Controller->IA_BlockAttack},
		{TEXT("IA_AltAttack"), Controller->IA_AltAttack},
		{TEXT("IA_Jump"), Controller->IA_Jump},
		{TEXT("IA_AltJump"), Controller->IA_AltJump},
		{TEXT("IA_Skip_All"), Controller->IA_Skip_All},
		{TEXT("IA_Skip_One"), Controller->IA_Skip_One},
		{TEXT("MappingContext_Char"), Controller->MappingContext_Char},
		{TEXT("MappingContext_Char_Hero_1"), Controller->MappingContext_Char_Hero_1},
		{TEXT("MappingContext_Char_Hero_2"), Controller->MappingContext_Char_Hero_2},
		{TEXT("MappingContext_Menu"), Controller->MappingContext_Menu},
	};
	for (const TPair<const TCHAR*, const UObject*>& Input : Inputs)
	{
		if (!Input.Value)
		{
			OutErrors.Add(FString::Printf(TEXT("%s.%s: not set"), *ControllerClass->GetName(), Input.Key));
		}
	}
	// The move handler reads two axes.
	if (Controller->IA_Move && Controller->IA_Move->ValueType != EInputActionValueType::Axis2D)
	{
		OutErrors.Add(FString::Printf(TEXT("%s.IA_Move: %s is not a 2D action"), *ControllerClass->GetName(), *Controller->IA_Move->GetName()));
	}
}

// The controller binds input actions and adds mapping contexts: the project's input classes must be the Enhanced ones.
static void CheckInputClasses(const FStartupSettings& Settings, TArray<FString>& OutErrors)
{
	struct FInputClass
	{
		const TCHAR* Key;
		UClass* Chosen;
		UClass* Needed;
	};
	const FInputClass InputClasses[] = {
		{TEXT("DefaultPlayerInputClass"), UInputSettings::GetDefaultPlayerInputClass().Get(), UEnhancedPlayerInput::StaticClass()},
		{TEXT("DefaultInputComponentClass"), UInputSettings::GetDefaultInputComponentClass().Get(), UEnhancedInputComponent::StaticClass()},
	};
	for (const FInputClass& InputClass : InputClasses)
	{
		if (!InputClass.Chosen || !InputClass.Chosen->IsChildOf(InputClass.Needed))
		{
			OutErrors.Add(FString::Printf(TEXT("Config/DefaultInput.ini: [/Script/Engine.InputSettings] %s: %s does not derive from %s"), InputClass.Key, InputClass.Chosen ? *InputClass.Chosen->GetName() : TEXT("None"), *InputClass.Needed->GetName()));
		}
	}
}

static FStartupCheckRegistration GPlayerControllerCheck(&CheckPlayerControllerClass);
static FStartupCheckRegistration GInputClassesCheck(&CheckInputClasses);
