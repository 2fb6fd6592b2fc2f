#pragma once
// Conversions between the platform's rectangle (right and bottom outside) and Qt's.

#include "base/Types.h"

#include <QRect>

inline QRect ToQRect(const TRect& R) {
    return QRect(R.Left, R.Top, R.Width(), R.Height());
}

inline TRect ToTRect(const QRect& R) {
    return Bounds(R.x(), R.y(), R.width(), R.height());
}
