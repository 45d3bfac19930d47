#include "Engine/GameInstance.h"

void UGameInstance::Init()
{
	ReceiveInit();
}

void UGameInstance::Shutdown()
{
	ReceiveShutdown();
}
