#include "ui/UW_DialogFrame.h"

#include "Components/Button.h"
