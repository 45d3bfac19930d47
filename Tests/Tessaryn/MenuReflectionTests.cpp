// What the level functions and the menus offer the content, which reaches them by name alone: which of
// their functions it may call, which it implements, and the parameter names it binds by.
#include "UObject/Class.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"
#include "framework/Quorvane_GameInstance.h"
#include "gameplay/Event_Initiator_atMap.h"
#include "gameplay/Managment_Missions.h"
#include "gameplay/Master_Character.h"
#include "ui/UW_DialogFrame.h"
#include "ui/UW_MainMenu.h"
#include "ui/UW_PauseMenu.h"

#include <gtest/gtest.h>

namespace
{
	enum class EUse
	{
		/** Called by the content's scripts. */
		Callable,
		/** Reflected for events and callbacks by name, hidden from the scripts. */
		ByName,
		/** Implemented by the content, no native body. */
		Implemented,
		/** A native default the content may override and call. */
		Overridable,
	};

	struct FFunctionCase
	{
		UClass* (*Class)();
		const TCHAR* Name;
		EFunctionFlags Access;
		EUse Use;
		const TCHAR* Parameters;
	};

	FString ParameterNames(const UFunction* Function)
	{
		TArray<FString> Names;
		for (const FProperty* Parameter : Function->GetOwnProperties())
		{
			Names.Add(Parameter->GetName());
		}
		return FString::Join(Names, TEXT(","));
	}

	EFunctionFlags FlagsOf(EUse Use)
	{
		switch (Use)
		{
			case EUse::Callable:
				return FUNC_BlueprintCallable | FUNC_Native;
			case EUse::ByName:
				return FUNC_Native;
			case EUse::Implemented:
				return FUNC_Event | FUNC_BlueprintEvent;
			case EUse::Overridable:
				return FUNC_BlueprintCallable | FUNC_Event | FUNC_BlueprintEvent | FUNC_Native;
		}
		return FUNC_None;
	}

	/** Each function is reflected with its access, its use by the content and its parameter names. */
	template <size_t N>
	void ExpectOffered(const FFunctionCase (&Cases)[N])
	{
		const EFunctionFlags Checked = FUNC_Public | FUNC_Protected | FUNC_Private | FUNC_BlueprintCallable | FUNC_Event | FUNC_BlueprintEvent | FUNC_Native;
		for (const FFunctionCase& Case : Cases)
		{
			const UClass* Class = Case.Class();
			const UFunction* Function = Class->FindFunctionByName(FName(Case.Name));
			ASSERT_NE(Function, nullptr) << *Class->GetName() << "::" << *FString(Case.Name);
			EXPECT_EQ(Function->FunctionFlags & Checked, Case.Access | FlagsOf(Case.Use)) << *Class->GetName() << "::" << *FString(Case.Name);
			// Engine names ignore case and show the spelling made first: OnUnloadLevel's "linkage" shows as LoadedLevel's "Linkage".
			EXPECT_TRUE(ParameterNames(Function).Equals(Case.Parameters, ESearchCase::IgnoreCase))
				<< *Class->GetName() << "::" << *FString(Case.Name) << ": " << *ParameterNames(Function);
		}
	}
} // namespace

TEST(MenuReflection, TheLevelFunctionsAndTheMenusOfferTheContentWhatItMayUse)
{
	UObjectBuildAll();
	const auto GameInstance = &UQuorvane_GameInstance::StaticClass;
	const auto MainMenu = &UUW_MainMenu::StaticClass;
	const auto PauseMenu = &UUW_PauseMenu::StaticClass;
	const auto Dialog = &UUW_DialogFrame::StaticClass;
	const FFunctionCase Cases[] = {
		{GameInstance, TEXT("Launch_NewLevel"), FUNC_Public, EUse::Callable, TEXT("NewLevelName,Index_Hero")},
		{GameInstance, TEXT("StartNewSession"), FUNC_Public, EUse::ByName, TEXT("")},
		{GameInstance, TEXT("Load_NewLevel"), FUNC_Private, EUse::ByName, TEXT("NewLevelName")},
		{GameInstance, TEXT("StartLoadAsyncLevel"), FUNC_Private, EUse::ByName, TEXT("LevelName")},
		{GameInstance, TEXT("OnUnloadLevel"), FUNC_Private, EUse::ByName, TEXT("linkage")},
		{GameInstance, TEXT("LoadedLevel"), FUNC_Private, EUse::ByName, TEXT("Linkage")},
		{GameInstance, TEXT("StartPlay_NewLevel"), FUNC_Public, EUse::ByName, TEXT("NewLevelName")},
		{MainMenu, TEXT("OnExitGameButtonClicked"), FUNC_Private, EUse::ByName, TEXT("")},
		{MainMenu, TEXT("OnMasterVolumeChanged"), FUNC_Private, EUse::ByName, TEXT("Value")},
		{MainMenu, TEXT("StartNewGame"), FUNC_Protected, EUse::Callable, TEXT("")},
		{PauseMenu, TEXT("ClosePauseMenu"), FUNC_Public, EUse::Callable, TEXT("")},
		{PauseMenu, TEXT("HiddenDialog"), FUNC_Public, EUse::Implemented, TEXT("")},
		{PauseMenu, TEXT("OnExitGameButtonClicked"), FUNC_Public, EUse::ByName, TEXT("")},
		{PauseMenu, TEXT("OnMasterVolumeChanged"), FUNC_Public, EUse::ByName, TEXT("Value")},
		{PauseMenu, TEXT("OnStartNewGameButtonClicked"), FUNC_Private, EUse::ByName, TEXT("")},
		{PauseMenu, TEXT("Pre_ClosePauseMenu"), FUNC_Public, EUse::Overridable, TEXT("")},
		{PauseMenu, TEXT("ReceivedAnswer_NewGame"), FUNC_Public, EUse::ByName, TEXT("Answer")},
		{PauseMenu, TEXT("ShowDialog"), FUNC_Public, EUse::Implemented, TEXT("")},
		{Dialog, TEXT("OnCancelButtonClicked"), FUNC_Protected, EUse::ByName, TEXT("")},
		{Dialog, TEXT("OnOkayButtonClicked"), FUNC_Protected, EUse::ByName, TEXT("")},
	};
	ExpectOffered(Cases);
	// Only the content's layouts of the main menu are ever made; the pause menu and the dialog may be used as they are.
	EXPECT_TRUE(UUW_MainMenu::StaticClass()->HasAnyClassFlags(CLASS_Abstract));
	EXPECT_FALSE(UUW_PauseMenu::StaticClass()->HasAnyClassFlags(CLASS_Abstract));
	EXPECT_FALSE(UUW_DialogFrame::StaticClass()->HasAnyClassFlags(CLASS_Abstract));
}

TEST(MenuReflection, TheTriggerAndTheMissionsOfferTheContentWhatItMayUse)
{
	UObjectBuildAll();
	const auto Trigger = &AEvent_Initiator_atMap::StaticClass;
	const auto Missions = &UManagment_Missions::StaticClass;
	const FFunctionCase Cases[] = {
		{Trigger, TEXT("Activate"), FUNC_Public, EUse::Callable, TEXT("")},
		{Trigger, TEXT("OnActivate"), FUNC_Public, EUse::Implemented, TEXT("")},
		{Trigger, TEXT("OnTrigger_Character"), FUNC_Public, EUse::Implemented, TEXT("")},
		{Trigger, TEXT("OnTriggered"), FUNC_Private, EUse::ByName, TEXT("OverlappedComponent,OtherActor,OtherComp,OtherBodyIndex,bFromSweep,SweepResult")},
		{Missions, TEXT("CreateNewMission"), FUNC_Public, EUse::Overridable, TEXT("ID")},
		{Missions, TEXT("CreateQuest_GoTo"), FUNC_Public, EUse::Overridable, TEXT("ID,InitiatorActor")},
		{Missions, TEXT("CreateQuest_KillAll"), FUNC_Public, EUse::Overridable, TEXT("ID,CountLiveEnemy")},
		{Missions, TEXT("UpdateQuest_KillAll"), FUNC_Public, EUse::Overridable, TEXT("ID,CountLiveEnemy")},
	};
	ExpectOffered(Cases);

	// The trigger's members in their order, what the content may do with each, and the events' signatures.
	TArray<FString> Members;
	for (const FProperty* Property : AEvent_Initiator_atMap::StaticClass()->GetOwnProperties())
	{
		Members.Add(Property->GetName());
	}
	EXPECT_EQ(FString::Join(Members, TEXT(",")), TEXT("OnTriggerCharacterEvent,GameInstance,BillboardComponent,SphereComponent"));
	const UClass* TriggerClass = AEvent_Initiator_atMap::StaticClass();
	EXPECT_TRUE(TriggerClass->FindPropertyByName(FName(TEXT("OnTriggerCharacterEvent")))->HasAllPropertyFlags(CPF_BlueprintAssignable | CPF_BlueprintCallable));
	EXPECT_TRUE(TriggerClass->FindPropertyByName(FName(TEXT("GameInstance")))->HasAllPropertyFlags(CPF_BlueprintReadOnly | CPF_NativeAccessSpecifierProtected));
	EXPECT_TRUE(TriggerClass->FindPropertyByName(FName(TEXT("SphereComponent")))->HasAllPropertyFlags(CPF_Edit | CPF_NativeAccessSpecifierPrivate));
	EXPECT_FALSE(TriggerClass->HasAnyClassFlags(CLASS_Abstract)) << "placed in maps as it is";
	EXPECT_EQ(FTriggerCharacter::StaticSignature()->GetName(), TEXT("TriggerCharacter__DelegateSignature"));
	EXPECT_EQ(FTriggerCharacter::StaticSignature()->NumParms, 0);

	// The hero's quest event comes first among its members and carries the mission's ID.
	EXPECT_EQ(AMaster_Character::StaticClass()->GetOwnProperties()[0]->GetName(), TEXT("OnCompleteQuestEvent"));
	EXPECT_EQ(FCompleteQuest::StaticSignature()->GetName(), TEXT("CompleteQuest__DelegateSignature"));
	EXPECT_EQ(ParameterNames(FCompleteQuest::StaticSignature()), TEXT("ID"));
	EXPECT_TRUE(UManagment_Missions::StaticClass()->HasAllClassFlags(CLASS_Interface | CLASS_Abstract));
	EXPECT_EQ(StaticEnum<EMissionID>()->GetNameStringByValue(5), TEXT("Mission_6"));
}
