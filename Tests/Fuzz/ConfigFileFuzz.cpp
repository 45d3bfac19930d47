#include "ConfigFile.h"
#include "FuzzChecks.h"

#include <cstddef>
#include <cstdint>
#include <string>

// Any bytes as an ini file: read, or refused with a message that names the file and its line; what is
// read can be looked up.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Bytes, size_t Size)
{
	const FString Text(std::string(reinterpret_cast<const char*>(Bytes), Size));
	FConfigFile Config;
	FString Error;
	if (!Config.Parse(TEXT("Fuzz.ini"), Text, Error))
	{
		FuzzChecks::ExpectReadableMessage(Error.ToStdString(), "Fuzz.ini:");
		return 0;
	}
	FuzzChecks::Expect(Error.IsEmpty());
	const TCHAR* Section = TEXT("/Script/EngineSettings.GameMapsSettings");
	for (const TCHAR* Key : {TEXT("GameDefaultMap"), TEXT("GameInstanceClass"), TEXT(""), TEXT("+Paths")})
	{
		if (const FConfigFile::FValue* Value = Config.Find(Section, Key))
		{
			FuzzChecks::Expect(Value->Line >= 1 && (size_t)Value->Line <= Size);
		}
		for (const FConfigFile::FValue& Value : Config.FindArray(Section, Key))
		{
			FuzzChecks::Expect(Value.Line >= 1 && (size_t)Value.Line <= Size);
		}
	}
	return 0;
}
