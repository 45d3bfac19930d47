// The cutscene widget on its own: its defaults, its skips and its end, with no game instance bound to it.
#include "GameSession.h"

#include "Blueprint/UserWidget.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "UObject/ContentClass.h"
#include "UObject/UnrealType.h"
#include "framework/Quorvane_GameInstance.h"
#include "gameplay/PDA_Character_Events.h"
#include "ui/UW_Cutscene.h"

#include <gtest/gtest.h>

namespace
{
	/** What the test content heard from the cutscenes, in order: "End WBP_X_C_0", "Opening WBP_X_C_0", "Frame WBP_X_C_0". */
	TArray<FString> Heard;

	void DefineContent(FContentLibrary& Content)
	{
		Content.Class(TEXT("/Game/Tests/Cutscenes/WBP_FrameCounter.WBP_FrameCounter_C"), TEXT("/Script/Tessaryn.UW_Cutscene"))
			.Event(TEXT("SkipCutsceneFrame"), [](UUW_Cutscene* Self)
				   { Heard.Add(TEXT("Frame ") + Self->GetName()); });
		Content.Class(TEXT("/Game/Tests/Cutscenes/BP_CutsceneListener.BP_CutsceneListener_C"), TEXT("/Script/CoreUObject.Object"))
			.Function(TEXT("OnEnd"), [](UObject* Self, UUW_Cutscene* CutscenePtr)
					  { Heard.Add(TEXT("End ") + (CutscenePtr ? CutscenePtr->GetName() : FString(TEXT("None")))); })
			.Function(TEXT("OnOpening"), [](UObject* Self)
					  { Heard.Add(TEXT("Opening")); });
	}
	FContentRegistration GCutsceneWidgetContent(&DefineContent);

	class CutsceneWidgetTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			Heard.Reset();
			ASSERT_EQ(Session.Start(), 0) << *Session.GetStartError();
			Game = Session.GameInstance();
			Listener = NewObject<UObject>(Game, FindClassByPath(TEXT("/Game/Tests/Cutscenes/BP_CutsceneListener.BP_CutsceneListener_C")));
		}

		/** A cutscene of the class, shown as the game instance shows one, with the listener bound to its events. */
		UUW_Cutscene* Show(const TCHAR* ClassPath)
		{
			UUW_Cutscene* Cutscene = Cast<UUW_Cutscene>(CreateWidget(Game, FindClassByPath(ClassPath)));
			if (Cutscene)
			{
				Cutscene->OnEndCutsceneEvent.AddDynamicInternal(Listener, TEXT("OnEnd"));
				Cutscene->OnShownOpeningEvent.AddDynamicInternal(Listener, TEXT("OnOpening"));
				Cutscene->AddToViewport(0);
			}
			return Cutscene;
		}

		void Run(const TCHAR* Script)
		{
			FString Error;
			ASSERT_TRUE(Session.Run(Script, &Error)) << *Error;
		}

		FGameSession Session;
		UQuorvane_GameInstance* Game = nullptr;
		UObject* Listener = nullptr;
	};

} // namespace

TEST_F(CutsceneWidgetTest, ANewCutsceneHasIDZeroCannotBeSkippedAndTheBaseMakesNoWidget)
{
	const UUW_Cutscene* Defaults = GetDefault<UUW_Cutscene>();
	EXPECT_EQ(Defaults->ID, ECutsceneID::Lvl_1_Cut_1);
	EXPECT_FALSE(Defaults->bCanBeSkip);
	EXPECT_TRUE(UUW_Cutscene::StaticClass()->HasAnyClassFlags(CLASS_Abstract));
	EXPECT_EQ(CreateWidget(Game, UUW_Cutscene::StaticClass()), nullptr);

	UUW_Cutscene* Cutscene = Show(TEXT("/Game/Tests/Cutscenes/WBP_FrameCounter.WBP_FrameCounter_C"));
	ASSERT_NE(Cutscene, nullptr);
	EXPECT_EQ(Cutscene->ID, ECutsceneID::Lvl_1_Cut_1);
	EXPECT_FALSE(Cutscene->bCanBeSkip);
}

TEST_F(CutsceneWidgetTest, SkipsDoNothingUntilTheCutsceneMayBeSkippedWhileItsEndAlwaysEnds)
{
	UUW_Cutscene* Cutscene = Show(TEXT("/Game/Tests/Cutscenes/WBP_FrameCounter.WBP_FrameCounter_C"));
	ASSERT_NE(Cutscene, nullptr);
	const FString Name = Cutscene->GetName();

	Cutscene->SkipCutscene(false);
	Cutscene->SkipCutscene(true);
	EXPECT_TRUE(Heard.IsEmpty());

	Cutscene->bCanBeSkip = true;
	Cutscene->SkipCutscene(false);
	EXPECT_EQ(Heard, TArray<FString>({TEXT("Frame ") + Name}));
	Cutscene->SkipCutscene(true);
	EXPECT_EQ(Heard, TArray<FString>({TEXT("Frame ") + Name, TEXT("End ") + Name}));

	Cutscene->bCanBeSkip = false;
	Cutscene->EndCutscene();
	EXPECT_EQ(Heard.Last(), TEXT("End ") + Name);
	EXPECT_EQ(Heard.Num(), 3);
	// The widget only reports its end: taking it off the screen is its owner's.
	EXPECT_TRUE(Cutscene->IsInViewport());
}

TEST_F(CutsceneWidgetTest, TheContentCallsTheCutscenesFunctionsByName)
{
	UUW_Cutscene* Cutscene = Show(TEXT("/Game/Tests/Cutscenes/WBP_FrameCounter.WBP_FrameCounter_C"));
	ASSERT_NE(Cutscene, nullptr);
	Run(*FString::Printf(TEXT("ke %s SkipCutscene true\nke %s EndCutscene\n"), *Cutscene->GetName(), *Cutscene->GetName()));
	EXPECT_EQ(Heard, TArray<FString>({TEXT("End ") + Cutscene->GetName()}));
}
