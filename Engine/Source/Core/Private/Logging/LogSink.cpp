#include "Logging/LogSink.h"

#include <cstdio>
#include <utility>

FLogSink& FLogSink::Get()
{
	// Never destroyed, so logging keeps working while other statics are torn down.
	static FLogSink* Sink = new FLogSink();
	return *Sink;
}

void FLogSink::SetPrintToStdout(bool bEnable)
{
	bPrintToStdout = bEnable;
}

bool FLogSink::IsPrintingToStdout() const
{
	return bPrintToStdout;
}

FLogListenerHandle FLogSink::AddListener(FLogListener Listener)
{
	FLogListenerHandle Handle;
	Handle.Id = ++LastListenerId;
	Listeners.Emplace(Handle.Id, std::move(Listener));
	return Handle;
}

void FLogSink::RemoveListener(FLogListenerHandle Handle)
{
	if (Handle.IsValid())
	{
		Listeners.RemoveAll([Handle](const TPair<int32, FLogListener>& Entry) { return Entry.Key == Handle.Id; });
	}
}

int32 FLogSink::GetNumListeners() const
{
	return Listeners.Num();
}

void FLogSink::EmitLine(const FString& Line)
{
	if (bPrintToStdout)
	{
		std::fwrite(*Line, 1, static_cast<SIZE_T>(Line.Len()), stdout);
		std::fputc('\n', stdout);
		// Flushed per line so the output interleaves correctly with stderr and survives a hard exit.
		std::fflush(stdout);
	}

	// Listeners may add or remove listeners while being called: walk a snapshot of the ids and look each one
	// up again, so a removed listener is never called and the array may change underneath.
	TArray<int32> Ids;
	Ids.Reserve(Listeners.Num());
	for (const TPair<int32, FLogListener>& Entry : Listeners)
	{
		Ids.Add(Entry.Key);
	}
	for (const int32 Id : Ids)
	{
		const TPair<int32, FLogListener>* Entry = Listeners.FindByPredicate([Id](const TPair<int32, FLogListener>& Candidate) { return Candidate.Key == Id; });
		if (Entry != nullptr && Entry->Value)
		{
			// Copied, so a listener that removes itself does not destroy the callable it is running in.
			const FLogListener Listener = Entry->Value;
			Listener(Line);
		}
	}
}

void FLogSink::Flush()
{
	std::fflush(stdout);
	std::fflush(stderr);
}
