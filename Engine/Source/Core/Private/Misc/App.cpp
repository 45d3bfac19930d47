#include "Misc/App.h"

#include <string>

namespace
{
	struct FAppState
	{
		std::string ProjectName;
		double DeltaTime = 1.0 / 30.0;
		double CurrentTime = 0.0;
	};

	// Built on first use: IMPLEMENT_PRIMARY_GAME_MODULE sets the project name from other libraries' static
	// initialisers. Never destroyed, so the name stays readable during static teardown.
	FAppState& GetAppState()
	{
		static FAppState* State = new FAppState();
		return *State;
	}
}

void FApp::SetProjectName(const TCHAR* InProjectName)
{
	GetAppState().ProjectName = InProjectName != nullptr ? InProjectName : "";
}

const TCHAR* FApp::GetProjectName()
{
	return GetAppState().ProjectName.c_str();
}

double FApp::GetDeltaTime()
{
	return GetAppState().DeltaTime;
}

void FApp::SetDeltaTime(double Seconds)
{
	GetAppState().DeltaTime = Seconds;
}

double FApp::GetCurrentTime()
{
	return GetAppState().CurrentTime;
}

void FApp::SetCurrentTime(double Seconds)
{
	GetAppState().CurrentTime = Seconds;
}
