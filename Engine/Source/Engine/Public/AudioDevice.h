#pragma once

#include "CoreMinimal.h"
#include "UObject/GCObject.h"

class USoundClass;
class USoundMix;

/**
 * A world's audio: the active base mix and the class overrides given to each mix. An override is
 * kept with its mix, so one given before the mix becomes the base mix holds once it does.
 */
class ENGINE_API FAudioDevice : public FGCObject
{
public:
	void SetBaseSoundMix(USoundMix* Mix);
	USoundMix* GetBaseSoundMix() const { return BaseSoundMix; }

	/** Replaces the override of that class in the mix. */
	void SetSoundMixClassOverride(USoundMix* Mix, USoundClass* SoundClass, float Volume, float Pitch, float FadeInTime, bool bApplyToChildren);

	/** The volume sounds of the class play at under the active base mix (its own volume, its parents', the adjustments). */
	float GetEffectiveVolume(const USoundClass* SoundClass) const;

	void AddReferencedObjects(FReferenceCollector& Collector) override;
	FString GetReferencerName() const override { return TEXT("FAudioDevice"); }

private:
	struct FClassOverride
	{
		USoundClass* SoundClass = nullptr;
		float Volume = 1.0f;
		float Pitch = 1.0f;
		bool bApplyToChildren = false;
	};
	struct FMixOverrides
	{
		USoundMix* Mix = nullptr;
		TArray<FClassOverride> Overrides;
	};

	/** The adjustment the mix makes to exactly this class, or to an ancestor that hands it down. */
	float GetMixAdjustment(const USoundMix* Mix, const USoundClass* SoundClass, bool bInherited) const;

	USoundMix* BaseSoundMix = nullptr;
	TArray<FMixOverrides> MixOverrides;
};
