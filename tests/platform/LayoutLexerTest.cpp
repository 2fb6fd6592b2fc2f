// Hex data in braces, the bulk of a stored layout: the bytes it makes, the lines it spans and
// the faults it reports.

#include "LayoutLexer.h"
#include "Exception.h"

#include <gtest/gtest.h>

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

} // namespace
