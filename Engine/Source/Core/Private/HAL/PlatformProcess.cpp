/*
 * Suspends the calling thread and supplies the process's base directory as a string that ends in a
 * slash.
 */
#include "HAL/PlatformProcess.h"

#include "Containers/UnrealString.h"

#include <chrono>
#include <filesystem>
#include <string>
#include <system_error>
#include <thread>

void FPlatformProcess::Sleep(float Seconds)
{
	if (Seconds > 0.0f)
	{
		std::this_thread::sleep_for(std::chrono::duration<float>(Seconds));
	}
}

const TCHAR* FPlatformProcess::BaseDir()
{
	// Computed on the first call and never freed, so the returned pointer stays valid and later
	// directory changes don't show.
	static const std::string* Directory = []()
	{
		std::error_code Error;
		const std::filesystem::path Current = std::filesystem::current_path(Error);
		std::string Path = Error ? std::string(".") : Current.generic_string();
		if (Path.empty() || Path.back() != '/')
		{
			Path.push_back('/');
		}
		return new std::string(std::move(Path));
	}();
	return Directory->c_str();
}
