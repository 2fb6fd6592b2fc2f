#pragma once
// The one application object: it runs the message loop (through its widget set's WSApplication),
// calls OnIdle whenever the loop is about to wait, and reports exceptions that reach it.

#include "base/Badge.h"
#include "base/TComponent.h"

#include <QString>
#include <exception>
#include <memory>

class WSApplication;
class TForm;

using TExceptionEvent = std::function<void(TObject* Sender, const std::exception& E)>;

class TApplication : public TComponent {
    Q_OBJECT

public:
    // The program takes no command line: Qt sees only the program name, which is also the
    // default title of its windows and error boxes.
    explicit TApplication(const QString& ProgramName);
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
    // Test seam: makes Form the main form (nullptr: none) without creating it here. The caller
    // clears it again before the form goes.
    void SetMainFormForTesting(TForm* Form) { FMainForm = Form; }
    // Shows the main form and runs the message loop until it closes; returns the exit code.
    int Run();
    void Terminate();
    bool Terminated() const { return FTerminated; }
    // Handles pending messages, as a long operation or a test does.
    void ProcessMessages();

    const QString& Title() const { return FTitle; }
    void SetTitle(const QString& Value) { FTitle = Value; }
    // The name of the program's desktop entry, without ".desktop": desktops that go by it
    // (Wayland ones) show the entry's name and icon for the program's windows.
    void SetDesktopEntry(const QString& Name);

    // Reports an exception that reached the message loop: OnException if assigned,
    // otherwise the standard error box.
    void HandleException(TObject* Sender, const std::exception& E);
    void ShowException(const std::exception& E);

    // A handler may clear or replace OnIdle while it runs.
    TIdleEvent OnIdle;
    TExceptionEvent OnException;

    // Entry point of the back end: the loop is about to wait.
    void Idle(Badge<WSApplication>);

private:
    std::unique_ptr<WSApplication> FHandle;
    TForm* FMainForm = nullptr;
    QString FTitle;
    bool FTerminated = false;
    bool FShowingException = false;
    bool FInIdle = false;
};

extern TApplication* Application;
