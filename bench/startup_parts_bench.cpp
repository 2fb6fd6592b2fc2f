// The start-up hot paths inside the process: reading the stored layout (which decodes the
// photograph) and decoding the photograph alone.

#include "graphics/JpegDecoder.h"
#include "layout/LayoutLexer.h"
#include "template.h"

#include <QFile>
#include <benchmark/benchmark.h>

namespace {

// The photograph is read once before the timed loop, so each iteration times only the decode of
// bytes already in memory; a missing file reports an error instead of timing nothing.
void BM_DecodeBoardJpeg(benchmark::State& state) {
    QFile file(QStringLiteral(BOARD_JPEG_PATH));
    if (!file.open(QIODevice::ReadOnly)) {
        state.SkipWithError("photograph not found");
        return;
    }
    const QByteArray jpeg = file.readAll();
    for (auto _ : state) {
        const QImage image =
            JpegDecoder::Decode(reinterpret_cast<const unsigned char*>(jpeg.constData()),
                                static_cast<std::size_t>(jpeg.size()));
        // Using the pixels keeps the decode from being optimised away.
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_DecodeBoardJpeg)->Unit(benchmark::kMillisecond);

void BM_TokeniseLayout(benchmark::State& state) {
    const QString text = QString::fromUtf8(kTemplateLayout);
    for (auto _ : state) {
        LayoutLexer lexer(text);
        int tokens = 0;
        // Each iteration lexes the whole layout text, up to its End token.
        while (lexer.Next().Kind != LayoutLexer::TokenKind::End) {
            ++tokens;
        }
        // Keeping the count live stops the lexing from being discarded.
        benchmark::DoNotOptimize(tokens);
    }
}
BENCHMARK(BM_TokeniseLayout)->Unit(benchmark::kMillisecond);

void BM_CreateMainFormFromLayout(benchmark::State& state) {
    for (auto _ : state) {
        // Both building and destroying the form fall inside the timed loop.
        TMainForm form(nullptr);
        benchmark::DoNotOptimize(form.BoardImage1);
    }
}
BENCHMARK(BM_CreateMainFormFromLayout)->Unit(benchmark::kMillisecond);

} // namespace
