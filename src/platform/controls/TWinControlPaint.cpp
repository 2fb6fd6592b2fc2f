// TWinControl's painting: its own surface, then its graphic children in z-order, with what a
// graphic child reads back of what lies beneath it.

#include "controls/TWinControl.h"

#include "controls/TGraphicControl.h"
#include "graphics/Colors.h"

#include <QImage>
#include <QPainter>
#include <QScopeGuard>
#include <algorithm>
#include <cmath>

bool TWinControl::HasGraphicChildIn(const TRect& Region) const {
    return std::any_of(FControls.begin(), FControls.end(), [&](const TControl* c) {
        return c->Visible() && qobject_cast<const TGraphicControl*>(c) != nullptr &&
               c->BoundsRect().Intersects(Region);
    });
}

namespace {
// An image of Width x Height logical pixels to paint on off screen, filled with Background,
// with Ratio device pixels per logical pixel.
QImage OffscreenSurface(int Width, int Height, double Ratio, TColor Background) {
    const auto device = [Ratio](int Length) {
        return std::max(1, static_cast<int>(std::lround(Length * Ratio)));
    };
    QImage surface(device(Width), device(Height), QImage::Format_RGB32);
    surface.setDevicePixelRatio(Ratio);
    surface.fill(ColorToQColor(Background));
    return surface;
}
} // namespace

// A graphic child may read back what lies beneath it while it paints: straight from the image
// the painter draws into where it can, else the region is drawn off screen first.
void TWinControl::PaintHandler(Badge<WSWinControl>, QPainter& Painter, const TRect& Region,
                               const QImage* Surface, const TPoint& SurfaceOrigin) {
    const bool readsBack = HasGraphicChildIn(Region) && !Region.IsEmpty();
    const QImage* direct = readsBack ? Surface : nullptr;
    const TPoint directOrigin = direct != nullptr ? SurfaceOrigin : TPoint();
    if (!readsBack || direct != nullptr) {
        FCanvas.BeginPaint(&Painter, direct, directOrigin);
        const auto endPaint = qScopeGuard([this] { FCanvas.EndPaint(); });
        Paint();
        PaintControls(Painter, Region, direct, directOrigin);
        return;
    }
    QImage surface = OffscreenSurface(Region.Width(), Region.Height(),
                                      Painter.device()->devicePixelRatio(), Color());
    {
        QPainter offscreen(&surface);
        offscreen.translate(-Region.Left, -Region.Top);
        const TPoint origin(-Region.Left, -Region.Top);
        FCanvas.BeginPaint(&offscreen, &surface, origin);
        const auto endPaint = qScopeGuard([this] { FCanvas.EndPaint(); });
        Paint();
        PaintControls(offscreen, Region, &surface, origin);
    }
    // At its logical size: one of its pixels to one device pixel.
    Painter.drawImage(Region.Left, Region.Top, surface);
}

QImage TWinControl::DrawBeneath(Badge<TGraphicControl>, const TGraphicControl* Control,
                                double Ratio) {
    const TRect bounds = Control->BoundsRect();
    QImage surface =
        OffscreenSurface(std::max(1, bounds.Width()), std::max(1, bounds.Height()), Ratio, Color());
    // This control's canvas may be lent to a paint in progress: lend it here, then put it back.
    const TCanvas::TPaintTarget lent = FCanvas.PaintTarget();
    {
        QPainter offscreen(&surface);
        offscreen.translate(-bounds.Left, -bounds.Top);
        const TPoint origin(-bounds.Left, -bounds.Top);
        FCanvas.BeginPaint(&offscreen, &surface, origin);
        const auto putBack = qScopeGuard(
            [this, &lent] { FCanvas.BeginPaint(lent.Painter, lent.Surface, lent.Origin); });
        Paint();
        PaintControls(offscreen, bounds, &surface, origin, Control);
    }
    return surface;
}

void TWinControl::PaintControls(QPainter& Painter, const TRect& Region, const QImage* Surface,
                                const TPoint& SurfaceOrigin, const TControl* Below) {
    // Copy: a child's Paint may change the list (for instance by resizing itself).
    const std::vector<TControl*> children = FControls;
    for (TControl* child : children) {
        if (child == Below) {
            break;
        }
        auto* graphic = qobject_cast<TGraphicControl*>(child);
        if (graphic == nullptr || !child->Visible()) {
            continue;
        }
        const TRect bounds = child->BoundsRect();
        if (!Region.Intersects(bounds)) {
            continue;
        }
        Painter.save();
        const auto restore = qScopeGuard([&Painter] { Painter.restore(); });
        Painter.setClipRect(bounds.Left, bounds.Top, bounds.Width(), bounds.Height(),
                            Qt::IntersectClip);
        Painter.translate(bounds.Left, bounds.Top);
        graphic->PaintOn({}, Painter, Surface, SurfaceOrigin + bounds.TopLeft(),
                         Region.Contains(bounds));
    }
}
