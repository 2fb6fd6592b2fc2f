#include "system/TScreen.h"

#include "graphics/QtRectConversions.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

namespace {
TScreen gScreen;
} // namespace

TScreen* const Screen = &gScreen;

namespace {
QSize PrimarySize() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->size() : QSize(0, 0);
}
} // namespace

int TScreen::Width() const {
    return FTestSize ? FTestSize->width() : PrimarySize().width();
}

int TScreen::Height() const {
    return FTestSize ? FTestSize->height() : PrimarySize().height();
}

TRect TScreen::WorkAreaRect() const {
    if (FTestSize) {
        return Bounds(0, 0, FTestSize->width(), FTestSize->height());
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? ToTRect(screen->availableGeometry()) : TRect();
}

void TScreen::RemoveForm(TForm* Form) {
    FForms.erase(std::remove(FForms.begin(), FForms.end(), Form), FForms.end());
    if (FActiveForm == Form) {
        FActiveForm = nullptr;
    }
}
