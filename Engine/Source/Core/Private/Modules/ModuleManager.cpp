/*
 * Creates modules on demand from registered factories, owns them and shuts them down in reverse
 * order of loading. RegisterModule stores just a factory; LoadModule runs it, keeps the instance
 * in Modules and calls StartupModule. LoadOrder lists modules whose startup has returned, and both
 * unloading paths use it alongside Modules. Pointers handed out stay owned by the manager and die
 * when the module is unloaded.
 */
#include "Modules/ModuleManager.h"

#include <utility>

DEFINE_LOG_CATEGORY(LogModuleManager);

FModuleManager& FModuleManager::Get()
{
	// Never destroyed: teardown order against other statics is unknowable, and ShutdownModules is the
	// orderly exit path.
	static FModuleManager* Manager = new FModuleManager();
	return *Manager;
}

void FModuleManager::RegisterModule(FName ModuleName, FModuleFactory Factory)
{
	Factories.Add(ModuleName, std::move(Factory));
}

bool FModuleManager::IsModuleRegistered(FName ModuleName) const
{
	return Factories.Contains(ModuleName);
}

IModuleInterface* FModuleManager::LoadModule(FName ModuleName)
{
	if (IModuleInterface* Existing = GetModule(ModuleName))
	{
		return Existing;
	}
	const FModuleFactory* Factory = Factories.Find(ModuleName);
	// An empty factory counts as unregistered, since calling it would fail.
	if (Factory == nullptr || !*Factory)
	{
		UE_LOG(LogModuleManager, Warning, TEXT("No module named '%s' is registered"), ModuleName.GetPlainNameString());
		return nullptr;
	}
	IModuleInterface* Module = (*Factory)();
	if (Module == nullptr)
	{
		UE_LOG(LogModuleManager, Warning, TEXT("The factory of module '%s' returned nothing"), ModuleName.GetPlainNameString());
		return nullptr;
	}

	// Recorded before StartupModule so a module that asks for itself during startup gets itself back; added to
	// the load order afterwards so modules it loads in turn shut down after it.
	Modules.Add(ModuleName, TUniquePtr<IModuleInterface>(Module));
	// Startup may load further modules and so change the map, but the raw pointer stays good
	// because the instance has its own allocation.
	Module->StartupModule();
	// If A loads B during startup, the order becomes B, A, so A shuts down first while B still
	// exists.
	LoadOrder.Add(ModuleName);
	return Module;
}

IModuleInterface* FModuleManager::GetModule(FName ModuleName) const
{
	const TUniquePtr<IModuleInterface>* Module = Modules.Find(ModuleName);
	return Module != nullptr ? Module->Get() : nullptr;
}

bool FModuleManager::IsModuleLoaded(FName ModuleName) const
{
	return GetModule(ModuleName) != nullptr;
}

bool FModuleManager::UnloadModule(FName ModuleName)
{
	IModuleInterface* Module = GetModule(ModuleName);
	if (Module == nullptr)
	{
		return false;
	}
	Module->PreUnloadCallback();
	// Both callbacks run before the removal below, which destroys the instance; until then
	// GetModule still finds it.
	Module->ShutdownModule();
	LoadOrder.Remove(ModuleName);
	Modules.Remove(ModuleName);
	return true;
}

void FModuleManager::ShutdownModules()
{
	// A copy, because the second loop removes entries from LoadOrder and callbacks may unload
	// modules themselves. The lookups skip modules already gone.
	const TArray<FName> Order = LoadOrder;
	// A full pass of its own, so the pre-unload callbacks run before this function shuts down the
	// first module.
	for (int32 Index = Order.Num() - 1; Index >= 0; --Index)
	{
		if (IModuleInterface* Module = GetModule(Order[Index]))
		{
			Module->PreUnloadCallback();
		}
	}
	for (int32 Index = Order.Num() - 1; Index >= 0; --Index)
	{
		if (IModuleInterface* Module = GetModule(Order[Index]))
		{
			Module->ShutdownModule();
			LoadOrder.Remove(Order[Index]);
			Modules.Remove(Order[Index]);
		}
	}
}

TArray<FName> FModuleManager::GetRegisteredModuleNames() const
{
	TArray<FName> Names;
	Factories.GetKeys(Names);
	return Names;
}

TArray<FName> FModuleManager::GetLoadedModuleNames() const
{
	// A module still inside StartupModule isn't listed yet, though IsModuleLoaded already returns
	// true for it.
	return LoadOrder;
}

void FModuleManager::SetPrimaryGameModuleName(FName ModuleName)
{
	PrimaryGameModuleName = ModuleName;
}

const TCHAR* FModuleManager::GetPrimaryGameModuleName()
{
	const FName Primary = Get().PrimaryGameModuleName;
	// An unset name gives an empty string rather than the text of the None name.
	return Primary.IsNone() ? TEXT("") : Primary.GetPlainNameString();
}
