#include "FuzzChecks.h"
#include "SaveGameFormat.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Any input: the reader must refuse it with a reason or accept it, and whatever it accepts must write out
// to a slot that reads again and writes out to the very same bytes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Bytes, size_t Size)
{
	SaveGameFormat::FSaveGameData Data;
	std::string Error;
	if (!SaveGameFormat::Read(Bytes, Size, Data, Error))
	{
		FuzzChecks::Expect(!Error.empty());
		return 0;
	}
	const std::vector<uint8_t> FirstSave = SaveGameFormat::Write(Data);
	SaveGameFormat::FSaveGameData Reread;
	FuzzChecks::Expect(SaveGameFormat::Read(FirstSave.data(), FirstSave.size(), Reread, Error));
	FuzzChecks::Expect(SaveGameFormat::Write(Reread) == FirstSave);
	return 0;
}
