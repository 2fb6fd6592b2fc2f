#include "layout/RtfReader.h"

#include "system/Exception.h"

#include <QFont>
#include <QList>
#include <QTextBlockFormat>
#include <algorithm>
#include <array>
#include <utility>

namespace {

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Returns -1 for a byte that is not a hex digit, which ReadHexByte treats as a fault; for example
// 'e' gives 14.
int HexValue(char c) {
    if (IsDigit(c)) {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Bytes that end a run of plain text.
bool IsTextByte(char c) {
    return c != '{' && c != '}' && c != '\\' && c != '\r' && c != '\n';
}

// Destinations whose content is never shown: document information, pictures, page headers,
// style and list tables and the like. A group that starts with one of them is skipped whole.
bool IsHiddenDestination(const QByteArray& Word) {
    static const QList<QByteArray> hidden =
        QByteArray("annotation bkmkend bkmkstart colorschememapping datastore docvar fldinst "
                   "filetbl footer footerf footerl footerr footnote generator header headerf "
                   "headerl headerr info latentstyles listoverridetable listtable nonshppict "
                   "object pict revtbl rsidtbl stylesheet themedata xmlnstbl")
            .split(' ');
    return hidden.contains(Word);
}

struct SpecialCharacterWord {
    const char* Word;
    char16_t Code;
};

constexpr std::array<SpecialCharacterWord, 9> kSpecialCharacters = {{
    {"emdash", 0x2014},
    {"endash", 0x2013},
    {"bullet", 0x2022},
    {"lquote", 0x2018},
    {"rquote", 0x2019},
    {"ldblquote", 0x201C},
    {"rdblquote", 0x201D},
    {"tab", u'\t'},
    {"line", 0x2028},
}};

} // namespace

// Clears first so the document holds only this text, and clears again on any exception so that a
// failed read leaves it empty rather than half filled.
void RtfReader::Read(const QByteArray& Rtf, QTextDocument& Document) {
    Document.clear();
    try {
        RtfReader reader(Rtf, Document);
        reader.ReadDocument();
    } catch (...) {
        Document.clear();
        throw;
    }
}

// Every text byte and every \'hh escape is decoded with it, so reading cannot go on without it.
RtfReader::RtfReader(const QByteArray& Rtf, QTextDocument& Document)
    : FRtf(Rtf), FCursor(&Document), FDecoder("windows-1252") {
    if (!FDecoder.isValid()) {
        throw Exception(QStringLiteral("No decoder for code page 1252 is available"));
    }
}

void RtfReader::FailAt(qsizetype Position, const QString& Message) const {
    throw EParserError(QStringLiteral("RTF error at byte %1: %2").arg(Position).arg(Message));
}

void RtfReader::ReadDocument() {
    // Besides refusing other formats, this check makes the first byte '{', so the group stack is
    // not empty until the outermost group closes.
    if (!FRtf.startsWith("{\\rtf")) {
        FailAt(0, QStringLiteral("the text does not start with {\\rtf"));
    }
    while (FPos < FRtf.size()) {
        switch (FRtf[FPos]) {
        case '{':
            OpenGroup();
            break;
        case '}':
            CloseGroup();
            // Closing the outermost group ends the document: pending text is written and only
            // blank bytes may follow. Because of this return, CloseGroup never runs with FSaved
            // empty.
            if (FSaved.empty()) {
                Flush();
                CheckTrailer();
                return;
            }
            break;
        case '\\':
            ReadEscape();
            break;
        case '\r':
        case '\n':
            ++FPos; // line breaks in the file are not part of the text
            break;
        default:
            ReadTextRun();
        }
    }
    if (FFallbackLeft > 0) {
        FailAt(FPos, QStringLiteral("the text ends inside the fallback of a \\u character"));
    }
    FailAt(FPos, QStringLiteral("the text ends before its groups are closed (missing '}')"));
}

void RtfReader::CheckTrailer() {
    for (; FPos < FRtf.size(); ++FPos) {
        const char c = FRtf[FPos];
        if (c == '}') {
            FailAt(FPos, QStringLiteral("'}' without a matching '{'"));
        }
        if (c != '\r' && c != '\n' && c != ' ' && c != '\t' && c != '\0') {
            FailAt(FPos, QStringLiteral("data after the end of the document"));
        }
    }
}

void RtfReader::OpenGroup() {
    // Bounds the saved states, and so memory, at kMaxDepth entries: the 101st nested '{' fails.
    if (FSaved.size() >= kMaxDepth) {
        FailAt(FPos, QStringLiteral("groups nested deeper than %1").arg(kMaxDepth));
    }
    FSaved.push_back(FState);
    FFallbackLeft = 0; // a brace ends the fallback of a \u character
    ++FPos;
}

void RtfReader::CloseGroup() {
    FState = FSaved.back();
    FSaved.pop_back();
    FFallbackLeft = 0;
    ++FPos;
}

void RtfReader::ReadTextRun() {
    const qsizetype start = FPos;
    while (FPos < FRtf.size() && IsTextByte(FRtf[FPos])) {
        ++FPos;
    }
    const qsizetype skipped = std::min<qsizetype>(FFallbackLeft, FPos - start);
    FFallbackLeft -= static_cast<int>(skipped);
    AddBytes(FRtf.constData() + start + skipped, FPos - start - skipped);
}

// A control word, a control symbol or a \'hh byte.
void RtfReader::ReadEscape() {
    const qsizetype start = FPos++;
    if (FPos >= FRtf.size()) {
        FailAt(start, QStringLiteral("the text ends after '\\'"));
    }
    const char symbol = FRtf[FPos];
    if (IsLetter(symbol)) {
        ReadControlWord(start);
        return;
    }
    ++FPos;
    if (symbol == '\'') {
        ReadHexByte(start);
        return;
    }
    // A control symbol counts as one fallback character, as \'hh and control words do.
    if (ConsumedByFallback() || FState.Dest == Destination::Skipped) {
        return;
    }
    switch (symbol) {
    case '{':
    case '}':
    case '\\':
        AddBytes(&symbol, 1);
        break;
    case '*': // marks a destination that a reader may skip when it does not know it
        FState.Dest = Destination::Skipped;
        break;
    case '~':
        Put(QString(QChar(0x00A0)));
        break;
    case '_':
        Put(QString(QChar(0x2011)));
        break;
    case '\r':
    case '\n':
        EndParagraph();
        break;
    default: // optional hyphens and the other symbols show nothing
        break;
    }
}

void RtfReader::ReadHexByte(qsizetype Start) {
    const int high = FPos < FRtf.size() ? HexValue(FRtf[FPos]) : -1;
    const int low = FPos + 1 < FRtf.size() ? HexValue(FRtf[FPos + 1]) : -1;
    // Both digits are checked before FPos moves, so a truncated "\'e" at the end of the text fails
    // here with the position of the backslash.
    if (high < 0 || low < 0) {
        FailAt(Start, QStringLiteral("\\' must be followed by two hex digits"));
    }
    FPos += 2;
    if (ConsumedByFallback()) {
        return;
    }
    // For "\'e9" this gives 14 * 16 + 9 = 233, one code page 1252 byte that AddBytes decodes.
    const char byte = static_cast<char>(high * 16 + low);
    AddBytes(&byte, 1);
}

void RtfReader::ReadControlWord(qsizetype Start) {
    const qsizetype wordStart = FPos;
    while (FPos < FRtf.size() && IsLetter(FRtf[FPos])) {
        // Fails on the 33rd letter, so every word is short before it is copied.
        if (FPos - wordStart >= kMaxWordLength) {
            FailAt(Start,
                   QStringLiteral("control word longer than %1 letters").arg(kMaxWordLength));
        }
        ++FPos;
    }
    const QByteArray word = FRtf.mid(wordStart, FPos - wordStart);
    const std::optional<int> parameter = ReadParameter(Start);
    // One space after a control word is its delimiter, not text: "\b bold" shows "bold".
    if (FPos < FRtf.size() && FRtf[FPos] == ' ') {
        ++FPos; // the delimiter belongs to the control word
    }
    // The \bin bytes are passed over before the fallback check, so binary data is never read as
    // text or escapes, and the whole \binN counts as one fallback character.
    if (word == "bin") { // raw bytes follow, never text, even inside a fallback
        const int length = parameter.value_or(0);
        if (length < 0 || length > FRtf.size() - FPos) {
            FailAt(Start, QStringLiteral("\\bin%1 does not fit in the text").arg(length));
        }
        FPos += length;
    }
    if (!ConsumedByFallback()) {
        ControlWord(word, parameter, Start);
    }
}

std::optional<int> RtfReader::ReadParameter(qsizetype Start) {
    // A '-' counts as a sign only when a digit follows it, so in "\b-" the '-' stays as text.
    const bool negative = FPos + 1 < FRtf.size() && FRtf[FPos] == '-' && IsDigit(FRtf[FPos + 1]);
    if (negative) {
        ++FPos;
    }
    int value = 0;
    int digits = 0;
    for (; FPos < FRtf.size() && IsDigit(FRtf[FPos]); ++FPos) {
        // At most kMaxDigits digits are allowed, so the value is at most 999999999 and cannot
        // overflow int.
        if (++digits > kMaxDigits) {
            FailAt(Start, QStringLiteral("number of more than %1 digits").arg(kMaxDigits));
        }
        value = value * 10 + (FRtf[FPos] - '0');
    }
    // No digits means no parameter; callers then use each word's own default, so \b means \b1.
    if (digits == 0) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

bool RtfReader::ConsumedByFallback() {
    if (FFallbackLeft == 0) {
        return false;
    }
    --FFallbackLeft;
    return true;
}

void RtfReader::ControlWord(const QByteArray& Word, std::optional<int> Parameter, qsizetype Start) {
    if (FState.Dest == Destination::Skipped) {
        return;
    }
    if (Word == "u" && Parameter) {
        UnicodeCharacter(*Parameter, Start);
        return;
    }
    if (Word == "uc") {
        if (Parameter.value_or(1) < 0) {
            FailAt(Start, QStringLiteral("negative \\uc"));
        }
        FState.UnicodeFallback = Parameter.value_or(1);
        return;
    }
    // A destination word changes only this group's state, so the end of the group restores the
    // previous destination.
    if (StartsDestination(Word)) {
        return;
    }
    switch (FState.Dest) {
    case Destination::FontTable:
        if (Word == "f") {
            FFontBeingDefined = Parameter.value_or(0);
        }
        return;
    case Destination::ColourTable:
        ColourComponent(Word, Parameter, Start);
        return;
    default:
        break;
    }
    // Outside the tables, a word is tried in turn as paragraph end, default font, formatting and
    // special character; the first match wins.
    if (Word == "par") {
        EndParagraph();
    } else if (Word == "deff") {
        FDefaultFont = Parameter.value_or(0);
    } else if (!CharacterFormatting(Word, Parameter, Start)) {
        SpecialCharacter(Word); // or a word that changes nothing shown here (\pard, \ansi, ...)
    }
}

bool RtfReader::StartsDestination(const QByteArray& Word) {
    if (Word == "fonttbl") {
        FState.Dest = Destination::FontTable;
    } else if (Word == "colortbl") {
        FState.Dest = Destination::ColourTable;
    } else if (IsHiddenDestination(Word)) {
        FState.Dest = Destination::Skipped;
    } else {
        return false;
    }
    return true;
}

void RtfReader::UnicodeCharacter(int Code, qsizetype Start) {
    if (Code < -32768 || Code > 65535) {
        FailAt(Start, QStringLiteral("\\u%1 is not a character").arg(Code));
    }
    // Values above 32767 are written as negative numbers.
    Put(QString(QChar(static_cast<char16_t>(Code < 0 ? Code + 65536 : Code))));
    FFallbackLeft = FState.UnicodeFallback;
}

void RtfReader::ColourComponent(const QByteArray& Word, std::optional<int> Parameter,
                                qsizetype Start) {
    int* component = Word == "red"     ? &FRed
                     : Word == "green" ? &FGreen
                     : Word == "blue"  ? &FBlue
                                       : nullptr;
    if (component == nullptr) {
        return;
    }
    const int value = Parameter.value_or(0);
    if (value < 0 || value > 255) {
        FailAt(Start, QStringLiteral("colour component %1 out of range").arg(value));
    }
    *component = value;
    FColourGiven = true;
}

bool RtfReader::CharacterFormatting(const QByteArray& Word, std::optional<int> Parameter,
                                    qsizetype Start) {
    CharProps& chars = FState.Chars;
    if (Word == "f") {
        chars.Font = Parameter.value_or(0);
    } else if (Word == "fs") {
        // A size no font has means damaged text: refuse it rather than guess one.
        const int halfPoints = Parameter.value_or(24);
        // Accepts 1 to 3276 half-points; \fs with no number means 24, that is 12 pt.
        if (halfPoints < 1 || halfPoints > kMaxHalfPoints) {
            FailAt(Start, QStringLiteral("font size \\fs%1 out of range").arg(halfPoints));
        }
        chars.HalfPoints = halfPoints;
    } else if (Word == "cf") {
        chars.Colour = Parameter.value_or(0);
    } else if (Word == "b") {
        chars.Bold = Parameter.value_or(1) != 0;
    } else if (Word == "plain") {
        chars = CharProps();
    } else {
        return false;
    }
    return true;
}

void RtfReader::SpecialCharacter(const QByteArray& Word) {
    for (const SpecialCharacterWord& special : kSpecialCharacters) {
        if (Word == special.Word) {
            Put(QString(QChar(special.Code)));
            return;
        }
    }
}

void RtfReader::AddBytes(const char* Bytes, qsizetype Count) {
    if (Count > 0 && FState.Dest != Destination::Skipped) {
        Put(FDecoder.decode(QByteArrayView(Bytes, Count)));
    }
}

void RtfReader::Put(const QString& Text) {
    switch (FState.Dest) {
    case Destination::Text:
        PutText(Text);
        break;
    case Destination::FontTable:
        PutFontTableText(Text);
        break;
    case Destination::ColourTable:
        PutColourTableText(Text);
        break;
    case Destination::Skipped:
        break;
    }
}

void RtfReader::PutText(const QString& Text) {
    // Text is collected while the formatting stays the same and written as one run when it
    // changes: "a{\b b}c" gives three runs, plain, bold and plain.
    if (!FPending.isEmpty() && FPendingChars != FState.Chars) {
        Flush();
    }
    FPendingChars = FState.Chars;
    FPending += Text;
}

// Entries read "name;" after their \fN.
void RtfReader::PutFontTableText(const QString& Text) {
    for (const QChar c : Text) {
        if (c == u';') {
            // For "{\f1 Courier New;}" this stores FFonts[1] = "Courier New"; a name split over
            // several runs is joined until its ';'.
            FFonts.insert(FFontBeingDefined, FFontName.trimmed());
            FFontName.clear();
        } else {
            FFontName += c;
        }
    }
}

// Each ';' ends an entry; one without components is the automatic colour.
void RtfReader::PutColourTableText(const QString& Text) {
    for (const QChar c : Text) {
        if (c == u';') {
            // Entries are numbered by position: in "{\colortbl;\red255\green0\blue0;}" entry 0 is
            // automatic and entry 1 is red, so \cf1 chooses red.
            FColours.push_back(FColourGiven ? QColor(FRed, FGreen, FBlue) : QColor());
            FRed = FGreen = FBlue = 0;
            FColourGiven = false;
        }
    }
}

void RtfReader::EndParagraph() {
    if (FState.Dest == Destination::Text) {
        Flush();
        // The new block starts with the current character format.
        FCursor.insertBlock(QTextBlockFormat(), CharFormat(FState.Chars));
    }
}

void RtfReader::Flush() {
    if (!FPending.isEmpty()) {
        FCursor.insertText(FPending, CharFormat(FPendingChars));
        FPending.clear();
    }
}

QTextCharFormat RtfReader::CharFormat(const CharProps& Chars) const {
    QTextCharFormat format;
    // Font -1 means the \deff font; an index with no table entry gives no family, which leaves the
    // document's own font.
    const QString family = FFonts.value(Chars.Font < 0 ? FDefaultFont : Chars.Font);
    if (!family.isEmpty()) {
        format.setFontFamilies({family});
    }
    format.setFontPointSize(Chars.HalfPoints / 2.0);
    format.setFontWeight(Chars.Bold ? QFont::Bold : QFont::Normal);
    // Only an index to a given colour sets a foreground. A value of -1, an index past the table or
    // an automatic entry leaves the default.
    if (Chars.Colour >= 0 && std::cmp_less(Chars.Colour, FColours.size()) &&
        FColours[Chars.Colour].isValid()) {
        format.setForeground(FColours[Chars.Colour]);
    }
    return format;
}
