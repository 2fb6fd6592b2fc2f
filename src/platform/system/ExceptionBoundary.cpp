#include "system/ExceptionBoundary.h"

#include "system/Exception.h"
// The boundary reports to the application, whose own calls from Qt go through the boundary.
#include "system/SystemCalls.h"
#include "system/TApplication.h"

#include <QPointer>

void ReportException(TObject* Sender, const std::exception& E) {
    if (Application != nullptr) {
        Application->HandleException(Sender, E);
    }
}

void ReportExceptionLater(TObject* Sender, const std::exception& E) {
    const auto* ours = dynamic_cast<const Exception*>(&E);
    const QString text = ours != nullptr ? ours->Message() : QString::fromLocal8Bit(E.what());
    QPointer<TObject> sender(Sender);
    QueueCall(nullptr, [sender, text] { ReportException(sender.data(), Exception(text)); });
}
