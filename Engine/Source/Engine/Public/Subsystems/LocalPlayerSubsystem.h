#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "LocalPlayerSubsystem.generated.h"

class ULocalPlayer;

/**
 * A service that lives as long as its local player. One of every class derived from this that is not
 * abstract is made when the local player is made.
 */
UCLASS(Abstract)
class ENGINE_API ULocalPlayerSubsystem : public UObject
{
	GENERATED_BODY()

public:
	/** Whether a subsystem of this class is made for that local player. */
	virtual bool ShouldCreateSubsystem(UObject* Outer) const { return true; }
	virtual void Initialize() {}
	virtual void Deinitialize() {}

	/** The local player the subsystem belongs to: its outer. */
	ULocalPlayer* GetLocalPlayer() const;

	template <class T>
	T* GetLocalPlayer() const
	{
		return Cast<T>(GetOuter());
	}
};
