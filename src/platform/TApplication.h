#pragma once
// The one application object: it owns the Qt application, runs the message loop, calls
// OnIdle whenever the loop is about to wait, and reports exceptions that reach it.

#include "TComponent.h"

#include <QString>
#include <exception>
#include <memory>
#include <set>

class QApplication;
class TForm;
class TWinControl;

using TExceptionEvent = std::function<void(TObject* Sender, const std::exception& E)>;

class TApplication : public TComponent {
    Q_OBJECT

public:
    // The program takes no command line: Qt sees only the program name.
    TApplication();
    ~TApplication() override;

    void Initialize() {}
    // Creates a form owned by the application; the first one created becomes the main form
    // once its creation has returned.
    template <class T> void CreateForm(T*& Reference) {
        Reference = new T(this);
        if (FMainForm == nullptr) {
            FMainForm = Reference;
        }
    }
    TForm* MainForm() const { return FMainForm; }
    // Shows the main form and runs the message loop until it closes; returns the exit code.
    int Run();
    void Terminate();
    bool Terminated() const { return FTerminated; }
    // Handles pending messages, as a long operation or a test does.
    void ProcessMessages();

    const QString& Title() const { return FTitle; }
    void SetTitle(const QString& Value) { FTitle = Value; }

    // Reports an exception that reached the message loop: OnException if assigned,
    // otherwise the standard error box.
    void HandleException(TObject* Sender, const std::exception& E);
    void ShowException(const std::exception& E);

    TIdleEvent OnIdle;
    TExceptionEvent OnException;

    // Benchmark builds set this: it runs once, after the first paint of the maximised main
    // form in which no control had to be painted again.
    std::function<void()> OnFirstPaint;
    // Platform back end: a windowed control has painted; Complete is false when it has to be
    // painted again.
    void ControlPainted(const TWinControl* Control, bool Complete);

private:
    void Idle();

    std::unique_ptr<QApplication> FQtApp;
    TForm* FMainForm = nullptr;
    QString FTitle;
    bool FTerminated = false;
    bool FShowingException = false;
    bool FInIdle = false;
    bool FFirstPaintCheckPending = false;
    // Controls of the main form whose last paint has to be done again.
    std::set<const TWinControl*> FPaintPending;
};

extern TApplication* Application;

// Runs a call from Qt into the system; an exception goes to Application->HandleException
// instead of unwinding through Qt.
template <class F> void Guarded(TObject* Sender, F&& Call) {
    try {
        Call();
    } catch (const std::exception& e) {
        if (Application != nullptr) {
            Application->HandleException(Sender, e);
        }
    } catch (...) {
        if (Application != nullptr) {
            Application->HandleException(Sender, std::runtime_error("Unknown error"));
        }
    }
}

// As Guarded, but reports the exception after the current event (used inside painting).
void ReportLater(TObject* Sender, const std::exception& E);
template <class F> void GuardedDeferred(TObject* Sender, F&& Call) {
    try {
        Call();
    } catch (const std::exception& e) {
        ReportLater(Sender, e);
    } catch (...) {
        ReportLater(Sender, std::runtime_error("Unknown error"));
    }
}
