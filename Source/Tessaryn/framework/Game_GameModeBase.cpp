#include "framework/Game_GameModeBase.h"
