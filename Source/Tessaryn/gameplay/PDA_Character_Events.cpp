#include "gameplay/PDA_Character_Events.h"

#include "ui/UW_Cutscene.h"
