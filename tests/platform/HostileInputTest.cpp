// Thousands of deterministic corruptions of a photograph, the DC power pictures and a help
// text: each must be read or refused with the reader's exception and why it stopped; none may
// crash, hang or end the process. What is read must be what the input says (the photograph's
// size, a picture's stated size); a cut inside the structure must be refused. Most valuable in
// the sanitizer build. The program's own layout, damaged, is tested with the program.

#include "InputDamage.h"
#include "TestSupport.h"
#include "graphics/JpegDecoder.h"
#include "graphics/TBitmap.h"
#include "system/Exception.h"

#include <QRegularExpression>
#include <QtEndian>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace {

constexpr int kJpegVariants = 2500;
constexpr int kBmpVariants = 2000;
constexpr int kPhotographWidth = 600;
constexpr int kPhotographHeight = 484;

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

// True when a decoder error says the data is empty or why it is not a valid JPEG image.
bool SaysWhatWentWrong(const QString& message) {
    static const QRegularExpression pattern(
        QStringLiteral(R"(^JPEG image is (empty|not valid: \S.*)$)"));
    return pattern.match(message).hasMatch();
}

// The size a BMP's information header states, read as the format lays it out: 16-bit fields
// in the 12-byte header, 32-bit ones (a negative height for rows stored top down) in larger.
QSize StatedBmpSize(const QByteArray& bmp) {
    const auto* info = reinterpret_cast<const uchar*>(bmp.constData()) + 14;
    if (qFromLittleEndian<quint32>(info) == 12) {
        return {qFromLittleEndian<quint16>(info + 4), qFromLittleEndian<quint16>(info + 6)};
    }
    return {qFromLittleEndian<qint32>(info + 4), std::abs(qFromLittleEndian<qint32>(info + 8))};
}

} // namespace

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
            EXPECT_EQ(image.size(), QSize(kPhotographWidth, kPhotographHeight)) << "variant " << i;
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

TEST(HostileInput, CutPhotographsAreRefused) {
    const QByteArray original = BoardJpeg();
    ASSERT_TRUE(original.endsWith("\xFF\xD9"));
    std::mt19937 random(600484);
    // Every piece that lacks the end-of-image marker, or part of it.
    const int accepted = FirstAcceptedCut(
        original, static_cast<int>(original.size()) - 1, random, [](const QByteArray& piece) {
            try {
                JpegDecoder::Decode(reinterpret_cast<const unsigned char*>(piece.constData()),
                                    static_cast<std::size_t>(piece.size()));
                return true;
            } catch (const EInvalidGraphic&) {
                return false;
            }
        });
    EXPECT_EQ(accepted, -1) << "the photograph cut after " << accepted << " bytes was decoded";
}

// The DC power pictures, damaged: each variant is read at the size its (maybe damaged) header
// states, or refused with a reason of the reader's own; every cut is refused.
class HostileBmp : public ::testing::TestWithParam<const char*> {};

TEST_P(HostileBmp, DamagedPicturesAreReadAtTheirStatedSizeOrRefused) {
    const QByteArray original = ReadFileBytes(QStringLiteral(DC_PICTURE_DIR "/") + GetParam());
    ASSERT_GT(original.size(), 54);
    const int pixelsAt = qFromLittleEndian<quint32>(original.constData() + 10);
    std::mt19937 random(112048);
    int refused = 0;
    QStringList unexplained;
    for (int i = 0; i < kBmpVariants; ++i) {
        const QByteArray damaged = Mutate(original, random, {{0, pixelsAt}});
        TBitmap bitmap;
        try {
            bitmap.LoadFromBmp(damaged);
            EXPECT_EQ(QSize(bitmap.Width(), bitmap.Height()), StatedBmpSize(damaged))
                << "variant " << i;
        } catch (const EInvalidGraphic& e) {
            ++refused;
            if (e.Message() == QLatin1String("Bitmap image is not valid")) {
                unexplained.append(QString::fromLatin1(damaged.left(64).toHex()));
            }
        }
    }
    EXPECT_GT(refused, kBmpVariants / 4);
    EXPECT_TRUE(unexplained.isEmpty())
        << unexplained.size() << " refusals name no reason, "
        << "for example of the file starting " << unexplained.value(0).toStdString();
    const int accepted = FirstAcceptedCut(original, static_cast<int>(original.size()), random,
                                          [](const QByteArray& piece) {
                                              try {
                                                  TBitmap().LoadFromBmp(piece);
                                                  return true;
                                              } catch (const EInvalidGraphic&) {
                                                  return false;
                                              }
                                          });
    EXPECT_EQ(accepted, -1) << "the picture cut after " << accepted << " bytes was read";
}

INSTANTIATE_TEST_SUITE_P(
    DcPower, HostileBmp, ::testing::Values("jack.bmp", "terminal.bmp"),
    [](const ::testing::TestParamInfo<const char*>& info) {
        return QString::fromLatin1(info.param).section(u'.', 0, 0).toStdString();
    });

// Damaged rich text: the help text with bits flipped, pieces cut or repeated and stray
// RTF syntax inserted. Each variant must load or raise EParserError, nothing else.

#include "HelpText.h"
#include "layout/RtfReader.h"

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
    const QByteArray original = HelpRtf(true);
    std::mt19937 random(1393);
    int refused = 0;
    for (int i = 0; i < kRtfVariants; ++i) {
        const QByteArray damaged = MutateRtf(original, random);
        QTextDocument document;
        try {
            RtfReader::Read(damaged, document);
        } catch (const EParserError& e) {
            ++refused;
            static const QRegularExpression at(QStringLiteral("^RTF error at byte (\\d+): \\S"));
            const QRegularExpressionMatch match = at.match(e.Message());
            EXPECT_TRUE(match.hasMatch() && match.captured(1).toInt() <= damaged.size())
                << e.what();
        }
    }
    // Most damage must be noticed; flipped letters inside the text still read.
    EXPECT_GT(refused, kRtfVariants / 4);
}

TEST(HostileInput, CutRichTextIsRefused) {
    const QByteArray original = HelpRtf(true);
    std::mt19937 random(1394);
    // Every piece without the closing brace of the outermost group.
    const int accepted = FirstAcceptedCut(original, static_cast<int>(original.lastIndexOf('}')) + 1,
                                          random, [](const QByteArray& piece) {
                                              QTextDocument document;
                                              try {
                                                  RtfReader::Read(piece, document);
                                                  return true;
                                              } catch (const EParserError&) {
                                                  return false;
                                              }
                                          });
    EXPECT_EQ(accepted, -1) << "the help text cut after " << accepted << " bytes was read";
}
