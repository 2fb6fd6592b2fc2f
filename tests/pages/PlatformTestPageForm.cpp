/*
 * Each test form's window procedure prints activation and mouse-leave messages, then passes every
 * message on to TForm::WndProc. Reporting therefore never changes how a message is handled. Report
 * and LeaveLine are static so the page and the panel can print through them too.
 */
#include "PlatformTestPageForm.h"

#include <cstdio>

TPlatformTestPageForm::TPlatformTestPageForm(TComponent* AOwner) : TForm(AOwner) {}

void TPlatformTestPageForm::WndProc(TMessage& Message) {
    switch (Message.Msg) {
    case WM_ACTIVATE:
        Report(QStringLiteral("%1 %2").arg(
            Message.WParam == WA_INACTIVE ? "deactivate" : "activate", Name()));
        break;
    case CM_MOUSELEAVE:
        Report(LeaveLine(this, Message));
        break;
    default:
        break;
    }
    TForm::WndProc(Message);
}

void TPlatformTestPageForm::ButtonClick(TObject* Sender) {
    if (const auto* component = qobject_cast<TComponent*>(Sender)) {
        Report(QStringLiteral("click %1").arg(component->Name()));
    }
}

void TPlatformTestPageForm::Report(const QString& Line) {
    std::printf("%s\n", qPrintable(Line));
    std::fflush(stdout);
}

QString TPlatformTestPageForm::LeaveLine(const TComponent* Receiver, const TMessage& Message) {
    // An LParam of 0 means the receiver's own leave; otherwise LParam holds the relaying child's
    // address.
    if (Message.LParam == 0) {
        return QStringLiteral("%1 hears own leave").arg(Receiver->Name());
    }
    const auto* child = reinterpret_cast<const TComponent*>(Message.LParam);
    return QStringLiteral("%1 hears leave of %2").arg(Receiver->Name(), child->Name());
}
