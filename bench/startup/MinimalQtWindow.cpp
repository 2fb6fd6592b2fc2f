// The floor of the toolkit for start-up: a maximised window with a menu bar and the board
// photograph, decoded by Qt's own JPEG reader from bytes built into the program; on a screen of
// more device pixels than logical ones (QT_SCALE_FACTOR=2, say) the rendering at twice the
// size, alone, drawn at its device pixels as the program draws it. Like Settings_firstpaint it
// prints the first-paint line after the window's first paint and quits.

#include "FirstPaintClock.h"

#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <cstddef>

extern const unsigned char kBoardJpeg[];
extern const std::size_t kBoardJpegSize;
extern const unsigned char kBoard2xJpeg[];
extern const std::size_t kBoard2xJpegSize;

namespace {

constexpr int kMenuBarHeight = 20;

class Photo : public QWidget {
public:
    Photo(QWidget* Parent, QImage Image) : QWidget(Parent), FImage(std::move(Image)) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        resize(FImage.deviceIndependentSize().toSize());
    }

protected:
    void paintEvent(QPaintEvent* /*Event*/) override { QPainter(this).drawImage(0, 0, FImage); }

private:
    QImage FImage;
};

class Window : public QWidget {
public:
    Window() : FMenuBar(new QMenuBar(this)), FClient(new QWidget(this)) {
        setWindowTitle(QStringLiteral("Setup"));
        FMenuBar->setNativeMenuBar(false);
        FMenuBar->setFixedHeight(kMenuBarHeight);
        QMenu* file = FMenuBar->addMenu(QStringLiteral("&File"));
        file->addAction(QStringLiteral("&Exit"), this, &QWidget::close);
        QMenu* help = FMenuBar->addMenu(QStringLiteral("&Help"));
        help->addAction(QStringLiteral("H&ow to use this program"));
        help->addAction(QStringLiteral("&Technical Support"));

        FClient->setAutoFillBackground(true);
        QPalette palette = FClient->palette();
        palette.setColor(QPalette::Window, Qt::white);
        FClient->setPalette(palette);

        QImage image;
        if (devicePixelRatio() > 1.0) {
            image.loadFromData(kBoard2xJpeg, static_cast<int>(kBoard2xJpegSize), "JPEG");
            image.setDevicePixelRatio(2.0);
        } else {
            image.loadFromData(kBoardJpeg, static_cast<int>(kBoardJpegSize), "JPEG");
        }
        FPhoto = new Photo(FClient, std::move(image));
    }

protected:
    void resizeEvent(QResizeEvent* /*Event*/) override {
        FMenuBar->setGeometry(0, 0, width(), kMenuBarHeight);
        FClient->setGeometry(0, kMenuBarHeight, width(), height() - kMenuBarHeight);
        FPhoto->move((FClient->width() - FPhoto->width()) / 2,
                     (FClient->height() - FPhoto->height()) / 2);
    }

    void paintEvent(QPaintEvent* Event) override {
        QWidget::paintEvent(Event);
        if (!FFirstPaintSeen && isMaximized()) {
            FFirstPaintSeen = true;
            // After the paint pass in progress, which also paints the children.
            QTimer::singleShot(0, this, [] {
                PrintFirstPaint();
                QCoreApplication::exit(0);
            });
        }
    }

private:
    QMenuBar* FMenuBar;
    QWidget* FClient;
    Photo* FPhoto = nullptr;
    bool FFirstPaintSeen = false;
};

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    Window window;
    window.showMaximized();
    return QApplication::exec();
}
