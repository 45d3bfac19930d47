#include "ui/UW_PauseMenu.h"

#include "Components/Button.h"
#include "Components/Slider.h"
#include "framework/Quorvane_GameInstance.h"
#include "ui/UW_DialogFrame.h"

void UUW_PauseMenu::Pre_ClosePauseMenu_Implementation()
{
	RemoveFromParent();
}
