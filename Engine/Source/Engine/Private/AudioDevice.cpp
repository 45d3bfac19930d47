/*
 * Works out how loud a sound class plays from its own volume, its parents' volumes and the base
 * sound mix. Overrides set at run time are kept per mix and, within that, per class, and replace
 * the mix's own adjusters when GetEffectiveVolume walks up the parent chain. Overrides may be
 * stored for a mix that is not the base mix; they take effect once it becomes that.
 */
#include "AudioDevice.h"

#include "Sound/SoundClass.h"
#include "Sound/SoundMix.h"

DEFINE_LOG_CATEGORY_STATIC(LogAudio, Log, All);

void FAudioDevice::SetBaseSoundMix(USoundMix* Mix)
{
	BaseSoundMix = Mix;
	UE_LOG(LogAudio, Log, TEXT("BaseSoundMix %s"), Mix ? *Mix->GetName() : TEXT("None"));
}

void FAudioDevice::SetSoundMixClassOverride(USoundMix* Mix, USoundClass* SoundClass, float Volume, float Pitch, float FadeInTime, bool bApplyToChildren)
{
	if (!Mix || !SoundClass)
	{
		return;
	}
	FMixOverrides* Entry = MixOverrides.FindByPredicate([Mix](const FMixOverrides& Candidate)
														{ return Candidate.Mix == Mix; });
	if (!Entry)
	{
		// Add may move the array's storage, so the entry's address is taken from the returned
		// index afterwards.
		Entry = &MixOverrides[MixOverrides.Add(FMixOverrides{Mix, {}})];
	}
	FClassOverride* Override = Entry->Overrides.FindByPredicate([SoundClass](const FClassOverride& Candidate)
																{ return Candidate.SoundClass == SoundClass; });
	if (!Override)
	{
		Override = &Entry->Overrides[Entry->Overrides.Add(FClassOverride{SoundClass})];
	}
	// Reached for new and existing overrides alike, so a repeated call replaces the earlier values
	// instead of stacking on them.
	Override->Volume = Volume;
	Override->Pitch = Pitch;
	Override->bApplyToChildren = bApplyToChildren;
	UE_LOG(LogAudio, Log, TEXT("Override %s %s volume %g"), *Mix->GetName(), *SoundClass->GetName(), Volume);
}

// Gives the factor Mix applies to SoundClass, with 1 for no change. bInherited says that the class
// was reached as a parent of the one being played. Mix must not be null, which the caller checks.
float FAudioDevice::GetMixAdjustment(const USoundMix* Mix, const USoundClass* SoundClass, bool bInherited) const
{
	for (const FMixOverrides& Entry : MixOverrides)
	{
		if (Entry.Mix != Mix)
		{
			continue;
		}
		for (const FClassOverride& Override : Entry.Overrides)
		{
			if (Override.SoundClass == SoundClass)
			{
				// The override takes the place of the mix's own adjuster for the class, children setting included.
				return (!bInherited || Override.bApplyToChildren) ? Override.Volume : 1.0f;
			}
		}
	}
	// No override: the mix's own adjuster for the class, if it has one.
	for (const FSoundClassAdjuster& Adjuster : Mix->SoundClassEffects)
	{
		if (Adjuster.SoundClassObject == SoundClass && (!bInherited || Adjuster.bApplyToChildren))
		{
			return Adjuster.VolumeAdjuster;
		}
	}
	return 1.0f;
}

float FAudioDevice::GetEffectiveVolume(const USoundClass* SoundClass) const
{
	float Volume = 1.0f;
	bool bInherited = false;
	// Multiplies up the chain: a class at 0.8 under a parent at 0.5, whose override of 0.5 applies
	// to children, gives 0.8 * 0.5 * 0.5 = 0.2.
	for (const USoundClass* Class = SoundClass; Class; Class = Class->ParentClass)
	{
		Volume *= Class->Properties.Volume;
		if (BaseSoundMix)
		{
			Volume *= GetMixAdjustment(BaseSoundMix, Class, bInherited);
		}
		// Set after the first round: from here on the classes are parents, and their adjustments
		// count only if they apply to children.
		bInherited = true;
	}
	return Volume;
}

void FAudioDevice::AddReferencedObjects(FReferenceCollector& Collector)
{
	// Passed by reference, so the collector can clear it. Entries cleared below remain in their
	// arrays but match nothing, since lookups are made with a non-null mix and class.
	Collector.AddReferencedObject(BaseSoundMix);
	for (FMixOverrides& Entry : MixOverrides)
	{
		Collector.AddReferencedObject(Entry.Mix);
		for (FClassOverride& Override : Entry.Overrides)
		{
			Collector.AddReferencedObject(Override.SoundClass);
		}
	}
}
