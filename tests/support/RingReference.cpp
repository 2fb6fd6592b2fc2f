/*
 * Computes the expected shading pixel by pixel: each pixel's place in the ellipse gives a weight,
 * and the pixel is blended toward the ring colour by that weight. Pixels outside the ellipse keep
 * the background.
 */
#include "RingReference.h"

#include <cmath>

// Like the code under test, the reference must not fuse multiplications and additions,
// whatever the target.
__attribute__((optimize("fp-contract=off"))) QImage ReferenceShading(const QImage& Background,
                                                                     const TRingLook& Look) {
    QImage result = Background.convertToFormat(QImage::Format_RGB32);
    const int w = Background.width();
    const int h = Background.height();
    const float ringRed = static_cast<float>(Look.Color & 0xFF);
    const float ringGreen = static_cast<float>((Look.Color >> 8) & 0xFF);
    const float ringBlue = static_cast<float>((Look.Color >> 16) & 0xFF);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const float u = static_cast<float>(x) * (2.0f / static_cast<float>(w - 1)) - 1.0f;
            const float v = static_cast<float>(y) * (2.0f / static_cast<float>(h - 1)) - 1.0f;
            const float d = u * u + v * v;
            if (d >= 1.0f) {
                continue;
            }
            const QRgb pixel = result.pixel(x, y);
            float red = static_cast<float>(qRed(pixel));
            float green = static_cast<float>(qGreen(pixel));
            float blue = static_cast<float>(qBlue(pixel));
            float a = 0.16f;
            // 0.5929 is 0.77 squared: inside it the weight is a flat 0.16, and at r = 0.77 the
            // ring formula gives 1 - 8 × 0.105 = 0.16 too; it peaks at 1 at r = 0.875 and reaches
            // 0 at r = 1.
            if (d >= 0.5929f) {
                const float r = std::sqrt(d);
                a = 1.0f - 8.0f * std::fabs(r - 0.875f);
                if (Look.WhiteCore) {
                    a = 2.0f * a;
                    // Doubled, the weight passes 1 near r = 0.875; there the pixel turns white
                    // first and the weight folds back to 2 - a, reaching 0 at the peak so pure
                    // white shows.
                    if (a > 1.0f) {
                        red = green = blue = 255.0f;
                        a = 2.0f - a;
                    }
                }
            }
            a = a * Look.Intensity;
            const auto mix = [w = static_cast<double>(a)](float Own, float Ring) {
                return static_cast<int>(std::nearbyint(static_cast<double>(Own) * (1.0 - w) +
                                                       static_cast<double>(Ring) * w));
            };
            result.setPixel(x, y,
                            qRgb(mix(red, ringRed), mix(green, ringGreen), mix(blue, ringBlue)));
        }
    }
    return result;
}
