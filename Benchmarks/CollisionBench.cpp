// The cost of a world frame as a map fills with armed triggers while the hero walks among them, as a
// ratio to the same frame in the same run with no trigger at all.
#include "CollisionBenchActors.h"

#include "Collision/CollisionScene.h"

#include "Engine/GameInstance.h"
#include "Engine/World.h"
#include "GameFramework/GameModeBase.h"
#include "Math/RandomStream.h"
#include "UObject/UObjectGlobals.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <map>

namespace
{
	constexpr float FrameSeconds = 1.0f / 60.0f;
	// The map is the same size whatever it holds: more triggers stand closer together.
	constexpr float MapHalfWidth = 20000.0f;

	/** A world begun play, with the hero on the floor and Count armed triggers scattered over the map. */
	struct FBenchWorld
	{
		explicit FBenchWorld(int32 Count)
		{
			UObjectBuildAll();
			GameInstance = NewObject<UGameInstance>();
			GameInstance->AddToRoot();
			World = UWorld::CreateWorld(GameInstance, FName(*FString::Printf(TEXT("CollisionBench%d"), Count)), false);
			GameInstance->SetWorld(World);
			World->SetGameMode(World->SpawnActor<AGameModeBase>());
			World->BeginPlay();
			FRandomStream Random(Count);
			for (int32 Index = 0; Index < Count; ++Index)
			{
				const FVector Location(Random.FRandRange(-MapHalfWidth, MapHalfWidth), Random.FRandRange(-MapHalfWidth, MapHalfWidth), 0.0);
				World->SpawnActor<ABenchTrigger>(Location, FRotator());
			}
			Hero = World->SpawnActor<ABenchHero>(FVector(0.0, 0.0, 88.0), FRotator());
			// Arming happens once, when the level is ready: not part of the frames measured.
			World->Tick(FrameSeconds);
		}

		~FBenchWorld()
		{
			GameInstance->RemoveFromRoot();
			CollectGarbage();
		}

		/** One frame of the hero walking a wide circle through the triggers. */
		void Frame()
		{
			Angle += 0.01;
			Hero->AddMovementInput(FVector(FMath::Cos(Angle), FMath::Sin(Angle), 0.0));
			World->Tick(FrameSeconds);
		}

		/** The hero's move of one frame, and the overlap search alone. */
		void MoveAndUpdateOverlaps()
		{
			Angle += 0.01;
			Hero->AddActorWorldOffset(FVector(FMath::Cos(Angle), FMath::Sin(Angle), 0.0) * 10.0);
			World->GetCollisionScene().UpdateOverlaps();
		}

		UGameInstance* GameInstance = nullptr;
		UWorld* World = nullptr;
		ABenchHero* Hero = nullptr;
		double Angle = 0.0;
	};

	/** Runs Step as the measured work and reports its mean, and its ratio to the same series' run with no trigger. */
	template <typename FStep>
	void MeasureAgainstNoTriggers(benchmark::State& State, std::map<int64_t, double>& Means, FStep&& Step)
	{
		const int32 Count = (int32)State.range(0);
		FBenchWorld Bench(Count);
		const int64 EntriesBefore = ABenchTrigger::Entries;
		const auto Start = std::chrono::steady_clock::now();
		for (auto _ : State)
		{
			Step(Bench);
		}
		const double Elapsed = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - Start).count();
		const double Mean = Elapsed / (double)State.iterations();
		Means[Count] = Mean;
		State.counters["us_per_frame"] = Mean / 1000.0;
		State.counters["entries_per_frame"] = (double)(ABenchTrigger::Entries - EntriesBefore) / (double)State.iterations();
		const auto Baseline = Means.find(0);
		if (Baseline != Means.end() && Count > 0)
		{
			State.counters["ratio_to_no_triggers"] = Mean / Baseline->second;
		}
	}

	// The whole world frame: the actors' ticks (every trigger ticks), the hero's walk, the overlap search.
	void BM_WorldFrameWithTriggers(benchmark::State& State)
	{
		static std::map<int64_t, double> Means;
		MeasureAgainstNoTriggers(State, Means, [](FBenchWorld& Bench)
								 { Bench.Frame(); });
	}

	// The overlap search alone, after the hero's move: it looks at the cells around the hero, not at the map.
	void BM_OverlapSearchWithTriggers(benchmark::State& State)
	{
		static std::map<int64_t, double> Means;
		MeasureAgainstNoTriggers(State, Means, [](FBenchWorld& Bench)
								 { Bench.MoveAndUpdateOverlaps(); });
	}

	// In each series the run with no trigger comes first: it is the baseline of the ratios.
	BENCHMARK(BM_WorldFrameWithTriggers)->Arg(0)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
	BENCHMARK(BM_OverlapSearchWithTriggers)->Arg(0)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
