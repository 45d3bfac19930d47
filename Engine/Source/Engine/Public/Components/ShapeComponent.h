#pragma once

#include "CoreMinimal.h"
#include "Components/PrimitiveComponent.h"
#include "ShapeComponent.generated.h"

/** A primitive of a simple shape: a sphere, a capsule, a box. */
UCLASS(abstract)
class ENGINE_API UShapeComponent : public UPrimitiveComponent
{
	GENERATED_BODY()
};
