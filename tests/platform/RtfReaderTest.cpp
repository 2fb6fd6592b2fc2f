/*
 * Checks that RtfReader::Read turns RTF bytes into a QTextDocument. Each paragraph becomes a
 * block, and character formatting becomes fragment formats. Escapes and control words must give
 * the right characters. Malformed input must throw EParserError naming a byte offset, and it must
 * leave the document empty. BlockTexts and Runs flatten a document into plain block strings and
 * into TextRun records, so a whole document is compared in one EXPECT_EQ. The help-page tests read
 * HelpRtf from the test support and compare it with runs built by hand in HubRuns, while the
 * parameterised suites each cover one escape or one kind of broken input.
 */
#include "layout/RtfReader.h"
#include "HelpText.h"
#include "TestSupport.h"
#include "system/Exception.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <vector>

using ::testing::HasSubstr;

namespace {

// These are the colours of the help text's runs; kGrey is what Body gives unless the caller passes
// another colour.
const QColor kGrey(64, 64, 64);
const QColor kYellow(255, 255, 64);
const QColor kBlue(64, 64, 255);
const QColor kRed(255, 64, 64);

// One run of text as a person sees it: where, what, and how it looks.
struct TextRun {
    // Index of the block, counted from 0 over every block with empty ones included, exactly as
    // Runs numbers them.
    int Block;
    QString Text;
    // The fragment's fontPointSize, so RTF half-point sizes appear halved here: \fs20 gives 10 and
    // \fs40 gives 20.
    double Points;
    // Taken from the format's foreground brush; a format with no foreground brush still reports
    // black, the colour of a default QBrush.
    QColor Colour;
    // True only for a weight exactly equal to QFont::Bold.
    bool Bold;
    QString Family;
    // The defaulted comparison checks every field, so a run with the right text but any difference
    // in its look fails EXPECT_EQ.
    bool operator==(const TextRun&) const = default;
};

// Lets googletest print a TextRun readably in failure messages; it is found by argument-dependent
// lookup in TextRun's namespace.
void PrintTo(const TextRun& run, std::ostream* out) {
    *out << "{block " << run.Block << ", \"" << run.Text.toStdString() << "\", " << run.Points
         << " pt, " << run.Colour.name().toStdString() << (run.Bold ? ", bold" : "") << ", "
         << run.Family.toStdString() << "}";
}

// Gives one string per block in document order, keeping empty blocks as empty strings so trailing
// empty paragraphs are compared too.
QStringList BlockTexts(const QTextDocument& document) {
    QStringList texts;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        texts.append(block.text());
    }
    return texts;
}

// Makes one record per fragment; a block with no text has no fragments and adds nothing, which is
// why expected run lists skip block numbers.
std::vector<TextRun> Runs(const QTextDocument& document) {
    std::vector<TextRun> runs;
    int index = 0;
    // The index advances with every block, empty or not, so it always equals the block's position
    // in the document.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next(), ++index) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            runs.push_back({index, fragment.text(), format.fontPointSize(),
                            format.foreground().color(), format.fontWeight() == QFont::Bold,
                            format.font().family()});
        }
    }
    return runs;
}

// Shorthand for a body run: 12 pt Verdana, grey and not bold unless the caller says otherwise.
TextRun Body(int Block, const char* Text, QColor Colour = kGrey, bool Bold = false) {
    return {Block, QString::fromUtf8(Text), 12, Colour, Bold, QStringLiteral("Verdana")};
}

// The note test splits this text into a bold 16-pt "Note:" run and a plain run holding the rest.
const char* const kNoteParagraph =
    "Note: Make sure to set the jumpers for each option group \u2014 the configuration options "
    "for each port are handled identically; this program only shows the setup once, but you "
    "need to perform this setup for each group of options on your device.";

// Every run of the hub page's text with its look, worked out from the pieces by hand.
std::vector<TextRun> HubRuns() {
    // Blocks 0, 2, 4, 6, 8 and 10 hold text; the odd blocks between them are empty lines and so
    // contribute no runs. Only the title is 16 pt; the coloured words inside blocks 8 and 10 are
    // not bold, unlike the circle names that open blocks 4, 6 and 8.
    return {
        {0, QStringLiteral("TORVEN KP4-SS-30 Settings Program"), 16, kGrey, true,
         QStringLiteral("Verdana")},
        Body(2, "This program will help you configure the option jumpers and settings associated "
                "with this product. You should have the product in-hand when first using this "
                "program."),
        Body(4, "Yellow circles", kYellow, true),
        Body(4, " provide information on configuring jumpers and switches."),
        Body(6, "Blue circles", kBlue, true),
        Body(6, " are informational only. They provide information on standard and optional "
                "features of the product family."),
        Body(8, "Red circles", kRed, true),
        Body(8, " handle calibration and types of configuration that require actually "
                "controlling the hardware device. Run this settings program again once the card "
                "is installed. Repeat the "),
        Body(8, "setup circles", kYellow),
        Body(8, " (using the same settings) to configure this program, then perform the "),
        Body(8, "calibration circles", kRed),
        Body(8, "."),
        Body(10, "Mouse over the highlight circles to see configuration or information popups "
                 "for "),
        Body(10, "setup", kYellow),
        Body(10, ", "),
        Body(10, "features", kBlue),
        Body(10, ", and "),
        Body(10, "calibration", kRed),
        Body(10, ". Click a highlight circle to make its popup remain on-screen. You can have all "
                 "or as many of these popups onscreen at the same time as you desire."),
    };
}

} // namespace

// Reads the help text without the note and compares both the block texts and every formatted run.
TEST(RtfReader, HubHelpTextGivesItsParagraphsAndLooks) {
    QTextDocument document;
    RtfReader::Read(HelpRtf(false), document);

    // The text ends with \par\par, so an empty paragraph follows the last empty line.
    QStringList paragraphs = HelpParagraphs();
    paragraphs.append(QString());
    EXPECT_EQ(BlockTexts(document), paragraphs);
    EXPECT_EQ(Runs(document), HubRuns());
}

// The note lands at block 12 and is followed by two empty blocks, so HelpParagraphs must supply
// blocks 0 to 11 unchanged.
TEST(RtfReader, NoteParagraphFollowsTheMouseOverParagraph) {
    QTextDocument document;
    RtfReader::Read(HelpRtf(true), document);

    QStringList paragraphs = HelpParagraphs();
    paragraphs << QString::fromUtf8(kNoteParagraph) << QString() << QString();
    EXPECT_EQ(BlockTexts(document), paragraphs);

    // Two spaces follow \emdash in the text: the first ends the word, the second is shown.
    EXPECT_THAT(document.toPlainText().toStdString(), HasSubstr("group \u2014 the"));

    std::vector<TextRun> runs = HubRuns();
    runs.push_back({12, QStringLiteral("Note:"), 16, kGrey, true, QStringLiteral("Verdana")});
    // Adding 5 skips the five bytes of "Note:", so the plain 12-pt run begins with the space
    // before "Make".
    runs.push_back(Body(12, kNoteParagraph + 5));
    EXPECT_EQ(Runs(document), runs);
}

// Read must discard the two old lines rather than append to them.
TEST(RtfReader, ReplacesWhatTheDocumentHeld) {
    QTextDocument document;
    document.setPlainText(QStringLiteral("old\nlines"));
    // The space after \rtf1 only ends the control word, so the block text is "new" with no leading
    // space.
    RtfReader::Read("{\\rtf1 new}", document);
    EXPECT_EQ(BlockTexts(document), QStringList{QStringLiteral("new")});
}

TEST(RtfReader, LineBreaksAndNulAfterTheLastBraceAreAllowed) {
    QTextDocument document;
    // The explicit size 12 keeps the trailing NUL: nine bytes of RTF, then CR, LF and the NUL.
    RtfReader::Read(QByteArray("{\\rtf1 a}\r\n\0", 12), document);
    EXPECT_EQ(BlockTexts(document), QStringList{QStringLiteral("a")});
}

TEST(RtfReader, EmptyColourEntryIsTheAutomaticColour) {
    QTextDocument document;
    // Entry 0 of the colour table is empty, because ';' follows \colortbl at once; entry 1 is (1,
    // 2, 3).
    RtfReader::Read("{\\rtf1{\\colortbl;\\red1\\green2\\blue3;}{\\cf0 a}{\\cf1 b}}", document);
    const std::vector<TextRun> runs = Runs(document);
    ASSERT_EQ(runs.size(), 2u);
    // Runs would report black for a missing brush as well, so the first run is checked for the
    // absence of the property itself.
    EXPECT_FALSE(
        document.begin().begin().fragment().charFormat().hasProperty(QTextFormat::ForegroundBrush));
    EXPECT_EQ(runs[1].Colour, QColor(1, 2, 3));
}

// Traced: a is Tahoma at \fs20 = 10 pt and bold; inside the group b is Verdana at \fs40 = 20 pt
// and not bold; leaving the group brings back a's format for c. There is no colour table, so every
// run reports black.
TEST(RtfReader, GroupsRestoreTheFormatAndPlainResetsIt) {
    QTextDocument document;
    RtfReader::Read("{\\rtf1{\\fonttbl{\\f0 Verdana;}{\\f1 Tahoma;}}"
                    "\\f1\\fs20\\b a{\\f0\\fs40\\b0 b}c\\plain d}",
                    document);
    const std::vector<TextRun> expected = {
        {0, "a", 10, Qt::black, true, "Tahoma"},
        {0, "b", 20, Qt::black, false, "Verdana"},
        {0, "c", 10, Qt::black, true, "Tahoma"},
        {0, "d", 12, Qt::black, false, "Verdana"}, // \plain: default font \deff0, 12 pt
    };
    EXPECT_EQ(Runs(document), expected);
}

// The 100 closing braces close the 99 inner groups and the outer one, so the input is complete and
// only x remains.
TEST(RtfReader, NestingUpToTheBoundIsRead) {
    // One hundred levels including the outermost group.
    const QByteArray rtf = "{\\rtf1 " + QByteArray(99, '{') + "x" + QByteArray(100, '}');
    QTextDocument document;
    RtfReader::Read(rtf, document);
    EXPECT_EQ(document.toPlainText(), "x");
}

// Escapes and control words in a body of text, and the text they give (blocks joined by \n).
struct EscapeCase {
    const char* Name;
    const char* Body;
    const char* Text; // UTF-8
};

class RtfReaderEscapes : public ::testing::TestWithParam<EscapeCase> {};

// Wraps the body in a header that selects code page 1252, so raw bytes above 127 and \' escapes
// decode through that page; blocks are joined with \n to compare with the expected text.
TEST_P(RtfReaderEscapes, GiveTheirText) {
    const EscapeCase& c = GetParam();
    QTextDocument document;
    RtfReader::Read(QByteArray("{\\rtf1\\ansi\\ansicpg1252 ") + c.Body + "}", document);
    EXPECT_EQ(BlockTexts(document).join(u'\n'), QString::fromUtf8(c.Text));
}

INSTANTIATE_TEST_SUITE_P(
    RtfReader, RtfReaderEscapes,
    ::testing::Values(
        EscapeCase{"HexByteIsCodePage1252", "caf\\'e9", "caf\u00e9"},
        EscapeCase{"HexBytesOutsideLatin1", "\\'80 \\'93q\\'94", "\u20ac \u201cq\u201d"},
        EscapeCase{"UpperCaseHex", "\\'C9", "\u00c9"},
        EscapeCase{"RawByteIsCodePage1252", "caf\xe9 \x97", "caf\u00e9 \u2014"},
        EscapeCase{"UnicodeSkipsOneFallback", "a\\u8212?b", "a\u2014b"},
        EscapeCase{"FallbackMayBeHexByte", "\\u8212\\'97b", "\u2014b"},
        EscapeCase{"FallbackMayBeControlWord", "\\u8212\\emdash b", "\u2014b"},
        EscapeCase{"Uc0HasNoFallback", "\\uc0\\u8212?", "\u2014?"},
        EscapeCase{"Uc2SkipsTwo", "\\uc2\\u8212xyz", "\u2014z"},
        EscapeCase{"UcBelongsToItsGroup", "{\\uc2 x}\\u8212?y", "x\u2014y"},
        EscapeCase{"BraceEndsFallback", "\\uc3\\u8212{b}c", "\u2014bc"},
        EscapeCase{"NegativeUnicode", "\\u-30050?", "\u8a9e"},
        EscapeCase{"UnicodeSurrogatePair", "\\u-10179?\\u-8704?", "\U0001F600"},
        EscapeCase{"EscapedBraces", "\\{x\\}", "{x}"},
        EscapeCase{"EscapedBackslash", "a\\\\b", "a\\b"},
        EscapeCase{"EmDash", "a\\emdash b", "a\u2014b"},
        EscapeCase{"OnlyOneDelimiterSpace", "a\\emdash  b", "a\u2014 b"},
        EscapeCase{"WordEndsAtNonLetter", "\\emdash,x", "\u2014,x"},
        EscapeCase{"ParameterEndsAtNonDigit", "\\fs24x", "x"},
        EscapeCase{"SpaceAfterParameterSwallowed", "\\fs24 x", "x"},
        EscapeCase{"HyphenWithoutDigitIsText", "\\pard-x", "-x"},
        EscapeCase{"UnknownWordsSkipped", "\\viewkind4\\deflang1033\\qzx-12 abc", "abc"},
        EscapeCase{"StarDestinationSkipped", "{\\*\\generator Riched20 10.0.19041;}abc", "abc"},
        EscapeCase{"StarDestinationWithNestedGroups", "{\\*\\x{a{b}}c}d", "d"},
        EscapeCase{"KnownHiddenDestinationSkipped", "{\\info{\\title T}}abc", "abc"},
        EscapeCase{"BinaryDataSkipped", "a\\bin3 }{\\b", "ab"},
        EscapeCase{"LineBreaksInFileIgnored", "a\r\nb\rc\nd", "abcd"},
        EscapeCase{"Paragraphs", "a\\par b\\par\\par c", "a\nb\n\nc"},
        EscapeCase{"BackslashNewlineIsParagraph", "a\\\nb", "a\nb"},
        EscapeCase{"NonBreakingSpace", "a\\~b", "a\u00a0b"}));

// Broken text: each must raise EParserError naming the byte where it went wrong (counted from
// 0), and leave the document empty.
struct BadRtfCase {
    const char* Name;
    QByteArray Rtf;
    // Only a substring of the message, so some cases check just the position prefix.
    const char* Expected;
};

class RtfReaderErrors : public ::testing::TestWithParam<BadRtfCase> {};

TEST_P(RtfReaderErrors, RaiseParserErrorWithPosition) {
    const BadRtfCase& c = GetParam();
    QTextDocument document;
    // The document is filled first, so isEmpty afterwards shows that a failed Read clears it
    // instead of leaving the old text.
    document.setPlainText(QStringLiteral("before"));
    try {
        RtfReader::Read(c.Rtf, document);
        // Reaching this line means Read returned without throwing.
        FAIL() << "no error";
    } catch (const EParserError& e) {
        EXPECT_THAT(e.Message().toStdString(), HasSubstr(c.Expected));
    }
    EXPECT_TRUE(document.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    RtfReader, RtfReaderErrors,
    ::testing::Values(
        BadRtfCase{"Empty", "", "at byte 0: the text does not start with {\\rtf"},
        BadRtfCase{"NotRtf", "hello {\\rtf1}", "at byte 0:"},
        BadRtfCase{"LeadingSpace", " {\\rtf1}", "at byte 0:"},
        // 100 levels are allowed; the 101st '{' is at 7 + 99.
        BadRtfCase{"DeepNesting", "{\\rtf1 " + QByteArray(100000, '{'),
                   "at byte 106: groups nested deeper than 100"},
        BadRtfCase{"ExtraClosingBrace", "{\\rtf1 a}}", "at byte 9: '}' without a matching '{'"},
        BadRtfCase{"TextAfterEnd", "{\\rtf1 a}b}", "at byte 9: data after the end"},
        BadRtfCase{"MissingClosingBrace", "{\\rtf1 {a}", "at byte 10: the text ends before"},
        BadRtfCase{"TenDigitNumber", "{\\rtf1 \\fs1234567890 a}", "at byte 7: number of more"},
        BadRtfCase{"NumberBeyondInt", "{\\rtf1 \\u99999999999?}", "at byte 7: number of more"},
        BadRtfCase{"HugeFontSize", "{\\rtf1 \\fs999999 a}", "at byte 7: font size \\fs999999"},
        BadRtfCase{"ZeroFontSize", "{\\rtf1 a\\fs0 a}", "at byte 8: font size \\fs0"},
        BadRtfCase{"UnicodeBeyond16Bits", "{\\rtf1 \\u70000?}", "at byte 7: \\u70000 is not"},
        BadRtfCase{"NegativeUc", "{\\rtf1 \\uc-1 a}", "at byte 7: negative \\uc"},
        BadRtfCase{"ColourBeyond255", "{\\rtf1{\\colortbl\\red300;}}", "at byte 16: colour"},
        BadRtfCase{"OverlongWord", "{\\rtf1 \\" + QByteArray(40, 'a') + "}", "at byte 7: control"},
        BadRtfCase{"BackslashAtEnd", "{\\rtf1 a\\", "at byte 8: the text ends after '\\'"},
        BadRtfCase{"HexCutOff", "{\\rtf1 \\'e", "at byte 7: \\' must be followed"},
        BadRtfCase{"HexWithoutDigits", "{\\rtf1 \\'", "at byte 7: \\' must be followed"},
        BadRtfCase{"HexNotHex", "{\\rtf1 \\'zz}", "at byte 7: \\' must be followed"},
        BadRtfCase{"HexOneDigitThenBrace", "{\\rtf1 \\'e}", "at byte 7: \\' must be followed"},
        BadRtfCase{"UnicodeFallbackCutOff", "{\\rtf1 \\u8212", "at byte 13: the text ends inside"},
        BadRtfCase{"BinaryBeyondEnd", "{\\rtf1 \\bin50 ab}", "at byte 7: \\bin50"}));
