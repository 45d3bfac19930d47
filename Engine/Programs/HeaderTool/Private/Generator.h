#pragma once

#include "Model.h"

#include <string>
#include <vector>

namespace HeaderTool
{
	struct FGeneratorOptions
	{
		// "/Script/Tessaryn"
		std::string PackageName;
		// "Tessaryn": names the package's init file.
		std::string ModuleName;
	};

	struct FGeneratedFiles
	{
		// X.generated.h: declarations only, it is included wherever X.h is.
		std::string GeneratedHeader;
		// X.gen.cpp: every definition.
		std::string GenCpp;
	};

	// "Z_Construct_UPackage__Script_Tessaryn" for "/Script/Tessaryn".
	std::string PackageFunctionName(const std::string& PackageName);

	// The two files of one parsed header (which must have no diagnostics). Registry tells which
	// header declares each type the header's properties and parameters name.
	FGeneratedFiles GenerateHeaderFiles(const FHeaderModel& Header, const FTypeRegistry& Registry, const FGeneratorOptions& Options);

	// <Module>.init.gen.cpp: the package and every delegate signature of the module.
	std::string GenerateInitFile(const std::vector<const FHeaderModel*>& Headers, const FGeneratorOptions& Options);
}
