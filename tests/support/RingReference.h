#pragma once
// A highlight circle's ring shading written the plain way, pixel by pixel from its definition,
// to hold the kit's fast ShadeRing against: single precision up to the weight, the blend in
// double, halves rounded to even.

#include "base/Types.h"

#include <QImage>

// A circle's look: its ring colour, how strongly the ring tints, and whether the ring's
// brightest part turns white.
struct TRingLook {
    TColor Color;
    float Intensity;
    bool WhiteCore;
};

// Background with an ellipse of its own size shaded over it in Look.
QImage ReferenceShading(const QImage& Background, const TRingLook& Look);
