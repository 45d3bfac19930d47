/*
 * Checks the hero class from three sides: the default values and copying of its stats, the
 * reflected names and flags that content binds to, and the behaviour of content heroes in a
 * running game. The fixture boots a session, spawns a hero and has the player controller possess
 * it; tests then raise the hero's events directly by name, without going through key bindings, and
 * tick the loop to see the effect. Positions are compared with the fixed spawn point, and actions
 * are read back from the captured log. The damage interface is tried without a session, on a
 * content class built in the test.
 */
#include "GameSession.h"

#include "Engine/GameInstance.h"
#include "Engine/World.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/PlayerController.h"
#include "UObject/ContentClass.h"
#include "UObject/UObjectGlobals.h"
#include "framework/Quorvane_GameInstance.h"
#include "gameplay/CharacterStats.h"
#include "gameplay/Damageable_Interface.h"
#include "gameplay/Master_Character.h"

#include <gtest/gtest.h>

namespace
{
	// Passes the address of Value as the whole parameter block, which works because each of these
	// events takes exactly one parameter. T must therefore be the event's own type, bool or
	// FVector2D: an int or a float would be read as the wrong bytes. An unknown event name stops
	// the run in FindFunctionChecked.
	template <typename T>
	void Raise(UObject* Target, const TCHAR* Event, T Value)
	{
		Target->ProcessEvent(Target->FindFunctionChecked(FName(Event)), &Value);
	}

	// Shared by the test of a freshly constructed struct and the test of a spawned hero whose
	// class overrides nothing, so both are held to the same numbers.
	void ExpectDefaultStats(const FCharacterStats& Stats)
	{
		EXPECT_FLOAT_EQ(Stats.VitalityProperty.MaxHealth, 100.0f);
		EXPECT_FLOAT_EQ(Stats.VitalityProperty.MaxStamina, 100.0f);
		EXPECT_FLOAT_EQ(Stats.VitalityProperty.StaminaRecovery, 1.0f);
		EXPECT_EQ(Stats.VitalityProperty.LimitOfCriticalWounds, 1);
		EXPECT_FLOAT_EQ(Stats.VitalityProperty.Armor, 0.0f);
		EXPECT_FLOAT_EQ(Stats.MovementProperty.MovementSpeed, 100.0f);
		EXPECT_FALSE(Stats.MovementProperty.IsEnemy);
		EXPECT_FLOAT_EQ(Stats.RangeProperty.Attack_Range, 500.0f);
		EXPECT_FLOAT_EQ(Stats.RangeProperty.AggroRadius, 500.0f);
	}

	/** The test game with one hero of a class spawned on the floor and possessed by the player. */
	class FHeroTest : public testing::Test
	{
	protected:
		void SetUp() override
		{
			// A fatal failure in SetUp makes GoogleTest skip the test body, so tests can use World
			// and PC without checking them.
			ASSERT_EQ(Session.Start(), 0) << *Session.GetStartError();
			World = Session.GameInstance()->GetWorld();
			PC = Session.GameInstance()->GetFirstLocalPlayerController();
		}

		// Spawns at height 88, which is where a standing hero rests: the walking and jumping tests
		// expect to end at exactly this Z. A second call in one test hands the controller on to
		// the new hero.
		AMaster_Character* SpawnHero(const TCHAR* ClassPath)
		{
			AMaster_Character* Hero = World->SpawnActor<AMaster_Character>(FindClassByPath(ClassPath), FVector(0.0, 0.0, 88.0), FRotator(0.0, 90.0, 0.0));
			PC->Possess(Hero);
			// Movement follows where the controller looks, not where the body faces, so the yaw of
			// 90 is set here explicitly, after possession.
			PC->SetControlRotation(FRotator(0.0, 90.0, 0.0));
			return Hero;
		}

		// Raises the event again before each tick, as a held key would, because movement input
		// lasts for one frame. The assertion leaves this helper on failure but does not end the
		// calling test.
		void Move(AMaster_Character* Hero, FVector2D Value, int32 Frames)
		{
			for (int32 Frame = 0; Frame < Frames; ++Frame)
			{
				Raise(Hero, TEXT("Move_Character"), Value);
				ASSERT_TRUE(Session.Run(TEXT("tick")));
			}
		}

		// World and PC point into this session's game and are valid only while it runs.
		FGameSession Session;
		UWorld* World = nullptr;
		APlayerController* PC = nullptr;
	};

	TEST(HeroStats, DefaultsAreThoseOfAPlainHero)
	{
		UObjectBuildAll();
		ExpectDefaultStats(FCharacterStats());
		const FAttackProperty Attack;
		EXPECT_FLOAT_EQ(Attack.Attack_Damage, 1.0f);
		EXPECT_FLOAT_EQ(Attack.HeavyAttack_Damage, 1.0f);
		EXPECT_FLOAT_EQ(Attack.Attack_Speed, 1.0f);
		EXPECT_FLOAT_EQ(Attack.HeavyAttack_Speed, 1.0f);
		EXPECT_FLOAT_EQ(Attack.CriticalDamage_Chance, 20.0f);
		// The attack values are not a reflected part of the stats, which is why they are checked
		// on a struct of their own above.
		EXPECT_EQ(FCharacterStats::StaticStruct()->FindPropertyByName(FName(TEXT("AttackProperty"))), nullptr);
		const FStructProperty* Stats = CastField<FStructProperty>(AMaster_Character::StaticClass()->FindPropertyByName(FName(TEXT("Stats"))));
		ASSERT_NE(Stats, nullptr);
		EXPECT_EQ(Stats->Struct, FCharacterStats::StaticStruct());
		EXPECT_TRUE(AMaster_Character::StaticClass()->HasAnyClassFlags(CLASS_Abstract));
	}

	// Gives each field a value that differs from its default, so one the copy missed would show.
	TEST(HeroStats, ACopyCarriesEveryField)
	{
		FCharacterStats Stats;
		Stats.VitalityProperty.MaxHealth = 1.0f;
		Stats.VitalityProperty.MaxStamina = 2.0f;
		Stats.VitalityProperty.StaminaRecovery = 3.0f;
		Stats.VitalityProperty.LimitOfCriticalWounds = 4;
		Stats.VitalityProperty.Armor = 5.0f;
		Stats.MovementProperty.MovementSpeed = 6.0f;
		Stats.MovementProperty.IsEnemy = true;
		Stats.RangeProperty.Attack_Range = 7.0f;
		Stats.RangeProperty.AggroRadius = 8.0f;
		const FCharacterStats Copy = Stats;
		// Compares through reflection and so sees reflected fields only; the direct checks below
		// look at some members without relying on it.
		EXPECT_TRUE(FCharacterStats::StaticStruct()->CompareScriptStruct(&Copy, &Stats));
		EXPECT_EQ(Copy.VitalityProperty.LimitOfCriticalWounds, 4);
		EXPECT_FLOAT_EQ(Copy.VitalityProperty.Armor, 5.0f);
		EXPECT_TRUE(Copy.MovementProperty.IsEnemy);
		EXPECT_FLOAT_EQ(Copy.RangeProperty.AggroRadius, 8.0f);
	}

	TEST_F(FHeroTest, AHeroThatKeepsTheDefaultsHasTheDefaultStatsAndTheKnightItsOwn)
	{
		ExpectDefaultStats(SpawnHero(TEXT("/Game/Tests/BP_TestHero.BP_TestHero_C"))->Stats);
		AMaster_Character* Knight = SpawnHero(TEXT("/Game/Blueprints/BP_Hero_Knight.BP_Hero_Knight_C"));
		EXPECT_FLOAT_EQ(Knight->Stats.MovementProperty.MovementSpeed, 600.0f);
		// The hero's speed stat has to reach the movement component, or the 600 would have no
		// effect on walking.
		EXPECT_FLOAT_EQ(Knight->GetCharacterMovement()->MaxWalkSpeed, 600.0f);
		AMaster_Character* Ranger = SpawnHero(TEXT("/Game/Blueprints/BP_Hero_Ranger.BP_Hero_Ranger_C"));
		EXPECT_NE(Ranger->Stats.VitalityProperty.MaxHealth, Knight->Stats.VitalityProperty.MaxHealth);
	}

	TEST_F(FHeroTest, TheKnightWalksForwardAndRightAsItsControllerLooks)
	{
		AMaster_Character* Knight = SpawnHero(TEXT("/Game/Blueprints/BP_Hero_Knight.BP_Hero_Knight_C"));
		// W: forward, which under a yaw of 90 is +Y, at 600 units a second.
		Move(Knight, FVector2D(0.0, 1.0), 60);
		// 60 frames cover 600 units at 600 a second, so a frame is a sixtieth of a second and
		// moves 10 units. The tight tolerance leaves no room for a slow build-up of speed.
		EXPECT_NEAR(Knight->GetActorLocation().Y, 600.0, 0.01);
		EXPECT_NEAR(Knight->GetActorLocation().X, 0.0, 0.01);
		// D: to the right of +Y, which is -X.
		Move(Knight, FVector2D(1.0, 0.0), 30);
		// 30 frames of 10 units give 300. Y staying at 600 shows that nothing of the forward
		// motion carries over into the turn.
		EXPECT_NEAR(Knight->GetActorLocation().X, -300.0, 0.01);
		EXPECT_NEAR(Knight->GetActorLocation().Y, 600.0, 0.01);
		EXPECT_DOUBLE_EQ(Knight->GetActorLocation().Z, 88.0);
	}

	TEST_F(FHeroTest, TheHerosActionsAreItsContents)
	{
		AMaster_Character* Knight = SpawnHero(TEXT("/Game/Blueprints/BP_Hero_Knight.BP_Hero_Knight_C"));
		const FString Name = Knight->GetName();
		// Drops whatever start-up and spawning logged, so the comparison below can demand an exact
		// list.
		Session.Log().Clear();
		// The attack acts on false, the value its binding delivers when the key is let go. Six
		// events follow from here but five messages are expected: the second Block_Character(true)
		// finds the shield already up and logs nothing.
		Raise(Knight, TEXT("Attack_Character"), false);
		Raise(Knight, TEXT("Block_Character"), true);
		Raise(Knight, TEXT("Block_Character"), true);
		Raise(Knight, TEXT("Block_Character"), false);
		Raise(Knight, TEXT("AltAttack_Character"), true);
		Raise(Knight, TEXT("AltJump_Character"), true);
		EXPECT_EQ(Session.Log().MessagesOf(FName(TEXT("LogContent"))),
				  TArray<FString>({Name + TEXT(" attacks"), Name + TEXT(" raises the shield"), Name + TEXT(" lowers the shield"), Name + TEXT(" strikes heavily"), Name + TEXT(" rolls")}));

		// Ten ticks are enough to be in the air, and sixty more to be back on the floor at the
		// exact resting height.
		Raise(Knight, TEXT("Jump_Character"), true);
		ASSERT_TRUE(Session.Run(TEXT("tick 10")));
		EXPECT_GT(Knight->GetActorLocation().Z, 88.0);
		ASSERT_TRUE(Session.Run(TEXT("tick 60")));
		EXPECT_DOUBLE_EQ(Knight->GetActorLocation().Z, 88.0);
	}

	// The fixture possesses the hero but never calls the controller's ActivationController, so W
	// and J, which otherwise move and attack, must have no effect.
	TEST_F(FHeroTest, KeysReachNoHeroWithoutTheControllersBindings)
	{
		AMaster_Character* Knight = SpawnHero(TEXT("/Game/Blueprints/BP_Hero_Knight.BP_Hero_Knight_C"));
		Session.Log().Clear();
		ASSERT_TRUE(Session.Run(TEXT("tick")));
		PC->InputKey(EKeys::W, IE_Pressed);
		PC->InputKey(EKeys::J, IE_Pressed);
		ASSERT_TRUE(Session.Run(TEXT("tick 30")));
		// An exact comparison is intended: the hero may not drift at all in 30 frames.
		EXPECT_EQ(Knight->GetActorLocation(), FVector(0.0, 0.0, 88.0));
		EXPECT_TRUE(Session.Log().MessagesOf(FName(TEXT("LogContent"))).IsEmpty());
	}

	// What the content binds to by name: the hero class, its six events, its stats and the damage call.
	TEST(HeroStats, ReflectionShowsWhatTheContentMayUse)
	{
		UObjectBuildAll();
		UClass* Hero = AMaster_Character::StaticClass();
		EXPECT_EQ(Hero->GetPathName(), TEXT("/Script/Tessaryn.Master_Character"));
		EXPECT_EQ(Hero->GetConfigName(), FName(TEXT("Game")));
		struct FEventRow
		{
			const TCHAR* Name;
			// True when the event's parameter is an FVector2D, false when it is a bool.
			bool bVector;
		};
		for (const FEventRow& Row : {FEventRow{TEXT("AltAttack_Character"), false}, FEventRow{TEXT("AltJump_Character"), false}, FEventRow{TEXT("Attack_Character"), false},
									 FEventRow{TEXT("Block_Character"), false}, FEventRow{TEXT("Jump_Character"), false}, FEventRow{TEXT("Move_Character"), true}})
		{
			UFunction* Event = Hero->FindFunctionByName(FName(Row.Name));
			ASSERT_NE(Event, nullptr) << *FString(Row.Name);
			// Implemented by the content, raised by the controller, never called by scripts.
			EXPECT_TRUE(Event->HasAllFunctionFlags(FUNC_BlueprintEvent | FUNC_Public)) << *FString(Row.Name);
			EXPECT_FALSE(Event->HasAnyFunctionFlags(FUNC_Native | FUNC_BlueprintCallable)) << *FString(Row.Name);
			// Raise depends on this count, since it hands over a single value as all the
			// parameters.
			ASSERT_EQ(Event->GetOwnProperties().Num(), 1) << *FString(Row.Name);
			const FProperty* Param = Event->GetOwnProperties()[0];
			EXPECT_EQ(Param->GetFName(), FName(TEXT("InputValue")));
			if (Row.bVector)
			{
				const FStructProperty* Vector = CastField<FStructProperty>(Param);
				ASSERT_NE(Vector, nullptr);
				EXPECT_EQ(Vector->Struct, TBaseStructure<FVector2D>::Get());
			}
			else
			{
				EXPECT_NE(CastField<FBoolProperty>(Param), nullptr) << *FString(Row.Name);
			}
		}
		EXPECT_TRUE(Hero->FindPropertyByName(FName(TEXT("Stats")))->HasAllPropertyFlags(CPF_Edit | CPF_BlueprintVisible));
		// Without the read-only flag, scripts may write the stats as well as read them.
		EXPECT_FALSE(Hero->FindPropertyByName(FName(TEXT("Stats")))->HasAnyPropertyFlags(CPF_BlueprintReadOnly));

		// Each of the five can be the row of a data table, and every field is edited and read and written by scripts.
		for (UScriptStruct* Struct : {FVitalityProperty::StaticStruct(), FAttackProperty::StaticStruct(), FMovementProperty::StaticStruct(), FRangeProperty::StaticStruct(), FCharacterStats::StaticStruct()})
		{
			// The reflected name drops the F of the C++ type: FVitalityProperty is found as
			// /Script/Tessaryn.VitalityProperty.
			EXPECT_EQ(Struct->GetPathName(), TEXT("/Script/Tessaryn.") + Struct->GetName());
			EXPECT_EQ(Struct->GetSuperStruct(), FTableRowBase::StaticStruct()) << *Struct->GetName();
			for (const FProperty* Field : Struct->GetOwnProperties())
			{
				EXPECT_TRUE(Field->HasAllPropertyFlags(CPF_Edit | CPF_BlueprintVisible)) << *Struct->GetName() << "." << *Field->GetName();
				EXPECT_FALSE(Field->HasAnyPropertyFlags(CPF_BlueprintReadOnly)) << *Struct->GetName() << "." << *Field->GetName();
			}
		}
		EXPECT_EQ(FVitalityProperty::StaticStruct()->GetName(), TEXT("VitalityProperty"));

		UClass* Damageable = UDamageable_Interface::StaticClass();
		EXPECT_EQ(Damageable->GetPathName(), TEXT("/Script/Tessaryn.Damageable_Interface"));
		EXPECT_TRUE(Damageable->HasAllClassFlags(CLASS_Abstract | CLASS_Interface));
		UFunction* TakeDamage = Damageable->FindFunctionByName(FName(TEXT("TakeDamage")));
		ASSERT_NE(TakeDamage, nullptr);
		EXPECT_TRUE(TakeDamage->HasAllFunctionFlags(FUNC_BlueprintCallable | FUNC_BlueprintEvent));
		// The order is pinned along with the names: the caller comes first, then the damage.
		ASSERT_EQ(TakeDamage->GetOwnProperties().Num(), 2);
		const FObjectProperty* Caller = CastField<FObjectProperty>(TakeDamage->GetOwnProperties()[0]);
		ASSERT_NE(Caller, nullptr);
		EXPECT_EQ(Caller->GetFName(), FName(TEXT("Caller")));
		EXPECT_EQ(Caller->PropertyClass, AActor::StaticClass());
		EXPECT_EQ(TakeDamage->GetOwnProperties()[1]->GetFName(), FName(TEXT("Damage")));
		EXPECT_NE(CastField<FFloatProperty>(TakeDamage->GetOwnProperties()[1]), nullptr);
	}

	TEST(DamageInterface, ReachesTheContentThatImplementsIt)
	{
		// Static, because the handler below captures nothing and still has to write to them.
		static AActor* SeenCaller = nullptr;
		static float SeenDamage = 0.0f;
		FContentLibrary Library;
		Library.Class(TEXT("/Game/Tests/BP_Crate.BP_Crate_C"), TEXT("/Script/Engine.Actor"))
			.Implements(TEXT("/Script/Tessaryn.Damageable_Interface"))
			.Event(TEXT("TakeDamage"), [](AActor* Self, AActor* Caller, float Damage)
				   {
					   SeenCaller = Caller;
					   SeenDamage = Damage; });
		// The native classes come first, as the content class names a native parent and a native
		// interface by path.
		UObjectBuildAll();
		TArray<FString> Errors;
		ASSERT_TRUE(Library.Build(Errors)) << *FString::Join(Errors, TEXT("\n"));
		UObject* Crate = NewObject<UObject>(nullptr, FindClassByPath(TEXT("/Game/Tests/BP_Crate.BP_Crate_C")));
		EXPECT_TRUE(Crate->GetClass()->ImplementsInterface(UDamageable_Interface::StaticClass()));
		// Goes through the object's reflected function, so it reaches a class that implements the
		// interface in content alone. The crate serves as its own caller, which gives the handler
		// a known pointer to report.
		IDamageable_Interface::Execute_TakeDamage(Crate, static_cast<AActor*>(Crate), 12.5f);
		EXPECT_EQ(SeenCaller, Crate);
		EXPECT_FLOAT_EQ(SeenDamage, 12.5f);
		// The interface is the content's alone: no native side to cast to.
		EXPECT_EQ(Cast<IDamageable_Interface>(Crate), nullptr);
	}
} // namespace
