// The floor of the toolkit for a popup: a maximised window and, above it, a small stay-on-top
// tool window with a text box, three buttons and a status strip, as the program's popups are
// made, and shown as a form is (raised and activated). It shows and hides it by itself, again and
// again, and HoverWatcher times each show to its first paint on the display as it times the
// program's popups.
//
//   minimal_tool_window [SHOWS [PAUSE_MS]]
//
// SHOWS defaults to 100 (the first show makes the window); PAUSE_MS, the time between a paint
// and the hide and between the hide and the next show, to 50 ms, which leaves the window
// manager idle before each show. The hover benchmark hides and shows again as fast as xdotool
// moves the mouse: a pause of 0 does that.

#include "HoverWatcher.h"

#include <QApplication>
#include <QPushButton>
#include <QStatusBar>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdlib>

namespace {

constexpr int kDefaultPauseMs = 50;

class ToolWindow : public QWidget {
public:
    ToolWindow()
        : QWidget(nullptr, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                               Qt::WindowStaysOnTopHint) {
        setWindowTitle(QStringLiteral("Floor popup"));
        resize(300, 200);
        auto* text = new QTextEdit(this);
        text->setPlainText(QStringLiteral("One line of text about the place on the board."));
        text->setGeometry(6, 6, 288, 125);
        const char* captions[] = {"Previous", "Next", "Done"};
        for (int i = 0; i < 3; ++i) {
            auto* button = new QPushButton(QString::fromLatin1(captions[i]), this);
            button->setGeometry(6 + i * 120, 150, 58, 25);
        }
        auto* status = new QStatusBar(this);
        status->setGeometry(0, 181, 300, 19);
    }

    // As a form is shown: on top, and active.
    void ShowActivated() {
        show();
        raise();
        activateWindow();
    }
};

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    int showsLeft = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100;
    const int pauseMs = argc > 2 ? std::max(0, std::atoi(argv[2])) : kDefaultPauseMs;
    QWidget board;
    board.setWindowTitle(QStringLiteral("Floor"));
    board.showMaximized();
    ToolWindow popup;
    HoverWatcher watcher([&] {
        QTimer::singleShot(pauseMs, &popup, [&] {
            popup.hide();
            if (--showsLeft == 0) {
                QCoreApplication::quit();
                return;
            }
            QTimer::singleShot(pauseMs, &popup, [&] { popup.ShowActivated(); });
        });
    });
    watcher.Install();
    // Once the maximised window is up.
    QTimer::singleShot(500, &popup, [&] { popup.ShowActivated(); });
    return QApplication::exec();
}
