/*
 * Answers questions about the desktop's monitors from Qt's screen list, or from a test list when
 * one is set, and keeps the forms in creation order along with the active one. Every query
 * rebuilds the monitor list, so answers follow screens that come and go. The list is never empty,
 * which lets the lookups take its first entry without a check.
 */
#include "system/TScreen.h"

#include "graphics/QtRectConversions.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <limits>

namespace {
TScreen gScreen;
} // namespace

TScreen* const Screen = &gScreen;

namespace {
// Squared distance from the point to the nearest pixel of the rectangle; 0 inside it.
long long DistanceSquared(const TRect& Rect, const TPoint& Point) {
    const auto gap = [](int V, int Low, int High) {
        // Right and High are exclusive: with Left 0 and Right 1920, x = 1925 gives 1925 - 1920 + 1
        // = 6, the distance to the last pixel at 1919.
        return V < Low ? Low - V : (V >= High ? V - High + 1 : 0);
    };
    const long long dx = gap(Point.x(), Rect.Left, Rect.Right);
    const long long dy = gap(Point.y(), Rect.Top, Rect.Bottom);
    return dx * dx + dy * dy;
}

long long OverlapArea(const TRect& A, const TRect& B) {
    // For A = (0,0,100,100) and B = (50,80,200,200) this gives 50 by 20, an area of 1000; disjoint
    // or merely touching rectangles give 0.
    const long long w = std::min(A.Right, B.Right) - std::max(A.Left, B.Left);
    const long long h = std::min(A.Bottom, B.Bottom) - std::max(A.Top, B.Top);
    return w > 0 && h > 0 ? w * h : 0;
}

TPoint Centre(const TRect& Rect) {
    return TPoint(Rect.Left + Rect.Width() / 2, Rect.Top + Rect.Height() / 2);
}
} // namespace

std::vector<TMonitor> TScreen::AllMonitors() const {
    // An empty test list counts as none, so the real monitors are used.
    if (FTestMonitors && !FTestMonitors->empty()) {
        return *FTestMonitors;
    }
    std::vector<TMonitor> monitors;
    if (qGuiApp != nullptr) {
        // Qt lists the primary screen first.
        const QList<QScreen*> screens = QGuiApplication::screens();
        for (const QScreen* screen : screens) {
            const int number = static_cast<int>(monitors.size());
            monitors.push_back(TMonitor{number, ToTRect(screen->geometry()),
                                        ToTRect(screen->availableGeometry()), number == 0});
        }
    }
    if (monitors.empty()) {
        monitors.push_back(TMonitor{0, TRect(), TRect(), true});
    }
    return monitors;
}

int TScreen::MonitorCount() const {
    return static_cast<int>(AllMonitors().size());
}

TMonitor TScreen::Monitors(int Index) const {
    // An index outside the list throws std::out_of_range.
    return AllMonitors().at(Index);
}

int TScreen::Width() const {
    return PrimaryMonitor().Width();
}

int TScreen::Height() const {
    return PrimaryMonitor().Height();
}

TRect TScreen::WorkAreaRect() const {
    return PrimaryMonitor().WorkareaRect;
}

TMonitor TScreen::MonitorFromPoint(const TPoint& Point) const {
    const std::vector<TMonitor> monitors = AllMonitors();
    const TMonitor* nearest = &monitors.front();
    long long best = std::numeric_limits<long long>::max();
    for (const TMonitor& monitor : monitors) {
        const long long distance = DistanceSquared(monitor.BoundsRect, Point);
        // The strict comparison keeps the earlier monitor on a tie, so the primary wins.
        if (distance < best) {
            best = distance;
            nearest = &monitor;
        }
    }
    return *nearest;
}

TMonitor TScreen::MonitorFromRect(const TRect& Rect) const {
    const std::vector<TMonitor> monitors = AllMonitors();
    const TMonitor* holder = nullptr;
    long long most = 0;
    for (const TMonitor& monitor : monitors) {
        const long long area = OverlapArea(monitor.BoundsRect, Rect);
        if (area > most) {
            most = area;
            holder = &monitor;
        }
    }
    // A rectangle that overlaps no monitor, or has zero area, goes to the monitor nearest its
    // centre.
    return holder != nullptr ? *holder : MonitorFromPoint(Centre(Rect));
}

void TScreen::SetSizeForTesting(std::optional<QSize> Size) {
    if (!Size) {
        FTestMonitors.reset();
        return;
    }
    const TRect whole = Bounds(0, 0, Size->width(), Size->height());
    FTestMonitors = std::vector<TMonitor>{TMonitor{0, whole, whole, true}};
}

void TScreen::RemoveForm(TForm* Form) {
    // Every copy of the form is removed, not just the first.
    FForms.erase(std::remove(FForms.begin(), FForms.end(), Form), FForms.end());
    if (FActiveForm == Form) {
        FActiveForm = nullptr;
    }
}
