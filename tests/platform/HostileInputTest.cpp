// Thousands of deterministic corruptions of the real layout, photograph, DC power pictures
// and help text: each must be read or refused with the reader's exception and where or why it
// stopped; none may crash, hang or end the process. What is read must be what the input says
// (the photograph's size, a picture's stated size, the layout's component tree when only
// string contents changed); a cut inside the structure must be refused. Most valuable in the
// sanitizer build.

#include "TestSupport.h"
#include "graphics/JpegDecoder.h"
#include "graphics/TBitmap.h"
#include "system/Exception.h"
#include "template.h"

#include <QRegularExpression>
#include <QtEndian>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace {

constexpr int kLayoutVariants = 1200;
constexpr int kStringEditVariants = 150;
constexpr int kJpegVariants = 2500;
constexpr int kBmpVariants = 2000;
constexpr int kCutsPerInput = 200;
constexpr int kPhotographWidth = 600;
constexpr int kPhotographHeight = 484;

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

// Cuts Data at CutsPerInput positions spread over [0, End) and hands each piece to Accepts,
// which reads it; every piece must be refused. Returns the first accepted cut, or -1.
int FirstAcceptedCut(const QByteArray& Data, int End, std::mt19937& random,
                     const std::function<bool(const QByteArray&)>& Accepts) {
    for (int i = 0; i < kCutsPerInput; ++i) {
        const int at = static_cast<int>(random() % static_cast<unsigned>(End));
        if (Accepts(Data.left(at))) {
            return at;
        }
    }
    return -1;
}

// The component tree as names, classes and parents, in creation order.
QStringList TreeOf(const TComponent& Root) {
    QStringList tree{Root.NamePath() + u':' + QString::fromLatin1(Root.metaObject()->className())};
    for (int i = 0; i < Root.ComponentCount(); ++i) {
        const TComponent* c = Root.Components(i);
        const auto* control = qobject_cast<const TControl*>(c);
        const QString parent = control != nullptr && control->Parent() != nullptr
                                   ? control->Parent()->Name()
                                   : QStringLiteral("-");
        tree.append(TreeOf(*c).join(u'|') + u'@' + parent);
    }
    return tree;
}

// The string literals of a layout outside its binary data: where each one's content starts
// and ends (the quotes excluded).
std::vector<Span> StringContents(const QByteArray& Layout) {
    static const QRegularExpression literal(QStringLiteral("'((?:[^'\\n]|'')*)'"));
    std::vector<Span> spans;
    const QString text = QString::fromLatin1(Layout);
    for (auto it = literal.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        if (match.capturedLength(1) > 0) {
            spans.push_back(
                {static_cast<int>(match.capturedStart(1)), static_cast<int>(match.capturedEnd(1))});
        }
    }
    return spans;
}

// Replaces, removes or adds characters inside string literals only: never a quote, and never
// next to one that is half of an escaped quote pair.
QByteArray EditStrings(QByteArray layout, std::mt19937& random, std::vector<Span> strings) {
    const auto pick = [&](int limit) {
        return static_cast<int>(random() % static_cast<unsigned>(std::max(limit, 1)));
    };
    static const char kCharacters[] = "abcXYZ019 &.,;:-()/\\#{}<>=[]";
    const int edits = 1 + pick(4);
    for (int e = 0; e < edits; ++e) {
        Span& span = strings[pick(static_cast<int>(strings.size()))];
        const int at = span.Begin + pick(span.End - span.Begin);
        if (layout[at] == '\'' || (at > span.Begin && layout[at - 1] == '\'')) {
            continue;
        }
        const char c = kCharacters[pick(sizeof kCharacters - 1)];
        int shift = 0;
        switch (pick(3)) {
        case 0:
            layout[at] = c;
            break;
        case 1:
            if (span.End - span.Begin > 1) {
                layout.remove(at, 1);
                shift = -1;
            }
            break;
        default:
            layout.insert(at, c);
            shift = 1;
            break;
        }
        span.End += shift;
        for (Span& other : strings) {
            if (other.Begin > at) {
                other.Begin += shift;
                other.End += shift;
            }
        }
    }
    return layout;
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
        } catch (const EReadError& e) {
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

TEST(HostileInput, CutLayoutsAreRefused) {
    const QByteArray original(kTemplateLayout);
    // Up to the last letter of the last "end": every shorter piece misses part of it.
    const int end = static_cast<int>(original.lastIndexOf("end")) + 3;
    std::mt19937 random(4711);
    const int accepted = FirstAcceptedCut(original, end, random, [](const QByteArray& piece) {
        try {
            TMainForm form(nullptr, QString::fromUtf8(piece));
            return true;
        } catch (const EReadError&) {
            return false;
        }
    });
    EXPECT_EQ(accepted, -1) << "the layout cut after " << accepted << " bytes was read";
}

TEST(HostileInput, EditsInsideStringsKeepTheComponentTree) {
    const QByteArray original(kTemplateLayout);
    const QStringList tree = TreeOf(TMainForm(nullptr, QString::fromUtf8(original)));
    const std::vector<Span> strings = StringContents(original);
    ASSERT_GT(strings.size(), 20u);
    std::mt19937 random(3112);
    for (int i = 0; i < kStringEditVariants; ++i) {
        const QByteArray edited = EditStrings(original, random, strings);
        std::string error;
        QStringList editedTree;
        try {
            editedTree = TreeOf(TMainForm(nullptr, QString::fromUtf8(edited)));
        } catch (const Exception& e) {
            error = e.what();
        }
        ASSERT_EQ(error, "") << "variant " << i;
        ASSERT_EQ(editedTree, tree) << "variant " << i;
    }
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

// Damaged rich text: the kit's help text with bits flipped, pieces cut or repeated and stray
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
