#include "EngineTestFixtures.h"
