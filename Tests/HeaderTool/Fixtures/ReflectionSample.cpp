/*
 * Gives the functions of the sample class small effects that show from outside, a changed result
 * or a recorded argument, so a call through the generated code can be seen to have arrived with
 * its values.
 */
#include "ReflectionSample.h"

#include "ReflectionSampleOther.h"

float USampleObject::SetVolume(float NewVolume)
{
	LastVolume = NewVolume;
	return NewVolume * 2.f;
}

int32 USampleObject::Sum(const TArray<int32>& Values, int32& OutCount) const
{
	int32 Total = 0;
	for (int32 Value : Values)
	{
		Total += Value;
	}
	OutCount = Values.Num();
	return Total;
}

int32 USampleObject::Twice(int32 Value)
{
	return Value * 2;
}

TMap<FName, int32> USampleObject::CopyScores(TMap<FName, int32> Extra)
{
	TMap<FName, int32> Result = Scores;
	for (const auto& Pair : Extra)
	{
		// Add replaces the value of a key already there, so Extra wins over Scores; Scores itself
		// is unchanged because Result is a copy.
		Result.Add(Pair.Key, Pair.Value);
	}
	return Result;
}

int32 USampleObject::Adjust_Implementation(int32 Amount)
{
	return Health + Amount;
}

void USampleObject::Reset(const FString& Reason)
{
	LastReset = Reason;
}

void USampleObject::Adopt(USampleOther* NewOther)
{
	Other = NewOther;
}

bool USampleObject::Interact_Implementation(UObject* Instigator, int32 Strength)
{
	LastInstigator = Instigator;
	return Strength > 3;
}

FString USampleObject::Describe_Implementation() const
{
	return Title + TEXT("!");
}

void USampleObject::BindSound()
{
	OnSoundChanged.AddDynamic(this, &USampleObject::HandleSound);
}

void USampleObject::HandleSound(float Value)
{
	LastVolume = Value;
	++SoundEvents;
}
