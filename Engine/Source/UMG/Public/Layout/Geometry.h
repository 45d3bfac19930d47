#pragma once

#include "CoreMinimal.h"
#include "Geometry.generated.h"

/** Where a widget is drawn. The screen is text, so there is nothing to tell yet. */
USTRUCT(BlueprintType)
struct UMG_API FGeometry
{
	GENERATED_BODY()
};
