/*
 * Exercises FContentLibrary from declaration to finished object: classes and assets are described
 * by path and by property name, Build turns the descriptions into real ones, and the tests read
 * the values back from new objects, class defaults and assets. The native types must be registered
 * by UObjectBuildAll first, because the descriptions name them by script path. Lookups such as
 * FindClassByPath come after a successful Build, so the tests assert on its result before going
 * on. The parameterized suite covers the opposite outcome: a library holding one mistake must fail
 * to build and report exactly one error with a fixed text.
 */
#include "ConventionFixtures.h"

#include "UObject/ContentClass.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

namespace
{
	// One row of the mistake table. Define receives an empty library and declares the faulty
	// content in it, while Message is the complete error text expected, not a fragment. Define is
	// a plain function pointer, so the lambdas in the table cannot capture anything.
	struct FContentMistake
	{
		// Also becomes the last part of the generated test name, so it has to be unique among the
		// rows and made of letters and digits only.
		const char* What;
		void (*Define)(FContentLibrary& Library);
		const char* Message;
	};

	// googletest finds this by argument-dependent lookup, so it must stay in the same namespace as
	// the struct. Without it a failing row would be printed as raw bytes instead of its short
	// name.
	void PrintTo(const FContentMistake& Mistake, std::ostream* Out)
	{
		*Out << Mistake.What;
	}

	class ContentMistakeTest : public ::testing::TestWithParam<FContentMistake>
	{
	protected:
		// Runs before each row, so that the native parents named in the table can be found and a
		// row fails for its own mistake only.
		void SetUp() override { UObjectBuildAll(); }
	};
} // namespace

TEST(ContentClass, DefaultsVariablesAndParentDefaultsReachNewObjects)
{
	UObjectBuildAll();
	FContentLibrary Library;
	// Lives and Motto exist only in the content class. No C++ member stands for them, which is why
	// the test later reads them through FProperty and ContainerPtrToValuePtr.
	Library.Class(TEXT("/Game/Tests/BP_Base.BP_Base_C"), TEXT("/Script/TessarynTests.FixtureHolder"))
		.Variable<int32>(TEXT("Lives"), 3)
		.Variable<FString>(TEXT("Motto"), FString(TEXT("onward")));
	// Defined before its parent: the library builds parents first whatever the order.
	Library.Class(TEXT("/Game/Tests/BP_Derived.BP_Derived_C"), TEXT("/Game/Tests/BP_Base.BP_Base_C"))
		.Default(TEXT("Lives"), 5)
		.Default(TEXT("Strong"), TEXT("None"));
	TArray<FString> Errors;
	// An assertion rather than an expectation: after a failed build the lookups below would have
	// nothing sound to work on. All the errors are joined into the failure text.
	ASSERT_TRUE(Library.Build(Errors)) << *FString::Join(Errors, TEXT("\n"));

	UClass* Derived = FindClassByPath(TEXT("/Game/Tests/BP_Derived.BP_Derived_C"));
	ASSERT_NE(Derived, nullptr);
	EXPECT_TRUE(Derived->IsChildOf(UFixtureHolder::StaticClass()));
	// The C++ type is only UObject; the class passed as the second argument decides which defaults
	// the object starts with.
	UObject* Object = NewObject<UObject>(nullptr, Derived);
	FProperty* Lives = Derived->FindPropertyByName(FName(TEXT("Lives")));
	FProperty* Motto = Derived->FindPropertyByName(FName(TEXT("Motto")));
	ASSERT_NE(Lives, nullptr);
	ASSERT_NE(Motto, nullptr);
	// Lives is 5 because the derived class replaces the 3 of its parent. Motto has no default in
	// the derived class, so the parent's text comes through unchanged.
	EXPECT_EQ(*Lives->ContainerPtrToValuePtr<int32>(Object), 5);
	EXPECT_EQ(*Motto->ContainerPtrToValuePtr<FString>(Object), TEXT("onward"));
	// The short name, without package path, must lead to the very same class object.
	EXPECT_EQ(FindClassByName(TEXT("BP_Derived_C")), Derived);
}

// As a visual-script class edits the components its native parent makes: each new object gets its own
// parts, with the values the content gave the parts of the class defaults.
TEST(ContentClass, DefaultsOfThePartsAnObjectMakesOfItselfReachEachNewObjectsOwnParts)
{
	UObjectBuildAll();
	FContentLibrary Library;
	// Declared in the same library so that the path given for Front.Anything below has an object
	// to resolve to.
	Library.Asset<UFixtureUnrelated>(TEXT("/Game/Tests/PartMarker.PartMarker"));
	// A dotted name goes through a part: "Front.Radius" is the Radius of the object held in Front.
	// Values given as text are converted to the property's type, so "(1,2)" fills an integer array
	// with two elements and an object path becomes a pointer to that object.
	Library.Class(TEXT("/Game/Tests/BP_Assembly.BP_Assembly_C"), TEXT("/Script/TessarynTests.FixtureAssembly"))
		.Default(TEXT("Front.Radius"), 200.0f)
		.Default(TEXT("Front.Marks"), TEXT("(1,2)"))
		.Default(TEXT("Front.Anything"), TEXT("/Game/Tests/PartMarker.PartMarker"))
		.Default(TEXT("Count"), 3);
	// States one value only. Its objects should still have Front.Radius 200, the two marks and
	// Count 3 from BP_Assembly, with Back.Radius 500 added on top.
	Library.Class(TEXT("/Game/Tests/BP_BigBack.BP_BigBack_C"), TEXT("/Game/Tests/BP_Assembly.BP_Assembly_C"))
		.Default(TEXT("Back.Radius"), 500.0f);
	TArray<FString> Errors;
	ASSERT_TRUE(Library.Build(Errors)) << *FString::Join(Errors, TEXT("\n"));

	UClass* Assembly = FindClassByPath(TEXT("/Game/Tests/BP_Assembly.BP_Assembly_C"));
	UClass* BigBack = FindClassByPath(TEXT("/Game/Tests/BP_BigBack.BP_BigBack_C"));
	UFixtureAssembly* First = NewObject<UFixtureAssembly>(nullptr, Assembly);
	UFixtureAssembly* Second = NewObject<UFixtureAssembly>(nullptr, BigBack);
	UObject* Marker = FindObject<UObject>(nullptr, TEXT("/Game/Tests/PartMarker.PartMarker"));
	ASSERT_NE(Marker, nullptr);
	// The same checks hold for both objects, since the second class inherits everything that the
	// first one sets.
	for (UFixtureAssembly* Made : {First, Second})
	{
		EXPECT_EQ(Made->Front->GetOuter(), Made);
		// Guards against a plain pointer copy from the class defaults: Neighbour would then lead
		// to the Back of the default object instead of the one belonging to this object.
		EXPECT_EQ(Made->Front->Neighbour, Made->Back) << "the constructor's links are the object's own";
		EXPECT_EQ(Made->Front->Radius, 200.0f);
		EXPECT_EQ(Made->Front->Marks, TArray<int32>({1, 2}));
		EXPECT_EQ(Made->Front->Anything.Get(), Marker);
		EXPECT_EQ(Made->Count, 3);
	}
	EXPECT_NE(First->Front, Second->Front);
	// BP_Assembly leaves Back.Radius alone, so 32 is the initializer in UFixturePart. It also
	// shows that the 500 of the child class has not leaked into its parent.
	EXPECT_EQ(First->Back->Radius, 32.0f);
	EXPECT_EQ(Second->Back->Radius, 500.0f);
	EXPECT_EQ(NewObject<UFixtureAssembly>()->Front->Radius, 32.0f) << "the native class keeps its own defaults";
}

TEST(ContentAsset, ValuesByNameReachTheAssetAndClassDefaultsCanNameIt)
{
	UObjectBuildAll();
	FContentLibrary Library;
	// The table names BP_Holder, and a default of BP_Holder names this table, so the two refer to
	// each other. Both must exist before either reference can be resolved, whichever is declared
	// first. Each entry of the text is a pair of enumerator name and class path.
	Library.Asset(TEXT("/Game/Tests/DA_Table.DA_Table"), TEXT("/Script/TessarynTests.FixtureTable"))
		.Default(TEXT("Classes"), TEXT("((First,/Game/Tests/BP_Holder.BP_Holder_C),(Second,/Script/TessarynTests.FixtureHolder))"))
		.Default(TEXT("Weight"), 2.5f);
	Library.Class(TEXT("/Game/Tests/BP_Holder.BP_Holder_C"), TEXT("/Script/TessarynTests.FixtureHolder"))
		.Default(TEXT("Strong"), TEXT("/Game/Tests/DA_Table.DA_Table"));
	TArray<FString> Errors;
	ASSERT_TRUE(Library.Build(Errors)) << *FString::Join(Errors, TEXT("\n"));

	UFixtureTable* Table = FindObject<UFixtureTable>(nullptr, TEXT("/Game/Tests/DA_Table.DA_Table"));
	ASSERT_NE(Table, nullptr);
	UClass* Holder = FindClassByPath(TEXT("/Game/Tests/BP_Holder.BP_Holder_C"));
	EXPECT_EQ(Table->Classes.Num(), 2);
	// The key was given as the word First and must have become the enumerator. The content class
	// and the native class of the second entry are both accepted, as one derives from
	// FixtureHolder and the other is FixtureHolder.
	EXPECT_EQ(Table->Classes.FindRef(EFixtureSlot::First).Get(), Holder);
	EXPECT_EQ(Table->Classes.FindRef(EFixtureSlot::Second).Get(), UFixtureHolder::StaticClass());
	EXPECT_EQ(Table->Weight, 2.5f);
	// Reads the class default object directly, without making a new object, to show that the
	// default itself holds the asset.
	EXPECT_EQ(Cast<UFixtureHolder>(Holder->GetDefaultObject())->Strong.Get(), Table);
}

TEST(ContentAsset, AnAssetOfAContentClassStartsFromThatClassesDefaults)
{
	UObjectBuildAll();
	FContentLibrary Library;
	// Both assets come before the class they are made of, so the build may not depend on the order
	// of declaration.
	Library.Asset(TEXT("/Game/Tests/DA_Plain.DA_Plain"), TEXT("/Game/Tests/BP_Lives.BP_Lives_C"));
	Library.Asset(TEXT("/Game/Tests/DA_Seven.DA_Seven"), TEXT("/Game/Tests/BP_Lives.BP_Lives_C"))
		.Default(TEXT("Lives"), 7);
	Library.Class(TEXT("/Game/Tests/BP_Lives.BP_Lives_C"), TEXT("/Script/TessarynTests.FixtureHolder"))
		.Variable<int32>(TEXT("Lives"), 3);
	TArray<FString> Errors;
	ASSERT_TRUE(Library.Build(Errors)) << *FString::Join(Errors, TEXT("\n"));

	FProperty* Lives = FindClassByPath(TEXT("/Game/Tests/BP_Lives.BP_Lives_C"))->FindPropertyByName(FName(TEXT("Lives")));
	ASSERT_NE(Lives, nullptr);
	// DA_Plain sets nothing and shows the 3 of its class; DA_Seven replaces it with 7 for itself
	// alone.
	EXPECT_EQ(*Lives->ContainerPtrToValuePtr<int32>(FindObject<UObject>(nullptr, TEXT("/Game/Tests/DA_Plain.DA_Plain"))), 3);
	EXPECT_EQ(*Lives->ContainerPtrToValuePtr<int32>(FindObject<UObject>(nullptr, TEXT("/Game/Tests/DA_Seven.DA_Seven"))), 7);
}

// Runs once for each row of the table below. Exactly one error is required, so a mistake must not
// set off further messages, and the text is compared whole, which means that rewording a message
// in the library calls for the same change here.
TEST_P(ContentMistakeTest, StopsTheBuildWithAMessageNamingTheClassAndMember)
{
	FContentLibrary Library;
	GetParam().Define(Library);
	TArray<FString> Errors;
	EXPECT_FALSE(Library.Build(Errors));
	ASSERT_EQ(Errors.Num(), 1) << *FString::Join(Errors, TEXT("\n"));
	EXPECT_EQ(Errors[0], FString(GetParam().Message));
}

// The paths differ from row to row, so rows that run in one process do not meet each other's
// names. Most messages start with the short name and the member, as in "BP_D4_C.Front.Diameter",
// while those about making an asset at all start with its full path. In a signature message the
// leading object parameter is left out: a body taking (UFixtureEmitter*, int32, FName) is reported
// as (int, FName). The last lambda builds the test name from What.
INSTANTIATE_TEST_SUITE_P(Mistakes, ContentMistakeTest,
						 ::testing::Values(
							 FContentMistake{"UnknownParent", [](FContentLibrary& L)
											 { L.Class(TEXT("/Game/M/BP_A.BP_A_C"), TEXT("/Script/TessarynTests.NoSuchThing")); },
											 "BP_A_C: parent class '/Script/TessarynTests.NoSuchThing' not found"},
							 FContentMistake{"ParentIsAnInterface", [](FContentLibrary& L)
											 { L.Class(TEXT("/Game/M/BP_B.BP_B_C"), TEXT("/Script/TessarynTests.FixturePingable")); },
											 "BP_B_C: parent '/Script/TessarynTests.FixturePingable' is an interface, not a class"},
							 FContentMistake{"ParentIsAnAsset", [](FContentLibrary& L)
											 {
			// The asset really is declared, so its path is known to the library and the complaint
			// is about its kind, not about a missing parent.
			L.Asset<UFixtureUnrelated>(TEXT("/Game/M/SomeAsset.SomeAsset"));
			L.Class(TEXT("/Game/M/BP_C.BP_C_C"), TEXT("/Game/M/SomeAsset.SomeAsset")); },
											 "BP_C_C: parent '/Game/M/SomeAsset.SomeAsset' is not a class"},
							 FContentMistake{"UnknownProperty", [](FContentLibrary& L)
											 { L.Class(TEXT("/Game/M/BP_D.BP_D_C"), TEXT("/Script/TessarynTests.FixtureHolder")).Default(TEXT("Nope"), 1); },
											 "BP_D_C.Nope: no such property"},
							 FContentMistake{"UnknownPart", [](FContentLibrary& L)
											 { L.Class(TEXT("/Game/M/BP_D2.BP_D2_C"), TEXT("/Script/TessarynTests.FixtureAssembly")).Default(TEXT("Side.Radius"), 1.0f); },
											 "BP_D2_C.Side: no such part of its own (a component made with the object)"},
							 FContentMistake{"NotAPartOfItsOwn", [](FContentLibrary& L)
											 { L.Class(TEXT("/Game/M/BP_D3.BP_D3_C"), TEXT("/Script/TessarynTests.FixtureHolder")).Default(TEXT("Strong.Radius"), 1.0f); },
											 "BP_D3_C.Strong: no such part of its own (a component made with the object)"},
							 FContentMistake{"UnknownPropertyOfAPart", [](FContentLibrary& L)
											 { L.Class(TEXT("/Game/M/BP_D4.BP_D4_C"), TEXT("/Script/TessarynTests.FixtureAssembly")).Default(TEXT("Front.Diameter"), 1.0f); },
											 "BP_D4_C.Front.Diameter: no such property"},
							 FContentMistake{"WrongTypeReflected", [](FContentLibrary& L)
											 { L.Class(TEXT("/Game/M/BP_F.BP_F_C"), TEXT("/Script/TessarynTests.FixtureHolder")).Default(TEXT("Strong"), 1.5f); },
											 "BP_F_C.Strong: the property is TObjectPtr<UObject>, the default given is float"},
							 FContentMistake{"BadObjectPath", [](FContentLibrary& L)
											 { L.Class(TEXT("/Game/M/BP_G.BP_G_C"), TEXT("/Script/TessarynTests.FixtureHolder")).Default(TEXT("Strong"), TEXT("/Game/Nowhere.Nowhere")); },
											 "BP_G_C.Strong: no Object named '/Game/Nowhere.Nowhere'"},
							 FContentMistake{"SignatureMismatch", [](FContentLibrary& L)
											 { L.Class(TEXT("/Game/M/BP_H.BP_H_C"), TEXT("/Script/TessarynTests.FixtureEmitter")).Event(TEXT("Moved"), [](UFixtureEmitter*, int32, FName) {}); },
											 "BP_H_C.Moved: the body takes (int, FName), the event takes (float, FName)"},
							 FContentMistake{"NoSuchEvent", [](FContentLibrary& L)
											 { L.Class(TEXT("/Game/M/BP_I.BP_I_C"), TEXT("/Script/TessarynTests.FixtureEmitter")).Event(TEXT("Jumped"), [](UFixtureEmitter*) {}); },
											 "BP_I_C.Jumped: FixtureEmitter has no event of that name"},
							 FContentMistake{"NotAnEvent", [](FContentLibrary& L)
											 { L.Class(TEXT("/Game/M/BP_J.BP_J_C"), TEXT("/Script/TessarynTests.FixtureEmitter")).Event(TEXT("Twice"), [](UFixtureEmitter*, int32 V)
																																		{ return V; }); },
											 "BP_J_C.Twice: /Script/TessarynTests.FixtureEmitter:Twice is not an event the content can implement"},
							 FContentMistake{"WrongSelf", [](FContentLibrary& L)
											 { L.Class(TEXT("/Game/M/BP_K.BP_K_C"), TEXT("/Script/TessarynTests.FixtureEmitter")).Event(TEXT("ShowDialog"), [](UFixtureListener*) {}); },
											 "BP_K_C.ShowDialog: the body takes a FixtureListener, which BP_K_C is not"},
							 FContentMistake{"AssetOfAnUnknownClass", [](FContentLibrary& L)
											 { L.Asset(TEXT("/Game/M/DA_A.DA_A"), TEXT("/Script/TessarynTests.NoSuchTable")); },
											 "/Game/M/DA_A.DA_A: class '/Script/TessarynTests.NoSuchTable' not found"},
							 FContentMistake{"AssetOfAnInterface", [](FContentLibrary& L)
											 { L.Asset(TEXT("/Game/M/DA_B.DA_B"), TEXT("/Script/TessarynTests.FixturePingable")); },
											 "/Game/M/DA_B.DA_B: class FixturePingable is abstract, so no asset can be made of it"},
							 FContentMistake{"AssetPropertyUnknown", [](FContentLibrary& L)
											 { L.Asset(TEXT("/Game/M/DA_C.DA_C"), TEXT("/Script/TessarynTests.FixtureTable")).Default(TEXT("Nope"), 1); },
											 "DA_C.Nope: no such property"},
							 FContentMistake{"AssetTableOfTheWrongClass", [](FContentLibrary& L)
											 { L.Asset(TEXT("/Game/M/DA_D.DA_D"), TEXT("/Script/TessarynTests.FixtureTable")).Default(TEXT("Classes"), TEXT("((First,/Script/TessarynTests.FixtureUnrelated))")); },
											 "DA_D.Classes: class FixtureUnrelated is not a FixtureHolder"},
							 FContentMistake{"AssetPathTaken", [](FContentLibrary& L)
											 {
			// The first declaration is correct and takes the path. The second, of another class,
			// is the one reported.
			L.Asset<UFixtureUnrelated>(TEXT("/Game/M/DA_E.DA_E"));
			L.Asset(TEXT("/Game/M/DA_E.DA_E"), TEXT("/Script/TessarynTests.FixtureTable")); },
											 "/Game/M/DA_E.DA_E: an asset of that path exists already"}),
						 [](const ::testing::TestParamInfo<FContentMistake>& Info)
						 { return std::string(Info.param.What); });
