#include "ShadeRing.h"

#include "graphics/Colors.h"
#include "system/Exception.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// Radius 0.77, squared: inside it the circle only has a faint tint.
constexpr float kInnerRadiusSquared = 0.5929f;
constexpr float kInnerWeight = 0.16f;
// The ring peaks on this radius and falls off linearly with this slope on both sides.
constexpr float kRingRadius = 0.875f;
constexpr float kRingSlope = 8.0f;

constexpr std::uint32_t kAlphaMask = 0xFF000000u;
constexpr std::uint32_t kWhite = 0x00FFFFFFu;

// Adding and taking away 1.5 * 2^52 rounds a double of magnitude below 2^51 to an integer in
// the current rounding mode (halves to even by default), exactly as nearbyint does; unlike a
// call of nearbyint, the compiler can do it for several pixels at once.
constexpr double kRoundingOffset = 6755399441055744.0;

// The shading of a row is compiled twice on x86-64, for AVX2 (eight pixels at once) and for
// the baseline; the loader picks the one the processor runs. Both do the same float steps.
// Clang (the fuzz build) cannot clone templates and builds the baseline only.
#if defined(__x86_64__) && !defined(__clang__)
#define SHADE_ROW_VERSIONS __attribute__((target_clones("avx2", "default")))
#else
#define SHADE_ROW_VERSIONS
#endif

struct TChannels {
    double Red;
    double Green;
    double Blue;
};

TChannels ChannelsOf(TColor Color) {
    const QColor color = ColorToQColor(Color);
    return {static_cast<double>(color.red()), static_cast<double>(color.green()),
            static_cast<double>(color.blue())};
}

// Squares of the coordinate that runs from -1 to +1 over Count pixels, one per pixel: the
// same float steps as computing it at every pixel, done once per column and once per row.
std::vector<float> SquaredCoordinates(int Count) {
    const float step = 2.0f / static_cast<float>(Count - 1);
    std::vector<float> squares(static_cast<std::size_t>(Count));
    for (int i = 0; i < Count; ++i) {
        const float t = static_cast<float>(i) * step - 1.0f;
        squares[static_cast<std::size_t>(i)] = t * t;
    }
    return squares;
}

// The weight comes from single-precision steps; the blend itself is double precision, so that
// a mix lying just off a half is not rounded onto it first (in single precision about one
// channel in 75,000 would round the other way). With Weight in 0..1 the result stays in 0..255.
std::uint32_t BlendChannel(std::uint32_t Own, double Ring, double Weight) {
    const double own = static_cast<double>(static_cast<std::int32_t>(Own));
    const double mixed = own * (1.0 - Weight) + Ring * Weight;
    const double rounded = (mixed + kRoundingOffset) - kRoundingOffset;
    return static_cast<std::uint32_t>(static_cast<std::int32_t>(rounded));
}

// Branch-free, so that the compiler shades several pixels at once. A pixel outside the
// ellipse gets the weight 0, which gives back its own channels exactly.
template <bool WhiteCore>
SHADE_ROW_VERSIONS void ShadeRow(std::uint32_t* Row, const float* USquared, int Width,
                                 float VSquared, const TChannels& Ring, float Intensity) {
    // Only the columns from the ellipse's left edge to its right edge need the work.
    int first = 0;
    while (first < Width && USquared[first] + VSquared >= 1.0f) {
        ++first;
    }
    int last = Width;
    while (last > first && USquared[last - 1] + VSquared >= 1.0f) {
        --last;
    }
    for (int x = first; x < last; ++x) {
        const float d = USquared[x] + VSquared;
        float weight = 1.0f - kRingSlope * std::fabs(std::sqrt(d) - kRingRadius);
        bool white = false;
        if constexpr (WhiteCore) {
            weight = 2.0f * weight;
            white = weight > 1.0f;
            weight = white ? 2.0f - weight : weight;
        }
        const bool inner = d < kInnerRadiusSquared;
        const bool outside = d >= 1.0f;
        weight = inner ? kInnerWeight : weight;
        weight = outside ? 0.0f : weight * Intensity;
        white = white & !inner & !outside;

        // 0xAARRGGBB; the top byte stays as it is.
        const std::uint32_t pixel = Row[x] | (white ? kWhite : 0u);
        const double blendWeight = weight;
        const std::uint32_t red = BlendChannel((pixel >> 16) & 0xFFu, Ring.Red, blendWeight);
        const std::uint32_t green = BlendChannel((pixel >> 8) & 0xFFu, Ring.Green, blendWeight);
        const std::uint32_t blue = BlendChannel(pixel & 0xFFu, Ring.Blue, blendWeight);
        Row[x] = (pixel & kAlphaMask) | (red << 16) | (green << 8) | blue;
    }
}

} // namespace

void ShadeRing(TBitmap& Image, TColor RingColor, float Intensity, bool WhiteCore) {
    if (Image.PixelFormat() == pf8bit || Image.PixelFormat() == pf24bit) {
        throw EInvalidOperation(
            QStringLiteral("A ring can only be shaded into a 32-bit bitmap, not one of %1 bits")
                .arg(Image.PixelFormat() == pf8bit ? 8 : 24));
    }
    const int width = Image.Width();
    const int height = Image.Height();
    // The coordinates divide by Width - 1 and Height - 1, so a picture one pixel wide or high
    // (or empty) has no ring: it is left unchanged rather than filled with an infinite ellipse.
    if (width < 2 || height < 2) {
        return;
    }
    // The blend stays a blend: an intensity beyond 0..1 counts as 0 or 1, and NaN as 0.
    const float intensity = Intensity > 0.0f ? std::min(Intensity, 1.0f) : 0.0f;
    const TChannels ring = ChannelsOf(RingColor);
    const std::vector<float> uSquared = SquaredCoordinates(width);
    const std::vector<float> vSquared = SquaredCoordinates(height);
    for (int y = 0; y < height; ++y) {
        // 32-bit rows are whole words, aligned as QImage keeps them.
        auto* row = reinterpret_cast<std::uint32_t*>(Image.ScanLine(y));
        const float v = vSquared[static_cast<std::size_t>(y)];
        if (WhiteCore) {
            ShadeRow<true>(row, uSquared.data(), width, v, ring, intensity);
        } else {
            ShadeRow<false>(row, uSquared.data(), width, v, ring, intensity);
        }
    }
}
