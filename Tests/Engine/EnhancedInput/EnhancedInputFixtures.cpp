/*
 * Drives enhanced input in tests without a game: the rig makes actions, contexts and recorders,
 * feeds key events and evaluates one frame at a time. Handlers append to a recorder's list during
 * a frame, and the test then reads that list back. What the rig makes stays rooted until its
 * destructor.
 */
#include "EnhancedInputFixtures.h"

#include "EnhancedInputSubsystems.h"

#include "UObject/UObjectGlobals.h"

void UInputRecorder::BindAll(UEnhancedInputComponent* Component, const UInputAction* Action)
{
	Component->BindAction(Action, ETriggerEvent::Started, this, &UInputRecorder::OnStarted);
	Component->BindAction(Action, ETriggerEvent::Triggered, this, &UInputRecorder::OnTriggered);
	Component->BindAction(Action, ETriggerEvent::Ongoing, this, &UInputRecorder::OnOngoing);
	Component->BindAction(Action, ETriggerEvent::Completed, this, &UInputRecorder::OnCompleted);
	Component->BindAction(Action, ETriggerEvent::Canceled, this, &UInputRecorder::OnCanceled);
}

TArray<ETriggerEvent> UInputRecorder::Events() const
{
	TArray<ETriggerEvent> Events;
	for (const FCall& Call : Calls)
	{
		Events.Add(Call.Event);
	}
	return Events;
}

TArray<ETriggerEvent> UInputRecorder::TakeEvents()
{
	TArray<ETriggerEvent> Events;
	// Taken outlives the call: with three calls recorded and Taken at 2, this returns Calls[2]
	// alone and leaves Taken at 3. Events() neither reads nor moves it.
	for (; Taken < Calls.Num(); ++Taken)
	{
		Events.Add(Calls[Taken].Event);
	}
	return Events;
}

FInputRig::FInputRig()
{
	UObjectBuildAll();
	PlayerInput = MakeRooted<UEnhancedPlayerInput>();
	Component = MakeRooted<UEnhancedInputComponent>();
}

FInputRig::~FInputRig()
{
	// Unrooting has to come first, because a rooted object survives the collection below.
	for (UObject* Object : Rooted)
	{
		Object->RemoveFromRoot();
	}
	CollectGarbage();
}

UInputAction* FInputRig::MakeAction(EInputActionValueType ValueType, bool bTriggerWhenPaused)
{
	UInputAction* Action = MakeRooted<UInputAction>();
	Action->ValueType = ValueType;
	Action->bTriggerWhenPaused = bTriggerWhenPaused;
	return Action;
}

UInputMappingContext* FInputRig::MakeContext()
{
	return MakeRooted<UInputMappingContext>();
}

UInputAction* FInputRig::MapAction(const FKey& Key, int32 Priority, bool bTriggerWhenPaused)
{
	UInputAction* Action = MakeAction(EInputActionValueType::Boolean, bTriggerWhenPaused);
	LastContext = MakeContext();
	LastContext->MapKey(Action, Key);
	PlayerInput->AddMappingContext(LastContext, Priority, FModifyContextOptions());
	return Action;
}

UInputRecorder* FInputRig::Listen(const UInputAction* Action)
{
	UInputRecorder* Recorder = MakeRooted<UInputRecorder>();
	Recorder->BindAll(Component, Action);
	return Recorder;
}

void FInputRig::Frame(bool bPaused)
{
	// The fixed step turns seconds into frames: a 0.04 s hold is passed on the third, at 0.05 s.
	PlayerInput->ProcessInputStack({Component}, 1.0f / 60.0f, bPaused);
}
