// Hex data in braces, the bulk of a stored layout: the bytes it makes, the lines it spans and
// the faults it reports.

#include "layout/LayoutLexer.h"
#include "system/Exception.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>
#include <vector>

namespace {

struct BinaryCase {
    const char* Name;
    const char16_t* Text;
    QByteArray Bytes;
    int LineAfter; // the line of the token that follows the data
};

class LayoutLexerBinary : public ::testing::TestWithParam<BinaryCase> {};

TEST_P(LayoutLexerBinary, DecodesTheBytesAndCountsTheLines) {
    LayoutLexer lexer(QString::fromUtf16(GetParam().Text));
    const LayoutLexer::Token data = lexer.Next();
    ASSERT_EQ(data.Kind, LayoutLexer::TokenKind::Binary);
    EXPECT_EQ(data.Binary, GetParam().Bytes);
    const LayoutLexer::Token after = lexer.Next();
    EXPECT_EQ(after.Kind, LayoutLexer::TokenKind::Identifier);
    EXPECT_EQ(after.Text, QStringLiteral("next"));
    EXPECT_EQ(after.Line, GetParam().LineAfter);
}

INSTANTIATE_TEST_SUITE_P(Cases, LayoutLexerBinary,
                         ::testing::Values(BinaryCase{"Empty", u"{} next", QByteArray(), 1},
                                           BinaryCase{"UpperAndLowerCase", u"{00FF7fA0e9} next",
                                                      QByteArray("\x00\xFF\x7F\xA0\xE9", 5), 1},
                                           BinaryCase{"LinesOfDigits", u"{\n  0102\n  0304}\nnext",
                                                      QByteArray("\x01\x02\x03\x04", 4), 4},
                                           BinaryCase{"ByteSplitBySpaces", u"{0 1 2\t3} next",
                                                      QByteArray("\x01\x23", 2), 1},
                                           BinaryCase{"ByteSplitByALineBreak", u"{0A0\nB}\nnext",
                                                      QByteArray("\x0A\x0B", 2), 3}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

struct BadInputCase {
    const char* Name;
    const char16_t* Text;
    const char* Message;
};

class LayoutLexerBadInput : public ::testing::TestWithParam<BadInputCase> {};

TEST_P(LayoutLexerBadInput, ReportsTheFaultWithItsLine) {
    LayoutLexer lexer(QString::fromUtf16(GetParam().Text));
    try {
        lexer.Next();
        FAIL() << "no error for " << GetParam().Name;
    } catch (const EReadError& e) {
        EXPECT_EQ(e.Message(), QString::fromUtf8(GetParam().Message));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LayoutLexerBadInput,
    ::testing::Values(
        BadInputCase{"LetterBeyondF", u"{0G}", "Bad character 'G' in binary data (line 1)"},
        BadInputCase{"LetterAfterALineBreak", u"{01\n02\nx3}",
                     "Bad character 'x' in binary data (line 3)"},
        BadInputCase{"NonAsciiLetter", u"{0\u00e9}",
                     "Bad character '\u00e9' in binary data (line 1)"},
        BadInputCase{"OddNumberOfDigits", u"{ABC}",
                     "Binary data has an odd number of hex digits (line 1)"},
        BadInputCase{"Unterminated", u"{0102", "Unterminated binary data (line 1)"},
        // A character beyond the basic plane is two UTF-16 units; a message with
        // only the first could not be shown, nor searched for its line.
        BadInputCase{"CharacterBeyondTheBasicPlane", u"\n\n \U0001A45B",
                     "Unexpected character '\U0001A45B' (line 3)"},
        BadInputCase{"CharacterBeyondTheBasicPlaneInBinaryData", u"{0\U0001A45B}",
                     "Bad character '\U0001A45B' in binary data (line 1)"},
        BadInputCase{"LoneSurrogate", u"\xD800", "Unexpected character '\uFFFD' (line 1)"}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// Hex text as the layout embedder writes it: upper-case digits in lines of Width digits, each
// line break followed by six spaces of indentation.
QString HexLines(const QByteArray& Bytes, int Width) {
    const QString digits = QString::fromLatin1(Bytes.toHex().toUpper());
    QString text = QStringLiteral("{");
    for (qsizetype i = 0; i < digits.size(); i += Width) {
        text += QStringLiteral("\n      ") + digits.mid(i, Width);
    }
    return text + QStringLiteral("}");
}

// Long runs of digits, as a photograph makes them, decode to the bytes that Qt's own encoder
// turned into them, whatever the run's length and wherever its lines break.
TEST(LayoutLexerLongBinary, DecodesWhatQtEncoded) {
    QRandomGenerator random(15);
    for (int size : {1, 7, 8, 9, 15, 16, 17, 31, 32, 33, 100, 4096 + 5}) {
        QByteArray bytes(size, Qt::Uninitialized);
        for (char& b : bytes) {
            b = static_cast<char>(random.bounded(256));
        }
        for (int width : {64, 63, 17, 16, 1}) {
            SCOPED_TRACE(testing::Message() << size << " bytes, lines of " << width);
            const QString digits = HexLines(bytes, width);
            for (const QString& text : {digits, digits.toLower()}) {
                LayoutLexer lexer(text + QStringLiteral(" next"));
                const LayoutLexer::Token data = lexer.Next();
                ASSERT_EQ(data.Kind, LayoutLexer::TokenKind::Binary);
                EXPECT_EQ(data.Binary, bytes);
                const int lines = 1 + (2 * size + width - 1) / width;
                EXPECT_EQ(lexer.Next().Line, lines);
            }
        }
    }
}

// Every character that is not a hex digit is refused wherever it stands in a long run of
// digits, however much it looks like one: letters past F, the signs beside the digits and
// letters in ASCII, and characters whose low byte is a digit's.
TEST(LayoutLexerLongBinary, RefusesEveryOtherCharacterAnywhereInTheRun) {
    const std::vector<char16_t> strangers{u'G',      u'g',      u'/',      u':',      u'@',
                                          u'`',      u'{',      u'\x7f',   u'\x00B0', u'\x00C1',
                                          u'\x0130', u'\x0141', u'\x0966', u'\xFF10', u'\xFF21'};
    const QString run = QStringLiteral("0123456789ABCDEFabcdef0123456789ABCDEFabcdef");
    for (char16_t stranger : strangers) {
        for (qsizetype at = 0; at < run.size(); ++at) {
            SCOPED_TRACE(testing::Message() << "U+" << std::hex << int(stranger) << " at " << at);
            QString digits = run;
            digits[at] = QChar(stranger);
            LayoutLexer lexer(QStringLiteral("{\n") + digits + QStringLiteral("}"));
            try {
                lexer.Next();
                ADD_FAILURE() << "no error";
            } catch (const EReadError& e) {
                EXPECT_EQ(e.Message(), QStringLiteral("Bad character '%1' in binary data (line 2)")
                                           .arg(QChar(stranger)));
            }
        }
    }
}

// A space of any kind in a run is passed over, and a byte may be split by it; an odd digit
// left at the end is refused however long the run before it.
TEST(LayoutLexerLongBinary, SpacesInARunArePassedOverAndAnOddDigitIsRefused) {
    const QString run = QStringLiteral("000102030405060708090A0B0C0D0E0F10111213");
    const QByteArray bytes = QByteArray::fromHex(run.toLatin1());
    for (const QString& space : {QStringLiteral(" "), QStringLiteral("\t"),
                                 QStringLiteral("\u00A0"), QStringLiteral("\n")}) {
        for (qsizetype at = 1; at < run.size(); ++at) {
            SCOPED_TRACE(testing::Message() << "space " << int(space[0].unicode()) << " at " << at);
            LayoutLexer lexer(QStringLiteral("{") + run.left(at) + space + run.mid(at) +
                              QStringLiteral("}"));
            EXPECT_EQ(lexer.Next().Binary, bytes);
        }
    }
    for (int digits : {1, 15, 17, 31, 33, 63, 65}) {
        SCOPED_TRACE(digits);
        LayoutLexer lexer(QStringLiteral("{") + QString(digits, u'7') + QStringLiteral("}"));
        try {
            lexer.Next();
            ADD_FAILURE() << "no error";
        } catch (const EReadError& e) {
            EXPECT_EQ(e.Message(),
                      QStringLiteral("Binary data has an odd number of hex digits (line 1)"));
        }
    }
}

} // namespace
