/*
 * Adds the argument to a running total in the bodies that take one and leaves the rest empty, so a
 * timed call costs little beyond the call itself.
 */
#include "BenchmarkFixtures.h"

void UBenchLevel1::Bump_Implementation(int32 Amount)
{
	Total += Amount;
}

void UBenchLevel1::Touch(int32 Amount)
{
	Total += Amount;
}

void UBenchLevel2::LevelTwo()
{
}

void UBenchLevel3::LevelThree()
{
}

void UBenchLevel4::LevelFour()
{
}

void UBenchLevel5::LevelFive()
{
}

void UBenchLevel6::LevelSix()
{
}

void UBenchListener::OnSignal(int32 Value)
{
	Total += Value;
}
