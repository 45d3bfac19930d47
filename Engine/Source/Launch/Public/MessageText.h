#pragma once

#include "CoreMinimal.h"

/**
 * Text fit for a message to a person: control characters and bytes that are not UTF-8 are shown as
 * escapes (\n, \x01), so that a hostile file cannot garble a terminal or a log through its errors.
 */
LAUNCH_API FString EscapeForMessage(const FString& Text);
