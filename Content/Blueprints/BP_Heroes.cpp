/*
 * Defines the two playable hero classes from one shared recipe, which differs only in path, stats,
 * cutscene asset and wording. Input events either move the hero or log what it does. The quest
 * functions keep their state in variables declared on the class and reach it by name, so those
 * names must match in both places. A quest begins by binding the hero to a trigger's event and
 * ends when that event fires, which unbinds the hero and broadcasts the finished mission.
 */
#include "GameFramework/CharacterMovementComponent.h"
#include "Math/RotationMatrix.h"
#include "UObject/ContentClass.h"
#include "gameplay/Event_Initiator_atMap.h"
#include "gameplay/Master_Character.h"

DEFINE_LOG_CATEGORY_STATIC(LogContent, Log, All);

namespace
{
	/** What a hero says it does for each of its actions. */
	struct FHeroWords
	{
		// Only pointers are held, and the event handlers keep copies of them after DefineHero has
		// returned, so the text must outlive the handlers, as string literals do.
		const TCHAR* Attack;
		const TCHAR* AltAttack;
		const TCHAR* AltJump;
		const TCHAR* Block;
		const TCHAR* Unblock;
	};

	void Report(AMaster_Character* Hero, const TCHAR* What)
	{
		UE_LOG(LogContent, Log, TEXT("%s %s"), *Hero->GetName(), What);
	}

	FString MissionName(EMissionID ID)
	{
		return StaticEnum<EMissionID>()->GetNameStringByValue((int64)ID);
	}

	/**
	 * The hero keeps one go-to quest: the mission and the trigger to reach, and the words the terminal
	 * shows for it. The same quest given again is kept once; an empty goal is no quest.
	 */
	void TakeQuestGoTo(AMaster_Character* Hero, EMissionID ID, AEvent_Initiator_atMap* Goal)
	{
		// These are references into the hero's own storage, so assigning to them below changes the
		// hero. The type asked for must be the one DefineHero declares for that name.
		TObjectPtr<AEvent_Initiator_atMap>& QuestGoal = *FindPropertyValue<TObjectPtr<AEvent_Initiator_atMap>>(Hero, TEXT("QuestGoal"));
		EMissionID& QuestID = *FindPropertyValue<EMissionID>(Hero, TEXT("QuestID"));
		// With trigger A held for Mission_1, the same pair again stops here. A with another
		// mission goes on: the binding is removed and added again, so there is still just one.
		if (!Goal || (QuestGoal == Goal && QuestID == ID))
		{
			return;
		}
		if (QuestGoal)
		{
			// Must come before QuestGoal is overwritten, which is where the old trigger is
			// remembered. If it stayed bound, entering the old trigger would complete the new
			// quest, because ReachQuestGoal does not ask which trigger fired.
			QuestGoal->OnTriggerCharacterEvent.RemoveDynamicInternal(Hero, FName(TEXT("ReachQuestGoal")));
		}
		QuestGoal = Goal;
		QuestID = ID;
		*FindPropertyValue<FString>(Hero, TEXT("CurrentQuest")) = FString::Printf(TEXT("%s: go to %s"), *MissionName(ID), *Goal->GetName());
		// The name must be that of the function DefineHero adds, and the same one is used to
		// unbind.
		Goal->OnTriggerCharacterEvent.AddDynamicInternal(Hero, FName(TEXT("ReachQuestGoal")));
		UE_LOG(LogContent, Log, TEXT("%s quest %s go to %s"), *Hero->GetName(), *MissionName(ID), *Goal->GetName());
	}

	/** Reaching the goal completes the quest, which the hero announces to whoever listens. */
	void ReachQuestGoal(AMaster_Character* Hero)
	{
		TObjectPtr<AEvent_Initiator_atMap>& QuestGoal = *FindPropertyValue<TObjectPtr<AEvent_Initiator_atMap>>(Hero, TEXT("QuestGoal"));
		// Without a goal there is no quest to finish, so nothing is announced.
		if (!QuestGoal)
		{
			return;
		}
		const EMissionID ID = *FindPropertyValue<EMissionID>(Hero, TEXT("QuestID"));
		// The binding, goal and text are cleared before the broadcast, so a listener may hand out
		// the next quest from inside it. Clearing them afterwards would wipe that new quest.
		QuestGoal->OnTriggerCharacterEvent.RemoveDynamicInternal(Hero, FName(TEXT("ReachQuestGoal")));
		// A null goal is what marks the hero as free. QuestID keeps the finished mission, yet the
		// same quest can be given again because the goal no longer matches.
		QuestGoal = nullptr;
		FindPropertyValue<FString>(Hero, TEXT("CurrentQuest"))->Empty();
		UE_LOG(LogContent, Log, TEXT("%s quest %s done"), *Hero->GetName(), *MissionName(ID));
		Hero->OnCompleteQuestEvent.Broadcast(ID);
	}

	/** A hero class: its stats, its walk at its movement speed, and the six input events. */
	void DefineHero(FContentLibrary& Content, const TCHAR* Path, const FCharacterStats& Stats, const TCHAR* Cutscenes, FHeroWords Words)
	{
		// The handlers capture Words by value, since they run when the parameter is long gone.
		// Stats is stored as a default, and its movement speed reaches the movement component at
		// begin play.
		Content.Class(Path, TEXT("/Script/Tessaryn.Master_Character"))
			.Default(TEXT("DA_events"), Cutscenes)
			.Default(TEXT("Stats"), Stats)
			.Variable<bool>(TEXT("bBlocking"), false)
			.Variable<TObjectPtr<AEvent_Initiator_atMap>>(TEXT("QuestGoal"), nullptr)
			.Variable<EMissionID>(TEXT("QuestID"), EMissionID::Mission_1)
			.Variable<FString>(TEXT("CurrentQuest"), FString())
			.Event(TEXT("CreateQuest_GoTo"), [](AMaster_Character* Self, EMissionID ID, AEvent_Initiator_atMap* InitiatorActor)
				   { TakeQuestGoTo(Self, ID, InitiatorActor); })
			.Function(TEXT("ReachQuestGoal"), [](AMaster_Character* Self)
					  { ReachQuestGoal(Self); })
			.Event(TEXT("ReceiveBeginPlay"), [](AMaster_Character* Self)
				   { Self->GetCharacterMovement()->MaxWalkSpeed = Self->Stats.MovementProperty.MovementSpeed; })
			.Event(TEXT("Move_Character"), [](AMaster_Character* Self, FVector2D InputValue)
				   {
					   // Forward and right as the player looks, level with the floor.
					   const FRotationMatrix Facing(FRotator(0.0, Self->GetControlRotation().Yaw, 0.0));
					   // The input's Y is forward and its X is right. At a yaw of 90 the facing's
					   // X axis is world (0, 1, 0), so an input of (0, 1) walks along world +Y.
					   // Pitch is left out so that looking up or down does not shorten the step.
					   Self->AddMovementInput(Facing.GetUnitAxis(EAxis::X), (float)InputValue.Y);
					   Self->AddMovementInput(Facing.GetUnitAxis(EAxis::Y), (float)InputValue.X); })
			.Event(TEXT("Jump_Character"), [](AMaster_Character* Self, bool InputValue)
				   {
					   // A false value is ignored, so only a press starts a jump.
					   if (InputValue)
					   {
						   Self->Jump();
					   } })
			.Event(TEXT("Attack_Character"), [Words](AMaster_Character* Self, bool InputValue)
				   { Report(Self, Words.Attack); })
			.Event(TEXT("AltAttack_Character"), [Words](AMaster_Character* Self, bool InputValue)
				   { Report(Self, Words.AltAttack); })
			.Event(TEXT("AltJump_Character"), [Words](AMaster_Character* Self, bool InputValue)
				   { Report(Self, Words.AltJump); })
			.Event(TEXT("Block_Character"), [Words](AMaster_Character* Self, bool InputValue)
				   {
					   // Blocking is held: say so when it starts and when it ends, not every frame.
					   FBoolProperty* Blocking = CastField<FBoolProperty>(Self->GetClass()->FindPropertyByName(FName(TEXT("bBlocking"))));
					   bool& bBlocking = *Blocking->ContainerPtrToValuePtr<bool>(Self);
					   // The variable starts false, so inputs of false, true, true, false report
					   // nothing, Block, nothing, Unblock.
					   if (bBlocking != InputValue)
					   {
						   bBlocking = InputValue;
						   Report(Self, InputValue ? Words.Block : Words.Unblock);
					   } });
	}

	// Fields not assigned here, such as StaminaRecovery, keep the defaults of FCharacterStats.
	FCharacterStats KnightStats()
	{
		FCharacterStats Stats;
		Stats.VitalityProperty.MaxHealth = 150.0f;
		Stats.VitalityProperty.MaxStamina = 80.0f;
		Stats.VitalityProperty.LimitOfCriticalWounds = 2;
		Stats.VitalityProperty.Armor = 25.0f;
		// Becomes MaxWalkSpeed when the hero begins play, so it is in units per second.
		Stats.MovementProperty.MovementSpeed = 600.0f;
		Stats.RangeProperty.Attack_Range = 150.0f;
		Stats.RangeProperty.AggroRadius = 800.0f;
		return Stats;
	}

	// Leaves LimitOfCriticalWounds at its default, where the knight sets it.
	FCharacterStats RangerStats()
	{
		FCharacterStats Stats;
		Stats.VitalityProperty.MaxHealth = 90.0f;
		Stats.VitalityProperty.MaxStamina = 140.0f;
		Stats.VitalityProperty.StaminaRecovery = 2.0f;
		Stats.VitalityProperty.Armor = 5.0f;
		Stats.MovementProperty.MovementSpeed = 700.0f;
		Stats.RangeProperty.Attack_Range = 1500.0f;
		Stats.RangeProperty.AggroRadius = 1200.0f;
		return Stats;
	}
} // namespace

// The two heroes, in the order of the game instance's ListClassHero.
static void DefineHeroes(FContentLibrary& Content)
{
	// These class paths are repeated as text in ListClassHero, so renaming one means changing
	// both.
	DefineHero(Content, TEXT("/Game/Blueprints/BP_Hero_Knight.BP_Hero_Knight_C"), KnightStats(), TEXT("/Game/Cutscenes/DA_Knight_Events.DA_Knight_Events"),
			   FHeroWords{TEXT("attacks"), TEXT("strikes heavily"), TEXT("rolls"), TEXT("raises the shield"), TEXT("lowers the shield")});
	DefineHero(Content, TEXT("/Game/Blueprints/BP_Hero_Ranger.BP_Hero_Ranger_C"), RangerStats(), TEXT("/Game/Cutscenes/DA_Ranger_Events.DA_Ranger_Events"),
			   FHeroWords{TEXT("attacks"), TEXT("shoots a volley"), TEXT("dashes"), TEXT("parries"), TEXT("stops parrying")});
}

static FContentRegistration GHeroes(&DefineHeroes);
