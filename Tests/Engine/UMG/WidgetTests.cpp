// User widgets made from their class's layout and shown on the game viewport.
#include "WidgetTestFixtures.h"

#include "Blueprint/WidgetTree.h"
#include "Components/Button.h"
#include "Components/CanvasPanel.h"
#include "Components/Slider.h"
#include "Components/TextBlock.h"
#include "Engine/GameInstance.h"
#include "Engine/GameViewportClient.h"
#include "Logging/LogCapture.h"
#include "UObject/ContentClass.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

namespace
{
	// Lives outside the fixture because the content functions that fill it are defined once and
	// serve all the tests; SetUp empties it.
	TArray<FString> ContentEvents;

	FContentLayout Text(const TCHAR* Name, const TCHAR* Value)
	{
		return FContentLayout(Name, TEXT("/Script/UMG.TextBlock")).Set(TEXT("Text"), Value);
	}

	/** The test screens: one native class with a layout, one nesting it, and a plain content screen. */
	void DefineWidgets()
	{
		// The classes last for the whole process, so only the first test defines them.
		static bool bBuilt = false;
		if (bBuilt)
		{
			return;
		}
		bBuilt = true;
		UObjectBuildAll();
		FContentLibrary Library;
		// Caption is a text here but a button property in the native class, so it must stay
		// unfilled. The slider's range of 0.5 to 4 is what the slider test clamps against.
		Library.Class(TEXT("/Game/UMGTests/WBP_Screen.WBP_Screen_C"), TEXT("/Script/TessarynTests.TestScreenWidget"))
			.Layout({FContentLayout(TEXT("Root"), TEXT("/Script/UMG.CanvasPanel"),
									{Text(TEXT("Caption"), TEXT("Hello")),
									 FContentLayout(TEXT("OkayButton"), TEXT("/Script/UMG.Button"), {Text(TEXT("OkayLabel"), TEXT("Okay"))}),
									 FContentLayout(TEXT("Volume"), TEXT("/Script/UMG.Slider")).Set(TEXT("MinValue"), TEXT("0.5")).Set(TEXT("MaxValue"), TEXT("4")).Set(TEXT("StepSize"), TEXT("0.25")).Set(TEXT("Value"), TEXT("1")),
									 Text(TEXT("Hint"), TEXT("shh")).Set(TEXT("Visibility"), TEXT("Collapsed"))})})
			.Event(TEXT("Construct"), [](UUserWidget* Self)
				   { ContentEvents.Add(TEXT("Construct ") + Self->GetName()); })
			.Function(TEXT("RecordSlide"), [](UUserWidget* Self, float Value)
					  { ContentEvents.Add(FString::Printf(TEXT("Slide %g"), Value)); })
			.Function(TEXT("RecordClick"), [](UUserWidget* Self)
					  { ContentEvents.Add(TEXT("Click")); })
			// It hears every key and keeps Enter for itself.
			.Event(TEXT("OnKeyDown"), [](UUserWidget* Self, FGeometry MyGeometry, FKeyEvent InKeyEvent)
				   {
				ContentEvents.Add(Self->GetName() + TEXT(" ") + InKeyEvent.GetKey().ToString());
				// Only Enter counts as handled, so any other key travels on to the next widget.
				return FEventReply(InKeyEvent.GetKey() == EKeys::Enter); });
		// A content subclass without a layout of its own is built with its parent's.
		Library.Class(TEXT("/Game/UMGTests/WBP_ScreenChild.WBP_ScreenChild_C"), TEXT("/Game/UMGTests/WBP_Screen.WBP_Screen_C"));
		// The outer screen has no content events of its own: what it adds to ContentEvents comes
		// from the Inner widget.
		Library.Class(TEXT("/Game/UMGTests/WBP_Outer.WBP_Outer_C"), TEXT("/Script/TessarynTests.TestScreenWidget"))
			.Layout({FContentLayout(TEXT("Root"), TEXT("/Script/UMG.CanvasPanel"),
									{Text(TEXT("Title"), TEXT("Outer")), FContentLayout(TEXT("Inner"), TEXT("/Game/UMGTests/WBP_Screen.WBP_Screen_C"))})});
		TArray<FString> Errors;
		// A fatal failure leaves only this function: SetUp still runs to its end, and gtest then
		// skips the test body.
		ASSERT_TRUE(Library.Build(Errors)) << *FString::Join(Errors, TEXT("\n"));
	}

	class WidgetTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			DefineWidgets();
			ContentEvents.Reset();
			UTestScreenWidget::Hooks.Reset();
			GameInstance = NewObject<UGameInstance>();
			// Some tests collect garbage midway, and the root set keeps the game instance alive
			// through that.
			GameInstance->AddToRoot();
			Viewport = NewObject<UGameViewportClient>(GameInstance);
			GameInstance->SetGameViewportClient(Viewport);
		}
		void TearDown() override
		{
			// Unrooting has to come before the collection, or the instance would survive into the
			// next test.
			GameInstance->RemoveFromRoot();
			CollectGarbage();
		}

		UTestScreenWidget* Make(const TCHAR* ClassPath)
		{
			return CreateWidget<UTestScreenWidget>(GameInstance, FindClassByPath(ClassPath));
		}

		// Gives names instead of pointers, so a failed comparison of the order can be read.
		TArray<FString> Shown() const
		{
			TArray<FString> Names;
			for (UObject* Object : Viewport->GetWidgetObjectsTopFirst())
			{
				Names.Add(Object->GetName());
			}
			return Names;
		}

		// Plain pointers that keep nothing alive; they are good only between SetUp and TearDown.
		UGameInstance* GameInstance = nullptr;
		UGameViewportClient* Viewport = nullptr;
	};
} // namespace

TEST_F(WidgetTest, TheLayoutFillsTheWidgetPropertiesOfTheSameNameAndKind)
{
	UTestScreenWidget* Screen = Make(TEXT("/Game/UMGTests/WBP_Screen.WBP_Screen_C"));
	ASSERT_NE(Screen, nullptr);
	ASSERT_NE(Screen->OkayButton, nullptr);
	EXPECT_EQ(Screen->OkayButton->GetFName(), FName(TEXT("OkayButton")));
	ASSERT_NE(Screen->Volume, nullptr);
	EXPECT_EQ(Screen->Caption, nullptr);
	EXPECT_EQ(Screen->Missing, nullptr);
	EXPECT_TRUE(Screen->WidgetTree->RootWidget->IsA<UCanvasPanel>());
	EXPECT_EQ(Screen->GetGameInstance(), GameInstance);

	UTestScreenWidget* Child = Make(TEXT("/Game/UMGTests/WBP_ScreenChild.WBP_ScreenChild_C"));
	ASSERT_NE(Child, nullptr);
	EXPECT_NE(Child->OkayButton, nullptr);
	// The subclass shares the layout, not the widgets: each screen gets its own button.
	EXPECT_NE(Child->OkayButton, Screen->OkayButton);
}

TEST_F(WidgetTest, TheLayoutSetsEachWidgetsProperties)
{
	UTestScreenWidget* Screen = Make(TEXT("/Game/UMGTests/WBP_Screen.WBP_Screen_C"));
	// The layout gives these values as text, so this also checks that they are turned into floats.
	EXPECT_FLOAT_EQ(Screen->Volume->MinValue, 0.5f);
	EXPECT_FLOAT_EQ(Screen->Volume->MaxValue, 4.0f);
	EXPECT_FLOAT_EQ(Screen->Volume->StepSize, 0.25f);
	EXPECT_FLOAT_EQ(Screen->Volume->GetValue(), 1.0f);
	// Looked up by name, because the Caption property is a button and stays null for this text.
	UTextBlock* Caption = Cast<UTextBlock>(Screen->GetWidgetFromName(FName(TEXT("Caption"))));
	ASSERT_NE(Caption, nullptr);
	EXPECT_EQ(Caption->GetText().ToString(), TEXT("Hello"));
	UWidget* Hint = Screen->GetWidgetFromName(FName(TEXT("Hint")));
	ASSERT_NE(Hint, nullptr);
	EXPECT_EQ(Hint->GetVisibility(), ESlateVisibility::Collapsed);
	EXPECT_FALSE(Hint->IsVisible());
	EXPECT_EQ(Screen->OkayButton->GetContent()->GetFName(), FName(TEXT("OkayLabel")));
}

TEST_F(WidgetTest, ConstructionRunsEachTimeTheWidgetIsPutOnTheScreen)
{
	UTestScreenWidget* Screen = Make(TEXT("/Game/UMGTests/WBP_Screen.WBP_Screen_C"));
	const FString Name = Screen->GetName();
	// Making a widget does not construct it; only showing it does.
	EXPECT_TRUE(UTestScreenWidget::Hooks.IsEmpty());
	// Taking off a widget that was never shown must run no hook.
	Screen->RemoveFromParent();
	Screen->AddToViewport(3);
	// The second add and the second removal below must change nothing, so the seven calls leave
	// just construct, destruct, construct.
	Screen->AddToViewport(3);
	EXPECT_TRUE(Screen->IsInViewport());
	Screen->RemoveFromParent();
	Screen->RemoveFromParent();
	EXPECT_FALSE(Screen->IsInViewport());
	Screen->AddToViewport(1);
	EXPECT_EQ(UTestScreenWidget::Hooks, (TArray<FString>{TEXT("Construct ") + Name, TEXT("Destruct ") + Name, TEXT("Construct ") + Name}));
	// The content class handles Construct alone, so no destruct appears in this list.
	EXPECT_EQ(ContentEvents, (TArray<FString>{TEXT("Construct ") + Name, TEXT("Construct ") + Name}));
}

TEST_F(WidgetTest, NestedWidgetsAreConstructedWithTheirParentInsideOut)
{
	FLogCapture Log;
	UTestScreenWidget* Outer = Make(TEXT("/Game/UMGTests/WBP_Outer.WBP_Outer_C"));
	UTestScreenWidget* Inner = Cast<UTestScreenWidget>(Outer->GetWidgetFromName(FName(TEXT("Inner"))));
	ASSERT_NE(Inner, nullptr);
	EXPECT_NE(Inner->OkayButton, nullptr);
	EXPECT_EQ(Inner->GetGameInstance(), GameInstance);
	Outer->AddToViewport(0);
	// Inner is on screen only as part of Outer, which does not count as being in the viewport
	// itself.
	EXPECT_FALSE(Inner->IsInViewport());
	Outer->RemoveFromParent();
	const FString O = Outer->GetName();
	// The order mirrors itself: the inner widget is constructed first and destructed last. It is
	// called plainly Inner because the layout names it.
	EXPECT_EQ(UTestScreenWidget::Hooks, (TArray<FString>{TEXT("Construct Inner"), TEXT("Construct ") + O, TEXT("Destruct ") + O, TEXT("Destruct Inner")}));
	EXPECT_TRUE(Log.Contains(TEXT("LogWidget: Construct Inner")));
	EXPECT_TRUE(Log.Contains(*(TEXT("LogWidget: Construct ") + O)));
	EXPECT_TRUE(Log.Contains(*(TEXT("LogViewport: Add ") + O + TEXT(" (WBP_Outer_C) layer 0"))));
	EXPECT_TRUE(Log.Contains(*(TEXT("LogViewport: Remove ") + O)));
}

TEST_F(WidgetTest, HigherLayersAreOnTopAndEqualLayersInTheOrderAdded)
{
	TArray<UTestScreenWidget*> Screens;
	// Within a layer the later one is on top. The two at 10 come first, as screens 5 and 1, then 3
	// at layer 6 and 2 at layer 5, then the two at 0 as screens 4 and 0.
	const int32 Layers[] = {0, 10, 5, 6, 0, 10};
	for (int32 Layer : Layers)
	{
		Screens.Add(Make(TEXT("/Game/UMGTests/WBP_Screen.WBP_Screen_C")));
		Screens.Last()->AddToViewport(Layer);
	}
	EXPECT_EQ(Shown(), (TArray<FString>{Screens[5]->GetName(), Screens[1]->GetName(), Screens[3]->GetName(), Screens[2]->GetName(), Screens[4]->GetName(), Screens[0]->GetName()}));
	Screens[1]->RemoveFromParent();
	// Adding it again makes it the newest of layer 10, so it moves above screen 5.
	Screens[1]->AddToViewport(10);
	EXPECT_EQ(Shown()[0], Screens[1]->GetName());
}

TEST_F(WidgetTest, NoWidgetIsMadeOfAnEmptyOrAbstractClassOrForNoOwner)
{
	EXPECT_EQ(CreateWidget(GameInstance, TSubclassOf<UUserWidget>()), nullptr);
	EXPECT_EQ(CreateWidget(GameInstance, UUserWidget::StaticClass()), nullptr);
	// A canvas panel is a widget but not a user widget, so it cannot be made this way.
	EXPECT_EQ(CreateWidget(GameInstance, FindClassByPath(TEXT("/Script/UMG.CanvasPanel"))), nullptr);
	EXPECT_EQ(CreateWidget(static_cast<UGameInstance*>(nullptr), FindClassByPath(TEXT("/Game/UMGTests/WBP_Screen.WBP_Screen_C"))), nullptr);
	// A widget of a class that is not the one asked for is none either.
	EXPECT_EQ(CreateWidget<UTestScreenWidget>(GameInstance, FindClassByPath(TEXT("/Script/UMG.UserWidget"))), nullptr);
}

TEST_F(WidgetTest, ButtonsAndSlidersFireOnlyWhenThePlayerUsesThem)
{
	UTestScreenWidget* Screen = Make(TEXT("/Game/UMGTests/WBP_Screen.WBP_Screen_C"));
	// Bound by name to the functions that the content class defines in DefineWidgets.
	Screen->Volume->OnValueChanged.AddDynamicInternal(Screen, FName(TEXT("RecordSlide")));
	Screen->OkayButton->OnClicked.AddDynamicInternal(Screen, FName(TEXT("RecordClick")));
	// Setting the value from code neither fires the event nor clamps: 9 stays although the maximum
	// is 4.
	Screen->Volume->SetValue(9.0f);
	EXPECT_FLOAT_EQ(Screen->Volume->GetValue(), 9.0f);
	EXPECT_TRUE(ContentEvents.IsEmpty());
	// The player cannot move a slider past its ends.
	Screen->Volume->HandleOnValueChanged(9.0f);
	EXPECT_FLOAT_EQ(Screen->Volume->GetValue(), 4.0f);
	// Clamped to the minimum, this is recorded as 0.5, while 2.5 lies in range and passes
	// unchanged.
	Screen->Volume->HandleOnValueChanged(-1.0f);
	Screen->Volume->HandleOnValueChanged(2.5f);
	Screen->OkayButton->HandleClicked();
	EXPECT_EQ(ContentEvents, (TArray<FString>{TEXT("Slide 4"), TEXT("Slide 0.5"), TEXT("Slide 2.5"), TEXT("Click")}));
}

TEST_F(WidgetTest, TheScreenKeepsWhatItShowsFromCollectionUntilItIsTakenOff)
{
	UTestScreenWidget* Screen = Make(TEXT("/Game/UMGTests/WBP_Outer.WBP_Outer_C"));
	Screen->AddToViewport(0);
	// Weak pointers watch the widgets without keeping them alive, so what survives the collection
	// is held by the viewport.
	TWeakObjectPtr<UTestScreenWidget> Weak(Screen);
	TWeakObjectPtr<UWidget> Inner(Screen->GetWidgetFromName(FName(TEXT("Inner"))));
	CollectGarbage();
	ASSERT_TRUE(Weak.IsValid());
	EXPECT_TRUE(Inner.IsValid());
	Screen->RemoveFromParent();
	// Screen dangles after this collection, so only the weak pointers may be asked from here on.
	CollectGarbage();
	EXPECT_FALSE(Weak.IsValid());
	EXPECT_FALSE(Inner.IsValid());
}

TEST_F(WidgetTest, AKeyGoingDownIsOfferedToTheWidgetsShownTopFirstUntilOneHandlesIt)
{
	UTestScreenWidget* Lower = Make(TEXT("/Game/UMGTests/WBP_Outer.WBP_Outer_C"));
	UTestScreenWidget* Upper = Make(TEXT("/Game/UMGTests/WBP_Screen.WBP_Screen_C"));
	Lower->AddToViewport(0);
	Upper->AddToViewport(1);
	// Showing the two screens has already recorded their Construct events, which would stand
	// before the keys.
	ContentEvents.Reset();
	EXPECT_FALSE(Viewport->InputKey(EKeys::A, IE_Pressed));
	// Releasing a key is offered to no widget, so it leaves no entry in the list below.
	EXPECT_FALSE(Viewport->InputKey(EKeys::A, IE_Released));
	// The upper screen keeps Enter, so Inner does not hear of it until the upper one is gone.
	EXPECT_TRUE(Viewport->InputKey(EKeys::Enter, IE_Pressed));
	Upper->RemoveFromParent();
	// The widget inside the lower one hears the key first and keeps it.
	EXPECT_TRUE(Viewport->InputKey(EKeys::Enter, IE_Pressed));
	// The first A has two entries because neither widget handled it; each Enter has one, from
	// whichever widget was first to hear it.
	EXPECT_EQ(ContentEvents, (TArray<FString>{Upper->GetName() + TEXT(" A"), TEXT("Inner A"), Upper->GetName() + TEXT(" Enter"), TEXT("Inner Enter")}));
}
