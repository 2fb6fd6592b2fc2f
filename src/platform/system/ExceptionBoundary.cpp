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
    const QString text = ExceptionText(E);
    QPointer<TObject> sender(Sender);
    QueueCall(nullptr, [sender, text] { ReportException(sender.data(), Exception(text)); });
}
