#include "ui/UW_SplashScreen.h"
