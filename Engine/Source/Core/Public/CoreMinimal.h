#pragma once

// The headers nearly every engine and game source file needs.

#include "CoreTypes.h"
#include "CoreGlobals.h"

#include "Templates/Function.h"
#include "Templates/Tuple.h"
#include "Templates/TypeHash.h"
#include "Templates/UniquePtr.h"
#include "Templates/UnrealTemplate.h"

#include "Misc/AssertionMacros.h"
#include "Misc/CString.h"
#include "Misc/Char.h"
#include "Misc/Optional.h"

#include "Containers/Array.h"
#include "Containers/Map.h"
#include "Containers/Set.h"
#include "Containers/UnrealString.h"

#include "UObject/NameTypes.h"
#include "Internationalization/Text.h"

#include "Math/MathFwd.h"
#include "Math/IntPoint.h"
#include "Math/IntVector.h"
#include "Math/RandomStream.h"
#include "Math/Rotator.h"
#include "Math/UnrealMathUtility.h"
#include "Math/Vector.h"
#include "Math/Vector2D.h"

#include "Logging/LogCategory.h"
#include "Logging/LogMacros.h"
#include "Logging/LogVerbosity.h"
