/*
 * Registers the primary game module, with no start-up or shutdown code of its own.
 */
#include "Tessaryn.h"
#include "Modules/ModuleManager.h"

IMPLEMENT_PRIMARY_GAME_MODULE(FDefaultGameModuleImpl, Tessaryn, "Tessaryn");
