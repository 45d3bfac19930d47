#include "ui/UW_MainMenu.h"

#include "Components/Button.h"
#include "Components/Slider.h"
#include "framework/Quorvane_GameInstance.h"
