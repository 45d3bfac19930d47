// The start-up check of widget layouts: a mistake names the class and the widget.
#include "WidgetTestFixtures.h"

#include "StartupChecks.h"
#include "UObject/ContentClass.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

namespace
{
	// ClassName lacks the _C suffix that the messages carry, and must differ for each mistake,
	// since errors are matched to their case by class. Message need only be the start of the
	// error.
	struct FLayoutMistake
	{
		const char* Name;
		const TCHAR* ClassName;
		TArray<FContentLayout> Layout;
		const TCHAR* Message;
	};

	void PrintTo(const FLayoutMistake& Mistake, std::ostream* Out)
	{
		*Out << Mistake.Name;
	}

	FContentLayout Canvas(const TCHAR* Name, TArray<FContentLayout> Children = {})
	{
		return FContentLayout(Name, TEXT("/Script/UMG.CanvasPanel"), MoveTemp(Children));
	}

	FContentLayout Text(const TCHAR* Name)
	{
		return FContentLayout(Name, TEXT("/Script/UMG.TextBlock"));
	}

	// A function-local static, so that the separate begin and end calls at the instantiation below
	// point into the same array.
	const TArray<FLayoutMistake>& Mistakes()
	{
		// The message of BadValue stops after the colon, leaving the wording that follows open.
		// ContainsItself spells out its own full path, which must match the one CheckErrors
		// builds.
		static const TArray<FLayoutMistake> All = {
			{"UnknownClass", TEXT("WBP_UnknownClass"), {Canvas(TEXT("Root"), {FContentLayout(TEXT("Okay"), TEXT("/Script/UMG.Buton"))})}, TEXT("WBP_UnknownClass_C.Layout.Root.Okay: no widget class '/Script/UMG.Buton'")},
			{"NotAWidget", TEXT("WBP_NotAWidget"), {FContentLayout(TEXT("Root"), TEXT("/Script/CoreUObject.Object"))}, TEXT("WBP_NotAWidget_C.Layout.Root: Object is not a widget class")},
			{"AbstractWidget", TEXT("WBP_AbstractWidget"), {FContentLayout(TEXT("Root"), TEXT("/Script/UMG.PanelWidget"))}, TEXT("WBP_AbstractWidget_C.Layout.Root: PanelWidget is abstract")},
			{"TwoOfOneName", TEXT("WBP_TwoOfOneName"), {Canvas(TEXT("Root"), {Text(TEXT("Label")), Text(TEXT("Label"))})}, TEXT("WBP_TwoOfOneName_C.Layout.Root.Label: two widgets of the layout have that name")},
			{"ChildrenOfAText", TEXT("WBP_ChildrenOfAText"), {FContentLayout(TEXT("Root"), TEXT("/Script/UMG.TextBlock"), {Text(TEXT("Inner"))})}, TEXT("WBP_ChildrenOfAText_C.Layout.Root: a TextBlock holds no children")},
			{"TwoLabels", TEXT("WBP_TwoLabels"), {FContentLayout(TEXT("Root"), TEXT("/Script/UMG.Button"), {Text(TEXT("A")), Text(TEXT("B"))})}, TEXT("WBP_TwoLabels_C.Layout.Root: a Button holds one child")},
			{"UnknownProperty", TEXT("WBP_UnknownProperty"), {Text(TEXT("Root")).Set(TEXT("Colour"), TEXT("Red"))}, TEXT("WBP_UnknownProperty_C.Layout.Root.Colour: TextBlock has no property of that name")},
			{"BadValue", TEXT("WBP_BadValue"), {FContentLayout(TEXT("Root"), TEXT("/Script/UMG.Slider")).Set(TEXT("MaxValue"), TEXT("lots"))}, TEXT("WBP_BadValue_C.Layout.Root.MaxValue: ")},
			{"TwoRoots", TEXT("WBP_TwoRoots"), {Text(TEXT("A")), Text(TEXT("B"))}, TEXT("WBP_TwoRoots_C.Layout: a layout has one root widget, not 2")},
			{"ContainsItself", TEXT("WBP_ContainsItself"), {Canvas(TEXT("Root"), {FContentLayout(TEXT("Again"), TEXT("/Game/LayoutChecks/WBP_ContainsItself.WBP_ContainsItself_C"))})}, TEXT("WBP_ContainsItself_C.Layout: the layout holds a widget of its own class")},
			{"BoundToTheWrongKind", TEXT("WBP_BoundToTheWrongKind"), {Canvas(TEXT("Root"), {Text(TEXT("OkayButton"))})}, TEXT("WBP_BoundToTheWrongKind_C.OkayButton: the layout's OkayButton is a TextBlock, not a Button")},
		};
		return All;
	}

	// Defines all the faulty classes in one library and checks them in one run; later calls return
	// a copy of the same list.
	TArray<FString> CheckErrors()
	{
		static TArray<FString> Errors;
		static bool bChecked = false;
		if (!bChecked)
		{
			// Set before the work, so that a failed build is reported once and not repeated for
			// each case.
			bChecked = true;
			UObjectBuildAll();
			FContentLibrary Library;
			for (const FLayoutMistake& Mistake : Mistakes())
			{
				// Gives, for example, /Game/LayoutChecks/WBP_TwoRoots.WBP_TwoRoots_C.
				const FString Path = FString::Printf(TEXT("/Game/LayoutChecks/%s.%s_C"), Mistake.ClassName, Mistake.ClassName);
				Library.Class(*Path, TEXT("/Script/TessarynTests.TestScreenWidget")).Layout(Mistake.Layout);
			}
			TArray<FString> BuildErrors;
			// The build must succeed despite the mistakes: finding them is left to the start-up
			// check.
			EXPECT_TRUE(Library.Build(BuildErrors)) << *FString::Join(BuildErrors, TEXT("\n"));
			FStartupChecks::Run(FStartupSettings(), Errors);
		}
		return Errors;
	}

	class WidgetLayoutCheckTest : public ::testing::TestWithParam<FLayoutMistake>
	{
	};
} // namespace

TEST_P(WidgetLayoutCheckTest, NamesTheClassAndTheWidget)
{
	const TArray<FString> Errors = CheckErrors();
	// The dot closes the class name, so errors of a class whose name merely begins the same are
	// not picked up.
	const FString Prefix = FString(GetParam().ClassName) + TEXT("_C.");
	const TArray<FString> OfThisClass = Errors.FilterByPredicate([&Prefix](const FString& Error)
																 { return Error.StartsWith(Prefix); });
	// One mistake must give exactly one error: none means it was missed, and more means that it
	// set off others. The whole list is printed, since a misnamed class would be missing from the
	// filtered one.
	ASSERT_EQ(OfThisClass.Num(), 1) << *FString::Join(Errors, TEXT("\n"));
	EXPECT_TRUE(OfThisClass[0].StartsWith(GetParam().Message)) << *OfThisClass[0];
}

INSTANTIATE_TEST_SUITE_P(Layouts, WidgetLayoutCheckTest, ::testing::ValuesIn(Mistakes().begin(), Mistakes().end()),
						 [](const ::testing::TestParamInfo<FLayoutMistake>& Info)
						 { return std::string(Info.param.Name); });
