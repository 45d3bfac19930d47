#pragma once

#include "CoreMinimal.h"
#include "Engine/DataAsset.h"
#include "Templates/SubclassOf.h"
#include "PDA_Character_Events.generated.h"

class UUW_Cutscene;

UENUM(BlueprintType)
enum class ECutsceneID : uint8
{
	Lvl_1_Cut_1 = 0,
	Lvl_1_Cut_2 = 1,
	Lvl_1_Cut_3 = 2,
	Lvl_2_Cut_1 = 3,
	Lvl_2_Cut_2 = 4,
	Lvl_2_Cut_3 = 5
};

UENUM(BlueprintType)
enum class EMissionID : uint8
{
	Mission_1 = 0,
	Mission_2 = 1,
	Mission_3 = 2,
	Mission_4 = 3,
	Mission_5 = 4,
	Mission_6 = 5
};

/** A hero's own cutscenes: each hero class names one of these in its DA_events. */
UCLASS()
class TESSARYN_API UPDA_Character_Events : public UPrimaryDataAsset
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	TMap<ECutsceneID, TSubclassOf<UUW_Cutscene>> ListCutscenes;
};
