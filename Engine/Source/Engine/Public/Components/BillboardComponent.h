#pragma once

#include "CoreMinimal.h"
#include "Components/PrimitiveComponent.h"
#include "BillboardComponent.generated.h"

/** A marker that shows where something is placed; it has no shape, so collision never sees it. */
UCLASS(BlueprintType)
class ENGINE_API UBillboardComponent : public UPrimitiveComponent
{
	GENERATED_BODY()
};
