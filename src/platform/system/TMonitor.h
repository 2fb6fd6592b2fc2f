#pragma once
// One monitor of the desktop: its rectangle and its work area (the part that the desktop's
// panels leave free), both in the desktop's coordinates, which span every monitor; a monitor
// beside the primary one does not start at the origin.

#include "base/Types.h"

struct TMonitor {
    int MonitorNum = 0;
    TRect BoundsRect;
    TRect WorkareaRect;
    bool Primary = false;

    int Left() const { return BoundsRect.Left; }
    int Top() const { return BoundsRect.Top; }
    int Width() const { return BoundsRect.Width(); }
    int Height() const { return BoundsRect.Height(); }
    bool operator==(const TMonitor&) const = default;
};
