#include "ui/UW_DialogFrame.h"

#include "Components/Button.h"

void UUW_DialogFrame::NativeConstruct()
{
	// The base hook is left out on purpose: the dialog's layout never gets its Construct event.
	// A layout without one of the buttons still answers with the other.
	if (OkayButton)
	{
		OkayButton->OnClicked.AddDynamic(this, &UUW_DialogFrame::OnOkayButtonClicked);
	}
	if (CancelButton)
	{
		CancelButton->OnClicked.AddDynamic(this, &UUW_DialogFrame::OnCancelButtonClicked);
	}
}

void UUW_DialogFrame::OnCancelButtonClicked()
{
	OnReceivedAnswerEvent.Broadcast(false);
}

void UUW_DialogFrame::OnOkayButtonClicked()
{
	OnReceivedAnswerEvent.Broadcast(true);
}
