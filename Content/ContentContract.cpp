#include "Engine/MapAsset.h"
#include "GameFramework/Pawn.h"
#include "StartupChecks.h"
#include "UObject/UnrealType.h"
#include "framework/Game_GameModeBase.h"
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
