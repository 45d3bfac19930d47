#include "ui/UW_LoadingScreen.h"
