/*
 * Checks how volume overrides, stored per sound mix and sound class, change the volume heard for
 * each class. The tests go in through UGameplayStatics with a context object, which leads to a
 * world and its audio device, and read back through GetEffectiveVolume. An override counts only
 * while its mix is the base mix, so the order of setting overrides and choosing the base is varied
 * on purpose. Two parameterized suites cover passing an override on to child classes and calls
 * that must have no effect. The log written along the way is checked as well.
 */
#include "AudioDevice.h"
#include "Engine/GameInstance.h"
#include "Engine/World.h"
#include "Kismet/GameplayStatics.h"
#include "Logging/LogCapture.h"
#include "Sound/SoundClass.h"
#include "Sound/SoundMix.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

// Lets GoogleTest print a failed comparison of log lines as text. It stays outside the anonymous
// namespace so that argument-dependent lookup can find it from inside GoogleTest.
std::ostream& operator<<(std::ostream& Stream, const TArray<FString>& Lines)
{
	for (const FString& Line : Lines)
	{
		Stream << Line << '\n';
	}
	return Stream;
}

namespace
{
	/** A world with audio, a master class with three children (one with a child of its own) and two mixes. */
	class FAudioDeviceTest : public testing::Test
	{
	protected:
		void SetUp() override
		{
			UObjectBuildAll();
			// The counter outlives each fixture, so worlds made in one run get different names:
			// AudioTest0, AudioTest1 and so on.
			static int32 WorldCount = 0;
			GameInstance = NewObject<UGameInstance>();
			World = UWorld::CreateWorld(GameInstance, FName(FString::Printf(TEXT("AudioTest%d"), WorldCount++)), true);
			// Tests pass GameInstance as the context, and this link is what leads from it to
			// World.
			GameInstance->SetWorld(World);
			Master = NewObject<USoundClass>(World, FName(TEXT("Master")));
			Music = NewObject<USoundClass>(World, FName(TEXT("Music")));
			Effects = NewObject<USoundClass>(World, FName(TEXT("Effects")));
			Interface = NewObject<USoundClass>(World, FName(TEXT("Interface")));
			Score = NewObject<USoundClass>(World, FName(TEXT("Score")));
			Master->AddChildClass(Music);
			Master->AddChildClass(Effects);
			Master->AddChildClass(Interface);
			// Score sits two levels below Master, which shows whether an override travels further
			// than direct children.
			Music->AddChildClass(Score);
			Mix = NewObject<USoundMix>(World, FName(TEXT("MasterMix")));
			OtherMix = NewObject<USoundMix>(World, FName(TEXT("MenuMix")));
		}

		float Heard(const USoundClass* SoundClass) const
		{
			return World->GetAudioDevice()->GetEffectiveVolume(SoundClass);
		}

		// Checks the whole tree at once, so a test also notices a class that should have stayed
		// unchanged. An untouched class is heard at 1.
		void ExpectHeard(float InMaster, float InMusic, float InEffects, float InInterface, float InScore) const
		{
			EXPECT_FLOAT_EQ(Heard(Master), InMaster);
			EXPECT_FLOAT_EQ(Heard(Music), InMusic);
			EXPECT_FLOAT_EQ(Heard(Effects), InEffects);
			EXPECT_FLOAT_EQ(Heard(Interface), InInterface);
			EXPECT_FLOAT_EQ(Heard(Score), InScore);
		}

		UGameInstance* GameInstance = nullptr;
		UWorld* World = nullptr;
		USoundClass* Master = nullptr;
		USoundClass* Music = nullptr;
		USoundClass* Effects = nullptr;
		USoundClass* Interface = nullptr;
		USoundClass* Score = nullptr;
		USoundMix* Mix = nullptr;
		USoundMix* OtherMix = nullptr;
	};
} // namespace

TEST_F(FAudioDeviceTest, OverrideGivenBeforeTheMixIsBaseHoldsOnceItIs)
{
	// The last argument says whether child classes are affected too. It is false here, so Score
	// stays at 1 below even though its parent Music drops to 0.3.
	UGameplayStatics::SetSoundMixClassOverride(GameInstance, Mix, Music, 0.3f, 1.0f, 0.0f, false);
	ExpectHeard(1.0f, 1.0f, 1.0f, 1.0f, 1.0f);
	UGameplayStatics::SetBaseSoundMix(GameInstance, Mix);
	EXPECT_EQ(World->GetAudioDevice()->GetBaseSoundMix(), Mix);
	ExpectHeard(1.0f, 0.3f, 1.0f, 1.0f, 1.0f);
}

TEST_F(FAudioDeviceTest, NewOverrideForTheSameClassReplacesTheOld)
{
	UGameplayStatics::SetBaseSoundMix(GameInstance, Mix);
	UGameplayStatics::SetSoundMixClassOverride(GameInstance, Mix, Master, 0.5f, 1.0f, 0.0f, true);
	UGameplayStatics::SetSoundMixClassOverride(GameInstance, Mix, Master, 0.8f, 1.0f, 0.0f, false);
	// The second override did not ask for children, so they return to 1 instead of keeping 0.5.
	// Master is at 0.8, not at 0.5 * 0.8 = 0.4, so the two are not combined.
	ExpectHeard(0.8f, 1.0f, 1.0f, 1.0f, 1.0f);
	UGameplayStatics::SetSoundMixClassOverride(GameInstance, Mix, Master, 0.4f, 1.0f, 0.0f, true);
	ExpectHeard(0.4f, 0.4f, 0.4f, 0.4f, 0.4f);
}

namespace
{
	struct FChildrenCase
	{
		const char* Label;
		bool bApplyToChildren;
		// The mix itself adjusts the master class for its children too; an override replaces that.
		bool bMixHasAdjuster;
		// The volume expected for each class below Master, Score included.
		float Child;
	};

	// GoogleTest calls this to show a parameter; without it, the raw bytes of the structure would
	// be printed.
	void PrintTo(const FChildrenCase& Case, std::ostream* Out)
	{
		*Out << Case.Label;
	}

	const FChildrenCase ChildrenCases[] = {
		{"ToChildren", true, false, 0.5f},
		{"NotToChildren", false, false, 1.0f},
		{"ToChildrenOverTheMixAdjuster", true, true, 0.5f},
		{"NotToChildrenOverTheMixAdjuster", false, true, 1.0f},
	};

	// The base fixture already derives from testing::Test, so only the parameter interface is
	// added. The fixture's SetUp runs afresh for each case.
	class FAudioDeviceChildrenTest : public FAudioDeviceTest, public testing::WithParamInterface<FChildrenCase>
	{
	};

	// The label becomes part of the test's name, so labels must be unique and hold only letters,
	// digits and underscores.
	std::string NameOfChildrenCase(const testing::TestParamInfo<FChildrenCase>& Info)
	{
		return Info.param.Label;
	}
} // namespace

TEST_P(FAudioDeviceChildrenTest, OverrideOfTheMasterReachesTheChildrenOnlyWhenAsked)
{
	const FChildrenCase& Case = GetParam();
	if (Case.bMixHasAdjuster)
	{
		FSoundClassAdjuster Adjuster;
		Adjuster.SoundClassObject = Master;
		// 0.9 differs from each expected result, so an adjuster that still counted would show: 0.5
		// * 0.9 = 0.45 if multiplied in, or 0.9 on the children when the override leaves them out.
		Adjuster.VolumeAdjuster = 0.9f;
		Adjuster.bApplyToChildren = true;
		Mix->SoundClassEffects.Add(Adjuster);
	}
	UGameplayStatics::SetBaseSoundMix(World, Mix);
	UGameplayStatics::SetSoundMixClassOverride(World, Mix, Master, 0.5f, 1.0f, 0.0f, Case.bApplyToChildren);
	ExpectHeard(0.5f, Case.Child, Case.Child, Case.Child, Case.Child);
}

INSTANTIATE_TEST_SUITE_P(Cases, FAudioDeviceChildrenTest, testing::ValuesIn(ChildrenCases), NameOfChildrenCase);

TEST_F(FAudioDeviceTest, OverrideOfAMixThatIsNotTheBaseChangesNothingHeard)
{
	UGameplayStatics::SetBaseSoundMix(GameInstance, Mix);
	UGameplayStatics::SetSoundMixClassOverride(GameInstance, OtherMix, Master, 0.2f, 1.0f, 0.0f, true);
	// Mix has no overrides of its own, so nothing changes while it is the base.
	ExpectHeard(1.0f, 1.0f, 1.0f, 1.0f, 1.0f);
	// It was kept with its mix all along.
	UGameplayStatics::SetBaseSoundMix(GameInstance, OtherMix);
	ExpectHeard(0.2f, 0.2f, 0.2f, 0.2f, 0.2f);
	UGameplayStatics::SetBaseSoundMix(GameInstance, Mix);
	// OtherMix's override stops counting as soon as another mix is the base.
	ExpectHeard(1.0f, 1.0f, 1.0f, 1.0f, 1.0f);
}

namespace
{
	enum class EContext
	{
		WorldWithAudio,
		WorldWithoutAudio,
		None,
	};

	// Each case spoils one input of an otherwise valid call: the mix, the class or the context.
	struct FIgnoredCase
	{
		const char* Label;
		EContext Context;
		bool bNullMix;
		bool bNullClass;
	};

	void PrintTo(const FIgnoredCase& Case, std::ostream* Out)
	{
		*Out << Case.Label;
	}

	const FIgnoredCase IgnoredCases[] = {
		{"NullMix", EContext::WorldWithAudio, true, false},
		{"NullClass", EContext::WorldWithAudio, false, true},
		{"WorldWithoutAudio", EContext::WorldWithoutAudio, false, false},
		{"NoWorldContext", EContext::None, false, false},
	};

	class FAudioDeviceIgnoredTest : public FAudioDeviceTest, public testing::WithParamInterface<FIgnoredCase>
	{
	};

	std::string NameOfIgnoredCase(const testing::TestParamInfo<FIgnoredCase>& Info)
	{
		return Info.param.Label;
	}
} // namespace

TEST_P(FAudioDeviceIgnoredTest, OverrideIsIgnored)
{
	const FIgnoredCase& Case = GetParam();
	// Done before the capture starts, because setting a base mix writes a LogAudio line of its own
	// that would upset the count of zero.
	UGameplayStatics::SetBaseSoundMix(World, Mix);
	UObject* Context = nullptr;
	if (Case.Context == EContext::WorldWithAudio)
	{
		Context = World;
	}
	else if (Case.Context == EContext::WorldWithoutAudio)
	{
		UGameInstance* Silent = NewObject<UGameInstance>();
		UWorld* SilentWorld = UWorld::CreateWorld(Silent, FName(TEXT("SilentWorld")), false);
		Silent->SetWorld(SilentWorld);
		// Makes sure the case really tests a world that has no device.
		ASSERT_EQ(SilentWorld->GetAudioDevice(), nullptr);
		Context = Silent;
	}
	FLogCapture Capture;
	// 0.1 for Master and its children would be heard in all five classes if the call got through
	// to World.
	UGameplayStatics::SetSoundMixClassOverride(Context, Case.bNullMix ? nullptr : Mix, Case.bNullClass ? nullptr : Master, 0.1f, 1.0f, 0.0f, true);
	// Skipped for the world with audio, where this call would be valid and would rightly change
	// the base mix.
	if (Case.Context != EContext::WorldWithAudio)
	{
		UGameplayStatics::SetBaseSoundMix(Context, OtherMix);
	}
	EXPECT_EQ(Capture.Count(TEXT("LogAudio: ")), 0) << *Capture.GetText();
	// A context without audio must not fall back on some other world's device.
	EXPECT_EQ(World->GetAudioDevice()->GetBaseSoundMix(), Mix);
	ExpectHeard(1.0f, 1.0f, 1.0f, 1.0f, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Cases, FAudioDeviceIgnoredTest, testing::ValuesIn(IgnoredCases), NameOfIgnoredCase);

TEST_F(FAudioDeviceTest, LogShowsOverridesAndTheBaseMix)
{
	FLogCapture Capture;
	UGameplayStatics::SetSoundMixClassOverride(GameInstance, Mix, Music, 0.3f, 1.0f, 0.0f, true);
	UGameplayStatics::SetBaseSoundMix(GameInstance, Mix);
	UGameplayStatics::SetSoundMixClassOverride(GameInstance, Mix, Master, 0.0f, 1.0f, 0.0f, true);
	// One line per call, in call order. The first override is logged when it is made, although its
	// mix is not yet the base. Volumes appear without trailing zeros: 0.3 and 0.
	const TArray<FString> Expected = {TEXT("Override MasterMix Music volume 0.3"), TEXT("BaseSoundMix MasterMix"), TEXT("Override MasterMix Master volume 0")};
	EXPECT_EQ(Capture.MessagesOf(FName(TEXT("LogAudio"))), Expected);
}
