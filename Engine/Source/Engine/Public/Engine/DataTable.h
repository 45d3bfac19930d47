#pragma once

#include "CoreMinimal.h"
#include "DataTable.generated.h"

/** The base of every structure that can be a row of a data table. */
USTRUCT(BlueprintType)
struct ENGINE_API FTableRowBase
{
	GENERATED_BODY()

	virtual ~FTableRowBase() = default;
};
