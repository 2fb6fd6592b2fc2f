// Shading the rings of the hub board page: its eleven highlight circles, each in its three
// looks, over the board photograph's pixels beneath them. The backgrounds are cut out once;
// before each round they are copied into the 33 bitmaps with the timer paused, and the copy
// alone is measured separately.

#include "ShadeRing.h"
#include "graphics/TBitmap.h"
#include "graphics/TJPEGImage.h"

#include <QFile>
#include <QImage>
#include <benchmark/benchmark.h>
#include <cstring>
#include <memory>
#include <vector>

namespace {

struct THighlightPlace {
    QRect Rect;
    bool Settings;
};

// The page's highlight rectangles: one settings circle (yellow), ten option circles (blue).
constexpr THighlightPlace kPlaces[] = {
    {QRect(24, 184, 121, 73), false},  {QRect(0, 264, 144, 160), true},
    {QRect(32, 96, 97, 53), false},    {QRect(472, 60, 128, 74), false},
    {QRect(472, 160, 128, 74), false}, {QRect(472, 260, 128, 74), false},
    {QRect(472, 360, 128, 74), false}, {QRect(568, 36, 22, 22), false},
    {QRect(568, 136, 22, 22), false},  {QRect(568, 236, 22, 22), false},
    {QRect(568, 336, 22, 22), false},
};

struct TLookJob {
    QImage Background;
    std::unique_ptr<TBitmap> Image;
    TColor Color;
    float Intensity;
    bool WhiteCore;
};

QImage BoardPhotograph() {
    QFile file(QStringLiteral(BOARD_JPEG_PATH));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    TJPEGImage jpeg;
    jpeg.LoadFromBytes(file.readAll());
    return jpeg.Image();
}

// Idle, active (white core) and lit, in the order the circle builds them.
std::vector<TLookJob> MakeJobs() {
    const QImage photo = BoardPhotograph();
    std::vector<TLookJob> jobs;
    for (const THighlightPlace& place : kPlaces) {
        const TColor color = place.Settings ? clYellow : clBlue;
        const float idle = place.Settings ? 0.5f : 0.25f;
        const float lit = place.Settings ? 0.75f : 0.5f;
        const struct {
            float Intensity;
            bool WhiteCore;
        } looks[] = {{idle, false}, {1.0f, true}, {lit, false}};
        for (const auto& look : looks) {
            TLookJob job{photo.copy(place.Rect), std::make_unique<TBitmap>(), color, look.Intensity,
                         look.WhiteCore};
            job.Image->SetPixelFormat(pf32bit);
            job.Image->SetSize(place.Rect.width(), place.Rect.height());
            jobs.push_back(std::move(job));
        }
    }
    return jobs;
}

void CopyBackground(TLookJob& Job) {
    const auto rowBytes = static_cast<std::size_t>(Job.Background.width()) * 4;
    for (int y = 0; y < Job.Background.height(); ++y) {
        std::memcpy(Job.Image->ScanLine(y), Job.Background.constScanLine(y), rowBytes);
    }
}

void BM_ShadeAllHighlightLooks(benchmark::State& state) {
    std::vector<TLookJob> jobs = MakeJobs();
    if (jobs.front().Background.isNull()) {
        state.SkipWithError("the board photograph could not be read");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        for (TLookJob& job : jobs) {
            CopyBackground(job);
        }
        state.ResumeTiming();
        for (TLookJob& job : jobs) {
            ShadeRing(*job.Image, job.Color, job.Intensity, job.WhiteCore);
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(jobs.size()));
}
BENCHMARK(BM_ShadeAllHighlightLooks)->Unit(benchmark::kMicrosecond);

// What the paused part of the round above costs.
void BM_CopyAllHighlightBackgrounds(benchmark::State& state) {
    std::vector<TLookJob> jobs = MakeJobs();
    for (auto _ : state) {
        for (TLookJob& job : jobs) {
            CopyBackground(job);
        }
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CopyAllHighlightBackgrounds)->Unit(benchmark::kMicrosecond);

} // namespace
