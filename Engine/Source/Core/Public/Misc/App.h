#pragma once

#include "CoreTypes.h"

// Facts about the running application.
class FApp
{
public:
	// Set at static initialisation by IMPLEMENT_PRIMARY_GAME_MODULE; empty until then.
	static CORE_API void SetProjectName(const TCHAR* InProjectName);
	static CORE_API const TCHAR* GetProjectName();

	static const TCHAR* GetName()
	{
		return GetProjectName();
	}

	// Seconds the current frame advances the game by; the engine loop sets it every frame.
	static CORE_API double GetDeltaTime();
	static CORE_API void SetDeltaTime(double Seconds);

	// Game time in seconds at the start of the current frame.
	static CORE_API double GetCurrentTime();
	static CORE_API void SetCurrentTime(double Seconds);
};
