#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/UnrealString.h"
#include "Templates/Function.h"
#include "Templates/Tuple.h"

// Receives each finished log line, without a trailing newline.
using FLogListener = TFunction<void(const FString& Line)>;

// Names a registered listener so it can be removed again. Zero means none.
struct FLogListenerHandle
{
	int32 Id = 0;

	bool IsValid() const
	{
		return Id != 0;
	}
};

// The process-wide log output. Every line is produced whether or not anything prints it, then copied to
// standard output (off by default; the program switches it on) and to each listener in the order they were added.
class FLogSink
{
public:
	static CORE_API FLogSink& Get();

	CORE_API void SetPrintToStdout(bool bEnable);
	CORE_API bool IsPrintingToStdout() const;

	CORE_API FLogListenerHandle AddListener(FLogListener Listener);

	// Safe to call from inside a listener; unknown or invalid handles are ignored.
	CORE_API void RemoveListener(FLogListenerHandle Handle);

	CORE_API int32 GetNumListeners() const;

	// Sends one finished line to standard output (when enabled) and to the listeners.
	CORE_API void EmitLine(const FString& Line);

	CORE_API void Flush();

private:
	FLogSink() = default;

	TArray<TPair<int32, FLogListener>> Listeners;
	int32 LastListenerId = 0;
	bool bPrintToStdout = false;
};
