/*
 * Turns one player's key state into action events each frame. ProcessInputStack frees ignored
 * keys, gathers one value per mapped action from the applied contexts, steps each action's stored
 * instance through its triggers, and only then calls the bound handlers. The applied contexts stay
 * sorted by descending priority, which the gathering relies on when a higher context claims a key.
 * Instances persist between frames, because events come from comparing the last trigger state with
 * the new one.
 */
#include "EnhancedPlayerInput.h"

#include "EnhancedInputComponent.h"
#include "EnhancedInputSubsystems.h"
#include "InputMappingContext.h"
#include "InputModifiers.h"

namespace
{
	/** The events a change of trigger state between two frames reports. */
	ETriggerEvent EventsOfTransition(ETriggerState Last, ETriggerState Now)
	{
		switch (Last)
		{
			// An action that triggers at once reports both events, so handlers bound to Started
			// and handlers bound to Triggered run in the same frame.
			case ETriggerState::None:
				return Now == ETriggerState::Ongoing     ? ETriggerEvent::Started
					   : Now == ETriggerState::Triggered ? ETriggerEvent::Started | ETriggerEvent::Triggered
														 : ETriggerEvent::None;
			// Started was reported on entering this state, so reaching Triggered does not repeat
			// it. A hold let go early ends in Canceled; Completed needs a Triggered state before
			// it.
			case ETriggerState::Ongoing:
				return Now == ETriggerState::None      ? ETriggerEvent::Canceled
					   : Now == ETriggerState::Ongoing ? ETriggerEvent::Ongoing
													   : ETriggerEvent::Triggered;
			case ETriggerState::Triggered:
			default:
				return Now == ETriggerState::None      ? ETriggerEvent::Completed
					   : Now == ETriggerState::Ongoing ? ETriggerEvent::Ongoing
													   : ETriggerEvent::Triggered;
		}
	}

	/** The strongest state any of the action's triggers reaches; with no trigger, on while the value is not zero. */
	ETriggerState EvaluateTriggers(const UInputAction& Action, const FInputTriggerFrame& Frame)
	{
		bool bHasTrigger = false;
		ETriggerState State = ETriggerState::None;
		for (const UInputTrigger* Trigger : Action.Triggers)
		{
			if (Trigger)
			{
				bHasTrigger = true;
				// Max compares the enumerators by value, so this depends on their order: None
				// lowest, then Ongoing, then Triggered.
				State = FMath::Max(State, Trigger->UpdateState(Frame));
			}
		}
		// Null entries do not count, so a list holding nothing but nulls behaves like an empty
		// one.
		if (!bHasTrigger)
		{
			return Frame.Value.IsNonZero() ? ETriggerState::Triggered : ETriggerState::None;
		}
		return State;
	}

	// Each modifier receives the result of the one before, so their order matters. For a 2D value
	// (1, 0), swizzling YXZ and then scaling by (1, 2, 1) gives (0, 2); scaling first gives (0,
	// 1). Null entries are skipped.
	FInputActionValue ApplyModifiers(const TArray<TObjectPtr<UInputModifier>>& Modifiers, FInputActionValue Value, float DeltaTime)
	{
		for (const UInputModifier* Modifier : Modifiers)
		{
			if (Modifier)
			{
				Value = Modifier->ModifyRaw(Value, DeltaTime);
			}
		}
		return Value;
	}
} // namespace

void UEnhancedPlayerInput::AddMappingContext(const UInputMappingContext* MappingContext, int32 Priority, const FModifyContextOptions& Options)
{
	if (!MappingContext)
	{
		return;
	}
	FAppliedInputContext Applied;
	const int32 Existing = AppliedContexts.IndexOfByPredicate([MappingContext](const FAppliedInputContext& Entry)
															  { return Entry.Context == MappingContext; });
	if (Existing != INDEX_NONE)
	{
		// Applied already: only its priority changes, and the keys it already serves stay served.
		Applied = AppliedContexts[Existing];
		// Taken out before the search below, so the entry is placed only against the others.
		// Adding it again at its old priority moves it behind its equals.
		AppliedContexts.RemoveAt(Existing);
	}
	else
	{
		Applied.Context = const_cast<UInputMappingContext*>(MappingContext);
		// A snapshot of the keys down at this moment: a key still held from before the context was
		// added must not act through it. Keys pressed later are unaffected.
		if (Options.bIgnoreAllPressedKeysUntilRelease)
		{
			for (const FEnhancedActionKeyMapping& Mapping : MappingContext->GetMappings())
			{
				if (IsPressed(Mapping.Key))
				{
					Applied.IgnoredKeys.Add(Mapping.Key);
				}
			}
		}
	}
	Applied.Priority = Priority;
	int32 Index = 0;
	// Passing equal priorities puts the newcomer behind them. With 5, 3, 3, 1 applied, adding 3
	// stops at index 3, between the last 3 and the 1.
	while (Index < AppliedContexts.Num() && AppliedContexts[Index].Priority >= Priority)
	{
		++Index;
	}
	AppliedContexts.Insert(MoveTemp(Applied), Index);
}

// The action instances are left alone: on the next evaluated frame, actions that no other context
// maps read as zero and can report their ending events.
bool UEnhancedPlayerInput::RemoveMappingContext(const UInputMappingContext* MappingContext)
{
	return AppliedContexts.RemoveAll([MappingContext](const FAppliedInputContext& Entry)
									 { return Entry.Context == MappingContext; }) > 0;
}

void UEnhancedPlayerInput::ClearAllMappings()
{
	AppliedContexts.Reset();
}

bool UEnhancedPlayerInput::HasMappingContext(const UInputMappingContext* MappingContext) const
{
	return MappingContext && AppliedContexts.ContainsByPredicate([MappingContext](const FAppliedInputContext& Entry)
																 { return Entry.Context == MappingContext; });
}

// The pointer leads into the instance array, so it must not be kept across frames: adding an
// instance can move the array's storage.
const FInputActionInstance* UEnhancedPlayerInput::FindActionInstanceData(const UInputAction* Action) const
{
	return ActionInstances.FindByPredicate([Action](const FInputActionInstance& Instance)
										   { return Instance.SourceAction == Action; });
}

FInputActionValue UEnhancedPlayerInput::GetActionValue(const UInputAction* Action) const
{
	const FInputActionInstance* Instance = FindActionInstanceData(Action);
	// Without an instance the result has the default Boolean type, whatever type the action
	// declares.
	return Instance ? Instance->Value : FInputActionValue();
}

// The reference holds only until the next instance is added.
FInputActionInstance& UEnhancedPlayerInput::FindOrAddInstance(const UInputAction* Action)
{
	if (const FInputActionInstance* Found = FindActionInstanceData(Action))
	{
		return *const_cast<FInputActionInstance*>(Found);
	}
	return ActionInstances.Add_GetRef(FInputActionInstance(Action));
}

// A key is freed only if it is up when this runs. One released and pressed again between two
// frames is never seen up and stays ignored.
void UEnhancedPlayerInput::ReleaseIgnoredKeys()
{
	for (FAppliedInputContext& Applied : AppliedContexts)
	{
		// Collected first, since the set must not change while it is being iterated.
		TArray<FKey> LetGo;
		for (const FKey& Key : Applied.IgnoredKeys)
		{
			if (!IsPressed(Key))
			{
				LetGo.Add(Key);
			}
		}
		for (const FKey& Key : LetGo)
		{
			Applied.IgnoredKeys.Remove(Key);
		}
	}
}

TArray<TPair<const UInputAction*, FInputActionValue>> UEnhancedPlayerInput::GatherMappedValues(float DeltaTime) const
{
	TArray<TPair<const UInputAction*, FInputActionValue>> Values;
	// Contexts come highest priority first: a key mapped there is not seen by the ones below.
	TSet<FKey> KeysOfHigherContexts;
	for (const FAppliedInputContext& Applied : AppliedContexts)
	{
		if (!Applied.Context)
		{
			continue;
		}
		// Kept apart until the context is finished, so one key can drive several actions within
		// the same context. If Space maps to two actions here, both receive it, while every lower
		// context loses it.
		TSet<FKey> KeysOfThisContext;
		for (const FEnhancedActionKeyMapping& Mapping : Applied.Context->GetMappings())
		{
			// A mapping without an action is skipped before it can claim its key, so lower
			// contexts still see that key.
			if (!Mapping.Action || KeysOfHigherContexts.Contains(Mapping.Key))
			{
				continue;
			}
			// Claimed even while the key is up or ignored; otherwise an ignored key would leak
			// through to a lower context.
			KeysOfThisContext.Add(Mapping.Key);
			const bool bDown = IsPressed(Mapping.Key) && !Applied.IgnoredKeys.Contains(Mapping.Key);
			// A key contributes 1 or 0 on X, so reaching another axis takes a swizzle modifier.
			// Keys that are up run through the modifiers too, and give their action an entry.
			const FInputActionValue KeyValue(Mapping.Action->ValueType, FVector(bDown ? 1.0 : 0.0, 0.0, 0.0));
			const FInputActionValue Modified = ApplyModifiers(Mapping.Modifiers, KeyValue, DeltaTime);
			TPair<const UInputAction*, FInputActionValue>* Entry = Values.FindByPredicate([&Mapping](const TPair<const UInputAction*, FInputActionValue>& Pair)
																						  { return Pair.Key == Mapping.Action; });
			if (Entry)
			{
				// Opposite keys cancel on an axis: with one key plain and the other negated,
				// holding both gives 1 + -1 = 0.
				Entry->Value += Modified;
			}
			else
			{
				Values.Add(TPair<const UInputAction*, FInputActionValue>(Mapping.Action, Modified));
			}
		}
		KeysOfHigherContexts.Append(KeysOfThisContext);
	}
	return Values;
}

// Advances one action by a frame. The trigger frame needs the previous value and time next to the
// new ones, so the instance is overwritten only after the triggers and the transition have been
// worked out.
ETriggerEvent UEnhancedPlayerInput::UpdateAction(FInputActionInstance& Instance, const FInputActionValue& RawValue, float DeltaTime)
{
	const UInputAction& Action = *Instance.SourceAction;
	FInputTriggerFrame Frame;
	Frame.Value = ApplyModifiers(Action.Modifiers, RawValue, DeltaTime);
	Frame.LastValue = Instance.Value;
	Frame.LastActuatedSeconds = Instance.ActuatedSeconds;
	// The current frame counts in full: with 0.25 s frames a held key reads 0.25, then 0.5. A
	// single zero frame resets the time. The clock runs on any non-zero value, while triggers test
	// their own actuation threshold.
	Frame.ActuatedSeconds = Frame.Value.IsNonZero() ? Instance.ActuatedSeconds + DeltaTime : 0.0f;

	const ETriggerState NewState = EvaluateTriggers(Action, Frame);
	const ETriggerEvent Events = EventsOfTransition(Instance.TriggerState, NewState);
	Instance.Value = Frame.Value;
	Instance.ActuatedSeconds = Frame.ActuatedSeconds;
	Instance.TriggeredSeconds = NewState == ETriggerState::Triggered ? Instance.TriggeredSeconds + DeltaTime : 0.0f;
	Instance.TriggerState = NewState;
	Instance.TriggerEvent = Events;
	return Events;
}

void UEnhancedPlayerInput::ProcessInputStack(const TArray<UInputComponent*>& InputComponentStack, float DeltaTime, bool bGamePaused)
{
	Super::ProcessInputStack(InputComponentStack, DeltaTime, bGamePaused);
	ReleaseIgnoredKeys();
	const TArray<TPair<const UInputAction*, FInputActionValue>> MappedValues = GatherMappedValues(DeltaTime);
	// Instances are added before the loop below, because growing the array while iterating over it
	// would break the iteration.
	for (const TPair<const UInputAction*, FInputActionValue>& Mapped : MappedValues)
	{
		FindOrAddInstance(Mapped.Key);
	}

	// Handlers run after every instance is updated, so one that queries another action sees this
	// frame's value, and one that changes contexts cannot disturb the evaluation.
	TArray<FFiredAction> Fired;
	for (FInputActionInstance& Instance : ActionInstances)
	{
		// Cleared before the pause check, so a paused action does not keep showing the event of an
		// earlier frame.
		Instance.TriggerEvent = ETriggerEvent::None;
		if (!Instance.SourceAction || (bGamePaused && !Instance.SourceAction->bTriggerWhenPaused))
		{
			// Paused, the action stands still: it picks up where it was once the game goes on.
			continue;
		}
		// An action no context maps any more reads as zero, so it completes or cancels.
		const TPair<const UInputAction*, FInputActionValue>* Mapped = MappedValues.FindByPredicate([&Instance](const TPair<const UInputAction*, FInputActionValue>& Pair)
																								   { return Pair.Key == Instance.SourceAction; });
		const FInputActionValue RawValue = Mapped ? Mapped->Value : FInputActionValue(Instance.SourceAction->ValueType, FVector::ZeroVector);
		const ETriggerEvent Events = UpdateAction(Instance, RawValue, DeltaTime);
		if (Events != ETriggerEvent::None)
		{
			Fired.Add(FFiredAction{Instance.SourceAction, Instance.Value, Events});
		}
	}
	if (Fired.Num() > 0)
	{
		FireBindings(InputComponentStack, Fired);
	}
}

// Fires in stack order, and within a component in binding order. No component consumes an action:
// each one with a matching binding is called.
void UEnhancedPlayerInput::FireBindings(const TArray<UInputComponent*>& InputComponentStack, const TArray<FFiredAction>& Fired) const
{
	// Handlers may destroy actors, components among them, and change bindings: hold everything weakly
	// and work on copies.
	TArray<TWeakObjectPtr<UEnhancedInputComponent>> Components;
	for (UInputComponent* Component : InputComponentStack)
	{
		if (UEnhancedInputComponent* EnhancedComponent = Cast<UEnhancedInputComponent>(Component))
		{
			Components.Add(EnhancedComponent);
		}
	}
	for (const TWeakObjectPtr<UEnhancedInputComponent>& Component : Components)
	{
		// Checked when the component's turn comes, since a handler of an earlier component may
		// have destroyed it.
		if (!Component.IsValid() || !IsValid(Component.Get()))
		{
			continue;
		}
		// Copied at the start of this component's turn: a binding its own handlers remove still
		// fires this frame, and one they add waits for the next.
		TArray<FEnhancedInputActionEventBinding> Bindings;
		for (const TUniquePtr<FEnhancedInputActionEventBinding>& Binding : Component->GetActionEventBindings())
		{
			Bindings.Add(*Binding);
		}
		for (const FEnhancedInputActionEventBinding& Binding : Bindings)
		{
			const FFiredAction* Action = Fired.FindByPredicate([&Binding](const FFiredAction& Entry)
															   { return Entry.Action == Binding.GetAction(); });
			// Both sides may hold several events and one shared event is enough. A binding to
			// Started and Triggered together is called once when both are reported.
			if (Action && (Action->Events & Binding.GetTriggerEvent()) != ETriggerEvent::None)
			{
				Binding.Execute(Action->Value);
			}
		}
	}
}
