#pragma once
// The back end of the application: the Qt application object and its event loop. It tells
// the application when the loop is about to wait with no window waiting for its paint (its
// idle moment), shows the standard error box, and runs calls queued for later.

#include <QString>
#include <functional>
#include <memory>

class QApplication;
class QObject;
class QTimer;
class TApplication;

class QtApplication {
public:
    QtApplication(TApplication* Application, const QString& ProgramName);
    ~QtApplication();
    QtApplication(const QtApplication&) = delete;
    QtApplication& operator=(const QtApplication&) = delete;

    void Exec();
    void Exit();
    void ProcessMessages();
    void ShowErrorBox(const QString& Title, const QString& Text);
    static void SetDesktopEntry(const QString& Name);
    // Runs Call from the loop once the current event is over; dropped if Context has gone.
    static void QueueCall(QObject* Context, std::function<void()> Call);

private:
    void AboutToBlock(TApplication* Application);
    static bool PaintPending();
    static bool ShowsDefaultLook();

    std::unique_ptr<QApplication> FQtApp;
    std::unique_ptr<QTimer> FPaintWait;
    bool FPaintWaitOver = false;
};
