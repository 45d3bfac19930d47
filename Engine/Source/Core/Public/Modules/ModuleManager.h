#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/Map.h"
#include "Logging/LogMacros.h"
#include "Misc/App.h"
#include "Modules/ModuleInterface.h"
#include "Templates/Function.h"
#include "Templates/UniquePtr.h"
#include "UObject/NameTypes.h"

CORE_API DECLARE_LOG_CATEGORY_EXTERN(LogModuleManager, Log, All);

// A module with no code of its own.
class FDefaultModuleImpl : public IModuleInterface
{
};

class FDefaultGameModuleImpl : public FDefaultModuleImpl
{
public:
	bool IsGameModule() const override
	{
		return true;
	}
};

// Creates a module instance; the module manager takes ownership of the result.
using FModuleFactory = TFunction<IModuleInterface*()>;

// Knows every module linked into the program (they register themselves at static initialisation through
// IMPLEMENT_MODULE), creates them on demand and shuts them down in reverse load order.
class FModuleManager
{
public:
	// Constructed on first use, since registrants in any library may call it during static initialisation.
	static CORE_API FModuleManager& Get();

	// Registering a name again replaces its factory; an already loaded instance is kept.
	CORE_API void RegisterModule(FName ModuleName, FModuleFactory Factory);

	CORE_API bool IsModuleRegistered(FName ModuleName) const;

	// Creates the module and calls StartupModule the first time; later calls return the same instance.
	// nullptr when no module of that name is registered.
	CORE_API IModuleInterface* LoadModule(FName ModuleName);

	// The loaded instance, or nullptr; never loads.
	CORE_API IModuleInterface* GetModule(FName ModuleName) const;

	CORE_API bool IsModuleLoaded(FName ModuleName) const;

	// Shuts down and destroys one module. False when it was not loaded.
	CORE_API bool UnloadModule(FName ModuleName);

	// Calls PreUnloadCallback on every loaded module, then ShutdownModule and destruction one by one, both in
	// reverse load order (a module loaded by another's StartupModule counts as loaded before it).
	CORE_API void ShutdownModules();

	// In registration order.
	CORE_API TArray<FName> GetRegisteredModuleNames() const;

	// In load order.
	CORE_API TArray<FName> GetLoadedModuleNames() const;

	CORE_API void SetPrimaryGameModuleName(FName ModuleName);

	// The module named by IMPLEMENT_PRIMARY_GAME_MODULE, or "" when there is none.
	static CORE_API const TCHAR* GetPrimaryGameModuleName();

	template <typename ModuleType>
	static ModuleType* LoadModulePtr(FName ModuleName)
	{
		return static_cast<ModuleType*>(Get().LoadModule(ModuleName));
	}

	// Fatal when the module is not registered.
	template <typename ModuleType>
	static ModuleType& LoadModuleChecked(FName ModuleName)
	{
		IModuleInterface* Module = Get().LoadModule(ModuleName);
		if (Module == nullptr)
		{
			UE_LOG(LogModuleManager, Fatal, TEXT("Failed to find module '%s'"), ModuleName.GetPlainNameString());
		}
		return static_cast<ModuleType&>(*Module);
	}

	template <typename ModuleType>
	static ModuleType* GetModulePtr(FName ModuleName)
	{
		return static_cast<ModuleType*>(Get().GetModule(ModuleName));
	}

	// Fatal when the module is not loaded.
	template <typename ModuleType>
	static ModuleType& GetModuleChecked(FName ModuleName)
	{
		IModuleInterface* Module = Get().GetModule(ModuleName);
		if (Module == nullptr)
		{
			UE_LOG(LogModuleManager, Fatal, TEXT("Module '%s' is not loaded"), ModuleName.GetPlainNameString());
		}
		return static_cast<ModuleType&>(*Module);
	}

private:
	FModuleManager() = default;

	TMap<FName, FModuleFactory> Factories;
	TMap<FName, TUniquePtr<IModuleInterface>> Modules;
	TArray<FName> LoadOrder;
	FName PrimaryGameModuleName;
};

// Registers a module class under a name when the program starts.
template <typename ModuleClass>
class FStaticallyLinkedModuleRegistrant
{
public:
	explicit FStaticallyLinkedModuleRegistrant(const TCHAR* ModuleName)
	{
		FModuleManager::Get().RegisterModule(FName(ModuleName), []() -> IModuleInterface* { return new ModuleClass(); });
	}
};

template <typename ModuleClass>
class FPrimaryGameModuleRegistrant
{
public:
	FPrimaryGameModuleRegistrant(const TCHAR* ModuleName, const TCHAR* GameName)
	{
		const FName Name(ModuleName);
		FModuleManager::Get().RegisterModule(Name, []() -> IModuleInterface* { return new ModuleClass(); });
		FModuleManager::Get().SetPrimaryGameModuleName(Name);
		FApp::SetProjectName(GameName);
	}
};

// Registers ModuleImplClass as the module ModuleName (a bare identifier). Each use also defines the function
// IMPLEMENT_MODULE_<ModuleName>: a linker drops unreferenced objects from static libraries, registrant and all,
// so the program can call it (or link the library whole) to keep the module in.
#define IMPLEMENT_MODULE(ModuleImplClass, ModuleName) \
	extern "C" void IMPLEMENT_MODULE_##ModuleName() \
	{ \
	} \
	static FStaticallyLinkedModuleRegistrant<ModuleImplClass> ModuleRegistrant##ModuleName(TEXT(#ModuleName));

#define IMPLEMENT_GAME_MODULE(ModuleImplClass, ModuleName) IMPLEMENT_MODULE(ModuleImplClass, ModuleName)

// Also makes it the primary game module and sets the project name to GameName (a string literal).
#define IMPLEMENT_PRIMARY_GAME_MODULE(ModuleImplClass, ModuleName, GameName) \
	extern "C" void IMPLEMENT_MODULE_##ModuleName() \
	{ \
	} \
	static FPrimaryGameModuleRegistrant<ModuleImplClass> PrimaryGameModuleRegistrant##ModuleName(TEXT(#ModuleName), TEXT(GameName));
