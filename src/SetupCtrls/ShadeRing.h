#pragma once
// The highlight circle's ring, blended into a picture.

#include "base/Types.h"
#include "graphics/TBitmap.h"

// Blends an elliptical ring of RingColor that fills the 32-bit Image, at the given intensity;
// with WhiteCore its middle line is white. Every step up to the blend is single precision,
// the blend double precision, and each channel is rounded half to even, so the result is the
// same on every machine.
void ShadeRing(TBitmap& Image, TColor RingColor, float Intensity, bool WhiteCore);
