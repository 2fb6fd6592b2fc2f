// Painting one three-pin jumper: drawing it upright off screen, turning it, and copying it to
// the target in one block. The jumper's two bitmaps are made once and only resized, so every
// iteration after the first measures the steady state.

#include "BackendProbe.h"
#include "TThreeJumper.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

void PaintRepeatedly(benchmark::State& state, TOrientationType Orientation, int Width, int Height) {
    // A bare window to paint it in, as a window paints its graphic children.
    TWinControl holder(nullptr);
    TThreeJumper jumper(nullptr);
    jumper.SetParent(&holder);
    // Set before the first paint, so the size is taken as the fitting one.
    jumper.SetBounds(0, 0, Width, Height);
    jumper.SetOrientation(Orientation);
    jumper.SetJumperState(jsLeft);
    QImage target(Width, Height, QImage::Format_RGB32);
    QPainter painter(&target);
    for (auto _ : state) {
        BackendProbe::Paint(&holder, painter, Rect(0, 0, Width, Height), &target);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_JumperPaintUpright40x16(benchmark::State& state) {
    PaintRepeatedly(state, otUp, 40, 16);
}
BENCHMARK(BM_JumperPaintUpright40x16)->Unit(benchmark::kMicrosecond);

void BM_JumperPaintQuarterTurn16x40(benchmark::State& state) {
    PaintRepeatedly(state, otLeft, 16, 40);
}
BENCHMARK(BM_JumperPaintQuarterTurn16x40)->Unit(benchmark::kMicrosecond);

void BM_JumperPaintHalfTurn40x16(benchmark::State& state) {
    PaintRepeatedly(state, otDown, 40, 16);
}
BENCHMARK(BM_JumperPaintHalfTurn40x16)->Unit(benchmark::kMicrosecond);

} // namespace
