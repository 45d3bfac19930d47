/*
 * Checks registration, loading and shutdown of modules through the one process-wide manager.
 * Modules register a factory under a name, either from a macro during static initialisation or by
 * hand in a test, and LoadModule creates and starts them. Recording modules append each lifecycle
 * event to one shared list, which the tests compare with the expected sequence. That list spans
 * all tests, so each test gives its modules names of their own and filters the events by prefix.
 */
#include "Misc/App.h"
#include "Modules/ModuleManager.h"

#include "CoreTestPrinters.h"

#include <gtest/gtest.h>

namespace
{
	// What the recording modules did, as "Module:Event" strings.
	TArray<FString>& ModuleEvents()
	{
		// A function-local static is built on first use, so it is ready whenever the first module
		// records something.
		static TArray<FString> Events;
		return Events;
	}

	class FRecordingModule : public IModuleInterface
	{
	public:
		// Both pointers are kept as they are, without a copy of the text, so callers must pass
		// strings that outlive the module, such as literals.
		explicit FRecordingModule(const TCHAR* InName, const TCHAR* InDependency = nullptr)
			: Name(InName)
			, Dependency(InDependency)
		{
		}

		~FRecordingModule() override
		{
			// Recorded from the destructor, so the list shows when the manager deletes the module,
			// not just when it shuts it down.
			Record(TEXT("Destroyed"));
		}

		void StartupModule() override
		{
			// Recorded before the dependency is loaded, so Order_A:Startup comes ahead of
			// Order_B:Startup although Order_B finishes first.
			Record(TEXT("Startup"));
			if (Dependency != nullptr)
			{
				// Calls back into the manager while it is still loading this module, so nested
				// loads have to work.
				FModuleManager::Get().LoadModule(Dependency);
			}
		}

		void PreUnloadCallback() override
		{
			Record(TEXT("PreUnload"));
		}

		void ShutdownModule() override
		{
			Record(TEXT("Shutdown"));
		}

	private:
		void Record(const TCHAR* Event)
		{
			ModuleEvents().Add(FString::Printf(TEXT("%s:%s"), Name, Event));
		}

		const TCHAR* Name;
		const TCHAR* Dependency;
	};

	// Adds nothing to its base, but a type of its own lets a dynamic_cast prove which class the
	// manager created.
	class FCoreTestGameModule : public FDefaultGameModuleImpl
	{
	};

	// Returns matching events in the order they were recorded. The match is case-sensitive and at
	// the start only.
	TArray<FString> EventsWithPrefix(const TCHAR* Prefix)
	{
		return ModuleEvents().FilterByPredicate([Prefix](const FString& Event) { return Event.StartsWith(Prefix, ESearchCase::CaseSensitive); });
	}
}

// Defines static registrants that run before main: this one also supplies the primary module name
// and the project name, the next one only registers a module.
IMPLEMENT_PRIMARY_GAME_MODULE(FCoreTestGameModule, CoreTestGame, "CoreTestProject");
IMPLEMENT_MODULE(FDefaultModuleImpl, CoreTestPlainModule);

// Nothing in this test sets the project name: the registrant above did, before main ran.
TEST(ModuleManager, PrimaryGameModuleRegistersAtStaticInitialisation)
{
	EXPECT_STREQ(FApp::GetProjectName(), "CoreTestProject");
	EXPECT_STREQ(FModuleManager::GetPrimaryGameModuleName(), "CoreTestGame");
	EXPECT_TRUE(FModuleManager::Get().IsModuleRegistered(TEXT("CoreTestGame")));
	EXPECT_TRUE(FModuleManager::Get().IsModuleRegistered(TEXT("CoreTestPlainModule")));
	EXPECT_TRUE(FModuleManager::Get().GetRegisteredModuleNames().Contains(FName(TEXT("CoreTestGame"))));
}

TEST(ModuleManager, GameModulesSayTheyAreGameModules)
{
	IModuleInterface* Game = FModuleManager::Get().LoadModule(TEXT("CoreTestGame"));
	IModuleInterface* Plain = FModuleManager::Get().LoadModule(TEXT("CoreTestPlainModule"));
	ASSERT_NE(Game, nullptr);
	ASSERT_NE(Plain, nullptr);
	EXPECT_TRUE(Game->IsGameModule());
	EXPECT_FALSE(Plain->IsGameModule());
	EXPECT_NE(dynamic_cast<FCoreTestGameModule*>(Game), nullptr);
}

TEST(ModuleManager, LoadModuleCreatesAndStartsOnce)
{
	int32 NumCreated = 0;
	FModuleManager::Get().RegisterModule(TEXT("LoadOnce"), [&NumCreated]() -> IModuleInterface*
	{
		++NumCreated;
		return new FRecordingModule(TEXT("LoadOnce"));
	});
	EXPECT_FALSE(FModuleManager::Get().IsModuleLoaded(TEXT("LoadOnce")));
	// GetModule only looks up loaded modules; a registered module that was not loaded gives null
	// and its factory does not run.
	EXPECT_EQ(FModuleManager::Get().GetModule(TEXT("LoadOnce")), nullptr);

	IModuleInterface* First = FModuleManager::Get().LoadModule(TEXT("LoadOnce"));
	// Names ignore case, so this finds the running instance and neither creates nor starts a
	// second one.
	IModuleInterface* Second = FModuleManager::Get().LoadModule(TEXT("loadonce"));
	ASSERT_NE(First, nullptr);
	EXPECT_EQ(First, Second);
	EXPECT_EQ(FModuleManager::Get().GetModule(TEXT("LoadOnce")), First);
	EXPECT_TRUE(FModuleManager::Get().IsModuleLoaded(TEXT("LoadOnce")));
	EXPECT_EQ(NumCreated, 1);
	EXPECT_EQ(EventsWithPrefix(TEXT("LoadOnce:")), TArray<FString>({TEXT("LoadOnce:Startup")}));

	// An unknown name gives null here, whereas LoadModuleChecked ends the process.
	EXPECT_EQ(FModuleManager::Get().LoadModule(TEXT("NeverRegistered")), nullptr);
}

TEST(ModuleManager, ShutdownGoesInReverseLoadOrder)
{
	FModuleManager& Manager = FModuleManager::Get();
	// Order_A loads Order_B while starting, so Order_B finishes loading first.
	Manager.RegisterModule(TEXT("Order_A"), []() -> IModuleInterface* { return new FRecordingModule(TEXT("Order_A"), TEXT("Order_B")); });
	Manager.RegisterModule(TEXT("Order_B"), []() -> IModuleInterface* { return new FRecordingModule(TEXT("Order_B")); });
	Manager.RegisterModule(TEXT("Order_C"), []() -> IModuleInterface* { return new FRecordingModule(TEXT("Order_C")); });
	Manager.LoadModule(TEXT("Order_A"));
	Manager.LoadModule(TEXT("Order_C"));

	// Loading finishes in the order B, A, C, so shutdown runs C, A, B. PreUnload goes to all
	// modules first; then each is shut down and destroyed before the next, so Order_A can still
	// rely on Order_B while it stops.
	Manager.ShutdownModules();

	const TArray<FString> Expected = {
		TEXT("Order_A:Startup"),
		TEXT("Order_B:Startup"),
		TEXT("Order_C:Startup"),
		TEXT("Order_C:PreUnload"),
		TEXT("Order_A:PreUnload"),
		TEXT("Order_B:PreUnload"),
		TEXT("Order_C:Shutdown"),
		TEXT("Order_C:Destroyed"),
		TEXT("Order_A:Shutdown"),
		TEXT("Order_A:Destroyed"),
		TEXT("Order_B:Shutdown"),
		TEXT("Order_B:Destroyed"),
	};
	EXPECT_EQ(EventsWithPrefix(TEXT("Order_")), Expected);
	EXPECT_FALSE(Manager.IsModuleLoaded(TEXT("Order_A")));
	EXPECT_FALSE(Manager.IsModuleLoaded(TEXT("Order_B")));
	// ShutdownModules takes down everything loaded, including modules that other tests left
	// running.
	EXPECT_TRUE(Manager.GetLoadedModuleNames().IsEmpty());
	// Unloading keeps the registration, so the module can be found by name again.
	EXPECT_TRUE(Manager.IsModuleRegistered(TEXT("Order_A")));
}

TEST(ModuleManagerDeathTest, LoadModuleCheckedOnAnUnknownModuleIsFatal)
{
	EXPECT_EXIT(FModuleManager::LoadModuleChecked<IModuleInterface>(TEXT("Missing")), ::testing::ExitedWithCode(1),
		"Fatal error: Failed to find module 'Missing'");
}
