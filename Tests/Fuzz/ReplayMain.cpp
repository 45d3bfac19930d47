// Runs a fuzz target once on each file it is given (folders: every file in them), the way libFuzzer
// replays a corpus, so that every build replays the kept findings and the seeds with any compiler.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Bytes, size_t Size);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* ArgC, char*** ArgV);

int main(int ArgC, char** ArgV)
{
	namespace Fs = std::filesystem;
	if (LLVMFuzzerInitialize)
	{
		LLVMFuzzerInitialize(&ArgC, &ArgV);
	}
	std::vector<Fs::path> Inputs;
	for (int Index = 1; Index < ArgC; ++Index)
	{
		const Fs::path Path(ArgV[Index]);
		std::error_code Error;
		if (Fs::is_directory(Path, Error))
		{
			for (const Fs::directory_entry& Entry : Fs::recursive_directory_iterator(Path))
			{
				if (Entry.is_regular_file())
				{
					Inputs.push_back(Entry.path());
				}
			}
		}
		else if (Fs::is_regular_file(Path, Error))
		{
			Inputs.push_back(Path);
		}
		else
		{
			std::printf("skipped %s: not there\n", Path.c_str());
		}
	}
	std::sort(Inputs.begin(), Inputs.end());
	for (const Fs::path& Input : Inputs)
	{
		std::printf("replay %s\n", Input.c_str());
		std::fflush(stdout);
		std::ifstream Stream(Input, std::ios::binary);
		const std::vector<char> Bytes((std::istreambuf_iterator<char>(Stream)), std::istreambuf_iterator<char>());
		LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(Bytes.data()), Bytes.size());
	}
	std::printf("%zu inputs replayed\n", Inputs.size());
	return 0;
}
