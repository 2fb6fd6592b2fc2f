/*
 * Splits stored layout text into tokens. Next skips white space while counting lines, then chooses
 * a reader by the first character. Identifiers, quoted strings with character codes, decimal and
 * hexadecimal numbers, braced hex data and one-character symbols each become one Token, which
 * carries the line it starts on. Every reader moves FPos past the characters it took and reports
 * errors through Fail, which throws EReadError.
 */
#include "LayoutLexer.h"

#include "Exception.h"

#include <array>
#include <cctype>
#include <cstdint>

void LayoutLexer::Fail(const QString& Message) const {
    throw EReadError(QStringLiteral("%1 (line %2)").arg(Message).arg(FLine));
}

// Stops on the first non-space character without consuming it. Each newline passed raises FLine,
// so a token reports the line where it starts.
void LayoutLexer::SkipSpace() {
    while (FPos < FText.size()) {
        const QChar c = FText[FPos];
        if (c == u'\n') {
            ++FLine;
        } else if (!c.isSpace()) {
            return;
        }
        ++FPos;
    }
}

LayoutLexer::Token LayoutLexer::Next() {
    SkipSpace();
    Token token;
    token.Line = FLine;
    // At the end of the text the token is returned with only its line set.
    if (FPos >= FText.size()) {
        return token;
    }
    const QChar c = FText[FPos];
    // Dots are allowed after the first character, so a dotted name reads as one identifier. "A.B"
    // passes, while "A." and "A..B" fail.
    if (c.isLetter() || c == u'_') {
        const int start = FPos;
        while (FPos < FText.size() &&
               (FText[FPos].isLetterOrNumber() || FText[FPos] == u'_' || FText[FPos] == u'.')) {
            ++FPos;
        }
        token.Kind = TokenKind::Identifier;
        token.Text = FText.mid(start, FPos - start);
        if (token.Text.endsWith(u'.') || token.Text.contains(QLatin1String(".."))) {
            Fail(QStringLiteral("Malformed name \"%1\"").arg(token.Text));
        }
        return token;
    }
    // A string may begin with a character code as well as a quote, e.g. #13'x'.
    if (c == u'\'' || c == u'#') {
        return ReadString();
    }
    // A '-' or '$' always goes to ReadNumber, which fails when no digits follow.
    if (c.isDigit() || c == u'-' || c == u'+' || c == u'$') {
        // A lone '+' joins strings; anything else here is a number.
        if (c == u'+' && (FPos + 1 >= FText.size() || !FText[FPos + 1].isDigit())) {
            ++FPos;
            token.Kind = TokenKind::Symbol;
            token.Text = QStringLiteral("+");
            return token;
        }
        return ReadNumber();
    }
    if (c == u'{') {
        return ReadBinary();
    }
    static const QString symbols = QStringLiteral("=:[](),<>");
    if (symbols.contains(c)) {
        ++FPos;
        token.Kind = TokenKind::Symbol;
        token.Text = QString(c);
        return token;
    }
    Fail(QStringLiteral("Unexpected character '%1'").arg(c));
}

// Joins adjacent quoted pieces and #codes into one String token: 'It''s'#10'ok' gives It's, a
// newline, then ok. A quoted piece may not cross a line break, and a doubled quote inside it
// stands for one quote. Reading stops at the first other character, which is left for the next
// token.
LayoutLexer::Token LayoutLexer::ReadString() {
    Token token;
    token.Kind = TokenKind::String;
    token.Line = FLine;
    while (FPos < FText.size()) {
        const QChar c = FText[FPos];
        if (c == u'\'') {
            ++FPos;
            while (true) {
                if (FPos >= FText.size() || FText[FPos] == u'\n') {
                    Fail(QStringLiteral("Unterminated string"));
                }
                if (FText[FPos] == u'\'') {
                    if (FPos + 1 < FText.size() && FText[FPos + 1] == u'\'') {
                        token.Text += u'\'';
                        FPos += 2;
                        continue;
                    }
                    ++FPos;
                    break;
                }
                token.Text += FText[FPos++];
            }
        } else if (c == u'#') {
            // The code is decimal. A '#' with no digits fails because empty text does not parse,
            // and codes above 0xFFFF fail because the character must fit in one UTF-16 unit.
            ++FPos;
            const int start = FPos;
            while (FPos < FText.size() && FText[FPos].isDigit()) {
                ++FPos;
            }
            bool ok = false;
            const uint code = FText.mid(start, FPos - start).toUInt(&ok);
            if (!ok || code > 0xFFFF) {
                Fail(QStringLiteral("Bad character code in string"));
            }
            token.Text += QChar(static_cast<char16_t>(code));
        } else {
            break;
        }
    }
    return token;
}

// An optional sign comes first, then either '$' with hex digits or a decimal run. Any '.', 'e' or
// 'E' makes the token a Float, and a sign directly after e or E counts as the exponent sign, e.g.
// 1.5e-3.
LayoutLexer::Token LayoutLexer::ReadNumber() {
    Token token;
    token.Line = FLine;
    const int start = FPos;
    bool negative = false;
    if (FText[FPos] == u'-' || FText[FPos] == u'+') {
        negative = FText[FPos] == u'-';
        ++FPos;
    }
    // A '$' with no digits fails, as does a value wider than 32 bits.
    if (FPos < FText.size() && FText[FPos] == u'$') {
        ++FPos;
        const int digits = FPos;
        while (FPos < FText.size() && isxdigit(FText[FPos].toLatin1())) {
            ++FPos;
        }
        bool ok = false;
        const qulonglong value = FText.mid(digits, FPos - digits).toULongLong(&ok, 16);
        if (!ok || value > 0xFFFFFFFFull) {
            Fail(QStringLiteral("Bad hexadecimal number"));
        }
        token.Kind = TokenKind::Integer;
        // $80000000 and above are 32-bit patterns such as system colours.
        const auto bits = static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
        // The sign is applied after the 32-bit reinterpretation, so $FFFFFFFF becomes -1 and -$10
        // becomes -16.
        token.Integer = negative ? -static_cast<long long>(bits) : bits;
        return token;
    }
    bool isFloat = false;
    while (FPos < FText.size()) {
        const QChar c = FText[FPos];
        if (c.isDigit()) {
            ++FPos;
        } else if ((c == u'.' || c == u'e' || c == u'E') ||
                   ((c == u'-' || c == u'+') &&
                    (FText[FPos - 1] == u'e' || FText[FPos - 1] == u'E'))) {
            isFloat = true;
            ++FPos;
        } else {
            break;
        }
    }
    const QString text = FText.mid(start, FPos - start);
    bool ok = false;
    if (isFloat) {
        token.Kind = TokenKind::Float;
        token.Float = text.toDouble(&ok);
    } else {
        token.Kind = TokenKind::Integer;
        token.Integer = text.toLongLong(&ok);
        // The value is parsed as 64 bits but must fit in 32: 2147483648 fails, while -2147483648
        // passes.
        ok = ok && token.Integer >= INT32_MIN && token.Integer <= INT32_MAX;
    }
    if (!ok) {
        Fail(QStringLiteral("Bad number \"%1\"").arg(text));
    }
    return token;
}

namespace {
// Gives each ASCII code its hex digit value, and every other code -1; the table is built at
// compile time.
constexpr std::array<std::int8_t, 128> kHexDigits = [] {
    std::array<std::int8_t, 128> digits{};
    digits.fill(-1);
    for (int i = 0; i < 10; ++i) {
        digits['0' + i] = static_cast<std::int8_t>(i);
    }
    for (int i = 0; i < 6; ++i) {
        digits['A' + i] = static_cast<std::int8_t>(10 + i);
        digits['a' + i] = static_cast<std::int8_t>(10 + i);
    }
    return digits;
}();

// Codes beyond the table are never hex digits.
int HexValue(char16_t c) {
    return c < kHexDigits.size() ? kHexDigits[c] : -1;
}
} // namespace

// Decodes in one pass: the photograph makes this the bulk of a layout.
LayoutLexer::Token LayoutLexer::ReadBinary() {
    Token token;
    token.Kind = TokenKind::Binary;
    token.Line = FLine;
    // FPos is first stepped past '{'; the first '}' after it ends the data.
    const qsizetype end = FText.indexOf(u'}', ++FPos);
    if (end < 0) {
        Fail(QStringLiteral("Unterminated binary data"));
    }
    // Written through a raw pointer into storage sized for the most bytes the digits can
    // make, then trimmed: appending byte by byte costs more than the decoding. The position
    // and line are kept in locals: a store through a char pointer may alias any member, so
    // members would be reloaded and stored again at every byte.
    token.Binary.resize((end - FPos) / 2);
    char* out = token.Binary.data();
    const char16_t* const text = reinterpret_cast<const char16_t*>(FText.constData());
    qsizetype pos = FPos;
    int line = FLine;
    int high = -1;
    for (; pos < end; ++pos) {
        // The bulk: whole bytes, two digits at a time, up to the next line break.
        while (high < 0 && pos + 1 < end) {
            const int highDigit = HexValue(text[pos]);
            const int lowDigit = HexValue(text[pos + 1]);
            // A single negative value makes the OR negative, so one test sends a space, a line
            // break or a bad character in either position to the slower path below.
            if ((highDigit | lowDigit) < 0) {
                break;
            }
            *out++ = static_cast<char>((highDigit << 4) | lowDigit);
            pos += 2;
        }
        if (pos >= end) {
            break;
        }
        const char16_t c = text[pos];
        const int value = HexValue(c);
        if (value < 0) {
            if (c == u'\n') {
                ++line;
            } else if (!QChar(c).isSpace()) {
                // The local line count is written back so that the error names the line of the bad
                // character.
                FLine = line;
                Fail(QStringLiteral("Bad character '%1' in binary data").arg(QChar(c)));
            }
        } else if (high < 0) {
            high = value;
        } else {
            *out++ = static_cast<char>((high << 4) | value);
            high = -1;
        }
    }
    // Cuts the storage down to the bytes actually written.
    token.Binary.truncate(out - token.Binary.constData());
    // The bytes may outlive the reading (a picture keeps its stored form): the room that the
    // line breaks and indentation took is given back.
    token.Binary.squeeze();
    // Position and line are stored before the odd-digit check, so that error reports the line
    // where the data ended.
    FPos = static_cast<int>(end) + 1;
    FLine = line;
    if (high >= 0) {
        Fail(QStringLiteral("Binary data has an odd number of hex digits"));
    }
    return token;
}
