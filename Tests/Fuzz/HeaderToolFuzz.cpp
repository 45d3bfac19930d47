#include "Driver.h"
#include "FuzzChecks.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Any bytes as a header for the header tool: it reports what it cannot read as FILE:LINE:COL
// diagnostics or writes the generated files, and does the same again for the same header.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Bytes, size_t Size)
{
	const std::vector<HeaderTool::FSourceFile> Headers = {
		HeaderTool::FSourceFile{"Fuzz/Sample.h", "Fuzz/Sample.h", std::string(reinterpret_cast<const char*>(Bytes), Size)},
	};
	const HeaderTool::FGeneratorOptions Options{"/Script/Fuzz", "Fuzz"};
	const HeaderTool::FModuleResult First = HeaderTool::GenerateModule(Headers, {}, Options);
	for (const HeaderTool::FDiagnostic& Diagnostic : First.Diagnostics)
	{
		FuzzChecks::Expect(Diagnostic.Format().rfind("Fuzz/Sample.h:", 0) == 0);
	}
	FuzzChecks::Expect(First.Diagnostics.empty() || First.Files.empty());
	const HeaderTool::FModuleResult Second = HeaderTool::GenerateModule(Headers, {}, Options);
	FuzzChecks::Expect(Second.Files.size() == First.Files.size() && Second.Diagnostics.size() == First.Diagnostics.size());
	for (size_t Index = 0; Index < First.Files.size(); ++Index)
	{
		FuzzChecks::Expect(First.Files[Index].Content == Second.Files[Index].Content);
	}
	return 0;
}
