/*
 * Builds a small world by hand, without a game session: reflection and test content first, then a
 * rooted game instance, a world and a game mode. Tests then spawn a controller, give it input
 * objects, begin play and tick as they need. The two free functions at the end read and write
 * object properties by name through reflection.
 */
#include "ControllerWorld.h"

#include "EnhancedInputComponent.h"
#include "EnhancedPlayerInput.h"
#include "Engine/GameInstance.h"
#include "Engine/LocalPlayer.h"
#include "Engine/World.h"
#include "GameFramework/GameModeBase.h"
#include "GameSession.h"
#include "UObject/ContentClass.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"
#include "framework/Game_PlayerController.h"
#include "framework/Quorvane_GameInstance.h"

#include <gtest/gtest.h>

FControllerWorld::FControllerWorld(const TCHAR* GameInstanceClassPath)
{
	// Classes and content must be built before the lookup by path below can find a content class.
	UObjectBuildAll();
	FTestContent::Define();
	TArray<FString> Errors;
	FContentLibrary::Get().Build(Errors);
	EXPECT_EQ(Errors.Num(), 0) << *FString::Join(Errors, TEXT("\n"));
	// Shared by all instances, so worlds made in one process get different names:
	// ControllerWorld0, ControllerWorld1 and so on.
	static int32 WorldCount = 0;
	UClass* GameInstanceClass = FindClassByPath(GameInstanceClassPath);
	EXPECT_NE(GameInstanceClass, nullptr) << GameInstanceClassPath;
	GameInstance = NewObject<UGameInstance>(GetTransientPackage(), GameInstanceClass);
	// This class holds plain pointers, which the garbage collector does not see; the root entry
	// keeps the game instance alive until the destructor removes it.
	GameInstance->AddToRoot();
	if (UQuorvane_GameInstance* Game = Cast<UQuorvane_GameInstance>(GameInstance))
	{
		// Start-up is over: every flag false, GS_Starting among them.
		for (uint8 State = 0; State <= (uint8)EGameState::GS_LoadingLevel; ++State)
		{
			Game->GameStateFlags.Add((EGameState)State, false);
		}
	}
	World = UWorld::CreateWorld(GameInstance, FName(FString::Printf(TEXT("ControllerWorld%d"), WorldCount++)), false);
	GameInstance->SetWorld(World);
	GameMode = World->SpawnActor<AGameModeBase>();
	World->SetGameMode(GameMode);
}

FControllerWorld::~FControllerWorld()
{
	// Unrooting comes first, or the collection would have to keep the game instance.
	GameInstance->RemoveFromRoot();
	CollectGarbage();
}

AGame_PlayerController* FControllerWorld::SpawnController()
{
	UClass* ControllerClass = FindClassByPath(TEXT("/Game/Blueprints/BP_PlayerController.BP_PlayerController_C"));
	return Cast<AGame_PlayerController>(World->SpawnActor(ControllerClass));
}

void FControllerWorld::SetUpInput(AGame_PlayerController* Controller, bool bWithLocalPlayer)
{
	Controller->PlayerInput = NewObject<UEnhancedPlayerInput>(Controller);
	Controller->InputComponent = NewObject<UEnhancedInputComponent>(Controller);
	if (bWithLocalPlayer)
	{
		ULocalPlayer* Player = GameInstance->CreateLocalPlayer();
		Controller->SetPlayer(Player);
	}
	else
	{
		// With no player there is no SetPlayer call, so input is initialised directly.
		Controller->InitInputSystem();
	}
}

void FControllerWorld::BeginPlay()
{
	World->BeginPlay();
}

void FControllerWorld::Tick(int32 Frames)
{
	for (int32 Frame = 0; Frame < Frames; ++Frame)
	{
		World->Tick(1.0f / 60.0f);
	}
}

UObject* GetObjectProperty(UObject* Owner, const TCHAR* Name)
{
	FObjectProperty* Property = CastField<FObjectProperty>(Owner->GetClass()->FindPropertyByName(FName(Name)));
	// Null can mean three things: no property of that name, a property that is not an object
	// property, or an empty one.
	return Property ? Property->GetObjectPropertyValue(Property->ContainerPtrToValuePtr<void>(Owner)) : nullptr;
}

void SetObjectProperty(UObject* Owner, const TCHAR* Name, UObject* Value)
{
	FObjectProperty* Property = CastField<FObjectProperty>(Owner->GetClass()->FindPropertyByName(FName(Name)));
	// A failure returns from this function only; the calling test runs on with the property
	// unchanged.
	ASSERT_NE(Property, nullptr) << *FString(Name);
	Property->SetObjectPropertyValue(Property->ContainerPtrToValuePtr<void>(Owner), Value);
}
