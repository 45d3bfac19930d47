/*
 * Checks how the game module presents itself to the engine: its registration, its loading and
 * shutdown, the reflected event types in its package, and the start-up checks on the configured
 * game instance class and the project file. Tests that need a running engine make their own
 * FGameSession and write any project file before Start. Start returns 0 on success and 2 for the
 * refused start-ups tested here, with the reason in GetStartError.
 */
#include "GameSession.h"

#include "Misc/App.h"
#include "Modules/ModuleManager.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"
#include "framework/Quorvane_GameInstance.h"
#include "ui/UW_DialogFrame.h"

#include <gtest/gtest.h>

TEST(Module, DeclaringThePrimaryGameModuleNamesTheProject)
{
	// Nothing in this test starts the engine: the name comes from static initialisation alone.
	EXPECT_STREQ(FApp::GetProjectName(), TEXT("Tessaryn"));
	// Registered only means that the manager knows the module by name; whether it is loaded is a
	// separate question, which the later tests ask with IsModuleLoaded.
	EXPECT_TRUE(FModuleManager::Get().GetRegisteredModuleNames().Contains(FName(TEXT("Tessaryn"))));
}

TEST(Module, IsAGameModuleThatReloadsAndShutsDownByItself)
{
	FGameSession Session;
	ASSERT_EQ(Session.Start(), 0) << *Session.GetStartError();
	IModuleInterface* Module = FModuleManager::Get().GetModule(FName(TEXT("Tessaryn")));
	ASSERT_NE(Module, nullptr) << "loaded at start-up";
	EXPECT_TRUE(Module->IsGameModule());
	EXPECT_TRUE(Module->SupportsDynamicReloading());
	EXPECT_TRUE(Module->SupportsAutomaticShutdown());
	// Stopped by hand rather than left to the session's destructor, so that the module's state
	// after shutdown can still be checked.
	Session.Stop();
	EXPECT_FALSE(FModuleManager::Get().IsModuleLoaded(FName(TEXT("Tessaryn")))) << "shut down with the engine";
}

namespace
{
	// Turns a property type into a plain function with one common signature, so that the table of
	// parameters below can hold a pointer to the check for each type. CastField gives null when
	// the property is of another type.
	template <typename T>
	bool IsPropertyOf(FProperty* Property)
	{
		return CastField<T>(Property) != nullptr;
	}
} // namespace

TEST(Module, ThePackageIsCompiledInWithItsEventTypes)
{
	// No session is started in this test, so the reflected types are built here before the package
	// is looked up.
	UObjectBuildAll();
	UPackage* Package = FindPackage(TEXT("/Script/Tessaryn"));
	ASSERT_NE(Package, nullptr);
	// Compared for equality, so any further flag on the package fails the test too.
	EXPECT_EQ(Package->GetPackageFlags(), PKG_CompiledIn);
	EXPECT_EQ(UQuorvane_GameInstance::StaticClass()->GetPackage(), Package);

	struct FEventCase
	{
		const TCHAR* Property;
		const TCHAR* Signature;
		int32 Params;
	};
	// Three of the events share the UnloadCurrentLevel signature, so a change to that delegate
	// type affects the unload event and both pause menu events. A signature is named after its
	// type without the F: FLoadedLevel gives LoadedLevel__DelegateSignature.
	for (const FEventCase& Case : {FEventCase{TEXT("OnChangedGameStateEvent"), TEXT("Changed_GS__DelegateSignature"), 0},
								   FEventCase{TEXT("OnChangesSettingSoundEvent"), TEXT("ChangeSettingsSound__DelegateSignature"), 1},
								   FEventCase{TEXT("OnUnloadCCurrentLevelEvent"), TEXT("UnloadCurrentLevel__DelegateSignature"), 0},
								   FEventCase{TEXT("OnShowPauseMenuEvent"), TEXT("UnloadCurrentLevel__DelegateSignature"), 0},
								   FEventCase{TEXT("OnHiddenPauseMenuEvent"), TEXT("UnloadCurrentLevel__DelegateSignature"), 0},
								   FEventCase{TEXT("OnLevelLoadedEvent"), TEXT("LoadedLevel__DelegateSignature"), 1}})
	{
		FMulticastDelegateProperty* Event = CastField<FMulticastDelegateProperty>(UQuorvane_GameInstance::StaticClass()->FindPropertyByName(FName(Case.Property)));
		// Fatal, because the checks after it go through the pointer.
		ASSERT_NE(Event, nullptr) << Case.Property;
		EXPECT_TRUE(Event->HasAnyPropertyFlags(CPF_BlueprintAssignable));
		EXPECT_EQ(Event->SignatureFunction->GetName(), Case.Signature);
		EXPECT_EQ(Event->SignatureFunction->GetPackage(), Package);
		EXPECT_EQ(Event->SignatureFunction->NumParms, Case.Params);
	}
	// The content binds by these parameter names and types.
	struct FParamCase
	{
		UFunction* Signature;
		const TCHAR* Name;
		bool (*IsOfType)(FProperty*);
	};
	for (const FParamCase& Case : {FParamCase{FChangeSettingsSound::StaticSignature(), TEXT("Value"), &IsPropertyOf<FFloatProperty>},
								   FParamCase{FLoadedLevel::StaticSignature(), TEXT("LevelName"), &IsPropertyOf<FNameProperty>},
								   FParamCase{FReceivedAnswer::StaticSignature(), TEXT("Answer"), &IsPropertyOf<FBoolProperty>}})
	{
		// Exactly one parameter is required first, which makes index 0 valid in the lines below.
		ASSERT_EQ(Case.Signature->GetOwnProperties().Num(), 1) << *Case.Signature->GetName();
		EXPECT_EQ(Case.Signature->GetOwnProperties()[0]->GetName(), Case.Name);
		EXPECT_TRUE(Case.IsOfType(Case.Signature->GetOwnProperties()[0])) << Case.Name;
		EXPECT_EQ(Case.Signature->GetPackage(), Package) << Case.Name;
	}
	EXPECT_EQ(FReceivedAnswer::StaticSignature()->GetName(), TEXT("ReceivedAnswer__DelegateSignature"));
	// The dialog's answer event is native only: the content can neither see nor bind it.
	EXPECT_EQ(UUW_DialogFrame::StaticClass()->FindPropertyByName(FName(TEXT("OnReceivedAnswerEvent"))), nullptr);
}

TEST(StartupChecks, AGameInstanceClassOutsideTheGameStopsStartUp)
{
	FGameSession Session(TEXT("/Script/Engine.GameInstance"));
	EXPECT_EQ(Session.Start(), 2);
	EXPECT_TRUE(Session.GetStartError().Contains(TEXT("DefaultEngine.ini:2: GameInstanceClass: GameInstance does not derive from Quorvane_GameInstance")))
		<< *Session.GetStartError();
}

TEST(StartupChecks, AnUnknownGameInstanceClassStopsStartUp)
{
	FGameSession Session(TEXT("/Game/Nowhere/BP_Missing.BP_Missing_C"));
	EXPECT_EQ(Session.Start(), 2);
	EXPECT_TRUE(Session.GetStartError().Contains(TEXT("DefaultEngine.ini:2: GameInstanceClass: no class '/Game/Nowhere/BP_Missing.BP_Missing_C'")))
		<< *Session.GetStartError();
}

TEST(ProjectFile, TheModulesItNamesAreTheOnesLoaded)
{
	FGameSession Session;
	// An empty module list still starts, which shows that loading follows the project file and not
	// merely the module's presence in the program.
	Session.WriteProjectFile(TEXT("{ \"FileVersion\": 3, \"Modules\": [] }\n"));
	ASSERT_EQ(Session.Start(), 0) << *Session.GetStartError();
	EXPECT_FALSE(FModuleManager::Get().IsModuleLoaded(FName(TEXT("Tessaryn")))) << "the project names no module";
	// The first run has to end before the same session starts again with the new project file.
	Session.Stop();

	Session.WriteProjectFile(TEXT("{ \"Modules\": [ { \"Name\": \"Tessaryn\" } ] }\n"));
	ASSERT_EQ(Session.Start(), 0) << *Session.GetStartError();
	EXPECT_TRUE(FModuleManager::Get().IsModuleLoaded(FName(TEXT("Tessaryn"))));
}

TEST(ProjectFile, AModuleThisProgramLacksStopsStartUpAtItsLine)
{
	FGameSession Session;
	Session.WriteProjectFile(TEXT("{\n\t\"Modules\": [\n\t\t{ \"Name\": \"Tessaryn\" },\n\t\t{\n\t\t\t\"Type\": \"Runtime\",\n\t\t\t\"Name\": \"TessarynEditor\"\n\t\t}\n\t]\n}\n"));
	EXPECT_EQ(Session.Start(), 2);
	EXPECT_TRUE(Session.GetStartError().Contains(TEXT("Tessaryn.uproject:6: this program has no module 'TessarynEditor'"))) << *Session.GetStartError();
	// Tessaryn is listed first and is valid, yet it must not be loaded once a later entry is
	// refused.
	EXPECT_FALSE(FModuleManager::Get().IsModuleLoaded(FName(TEXT("Tessaryn")))) << "nothing is loaded before the file is checked";
}
