#pragma once

#include "CoreTypes.h"

// A unit of engine or game code that the module manager starts up and shuts down.
class IModuleInterface
{
public:
	virtual ~IModuleInterface() = default;

	// Called once, right after the module is created by FModuleManager::LoadModule.
	virtual void StartupModule()
	{
	}

	// Called on every module before any of them is shut down.
	virtual void PreUnloadCallback()
	{
	}

	// Called just before the module is destroyed.
	virtual void ShutdownModule()
	{
	}

	virtual bool SupportsDynamicReloading()
	{
		return true;
	}

	virtual bool SupportsAutomaticShutdown()
	{
		return true;
	}

	virtual bool IsGameModule() const
	{
		return false;
	}
};
