/*
 * Builds and looks up the description of a map: actors placed by class path, location and
 * rotation, either in the map itself or in named streaming levels. Classes stay as paths until
 * something resolves them, so a wrong path goes unnoticed while placing. Validate gathers such
 * mistakes as messages and carries on, so one run reports them all.
 */
#include "Engine/MapAsset.h"

#include "GameFramework/Actor.h"
#include "Misc/Paths.h"
#include "UObject/UObjectGlobals.h"

namespace
{
	FMapActor MakeMapActor(const TCHAR* ClassPath, const FVector& Location, const FRotator& Rotation)
	{
		FMapActor Actor;
		Actor.ClassPath = ClassPath;
		Actor.Location = Location;
		Actor.Rotation = Rotation;
		return Actor;
	}

	void ValidateActors(const FString& Where, const TArray<FMapActor>& Actors, TArray<FString>& OutErrors)
	{
		for (int32 Index = 0; Index < Actors.Num(); ++Index)
		{
			const FMapActor& Actor = Actors[Index];
			UClass* Class = FindClassByPath(Actor.ClassPath);
			if (!Class)
			{
				OutErrors.Add(FString::Printf(TEXT("%s: actor %d: no class '%s'"), *Where, Index, *Actor.ClassPath));
			}
			else if (!Class->IsChildOf(AActor::StaticClass()))
			{
				OutErrors.Add(FString::Printf(TEXT("%s: actor %d: %s is not an actor"), *Where, Index, *Class->GetName()));
			}
			else if (Class->HasAnyClassFlags(CLASS_Abstract))
			{
				OutErrors.Add(FString::Printf(TEXT("%s: actor %d: %s is abstract"), *Where, Index, *Class->GetName()));
			}
		}
	}
} // namespace

UClass* FMapActor::ResolveClass() const
{
	UClass* Class = FindClassByPath(ClassPath);
	// Null stands for both an unknown path and a class that is not an actor.
	return Class && Class->IsChildOf(AActor::StaticClass()) ? Class : nullptr;
}

FMapActor& FMapStreamingLevel::PlaceActor(const TCHAR* ClassPath, const FVector& Location, const FRotator& Rotation)
{
	Actors.Add(MakeMapActor(ClassPath, Location, Rotation));
	// The reference points into the array, so use it before the next actor is added, which may
	// move the elements.
	return Actors.Last();
}

FMapActor& UMapAsset::PlaceActor(const TCHAR* ClassPath, const FVector& Location, const FRotator& Rotation)
{
	Actors.Add(MakeMapActor(ClassPath, Location, Rotation));
	return Actors.Last();
}

FMapStreamingLevel& UMapAsset::AddStreamingLevel(FName PackageName, int32 LoadFrames)
{
	FMapStreamingLevel Level;
	Level.PackageName = PackageName;
	Level.LoadFrames = LoadFrames;
	StreamingLevels.Add(Level);
	// Level was copied into the array; callers must fill in this stored element, and do so before
	// another level is added.
	return StreamingLevels.Last();
}

const FMapStreamingLevel* UMapAsset::FindStreamingLevel(FName PackageName) const
{
	for (const FMapStreamingLevel& Level : StreamingLevels)
	{
		if (Level.PackageName == PackageName)
		{
			return &Level;
		}
	}
	return nullptr;
}

UMapAsset* UMapAsset::FindMap(const FString& MapPath)
{
	// An asset bears the name of its package, so a path ending in /Town is looked up as
	// /Town.Town.
	return FindObject<UMapAsset>(nullptr, *(MapPath + TEXT(".") + FPaths::GetBaseFilename(MapPath)));
}

void UMapAsset::Validate(TArray<FString>& OutErrors) const
{
	const FString MapName = GetPathName();
	ValidateActors(MapName, Actors, OutErrors);
	for (int32 Index = 0; Index < StreamingLevels.Num(); ++Index)
	{
		const FMapStreamingLevel& Level = StreamingLevels[Index];
		const FString Where = FString::Printf(TEXT("%s: streaming level %s"), *MapName, *Level.PackageName.ToString());
		if (Level.PackageName.IsNone())
		{
			OutErrors.Add(FString::Printf(TEXT("%s: streaming level %d has no name"), *MapName, Index));
			continue;
		}
		// The search returns the first level of that name, so a later duplicate finds an address
		// other than its own: for levels A, B, A only the one at index 2 is reported.
		if (FindStreamingLevel(Level.PackageName) != &Level)
		{
			OutErrors.Add(Where + TEXT(": named twice"));
		}
		if (Level.LoadFrames < 0)
		{
			OutErrors.Add(Where + TEXT(": LoadFrames must not be negative"));
		}
		ValidateActors(Where, Level.Actors, OutErrors);
	}
}
