#pragma once

#include "Model.h"

#include <string>

namespace HeaderTool
{
	struct FSourceFile
	{
		// As given to the tool: diagnostics and #include lines use it.
		std::string Path;
		// Relative to the repository root: the banner and the file id use it.
		std::string RelativePath;
		std::string Text;
	};

	// Records the reflected names a header declares, without checking anything: the header's own
	// run reports its errors.
	void ScanHeaderTypes(const std::string& Path, const std::string& Text, FTypeRegistry& Registry);

	// Reads every reflected declaration of a header. Registry must hold the names of this header
	// (see ScanHeaderTypes) and of every header it may refer to. Problems end up in Diagnostics.
	FHeaderModel ParseHeader(const FSourceFile& File, const FTypeRegistry& Registry);
}
