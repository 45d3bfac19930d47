#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "MapAsset.generated.h"

class UClass;

/** An actor placed in a map: its class by path, where it stands and, optionally, its name. */
USTRUCT(BlueprintType)
struct ENGINE_API FMapActor
{
	GENERATED_BODY()

	/** "/Script/Engine.PlayerStart", "/Game/Blueprints/BP_Door.BP_Door_C". */
	UPROPERTY(EditAnywhere)
	FString ClassPath;

	/** None gives the actor a unique name of its class. */
	UPROPERTY(EditAnywhere)
	FName Name;

	UPROPERTY(EditAnywhere)
	FVector Location;

	UPROPERTY(EditAnywhere)
	FRotator Rotation;

	/** The class, once the content is built; null when the path names no actor class. */
	UClass* ResolveClass() const;
};

/** A level of the map that is streamed in and out by name, with the actors placed in it. */
USTRUCT(BlueprintType)
struct ENGINE_API FMapStreamingLevel
{
	GENERATED_BODY()

	/** The name the streaming functions take ("Level_01"). */
	UPROPERTY(EditAnywhere)
	FName PackageName;

	/** How many frames streaming the level in takes, so that the player sees the loading screen (60 a second). */
	UPROPERTY(EditAnywhere)
	int32 LoadFrames = 0;

	UPROPERTY(EditAnywhere)
	TArray<FMapActor> Actors;

	FMapActor& PlaceActor(const TCHAR* ClassPath, const FVector& Location = FVector::ZeroVector, const FRotator& Rotation = FRotator::ZeroRotator);
};

/**
 * A map as content ("/Game/Maps/MainMap.MainMap" for the map "/Game/Maps/MainMap"): the actors of its
 * persistent level, its streaming levels and the floor that everything stands on.
 */
UCLASS(BlueprintType)
class ENGINE_API UMapAsset : public UObject
{
	GENERATED_BODY()

public:
	/** The floor is a plane at this height. */
	UPROPERTY(EditAnywhere)
	double FloorZ = 0.0;

	UPROPERTY(EditAnywhere)
	TArray<FMapActor> Actors;

	UPROPERTY(EditAnywhere)
	TArray<FMapStreamingLevel> StreamingLevels;

	FMapActor& PlaceActor(const TCHAR* ClassPath, const FVector& Location = FVector::ZeroVector, const FRotator& Rotation = FRotator::ZeroRotator);
	FMapStreamingLevel& AddStreamingLevel(FName PackageName, int32 LoadFrames = 0);
	const FMapStreamingLevel* FindStreamingLevel(FName PackageName) const;

	/** The map asset of a map path ("/Game/Maps/MainMap"), or null. */
	static UMapAsset* FindMap(const FString& MapPath);
	/** One message per mistake: actor classes that are missing, abstract or no actors; unnamed or repeated levels. */
	void Validate(TArray<FString>& OutErrors) const;
};
