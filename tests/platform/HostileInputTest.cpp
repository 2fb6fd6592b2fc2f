// Thousands of deterministic corruptions of the real layout and photograph: each must be read
// or refused with an exception; none may crash, hang or end the process. Most valuable in the
// sanitizer build.

#include "Exception.h"
#include "JpegDecoder.h"
#include "TestSupport.h"
#include "template.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace {

constexpr int kLayoutVariants = 1200;
constexpr int kJpegVariants = 2500;

// Bytes [Begin, End) of the input.
struct Span {
    int Begin;
    int End;
};

// Half of the edits land in one of the structure's spans, where damage changes what the reader
// understands; the other half anywhere.
QByteArray Mutate(QByteArray data, std::mt19937& random, const std::vector<Span>& structure) {
    const auto pick = [&](int limit) {
        return static_cast<int>(random() % static_cast<unsigned>(std::max(limit, 1)));
    };
    const auto structuralPosition = [&] {
        const Span& span = structure.size() == 1
                               ? structure.front()
                               : structure[pick(static_cast<int>(structure.size()))];
        // Earlier edits may have shortened the data; stay inside it.
        const int end = std::min(span.End, static_cast<int>(data.size()));
        const int begin = std::min(span.Begin, end - 1);
        return begin + pick(end - begin);
    };
    const int edits = 1 + pick(4);
    for (int e = 0; e < edits && !data.isEmpty(); ++e) {
        const int pos = pick(2) == 0 ? structuralPosition() : pick(static_cast<int>(data.size()));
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

// The marker segments of a JPEG stream from its start to the end of the first scan's header:
// everything the decoder learns before the picture data (tables, frame, scan). The colour
// profile's payload is left out, as the decoder skips it; its marker and length stay in.
std::vector<Span> HeaderSegments(const QByteArray& jpeg) {
    constexpr int kApp2 = 0xE2;
    constexpr int kStartOfScan = 0xDA;
    const auto byte = [&](int i) { return static_cast<unsigned char>(jpeg[i]); };
    std::vector<Span> segments{{0, 2}}; // start of image
    int pos = 2;
    while (pos + 4 <= jpeg.size() && byte(pos) == 0xFF) {
        const int marker = byte(pos + 1);
        const int length = byte(pos + 2) << 8 | byte(pos + 3); // counts itself, not the marker
        const int end = pos + 2 + length;
        segments.push_back({pos, marker == kApp2 ? pos + 4 : end});
        if (marker == kStartOfScan) {
            return segments;
        }
        pos = end;
    }
    ADD_FAILURE() << "no start of scan found; the marker walk stopped at byte " << pos;
    return segments;
}

// True when a layout error ends with "(line N)" for a line N of the text read.
bool NamesALineOf(const QString& message, const QString& text) {
    static const QRegularExpression line(QStringLiteral(R"(\(line (\d+)\)$)"));
    const QRegularExpressionMatch match = line.match(message);
    const int n = match.hasMatch() ? match.captured(1).toInt() : 0;
    return n >= 1 && n <= text.count(u'\n') + 1;
}

// True when a decoder error says the data is empty or why it is not a valid JPEG image.
bool SaysWhatWentWrong(const QString& message) {
    static const QRegularExpression pattern(
        QStringLiteral(R"(^JPEG image is (empty|not valid: \S.*)$)"));
    return pattern.match(message).hasMatch();
}

} // namespace

TEST(HostileInput, DamagedLayoutsAreReadOrRefused) {
    const QByteArray original(kTemplateLayout);
    const int structuralEnd = static_cast<int>(original.indexOf("Picture.Data"));
    std::mt19937 random(20261212);
    int refused = 0;
    QStringList unplaced;
    for (int i = 0; i < kLayoutVariants; ++i) {
        const QString damaged =
            QString::fromUtf8(Mutate(original, random, {{0, structuralEnd + 64}}));
        try {
            TMainForm form(nullptr, damaged);
        } catch (const Exception& e) {
            ++refused;
            if (!NamesALineOf(e.Message(), damaged)) {
                unplaced.append(e.Message());
            }
        }
    }
    // Most damage must be noticed; a few variants (a changed caption) are still valid layouts.
    EXPECT_GT(refused, kLayoutVariants / 2);
    EXPECT_TRUE(unplaced.isEmpty()) << unplaced.size() << " errors name no line of the layout, "
                                    << "for example: " << unplaced.value(0).toStdString();
}

TEST(HostileInput, DamagedPhotographsAreDecodedOrRefused) {
    const QByteArray original = BoardJpeg();
    ASSERT_FALSE(original.isEmpty());
    const std::vector<Span> header = HeaderSegments(original);
    std::mt19937 random(484600);
    int refused = 0;
    QStringList unexplained;
    for (int i = 0; i < kJpegVariants; ++i) {
        const QByteArray damaged = Mutate(original, random, header);
        try {
            const QImage image =
                JpegDecoder::Decode(reinterpret_cast<const unsigned char*>(damaged.constData()),
                                    static_cast<std::size_t>(damaged.size()));
            EXPECT_FALSE(image.isNull());
        } catch (const EInvalidGraphic& e) {
            ++refused;
            if (!SaysWhatWentWrong(e.Message())) {
                unexplained.append(e.Message());
            }
        }
    }
    EXPECT_GT(refused, kJpegVariants / 2);
    EXPECT_TRUE(unexplained.isEmpty())
        << unexplained.size() << " errors do not say what went wrong, for example: \""
        << unexplained.value(0).toStdString() << '"';
}

// Damaged rich text: the kit's help text with bits flipped, pieces cut or repeated and stray
// RTF syntax inserted. Each variant must load or raise EParserError, nothing else.

#include "KitHelpText.h"
#include "RtfReader.h"

#include <QTextDocument>
#include <gmock/gmock.h>
#include <iterator>

namespace {

constexpr int kRtfVariants = 3000;

QByteArray MutateRtf(QByteArray data, std::mt19937& random) {
    const auto pick = [&](int limit) {
        return static_cast<int>(random() % static_cast<unsigned>(std::max(limit, 1)));
    };
    static const char* const syntax[] = {"{",    "}",     "\\",         "\\'",   "\\'4", "\\u",
                                         "\\u-", "\\uc3", "9999999999", "\\bin", "{\\*"};
    const int edits = 1 + pick(4);
    for (int e = 0; e < edits && !data.isEmpty(); ++e) {
        const int pos = pick(static_cast<int>(data.size()));
        switch (pick(6)) {
        case 0: // flip a bit
            data[pos] = static_cast<char>(data[pos] ^ (1 << pick(8)));
            break;
        case 1: // cut a piece out
            data.remove(pos, 1 + pick(64));
            break;
        case 2: // repeat a piece
            data.insert(pos, data.mid(pos, 1 + pick(64)));
            break;
        case 3: // truncate
            data.truncate(pos);
            break;
        case 4: // many open groups
            data.insert(pos, QByteArray(1 + pick(200), '{'));
            break;
        default: // stray syntax
            data.insert(pos, syntax[pick(std::size(syntax))]);
            break;
        }
    }
    return data;
}

} // namespace

TEST(HostileInput, DamagedRichTextIsReadOrRefused) {
    const QByteArray original = KitHelpRtf(true);
    std::mt19937 random(1393);
    int refused = 0;
    for (int i = 0; i < kRtfVariants; ++i) {
        const QByteArray damaged = MutateRtf(original, random);
        QTextDocument document;
        try {
            RtfReader::Read(damaged, document);
        } catch (const EParserError& e) {
            ++refused;
            EXPECT_THAT(e.Message().toStdString(), ::testing::HasSubstr("at byte "));
        }
    }
    // Most damage must be noticed; flipped letters inside the text still read.
    EXPECT_GT(refused, kRtfVariants / 4);
}
