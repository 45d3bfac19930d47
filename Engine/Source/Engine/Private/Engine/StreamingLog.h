#pragma once

#include "CoreMinimal.h"

// Stream requests and their latent callbacks share one category, so a level change reads as one story.
DECLARE_LOG_CATEGORY_EXTERN(LogStreaming, Log, All);
