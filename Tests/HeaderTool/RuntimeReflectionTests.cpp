// The header tool's output for Fixtures/ReflectionSample.h, compiled against the engine: the
// reflection it registers and the calls it routes.
#include "Fixtures/ReflectionSample.h"
#include "Fixtures/ReflectionSampleOther.h"

#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>

namespace
{
	// A parameter block laid out by the reflection alone, as the content calls functions.
	class FParmsBlock
	{
	public:
		// Stores the function and prepares storage for one call of it. Because the class holds a
		// unique_ptr and declares its own destructor, a block can be neither copied nor moved, so
		// each initialization is matched by exactly one destruction.
		explicit FParmsBlock(UFunction* InFunction) : Function(InFunction)
		{
			// A function whose properties take no space still gets one byte, so the block never
			// rests on a zero-length array: a size of 0 becomes 1, while a size of 24 stays 24.
			const int32 Size = Function->GetPropertiesSize() > 0 ? Function->GetPropertiesSize() : 1;
			// The bytes are indeterminate at this point. The maximum fundamental alignment lets a
			// property of any ordinary type sit at its reflected offset, whatever the alignment of
			// a plain byte array.
			Memory.reset(new (std::align_val_t(alignof(std::max_align_t))) uint8[Size]);
			// Has to happen before the first Get, because assigning to a TArray or FString in the
			// block needs a live object there, not raw bytes.
			Function->InitializeStruct(Memory.get());
		}
		// The destructor body runs before the members are destroyed, so the parameter values are
		// torn down while Memory still holds their storage. Releasing the bytes alone would run no
		// destructor for arrays, strings or maps in the block.
		~FParmsBlock()
		{
			Function->DestroyStruct(Memory.get());
		}

		// Finds the parameter by its reflected name and returns a reference into the block, valid
		// only as long as the block lives. T is not compared with the property's real type, so the
		// caller must name the exact type. Arguments and results, including "ReturnValue", are
		// reached the same way.
		template <typename T>
		T& Get(const TCHAR* Name)
		{
			FProperty* Property = Function->FindPropertyByName(FName(Name));
			check(Property != nullptr);
			return *Property->ContainerPtrToValuePtr<T>(Memory.get());
		}
		// The block keeps ownership; the pointer is only lent to ProcessEvent for the duration of
		// the call.
		void* Data() { return Memory.get(); }

	private:
		// Memory obtained from the aligned form of new[] must go back through the matching aligned
		// delete[]. The default deleter of unique_ptr would call the unaligned form.
		struct FDelete
		{
			void operator()(uint8* Pointer) const
			{
				::operator delete[](Pointer, std::align_val_t(alignof(std::max_align_t)));
			}
		};
		// Not owned. It must outlive the block, since the destructor uses it again.
		UFunction* Function;
		std::unique_ptr<uint8[], FDelete> Memory;
	};

	// Keeps the order of the input, so comparing the result with an expected list checks names,
	// count and order at once.
	std::vector<std::string> PropertyNames(const TArray<FProperty*>& Properties)
	{
		std::vector<std::string> Names;
		for (FProperty* Property : Properties)
		{
			Names.push_back(std::string(*Property->GetName()));
		}
		return Names;
	}
}

// Class names are compared without their C++ prefix: USampleObject registers as "SampleObject".
TEST(HeaderToolRuntime, RegistersTheClassWithItsSuperFlagsConfigAndPackage)
{
	UClass* Class = USampleObject::StaticClass();
	ASSERT_NE(Class, nullptr);
	EXPECT_EQ(Class->GetName(), FString(TEXT("SampleObject")));
	EXPECT_EQ(Class->GetSuperClass(), UObject::StaticClass());
	// HasAllClassFlags requires both flags together, whereas the negated HasAnyClassFlags below
	// fails if even one of its flags is set.
	EXPECT_TRUE(Class->HasAllClassFlags(CLASS_Native | CLASS_Config));
	EXPECT_FALSE(Class->HasAnyClassFlags(CLASS_Abstract | CLASS_Interface));
	EXPECT_EQ(Class->GetConfigName(), FName(TEXT("Game")));
	ASSERT_NE(Class->GetPackage(), nullptr);
	EXPECT_EQ(Class->GetPackage()->GetName(), FString(TEXT("/Script/TessarynTests")));
	// The path is the package name and the class name joined by a dot.
	EXPECT_EQ(Class->GetPathName(), FString(TEXT("/Script/TessarynTests.SampleObject")));
	EXPECT_EQ(Class->GetMetaData(TEXT("IsBlueprintBase")), FString(TEXT("true")));
	EXPECT_EQ(Class->GetMetaData(TEXT("HideCategories")), FString(TEXT("Tick Rendering")));

	EXPECT_TRUE(USampleOther::StaticClass()->HasAnyClassFlags(CLASS_Abstract));
	UClass* Interface = USampleInteractable::StaticClass();
	EXPECT_TRUE(Interface->HasAllClassFlags(CLASS_Interface | CLASS_Abstract | CLASS_MinimalAPI));
	EXPECT_EQ(Interface->GetSuperClass(), UInterface::StaticClass());
}

TEST(HeaderToolRuntime, RegistersPropertiesInDeclarationOrderWithOffsetsAndFlags)
{
	UClass* Class = USampleObject::StaticClass();
	// Compares the whole list, so a property added to, removed from or moved within the sample
	// class has to be reflected here too.
	EXPECT_EQ(PropertyNames(Class->GetOwnProperties()),
		(std::vector<std::string>{ "Health", "Speed", "Title", "bEnabled", "Mode", "Stats", "Target", "RawTarget", "WeakTarget", "SpawnClass", "Scores", "Names", "Other",
			"OnSoundChanged", "Secret", "Items" }));

	struct FCase
	{
		const TCHAR* Name;
		size_t Offset;
		EPropertyFlags Flags;
	};
	// Offsets come from the compiler through offsetof, which ties the registered layout to the
	// real one. Flags are compared for equality, so an unexpected extra flag fails as well as a
	// missing one. Mode shows the minimum: just its access specifier.
	const FCase Cases[] = {
		{ TEXT("Health"), offsetof(USampleObject, Health), CPF_Edit | CPF_BlueprintVisible | CPF_NativeAccessSpecifierPublic },
		{ TEXT("Speed"), offsetof(USampleObject, Speed), CPF_Edit | CPF_EditConst | CPF_BlueprintVisible | CPF_BlueprintReadOnly | CPF_NativeAccessSpecifierPublic },
		{ TEXT("Title"), offsetof(USampleObject, Title), CPF_Config | CPF_NativeAccessSpecifierPublic },
		{ TEXT("Mode"), offsetof(USampleObject, Mode), CPF_NativeAccessSpecifierPublic },
		{ TEXT("RawTarget"), offsetof(USampleObject, RawTarget), CPF_Transient | CPF_NativeAccessSpecifierPublic },
		{ TEXT("OnSoundChanged"), offsetof(USampleObject, OnSoundChanged), CPF_BlueprintAssignable | CPF_NativeAccessSpecifierPublic },
	};
	for (const FCase& Case : Cases)
	{
		FProperty* Property = Class->FindPropertyByName(FName(Case.Name));
		// A missing property ends the test here, before the pointer is used; the streamed name
		// tells which row failed.
		ASSERT_NE(Property, nullptr) << Case.Name;
		EXPECT_EQ((size_t)Property->GetOffset_ForInternal(), Case.Offset) << Case.Name;
		EXPECT_EQ(Property->PropertyFlags, Case.Flags) << Case.Name;
	}
	// Secret and Items are checked outside the table because offsetof cannot name a protected or
	// private member from this test.
	EXPECT_EQ(Class->FindPropertyByName(FName(TEXT("Secret")))->PropertyFlags, CPF_Edit | CPF_DisableEditOnInstance | CPF_NativeAccessSpecifierProtected);
	EXPECT_EQ(Class->FindPropertyByName(FName(TEXT("Items")))->PropertyFlags, CPF_NativeAccessSpecifierPrivate);
	EXPECT_TRUE(Class->FindPropertyByName(FName(TEXT("Health")))->HasMetaData(TEXT("ClampMin")));
	EXPECT_TRUE(Class->FindPropertyByName(FName(TEXT("Health")))->HasMetaData(TEXT("Category")));
}

TEST(HeaderToolRuntime, GivesEachPropertyTheReflectedTypeOfItsMember)
{
	UClass* Class = USampleObject::StaticClass();
	// CastField yields null when the property is of another kind, so comparing with null is the
	// type check. Where a cast result is then dereferenced, an ASSERT_NE on the same cast comes
	// first to stop the test instead of crashing it.
	auto Find = [Class](const TCHAR* Name)
	{
		return Class->FindPropertyByName(FName(Name));
	};
	EXPECT_NE(CastField<FIntProperty>(Find(TEXT("Health"))), nullptr);
	EXPECT_NE(CastField<FFloatProperty>(Find(TEXT("Speed"))), nullptr);
	EXPECT_NE(CastField<FStrProperty>(Find(TEXT("Title"))), nullptr);
	EXPECT_NE(CastField<FBoolProperty>(Find(TEXT("bEnabled"))), nullptr);
	ASSERT_NE(CastField<FEnumProperty>(Find(TEXT("Mode"))), nullptr);
	EXPECT_EQ(CastField<FEnumProperty>(Find(TEXT("Mode")))->GetEnum(), StaticEnum<ESampleMode>());
	ASSERT_NE(CastField<FStructProperty>(Find(TEXT("Stats"))), nullptr);
	EXPECT_EQ(CastField<FStructProperty>(Find(TEXT("Stats")))->Struct, FSampleStats::StaticStruct());
	ASSERT_NE(CastField<FObjectProperty>(Find(TEXT("Target"))), nullptr);
	EXPECT_EQ(CastField<FObjectProperty>(Find(TEXT("Target")))->PropertyClass, UObject::StaticClass());
	ASSERT_NE(CastField<FObjectProperty>(Find(TEXT("Other"))), nullptr);
	EXPECT_EQ(CastField<FObjectProperty>(Find(TEXT("Other")))->PropertyClass, USampleOther::StaticClass());
	EXPECT_NE(CastField<FWeakObjectProperty>(Find(TEXT("WeakTarget"))), nullptr);
	EXPECT_NE(CastField<FClassProperty>(Find(TEXT("SpawnClass"))), nullptr);
	ASSERT_NE(CastField<FMapProperty>(Find(TEXT("Scores"))), nullptr);
	// Container properties hold further properties for their contents, so the element kinds are
	// checked by casting again, here on the map's key and below on the array's Inner.
	EXPECT_NE(CastField<FNameProperty>(CastField<FMapProperty>(Find(TEXT("Scores")))->KeyProp), nullptr);
	EXPECT_NE(CastField<FSetProperty>(Find(TEXT("Names"))), nullptr);
	ASSERT_NE(CastField<FArrayProperty>(Find(TEXT("Items"))), nullptr);
	EXPECT_NE(CastField<FObjectProperty>(CastField<FArrayProperty>(Find(TEXT("Items")))->Inner), nullptr);
	ASSERT_NE(CastField<FMulticastDelegateProperty>(Find(TEXT("OnSoundChanged"))), nullptr);
	// The property must point at the very same signature function that the delegate type returns,
	// not merely at one with equal parameters.
	EXPECT_EQ(CastField<FMulticastDelegateProperty>(Find(TEXT("OnSoundChanged")))->SignatureFunction, FSampleChangeSettingsSound::StaticSignature());
}

TEST(HeaderToolRuntime, RegistersFunctionsWithParametersFlagsAndNativeEntries)
{
	UClass* Class = USampleObject::StaticClass();
	struct FCase
	{
		const TCHAR* Name;
		EFunctionFlags Flags;
		std::vector<std::string> Params;
		// Whether Func must be set. OnPing is the one row without a native entry; Adjust is an
		// event too, but has one.
		bool bNative;
	};
	// FUNC_HasOutParms also appears on functions whose only output is the return value, such as
	// SetVolume, because the return property itself carries CPF_OutParm. Reset and HandleSound
	// return nothing and lack the flag.
	const FCase Cases[] = {
		{ TEXT("SetVolume"), FUNC_Public | FUNC_BlueprintCallable | FUNC_Native | FUNC_HasOutParms, { "NewVolume", "ReturnValue" }, true },
		{ TEXT("Sum"), FUNC_Public | FUNC_BlueprintCallable | FUNC_BlueprintPure | FUNC_Const | FUNC_Native | FUNC_HasOutParms, { "Values", "OutCount", "ReturnValue" }, true },
		{ TEXT("Twice"), FUNC_Public | FUNC_BlueprintCallable | FUNC_Static | FUNC_Native | FUNC_HasOutParms, { "Value", "ReturnValue" }, true },
		{ TEXT("OnPing"), FUNC_Public | FUNC_Event | FUNC_BlueprintEvent, { "Count" }, false },
		{ TEXT("Adjust"), FUNC_Public | FUNC_Event | FUNC_BlueprintEvent | FUNC_Native | FUNC_HasOutParms, { "Amount", "ReturnValue" }, true },
		{ TEXT("Reset"), FUNC_Public | FUNC_Exec | FUNC_Native, { "Reason" }, true },
		{ TEXT("HandleSound"), FUNC_Protected | FUNC_Native, { "Value" }, true },
	};
	for (const FCase& Case : Cases)
	{
		// ExcludeSuper makes sure the function is registered on this class itself and not found
		// through its parent.
		UFunction* Function = Class->FindFunctionByName(FName(Case.Name), EIncludeSuperFlag::ExcludeSuper);
		ASSERT_NE(Function, nullptr) << Case.Name;
		EXPECT_EQ(Function->FunctionFlags, Case.Flags) << Case.Name;
		EXPECT_EQ(PropertyNames(Function->GetOwnProperties()), Case.Params) << Case.Name;
		EXPECT_EQ(Function->Func != nullptr, Case.bNative) << Case.Name;
	}

	UFunction* Sum = Class->FindFunctionByName(FName(TEXT("Sum")));
	// Both reference parameters carry CPF_ReferenceParm; the const one has CPF_ConstParm and no
	// CPF_OutParm, while the writable one has CPF_OutParm.
	EXPECT_EQ(Sum->GetOwnProperties()[0]->PropertyFlags, CPF_Parm | CPF_ConstParm | CPF_ReferenceParm);
	EXPECT_EQ(Sum->GetOwnProperties()[1]->PropertyFlags, CPF_Parm | CPF_OutParm | CPF_ReferenceParm);
	EXPECT_EQ(Sum->GetReturnProperty(), Sum->GetOwnProperties()[2]);
	EXPECT_EQ(Sum->GetOwnProperties()[2]->PropertyFlags, CPF_Parm | CPF_OutParm | CPF_ReturnParm);

	std::vector<std::string> NativeTable;
	for (const FNativeFunctionLookup& Entry : Class->NativeFunctionLookupTable)
	{
		NativeTable.push_back(std::string(*Entry.Name.ToString()));
	}
	// The table lists native entries alone, so OnPing is absent, while CopyScores and Adopt, which
	// have no row above, do appear.
	EXPECT_EQ(NativeTable, (std::vector<std::string>{ "SetVolume", "Sum", "Twice", "CopyScores", "Adjust", "Reset", "Adopt", "HandleSound" }));
}

// Each call follows the same steps: find the function, build a block for it, write the arguments
// by name, pass the block to ProcessEvent, then read the outputs from that same block.
TEST(HeaderToolRuntime, CallsNativeFunctionsByNameThroughTheirParameterBlocks)
{
	USampleObject* Object = NewObject<USampleObject>();

	UFunction* SetVolume = Object->FindFunction(FName(TEXT("SetVolume")));
	ASSERT_NE(SetVolume, nullptr);
	FParmsBlock VolumeParms(SetVolume);
	VolumeParms.Get<float>(TEXT("NewVolume")) = 0.25f;
	Object->ProcessEvent(SetVolume, VolumeParms.Data());
	EXPECT_FLOAT_EQ(Object->LastVolume, 0.25f);
	EXPECT_FLOAT_EQ(VolumeParms.Get<float>(TEXT("ReturnValue")), 0.5f);

	UFunction* Sum = Object->FindFunction(FName(TEXT("Sum")));
	FParmsBlock SumParms(Sum);
	// With 4, 5 and 6 the count written to OutCount is 3 and the returned sum is 15.
	SumParms.Get<TArray<int32>>(TEXT("Values")) = TArray<int32>{ 4, 5, 6 };
	Object->ProcessEvent(Sum, SumParms.Data());
	EXPECT_EQ(SumParms.Get<int32>(TEXT("OutCount")), 3);
	EXPECT_EQ(SumParms.Get<int32>(TEXT("ReturnValue")), 15);

	UFunction* Twice = Object->FindFunction(FName(TEXT("Twice")));
	FParmsBlock TwiceParms(Twice);
	TwiceParms.Get<int32>(TEXT("Value")) = 21;
	// Twice is static, yet it is still invoked through an instance, since ProcessEvent is a member
	// function.
	Object->ProcessEvent(Twice, TwiceParms.Data());
	EXPECT_EQ(TwiceParms.Get<int32>(TEXT("ReturnValue")), 42);

	// One entry lives in the object and the other arrives as an argument, so a result of two
	// entries shows that both sources were merged.
	Object->Scores.Add(FName(TEXT("Own")), 1);
	UFunction* CopyScores = Object->FindFunction(FName(TEXT("CopyScores")));
	FParmsBlock CopyParms(CopyScores);
	CopyParms.Get<TMap<FName, int32>>(TEXT("Extra")).Add(FName(TEXT("Extra")), 2);
	Object->ProcessEvent(CopyScores, CopyParms.Data());
	// Refers to the map inside CopyParms, which therefore has to stay alive through the checks
	// below.
	const TMap<FName, int32>& Copied = CopyParms.Get<TMap<FName, int32>>(TEXT("ReturnValue"));
	EXPECT_EQ(Copied.Num(), 2);
	ASSERT_NE(Copied.Find(FName(TEXT("Extra"))), nullptr);
	EXPECT_EQ(*Copied.Find(FName(TEXT("Extra"))), 2);

	UFunction* Reset = Object->FindFunction(FName(TEXT("Reset")));
	FParmsBlock ResetParms(Reset);
	ResetParms.Get<FString>(TEXT("Reason")) = TEXT("by name");
	Object->ProcessEvent(Reset, ResetParms.Data());
	EXPECT_EQ(Object->LastReset, FString(TEXT("by name")));
}

TEST(HeaderToolRuntime, EventsDispatchByNameToTheContentOrToTheirImplementation)
{
	USampleObject* Object = NewObject<USampleObject>();
	// Adjust adds to this: 10 plus 5 gives the 15 expected next.
	Object->Health = 10;
	// A native event reaches its _Implementation through the reflection.
	EXPECT_EQ(Object->Adjust(5), 15);

	// An implementable event without a content body does nothing; with one, the body sees the arguments.
	Object->OnPing(1);
	UFunction* OnPing = Object->FindFunction(FName(TEXT("OnPing")));
	ASSERT_NE(OnPing, nullptr);
	FProperty* Count = OnPing->FindPropertyByName(FName(TEXT("Count")));
	// Starts at a value that is never passed, so a body that did not run cannot be mistaken for
	// one that received 7.
	int32 Seen = -1;
	// Count is captured by value and Seen by reference. The body reads its argument from the raw
	// block at the property's offset, just as FParmsBlock does.
	OnPing->ContentBody = [&Seen, Count](UObject* Self, void* Parms)
	{
		Seen = *Count->ContainerPtrToValuePtr<int32>(Parms);
	};
	Object->OnPing(7);
	// The body refers to the local Seen, so it is detached before that variable goes out of scope;
	// a later OnPing would otherwise write through a dangling reference.
	OnPing->ContentBody = nullptr;
	EXPECT_EQ(Seen, 7);
}

TEST(HeaderToolRuntime, InterfaceEventsReachTheNativeImplementationThroughExecute)
{
	UClass* Class = USampleObject::StaticClass();
	EXPECT_TRUE(Class->ImplementsInterface(USampleInteractable::StaticClass()));
	USampleObject* Object = NewObject<USampleObject>();
	// Converting to the interface base can shift the pointer, so the address is compared with the
	// converted pointer and not with Object itself. The next check goes back the other way.
	EXPECT_EQ(Object->GetNativeInterfaceAddress(USampleInteractable::StaticClass()), static_cast<void*>(static_cast<ISampleInteractable*>(Object)));
	EXPECT_EQ(static_cast<ISampleInteractable*>(Object)->_getUObject(), Object);

	UObject* Instigator = NewObject<UObject>();
	EXPECT_TRUE(ISampleInteractable::Execute_Interact(Object, Instigator, 4));
	// Read before the second Execute_Interact, which passes a null instigator and could change the
	// recorded one.
	EXPECT_EQ(Object->LastInstigator, Instigator);
	EXPECT_FALSE(ISampleInteractable::Execute_Interact(Object, nullptr, 1));
	Object->Title = TEXT("Sample");
	EXPECT_EQ(ISampleInteractable::Execute_Describe(Object), FString(TEXT("Sample!")));
	ISampleInteractable::Execute_OnFocused(Object);

	// An object that does not implement the interface gets the default result.
	EXPECT_FALSE(ISampleInteractable::Execute_Interact(Instigator, Instigator, 9));
	// The default for a string result is an empty string, as it is false for a bool.
	EXPECT_EQ(ISampleInteractable::Execute_Describe(Instigator), FString());
}

TEST(HeaderToolRuntime, DelegatesHaveSignaturesAndBroadcastToBoundFunctions)
{
	UFunction* Signature = FSampleChangeSettingsSound::StaticSignature();
	ASSERT_NE(Signature, nullptr);
	// The registered name drops the leading F of the C++ type and gains a "__DelegateSignature"
	// suffix.
	EXPECT_EQ(Signature->GetName(), FString(TEXT("SampleChangeSettingsSound__DelegateSignature")));
	EXPECT_TRUE(Signature->HasAllFunctionFlags(FUNC_MulticastDelegate | FUNC_Delegate | FUNC_Public));
	EXPECT_EQ(PropertyNames(Signature->GetOwnProperties()), (std::vector<std::string>{ "Value" }));
	EXPECT_EQ(Signature->GetPackage(), USampleObject::StaticClass()->GetPackage());
	EXPECT_EQ(FSampleScored::StaticSignature()->GetOwnProperties()[0]->PropertyFlags, CPF_Parm | CPF_ConstParm | CPF_ReferenceParm);
	EXPECT_TRUE(FSampleChanged_GS::StaticSignature()->GetOwnProperties().IsEmpty());

	USampleObject* Object = NewObject<USampleObject>();
	// Binding has to come before the broadcast, which reaches only functions already bound. One
	// event with 0.75 then shows that the handler ran exactly once and received the argument.
	Object->BindSound();
	Object->OnSoundChanged.Broadcast(0.75f);
	EXPECT_EQ(Object->SoundEvents, 1);
	EXPECT_FLOAT_EQ(Object->LastVolume, 0.75f);
}

TEST(HeaderToolRuntime, RegistersEnumsWithTheirValuesMaxEntryAndMetaData)
{
	UEnum* Enum = StaticEnum<ESampleMode>();
	ASSERT_NE(Enum, nullptr);
	EXPECT_EQ(Enum->GetName(), FString(TEXT("ESampleMode")));
	// Four declared entries plus the added MAX entry. The assertion also keeps the index loop
	// below within range.
	ASSERT_EQ(Enum->NumEnums(), 5);
	// The values have gaps, so an index is not a value: index 2 holds 4. The MAX entry is one
	// above the largest value, 16 + 1 = 17.
	const int64 Values[] = { 0, 3, 4, 16, 17 };
	const TCHAR* Names[] = { TEXT("ESampleMode::Idle"), TEXT("ESampleMode::Running"), TEXT("ESampleMode::Stopped"), TEXT("ESampleMode::Turbo"), TEXT("ESampleMode::ESampleMode_MAX") };
	for (int32 Index = 0; Index < 5; ++Index)
	{
		EXPECT_EQ(Enum->GetValueByIndex(Index), Values[Index]);
		EXPECT_EQ(Enum->GetNameByIndex(Index), FName(Names[Index]));
	}
	// Looks up by value, not index, and returns the short name without the "ESampleMode::"
	// qualifier used in the table above.
	EXPECT_EQ(Enum->GetNameStringByValue(4), FString(TEXT("Stopped")));
	EXPECT_EQ(Enum->GetMetaData(TEXT("Stopped.DisplayName")), FString(TEXT("Fully stopped")));
	EXPECT_EQ(Enum->GetUnderlyingTypeName(), FString(TEXT("uint8")));
}

TEST(HeaderToolRuntime, RegistersStructsWithTheirBaseAndProperties)
{
	UScriptStruct* Stats = FSampleStats::StaticStruct();
	ASSERT_NE(Stats, nullptr);
	EXPECT_EQ(Stats->GetName(), FString(TEXT("SampleStats")));
	EXPECT_EQ(PropertyNames(Stats->GetOwnProperties()), (std::vector<std::string>{ "Kills", "Tags" }));
	EXPECT_EQ((size_t)Stats->FindPropertyByName(FName(TEXT("Tags")))->GetOffset_ForInternal(), offsetof(FSampleStats, Tags));
	EXPECT_EQ(Stats->FindPropertyByName(FName(TEXT("Tags")))->PropertyFlags, CPF_SaveGame | CPF_NativeAccessSpecifierPublic);

	UScriptStruct* Extended = FSampleStatsEx::StaticStruct();
	EXPECT_EQ(Extended->GetSuperStruct(), Stats);
	// GetPropertyLink includes inherited properties, base first, whereas GetOwnProperties above
	// lists those of one struct alone.
	EXPECT_EQ(PropertyNames(Extended->GetPropertyLink()), (std::vector<std::string>{ "Kills", "Tags", "Ratio" }));
	// The offset counts from the start of the derived struct, so it includes the space taken by
	// the base.
	EXPECT_EQ((size_t)Extended->FindPropertyByName(FName(TEXT("Ratio")))->GetOffset_ForInternal(), offsetof(FSampleStatsEx, Ratio));
}

int main(int ArgumentCount, char** Arguments)
{
	// Comes first so that the test framework can take its own options out of the arguments.
	testing::InitGoogleTest(&ArgumentCount, Arguments);
	// Runs ahead of RUN_ALL_TESTS because the test bodies query classes, structs and enums
	// straight away.
	UObjectBuildAll();
	return RUN_ALL_TESTS();
}
