/*
 * Holds the single application object. The constructor publishes it through the global
 * Application, and Run shows the main form and enters the widget set's loop. The loop calls back
 * into Idle, while exceptions end in HandleException and ShowException.
 */
#include "system/TApplication.h"

#include "base/CallEvent.h"
#include "controls/TForm.h"
#include "graphics/FontMapping.h"
#include "system/Exception.h"
#include "system/ExceptionBoundary.h"
#include "ws/WSApplication.h"
#include "ws/WidgetSet.h"

#include <QScopedValueRollback>

TApplication* Application = nullptr;

TApplication::TApplication(const QString& ProgramName)
    : TComponent(nullptr), FHandle(WidgetSet::Current().CreateApplication(this, ProgramName)),
      FTitle(ProgramName) {
    Application = this;
    FontMapping::InstallSubstitutions();
}

TApplication::~TApplication() {
    // Owned forms go first, then the main-form pointer is cleared so nothing reads a destroyed
    // form through it.
    DestroyComponents();
    FMainForm = nullptr;
    Application = nullptr;
}

int TApplication::Run() {
    if (FMainForm != nullptr && !FTerminated) {
        Guarded(this, [this] { FMainForm->Show(); });
    }
    // Terminate may have been called before Run or while the main form was being shown; the loop
    // is then never entered.
    if (FTerminated) {
        return 0;
    }
    FHandle->Exec();
    return 0;
}

void TApplication::Terminate() {
    FTerminated = true;
    FHandle->Exit();
}

void TApplication::SetDesktopEntry(const QString& Name) {
    FHandle->SetDesktopEntry(Name);
}

void TApplication::ProcessMessages() {
    FHandle->ProcessMessages();
}

void TApplication::Idle(Badge<WSApplication>) {
    if (!OnIdle || FInIdle) {
        return;
    }
    // The flag keeps a handler that processes messages from re-entering Idle, and the rollback
    // resets it even if the handler throws.
    const QScopedValueRollback inIdle(FInIdle, true);
    Guarded(this, [&] {
        bool done = true;
        CallEvent(OnIdle, this, done);
    });
}

void TApplication::HandleException(TObject* Sender, const std::exception& E) {
    if (OnException) {
        CallEvent(OnException, Sender, E);
        return;
    }
    ShowException(E);
}

void TApplication::ShowException(const std::exception& E) {
    // One box at a time: a failure that repeats while the box is open is not stacked.
    if (FShowingException) {
        return;
    }
    const QScopedValueRollback showing(FShowingException, true);
    QString text = ExceptionText(E);
    if (!text.endsWith(u'.')) {
        text += u'.';
    }
    FHandle->ShowErrorBox(FTitle, text);
}
