// Thousands of deterministic corruptions of the real layout and photograph: each must be read
// or refused with an exception; none may crash, hang or end the process. Most valuable in the
// sanitizer build.

#include "Exception.h"
#include "JpegDecoder.h"
#include "TestSupport.h"
#include "template.h"

#include <gtest/gtest.h>
#include <random>

namespace {

constexpr int kLayoutVariants = 1200;
constexpr int kJpegVariants = 2500;

QByteArray Mutate(QByteArray data, std::mt19937& random, int structuralEnd) {
    const auto pick = [&](int limit) {
        return static_cast<int>(random() % static_cast<unsigned>(std::max(limit, 1)));
    };
    const int edits = 1 + pick(4);
    for (int e = 0; e < edits && !data.isEmpty(); ++e) {
        // Half of the edits land in the part before the picture data, where the structure is.
        const int pos = pick(2) == 0 ? pick(std::min(structuralEnd, static_cast<int>(data.size())))
                                     : pick(static_cast<int>(data.size()));
        switch (pick(6)) {
        case 0: // flip a bit
            data[pos] = static_cast<char>(data[pos] ^ (1 << pick(8)));
            break;
        case 1: // any byte
            data[pos] = static_cast<char>(pick(256));
            break;
        case 2: // cut a piece out
            data.remove(pos, 1 + pick(64));
            break;
        case 3: // repeat a piece
            data.insert(pos, data.mid(pos, 1 + pick(64)));
            break;
        case 4: // truncate
            data.truncate(pos);
            break;
        default: { // a word the reader knows, in the wrong place
            static const char* const words[] = {
                " end ",   "object X: TBoardImage\n", " = ", "{", "}", "'", "[", "(", "\xFF\xD8",
                "\xFF\xC2"};
            data.insert(pos, words[pick(10)]);
            break;
        }
        }
    }
    return data;
}

} // namespace

TEST(HostileInput, DamagedLayoutsAreReadOrRefused) {
    const QByteArray original(kTemplateLayout);
    const int structuralEnd = static_cast<int>(original.indexOf("Picture.Data"));
    std::mt19937 random(20261212);
    int refused = 0;
    for (int i = 0; i < kLayoutVariants; ++i) {
        const QByteArray damaged = Mutate(original, random, structuralEnd + 64);
        try {
            TMainForm form(nullptr, QString::fromUtf8(damaged));
        } catch (const Exception& e) {
            ++refused;
            EXPECT_FALSE(e.Message().isEmpty());
        }
    }
    // Most damage must be noticed; a few variants (a changed caption) are still valid layouts.
    EXPECT_GT(refused, kLayoutVariants / 2);
}

TEST(HostileInput, DamagedPhotographsAreDecodedOrRefused) {
    const QByteArray original = BoardJpeg();
    ASSERT_FALSE(original.isEmpty());
    std::mt19937 random(484600);
    int refused = 0;
    for (int i = 0; i < kJpegVariants; ++i) {
        const QByteArray damaged = Mutate(original, random, 1024);
        try {
            const QImage image =
                JpegDecoder::Decode(reinterpret_cast<const unsigned char*>(damaged.constData()),
                                    static_cast<std::size_t>(damaged.size()));
            EXPECT_FALSE(image.isNull());
        } catch (const EInvalidGraphic&) {
            ++refused;
        }
    }
    EXPECT_GT(refused, kJpegVariants / 2);
}
