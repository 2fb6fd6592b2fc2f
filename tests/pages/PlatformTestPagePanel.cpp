/*
 * Reports each CM_MOUSELEAVE through the form's LeaveLine and Report, then hands every message on
 * to TCustomPanel unchanged.
 */
#include "PlatformTestPagePanel.h"

#include "PlatformTestPageForm.h"

TPlatformTestPagePanel::TPlatformTestPagePanel(TComponent* AOwner) : TCustomPanel(AOwner) {}

void TPlatformTestPagePanel::WndProc(TMessage& Message) {
    if (Message.Msg == CM_MOUSELEAVE) {
        TPlatformTestPageForm::Report(TPlatformTestPageForm::LeaveLine(this, Message));
    }
    TCustomPanel::WndProc(Message);
}
