#pragma once
// The Qt widget set's application: the Qt application object and its event loop. It tells
// the application when the loop is about to wait with no window waiting for its paint (its
// idle moment) and shows the standard error box.

#include "ws/WSApplication.h"

#include <QString>
#include <memory>

class QApplication;
class QTimer;
class TApplication;

class QtApplication : public WSApplication {
public:
    QtApplication(TApplication* Application, const QString& ProgramName);
    ~QtApplication() override;

    void Exec() override;
    void Exit() override;
    void ProcessMessages() override;
    void ShowErrorBox(const QString& Title, const QString& Text) override;
    void SetDesktopEntry(const QString& Name) override;

private:
    void AboutToBlock(TApplication* Application);
    static bool PaintPending();
    static bool ShowsDefaultLook();

    std::unique_ptr<QApplication> FQtApp;
    std::unique_ptr<QTimer> FPaintWait;
    bool FPaintWaitOver = false;
};
