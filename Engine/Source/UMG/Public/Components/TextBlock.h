/*
 * Stores the text as a plain FString and converts at the accessors, so an FText passed in leaves
 * only its string.
 */
#pragma once

#include "CoreMinimal.h"
#include "Components/Widget.h"
#include "TextBlock.generated.h"

/** A line of text. */
UCLASS()
class UMG_API UTextBlock : public UWidget
{
	GENERATED_BODY()

public:
	/** What it shows. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	FString Text;

	FText GetText() const { return FText::FromString(Text); }
	void SetText(const FText& InText) { Text = InText.ToString(); }
};
