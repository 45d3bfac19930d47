// Costs of the reflection conventions, as ratios to a plain C++ baseline measured in the same run.
#include "BenchmarkFixtures.h"

#include "UObject/UObjectGlobals.h"

#include <atomic>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <functional>
#include <new>
#include <string>
#include <vector>

// Counts heap allocations, so the broadcast's claim of none is measured rather than assumed.
static std::atomic<int64_t> GAllocations{0};
void* operator new(std::size_t Size)
{
	++GAllocations;
	if (void* Memory = std::malloc(Size ? Size : 1))
	{
		return Memory;
	}
	throw std::bad_alloc();
}
void operator delete(void* Memory) noexcept
{
	std::free(Memory);
}
void operator delete(void* Memory, std::size_t) noexcept
{
	std::free(Memory);
}

namespace
{
	UBenchLevel6* DeepObject()
	{
		UObjectBuildAll();
		static UBenchLevel6* Object = []
		{
			UBenchLevel6* Made = NewObject<UBenchLevel6>();
			Made->AddToRoot();
			return Made;
		}();
		return Object;
	}

	// Baseline: the native body called directly through the vtable.
	void BM_DirectVirtualCall(benchmark::State& State)
	{
		UBenchLevel1* Object = DeepObject();
		for (auto _ : State)
		{
			Object->Bump_Implementation(1);
			benchmark::DoNotOptimize(Object->Total);
		}
	}
	BENCHMARK(BM_DirectVirtualCall);

	// A native event's generated body (two calls deep: the native entry, then the virtual default body):
	// look the name up on the six-level-deep class, fill the block, ProcessEvent.
	void BM_RaiseEventByName(benchmark::State& State)
	{
		UBenchLevel1* Object = DeepObject();
		for (auto _ : State)
		{
			Object->Bump(1);
			benchmark::DoNotOptimize(Object->Total);
		}
	}
	BENCHMARK(BM_RaiseEventByName);

	// A native function raised by name: the lookup on the six-level-deep class and ProcessEvent.
	void BM_RaiseNativeFunctionByName(benchmark::State& State)
	{
		UBenchLevel1* Object = DeepObject();
		static const FName TouchName(TEXT("Touch"));
		for (auto _ : State)
		{
			struct
			{
				int32 Amount;
			} Parms{1};
			Object->ProcessEvent(Object->FindFunctionChecked(TouchName), &Parms);
			benchmark::DoNotOptimize(Object->Total);
		}
	}
	BENCHMARK(BM_RaiseNativeFunctionByName);

	// ProcessEvent on a function found once, as a binding or a latent callback does.
	void BM_ProcessEventFoundOnce(benchmark::State& State)
	{
		UBenchLevel1* Object = DeepObject();
		UFunction* Touch = Object->FindFunctionChecked(FName(TEXT("Touch")));
		struct
		{
			int32 Amount;
		} Parms{1};
		for (auto _ : State)
		{
			Object->ProcessEvent(Touch, &Parms);
			benchmark::DoNotOptimize(Object->Total);
		}
	}
	BENCHMARK(BM_ProcessEventFoundOnce);

	// Baseline for broadcasts: a loop over std::function entries calling the same handlers.
	void BM_StdFunctionLoop(benchmark::State& State)
	{
		UObjectBuildAll();
		std::vector<UBenchListener*> Listeners;
		std::vector<std::function<void(int32)>> Entries;
		for (int64 Index = 0; Index < State.range(0); ++Index)
		{
			UBenchListener* Listener = NewObject<UBenchListener>();
			Listener->AddToRoot();
			Listeners.push_back(Listener);
			Entries.push_back([Listener](int32 Value)
							  { Listener->OnSignal(Value); });
		}
		for (auto _ : State)
		{
			// A copy first, as a broadcast that lets handlers unbind must make.
			std::vector<std::function<void(int32)>> Copy = Entries;
			for (std::function<void(int32)>& Entry : Copy)
			{
				Entry(1);
			}
			benchmark::ClobberMemory();
		}
		State.SetItemsProcessed(State.iterations() * State.range(0));
	}
	BENCHMARK(BM_StdFunctionLoop)->Arg(1)->Arg(10)->Arg(100);

	void BM_Broadcast(benchmark::State& State)
	{
		UBenchLevel1* Emitter = DeepObject();
		Emitter->OnSignalEvent.Clear();
		for (int64 Index = 0; Index < State.range(0); ++Index)
		{
			UBenchListener* Listener = NewObject<UBenchListener>();
			Listener->AddToRoot();
			Emitter->OnSignalEvent.AddDynamic(Listener, &UBenchListener::OnSignal);
		}
		const int64_t AllocationsBefore = GAllocations.load();
		for (auto _ : State)
		{
			Emitter->OnSignalEvent.Broadcast(1);
			benchmark::ClobberMemory();
		}
		State.counters["allocs_per_broadcast"] = benchmark::Counter((double)(GAllocations.load() - AllocationsBefore) / (double)State.iterations());
		State.SetItemsProcessed(State.iterations() * State.range(0));
	}
	BENCHMARK(BM_Broadcast)->Arg(1)->Arg(10)->Arg(16)->Arg(100);

	void BM_NameFromString(benchmark::State& State)
	{
		std::vector<std::string> Words;
		for (int32 Index = 0; Index < 64; ++Index)
		{
			Words.push_back("OnLevelLoadedEvent_" + std::to_string(Index));
		}
		for (const std::string& Word : Words)
		{
			FName Warm(Word.c_str());
		}
		size_t Index = 0;
		for (auto _ : State)
		{
			FName Name(Words[Index++ & 63].c_str());
			benchmark::DoNotOptimize(Name);
		}
	}
	BENCHMARK(BM_NameFromString);
} // namespace

BENCHMARK_MAIN();
