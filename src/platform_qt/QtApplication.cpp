#include "QtApplication.h"

#include "QtAccessibility.h"
#include "QtFormWindow.h"
#include "graphics/Colors.h"
#include "system/TApplication.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QMessageBox>
#include <QStyle>
#include <QTimer>
#include <QWidget>
#include <algorithm>

namespace {
// How long a shown window that is never painted (a minimised one, say) holds the idle moment
// back.
constexpr int kPaintWaitMs = 1000;

int gArgc = 1;
QByteArray gProgramName;
char* gArgv[] = {nullptr, nullptr};
} // namespace

QtApplication::QtApplication(TApplication* Application, const QString& ProgramName) {
    gProgramName = ProgramName.toLocal8Bit();
    gArgv[0] = gProgramName.data();
    FQtApp = std::make_unique<QApplication>(gArgc, gArgv);
    QApplication::setQuitOnLastWindowClosed(false);
    FPaintWait = std::make_unique<QTimer>();
    FPaintWait->setSingleShot(true);
    FPaintWait->setInterval(kPaintWaitMs);
    QObject::connect(FPaintWait.get(), &QTimer::timeout, [this] { FPaintWaitOver = true; });
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                     Application, [this, Application] { AboutToBlock(Application); });
    QtAccessibility::Install();
    SetSystemColorsFollowPalette(!ShowsDefaultLook());
}

// Qt's default style with its own palette: the classic system colours are kept there, so that
// the page looks the same on every such desktop.
bool QtApplication::ShowsDefaultLook() {
    const QStyle* style = QApplication::style();
    return style->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0 &&
           QApplication::palette() == style->standardPalette();
}

// A window that has been shown but not painted is like a paint still queued: the loop is not
// idle yet, so the window shows up before the idle work runs.
void QtApplication::AboutToBlock(TApplication* Application) {
    // The loop comes here at every turn: look at the windows only when there is idle work.
    if (!Application->OnIdle) {
        return;
    }
    if (PaintPending() && !FPaintWaitOver) {
        if (!FPaintWait->isActive()) {
            FPaintWait->start();
        }
        return;
    }
    FPaintWait->stop();
    FPaintWaitOver = false;
    Application->Idle(WSApplication::Key());
}

bool QtApplication::PaintPending() {
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(), [](QWidget* Window) {
        auto* form = dynamic_cast<QtFormWindow*>(Window);
        return form != nullptr && form->isVisible() && form->AwaitingFirstPaint();
    });
}

QtApplication::~QtApplication() {
    QtAccessibility::Uninstall();
}

void QtApplication::Exec() {
    QApplication::exec();
}

void QtApplication::Exit() {
    QCoreApplication::exit(0);
}

void QtApplication::ProcessMessages() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void QtApplication::ShowErrorBox(const QString& Title, const QString& Text) {
    QMessageBox box(QMessageBox::Critical, Title, Text, QMessageBox::Ok);
    box.exec();
}

void QtApplication::SetDesktopEntry(const QString& Name) {
    QGuiApplication::setDesktopFileName(Name);
}
