/*
 * Checks the conventions that code built on the object system relies on: raising events by name,
 * binding and unbinding dynamic events, casts, interface dispatch and reflection flags. The
 * fixture registers the native types before each test, and tests that need a content class
 * describe it in a library, build it and find it by path. Event tests share one pattern: listeners
 * made by MakeListener write to a common journal, whose order of lines shows the order of calls.
 */
#include "ConventionFixtures.h"

#include "Templates/Casts.h"
#include "UObject/ContentClass.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"

#include <gtest/gtest.h>

namespace
{
	/** Builds the compiled-in types once, and the content classes a test defines. */
	class ConventionTest : public ::testing::Test
	{
	protected:
		void SetUp() override { UObjectBuildAll(); }

		// A failed build marks the test as failed but does not stop it, as EXPECT_TRUE lets the
		// code go on. Callers then look up their classes by the paths they declared.
		UClass* BuildContentClass(FContentLibrary& Library)
		{
			TArray<FString> Errors;
			// The count is tested first so that an empty error list is not indexed.
			EXPECT_TRUE(Library.Build(Errors)) << (Errors.Num() ? *Errors[0] : "");
			return nullptr;
		}

		// The counter is shared by all stems and lives as long as the process, so no two calls
		// give the same path, even when a test is repeated. A first call with BP_Emitter gives
		// "/Game/Tests/BP_Emitter0.BP_Emitter0_C", and the next call uses 1 whatever its stem.
		static FString UniquePath(const TCHAR* Stem)
		{
			static int32 Counter = 0;
			const int32 Index = Counter++;
			return FString::Printf(TEXT("/Game/Tests/%s%d.%s%d_C"), Stem, Index, Stem, Index);
		}
	};

	// The listener keeps the address of Journal, so the array has to live as long as signals can
	// arrive. Rooting keeps the listener through a garbage collection; a test that wants it gone
	// must unroot it first.
	UFixtureListener* MakeListener(const TCHAR* Tag, TArray<FString>& Journal, UFixtureEmitter* Emitter)
	{
		UFixtureListener* Listener = NewObject<UFixtureListener>();
		Listener->Tag = Tag;
		Listener->Journal = &Journal;
		Listener->Emitter = Emitter;
		Listener->AddToRoot();
		return Listener;
	}
} // namespace

// Raising events by name

TEST_F(ConventionTest, ImplementableEventWithoutImplementationReturnsAtOnce)
{
	UFixtureEmitter* Emitter = NewObject<UFixtureEmitter>();
	UFunction* Function = Emitter->FindFunctionChecked(FName(TEXT("ShowDialog")));
	// The event is declared and can be found, yet nothing is behind it. The two calls below must
	// simply come back, with and without parameters.
	EXPECT_FALSE(Function->HasBody());
	Emitter->ShowDialog();
	Emitter->Moved(3.5f, FName(TEXT("Gate")));
	EXPECT_EQ(Emitter->NativePreCloseCalls, 0);
}

TEST_F(ConventionTest, ContentImplementationOfAnEventReceivesItsParameters)
{
	FContentLibrary Library;
	const FString Path = UniquePath(TEXT("BP_Emitter"));
	float SeenDistance = 0.0f;
	FName SeenWhere;
	// The lambda below captures nothing, so it reaches the locals of this test through static
	// pointers. They are set anew on each run and are valid only while the locals exist.
	static float* DistanceOut;
	static FName* WhereOut;
	DistanceOut = &SeenDistance;
	WhereOut = &SeenWhere;
	Library.Class(*Path, TEXT("/Script/TessarynTests.FixtureEmitter"))
		.Event(TEXT("Moved"), [](UFixtureEmitter* Self, float Distance, FName Where)
			   {
			*DistanceOut = Distance;
			*WhereOut = Where; });
	BuildContentClass(Library);
	UClass* Class = FindClassByPath(Path);
	ASSERT_NE(Class, nullptr);

	UFixtureEmitter* Emitter = NewObject<UFixtureEmitter>(nullptr, Class);
	// An ordinary C++ call on the native type; the content body is picked by the class of the
	// object.
	Emitter->Moved(12.25f, FName(TEXT("Bridge")));
	EXPECT_FLOAT_EQ(SeenDistance, 12.25f);
	EXPECT_EQ(SeenWhere, FName(TEXT("Bridge")));
}

TEST_F(ConventionTest, NativeEventRunsItsDefaultBodyUnlessTheContentOverridesIt)
{
	UFixtureEmitter* Native = NewObject<UFixtureEmitter>();
	Native->PreClose();
	EXPECT_EQ(Native->NativePreCloseCalls, 1);

	FContentLibrary Library;
	const FString OverridePath = UniquePath(TEXT("BP_Override"));
	const FString ParentCallPath = UniquePath(TEXT("BP_ParentCall"));
	static int32 ContentCalls;
	// A static keeps its value between runs in one process, so it is reset before counting.
	ContentCalls = 0;
	Library.Class(*OverridePath, TEXT("/Script/TessarynTests.FixtureEmitter"))
		.Event(TEXT("PreClose"), [](UFixtureEmitter* Self)
			   { ++ContentCalls; });
	// A body that takes an FContentCall first can go on to the implementation it replaces.
	// Call.Parent() here runs the native PreClose, whereas the class above leaves it out.
	Library.Class(*ParentCallPath, TEXT("/Script/TessarynTests.FixtureEmitter"))
		.Event(TEXT("PreClose"), [](FContentCall& Call, UFixtureEmitter* Self)
			   {
			++ContentCalls;
			Call.Parent(); });
	BuildContentClass(Library);

	UFixtureEmitter* Overridden = NewObject<UFixtureEmitter>(nullptr, FindClassByPath(OverridePath));
	Overridden->PreClose();
	EXPECT_EQ(ContentCalls, 1);
	EXPECT_EQ(Overridden->NativePreCloseCalls, 0);

	UFixtureEmitter* WithParent = NewObject<UFixtureEmitter>(nullptr, FindClassByPath(ParentCallPath));
	WithParent->PreClose();
	// The counter is shared by both classes: one call from the first object and one from this one.
	// The native count belongs to the object and is therefore 1.
	EXPECT_EQ(ContentCalls, 2);
	EXPECT_EQ(WithParent->NativePreCloseCalls, 1);
}

TEST_F(ConventionTest, NativeFunctionReadsItsFrameAndWritesItsResult)
{
	UFixtureEmitter* Emitter = NewObject<UFixtureEmitter>();
	UFunction* Twice = Emitter->FindFunctionChecked(FName(TEXT("Twice")));
	ASSERT_NE(Twice->Func, nullptr);
	// ProcessEvent gets untyped memory, so the layout must match the function: the parameters in
	// order of declaration, then the return value. With 21 put in, Twice writes 42 into the second
	// field.
	struct
	{
		int32 Value;
		int32 ReturnValue;
	} Parms{21, 0};
	Emitter->ProcessEvent(Twice, &Parms);
	EXPECT_EQ(Parms.ReturnValue, 42);
}

TEST_F(ConventionTest, FindingAMissingFunctionCheckedIsFatal)
{
	// Given a fixed name because the expected message contains the object's full path.
	UFixtureEmitter* Emitter = NewObject<UFixtureEmitter>(nullptr, FName(TEXT("LonelyEmitter")));
	// The statement runs in a separate process, so its exit with code 1 does not end the test run.
	EXPECT_EXIT(Emitter->FindFunctionChecked(FName(TEXT("NoSuchEvent"))), ::testing::ExitedWithCode(1),
				"Failed to find function NoSuchEvent in FixtureEmitter /Engine/Transient.LonelyEmitter");
}

TEST_F(ConventionTest, FindFunctionSearchesTheClassThenItsInterfacesThenItsBases)
{
	UFixturePinger* Pinger = NewObject<UFixturePinger>();
	UFunction* Ping = Pinger->FindFunction(FName(TEXT("Ping")));
	ASSERT_NE(Ping, nullptr);
	// UFixturePinger declares only Ping_Implementation, so the function found is the one of the
	// interface class.
	EXPECT_EQ(Ping->GetOwnerClass(), UFixturePingable::StaticClass());
	EXPECT_EQ(Pinger->FindFunction(FName(TEXT("ping"))), Ping) << "names compare without regard to case";
	EXPECT_EQ(NewObject<UFixtureUnrelated>()->FindFunction(FName(TEXT("Ping"))), nullptr);
}

// Dynamic events

TEST_F(ConventionTest, UnbindingMovesTheLastEntryIntoTheHole)
{
	TArray<FString> Journal;
	UFixtureEmitter* Emitter = NewObject<UFixtureEmitter>();
	// Rooted along with the listeners, so the whole set of bindings stays put for the test.
	Emitter->AddToRoot();
	UFixtureListener* A = MakeListener(TEXT("A"), Journal, Emitter);
	UFixtureListener* B = MakeListener(TEXT("B"), Journal, Emitter);
	UFixtureListener* C = MakeListener(TEXT("C"), Journal, Emitter);
	Emitter->OnSignalEvent.AddDynamic(A, &UFixtureListener::OnSignal);
	Emitter->OnSignalEvent.AddDynamic(B, &UFixtureListener::OnSignal);
	Emitter->OnSignalEvent.AddDynamic(C, &UFixtureListener::OnSignal);

	// From A, B, C the first entry is taken out and the last one fills its place, leaving C, B.
	// Handlers therefore do not keep the order in which they were bound once one has been removed.
	Emitter->OnSignalEvent.RemoveDynamic(A, &UFixtureListener::OnSignal);
	Emitter->OnSignalEvent.Broadcast(1);
	EXPECT_EQ(Journal, (TArray<FString>{TEXT("C:1"), TEXT("B:1")}));

	Journal.Reset();
	// A is no longer bound, so this must leave the order C, B as it is.
	Emitter->OnSignalEvent.RemoveDynamic(A, &UFixtureListener::OnSignal);
	Emitter->OnSignalEvent.Broadcast(2);
	EXPECT_EQ(Journal, (TArray<FString>{TEXT("C:2"), TEXT("B:2")})) << "an unbind that matches nothing changes nothing";
}

TEST_F(ConventionTest, DoubleBindingCallsTwiceAndOneUnbindLeavesOne)
{
	TArray<FString> Journal;
	UFixtureEmitter* Emitter = NewObject<UFixtureEmitter>();
	UFixtureListener* A = MakeListener(TEXT("A"), Journal, Emitter);
	Emitter->OnSignalEvent.AddDynamic(A, &UFixtureListener::OnSignal);
	Emitter->OnSignalEvent.AddDynamic(A, &UFixtureListener::OnSignal);
	Emitter->OnSignalEvent.Broadcast(7);
	EXPECT_EQ(A->Calls, 2);

	// Takes out one of the two equal entries. The next broadcast adds a single call, bringing the
	// count from 2 to 3.
	Emitter->OnSignalEvent.RemoveDynamic(A, &UFixtureListener::OnSignal);
	EXPECT_EQ(Emitter->OnSignalEvent.NumBindings(), 1);
	Emitter->OnSignalEvent.Broadcast(8);
	EXPECT_EQ(A->Calls, 3);
}

TEST_F(ConventionTest, UnbindingMatchesTheFunctionNameAsWellAsTheObject)
{
	TArray<FString> Journal;
	UFixtureEmitter* Emitter = NewObject<UFixtureEmitter>();
	UFixtureListener* A = MakeListener(TEXT("A"), Journal, Emitter);
	// The same object is bound with two functions; comparing objects alone could remove the wrong
	// one.
	Emitter->OnSignalEvent.AddDynamic(A, &UFixtureListener::OnOtherSignal);
	Emitter->OnSignalEvent.AddDynamic(A, &UFixtureListener::OnSignal);
	Emitter->OnSignalEvent.RemoveDynamic(A, &UFixtureListener::OnSignal);
	Emitter->OnSignalEvent.Broadcast(3);
	EXPECT_EQ(Journal, (TArray<FString>{TEXT("A-other:3")}));
}

TEST_F(ConventionTest, AHandlerThatUnbindsItselfIsCalledOnceByThatBroadcast)
{
	TArray<FString> Journal;
	UFixtureEmitter* Emitter = NewObject<UFixtureEmitter>();
	UFixtureListener* A = MakeListener(TEXT("A"), Journal, Emitter);
	// Makes OnSignal remove its own binding from the emitter while the broadcast is running.
	A->bUnbindSelf = true;
	Emitter->OnSignalEvent.AddDynamic(A, &UFixtureListener::OnSignal);
	Emitter->OnSignalEvent.Broadcast(1);
	EXPECT_EQ(A->Calls, 1);
	EXPECT_FALSE(Emitter->OnSignalEvent.IsBound());

	// Bound twice, unbinding one entry per call: both entries run, none is left.
	Emitter->OnSignalEvent.AddDynamic(A, &UFixtureListener::OnSignal);
	Emitter->OnSignalEvent.AddDynamic(A, &UFixtureListener::OnSignal);
	Emitter->OnSignalEvent.Broadcast(2);
	// One call from the first round plus two from this one. Both entries are called although the
	// first call has already removed one of them.
	EXPECT_EQ(A->Calls, 3);
	EXPECT_FALSE(Emitter->OnSignalEvent.IsBound());
}

TEST_F(ConventionTest, AHandlerBoundDuringABroadcastIsFirstCalledByTheNext)
{
	TArray<FString> Journal;
	UFixtureEmitter* Emitter = NewObject<UFixtureEmitter>();
	UFixtureListener* A = MakeListener(TEXT("A"), Journal, Emitter);
	UFixtureListener* Late = MakeListener(TEXT("Late"), Journal, Emitter);
	// A binds Late from inside its own handler. The first broadcast must not reach Late, so the
	// journal holds only "A:1" until the second one.
	A->BindDuringBroadcast = Late;
	Emitter->OnSignalEvent.AddDynamic(A, &UFixtureListener::OnSignal);
	Emitter->OnSignalEvent.Broadcast(1);
	EXPECT_EQ(Journal, (TArray<FString>{TEXT("A:1")}));
	Emitter->OnSignalEvent.Broadcast(2);
	EXPECT_EQ(Journal, (TArray<FString>{TEXT("A:1"), TEXT("A:2"), TEXT("Late:2")}));
}

TEST_F(ConventionTest, AnEntryWhoseObjectIsGoneIsSkippedAndDropped)
{
	TArray<FString> Journal;
	UFixtureEmitter* Emitter = NewObject<UFixtureEmitter>();
	// This test runs a collection, so the emitter needs a root of its own to survive it.
	Emitter->AddToRoot();
	UFixtureListener* Gone = MakeListener(TEXT("Gone"), Journal, Emitter);
	UFixtureListener* Stays = MakeListener(TEXT("Stays"), Journal, Emitter);
	Emitter->OnSignalEvent.AddDynamic(Gone, &UFixtureListener::OnSignal);
	Emitter->OnSignalEvent.AddDynamic(Stays, &UFixtureListener::OnSignal);
	// MakeListener rooted the object; that hold is released before the object is marked and
	// collected.
	Gone->RemoveFromRoot();
	Gone->MarkAsGarbage();
	CollectGarbage();

	Emitter->OnSignalEvent.Broadcast(5);
	EXPECT_EQ(Journal, (TArray<FString>{TEXT("Stays:5")}));
	// Two were bound. The broadcast has removed the dead entry as well as skipping it.
	EXPECT_EQ(Emitter->OnSignalEvent.NumBindings(), 1);
}

TEST_F(ConventionTest, AnEntryWhoseObjectLacksTheFunctionIsSkippedAndKept)
{
	UFixtureEmitter* Emitter = NewObject<UFixtureEmitter>();
	UFixtureUnrelated* Stranger = NewObject<UFixtureUnrelated>();
	Stranger->AddToRoot();
	// Nothing checks the name when binding; the entry is skipped at every broadcast.
	Emitter->OnSignalEvent.AddDynamicInternal(Stranger, FName(TEXT("OnSignal")));
	Emitter->OnSignalEvent.Broadcast(1);
	// Unlike an entry whose object is gone, this one stays in the list, since its object is still
	// alive.
	EXPECT_EQ(Emitter->OnSignalEvent.NumBindings(), 1);
}

TEST_F(ConventionTest, BindingDropsDeadEntriesFirst)
{
	TArray<FString> Journal;
	UFixtureEmitter* Emitter = NewObject<UFixtureEmitter>();
	UFixtureListener* Gone = MakeListener(TEXT("Gone"), Journal, Emitter);
	UFixtureListener* A = MakeListener(TEXT("A"), Journal, Emitter);
	Emitter->OnSignalEvent.AddDynamic(Gone, &UFixtureListener::OnSignal);
	// Only marked, with no collection run, which is already enough for the entry to count as dead.
	// Binding A drops it, so the count is 1 and not 2.
	Gone->MarkAsGarbage();
	Emitter->OnSignalEvent.AddDynamic(A, &UFixtureListener::OnSignal);
	EXPECT_EQ(Emitter->OnSignalEvent.NumBindings(), 1);
}

TEST_F(ConventionTest, AnEventOfFourParametersDeliversThemAllInOrder)
{
	TArray<FString> Journal;
	UFixtureEmitter* Emitter = NewObject<UFixtureEmitter>();
	UFixtureListener* A = MakeListener(TEXT("A"), Journal, Emitter);
	Emitter->OnReportEvent.AddDynamic(A, &UFixtureListener::OnReport);
	Emitter->OnReportEvent.Broadcast(3, 2.5f, FName(TEXT("Gate")), true);
	// The amount is printed with %g, so 2.5f appears as "2.5", and the true flag appears as
	// "last".
	EXPECT_EQ(Journal, (TArray<FString>{TEXT("A:3:2.5:Gate:last")}));
	EXPECT_EQ(FFixtureReport::StaticSignature()->NumParms, 4);
}

// Casts

TEST_F(ConventionTest, CastsOfNullAndOfUnrelatedObjectsAreNull)
{
	// A typed variable, because the casts work on a UObject pointer and a bare nullptr has no such
	// type.
	UObject* Null = nullptr;
	EXPECT_EQ(Cast<UFixtureEmitter>(Null), nullptr);
	EXPECT_EQ(Cast<IFixturePingable>(Null), nullptr);
	UObject* Unrelated = NewObject<UFixtureUnrelated>();
	EXPECT_EQ(Cast<UFixtureEmitter>(Unrelated), nullptr);
	EXPECT_EQ(Cast<IFixturePingable>(Unrelated), nullptr);
	UObject* Emitter = NewObject<UFixtureEmitter>();
	EXPECT_EQ(Cast<UFixtureEmitter>(Emitter), Emitter);
	EXPECT_EQ(Cast<UObject>(Emitter), Emitter);
}

TEST_F(ConventionTest, InterfaceCastFindsOnlyANativeImplementation)
{
	UFixturePinger* Native = NewObject<UFixturePinger>();
	IFixturePingable* Interface = Cast<IFixturePingable>(Native);
	ASSERT_NE(Interface, nullptr);
	// The cast found at run time must give the same interface address as the compiler's own
	// conversion, which may differ from the address of the object itself.
	EXPECT_EQ(static_cast<IFixturePingable*>(Native), Interface);
	EXPECT_EQ(Interface->_getUObject(), Native);

	FContentLibrary Library;
	const FString Path = UniquePath(TEXT("BP_ContentPinger"));
	// Only the class data lists the interface. The C++ object is a plain UFixtureUnrelated with no
	// IFixturePingable base, so ImplementsInterface says yes while the cast has no pointer to
	// give.
	Library.Class(*Path, TEXT("/Script/TessarynTests.FixtureUnrelated")).Implements(TEXT("/Script/TessarynTests.FixturePingable"));
	BuildContentClass(Library);
	UObject* ContentOnly = NewObject<UObject>(nullptr, FindClassByPath(Path));
	EXPECT_TRUE(ContentOnly->GetClass()->ImplementsInterface(UFixturePingable::StaticClass()));
	EXPECT_EQ(Cast<IFixturePingable>(ContentOnly), nullptr);
}

TEST_F(ConventionTest, InterfaceDispatchRunsTheContentOverrideElseTheNativeHook)
{
	UFixturePinger* Native = NewObject<UFixturePinger>();
	// With no content override, the call ends in UFixturePinger::Ping_Implementation, which stores
	// the 4.
	IFixturePingable::Execute_Ping(Native, 4);
	EXPECT_EQ(Native->LastPing, 4);

	FContentLibrary Library;
	const FString OverridePath = UniquePath(TEXT("BP_PingOverride"));
	const FString ContentOnlyPath = UniquePath(TEXT("BP_PingContentOnly"));
	static int32 ContentPing;
	ContentPing = -1;
	Library.Class(*OverridePath, TEXT("/Script/TessarynTests.FixturePinger"))
		.Event(TEXT("Ping"), [](UFixturePinger* Self, int32 Count)
			   { ContentPing = Count; });
	Library.Class(*ContentOnlyPath, TEXT("/Script/TessarynTests.FixtureUnrelated")).Implements(TEXT("/Script/TessarynTests.FixturePingable"));
	BuildContentClass(Library);

	UFixturePinger* Overridden = NewObject<UFixturePinger>(nullptr, FindClassByPath(OverridePath));
	IFixturePingable::Execute_Ping(Overridden, 9);
	EXPECT_EQ(ContentPing, 9);
	// Still the initial value, so the override ran in place of the native hook and not in addition
	// to it.
	EXPECT_EQ(Overridden->LastPing, -1);

	// Listed by the content but not implemented: the declaration is found, and no native hook is behind it.
	UObject* ContentOnly = NewObject<UObject>(nullptr, FindClassByPath(ContentOnlyPath));
	// There is no value to check: the test passes if both calls return. The second object's class
	// does not list the interface at all.
	IFixturePingable::Execute_Ping(ContentOnly, 3);
	IFixturePingable::Execute_Ping(NewObject<UFixtureUnrelated>(), 3);
}

// Reflection data

TEST_F(ConventionTest, ReflectedMembersKeepTheirSpecifiersAsFlags)
{
	UClass* Emitter = UFixtureEmitter::StaticClass();
	FProperty* Signal = Emitter->FindPropertyByName(FName(TEXT("OnSignalEvent")));
	ASSERT_NE(Signal, nullptr);
	EXPECT_TRUE(Signal->HasAnyPropertyFlags(CPF_BlueprintAssignable));
	FMulticastDelegateProperty* AsDelegate = CastField<FMulticastDelegateProperty>(Signal);
	ASSERT_NE(AsDelegate, nullptr);
	// The name comes from the delegate type FFixtureSignal without its leading F, followed by a
	// fixed suffix.
	EXPECT_EQ(AsDelegate->SignatureFunction->GetName(), TEXT("FixtureSignal__DelegateSignature"));

	UFunction* Twice = Emitter->FindFunctionByName(FName(TEXT("Twice")));
	ASSERT_NE(Twice, nullptr);
	EXPECT_TRUE(Twice->HasAllFunctionFlags(FUNC_BlueprintCallable | FUNC_BlueprintPure | FUNC_Const | FUNC_Native));
	UFunction* ShowDialog = Emitter->FindFunctionByName(FName(TEXT("ShowDialog")));
	EXPECT_TRUE(ShowDialog->HasAllFunctionFlags(FUNC_Event | FUNC_BlueprintEvent));
	// ShowDialog has no C++ body, so it is an event without the native flag, in contrast to Twice
	// above.
	EXPECT_FALSE(ShowDialog->HasAnyFunctionFlags(FUNC_Native));

	// Gathers only the names from the class's table of native functions. PreClose belongs there
	// because it has a default body in C++, and Twice because it is an ordinary native function.
	TArray<FName> NativeTable;
	for (const FNativeFunctionLookup& Entry : Emitter->NativeFunctionLookupTable)
	{
		NativeTable.Add(Entry.Name);
	}
	EXPECT_TRUE(NativeTable.Contains(FName(TEXT("PreClose"))));
	EXPECT_TRUE(NativeTable.Contains(FName(TEXT("Twice"))));
	EXPECT_FALSE(NativeTable.Contains(FName(TEXT("ShowDialog")))) << "implementable events have no native entry";

	EXPECT_TRUE(UFixturePingable::StaticClass()->HasAllClassFlags(CLASS_Interface | CLASS_MinimalAPI));
	EXPECT_TRUE(Emitter->GetPackage()->HasAnyPackageFlags(PKG_CompiledIn));
}
