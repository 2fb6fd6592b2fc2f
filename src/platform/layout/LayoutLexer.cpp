#include "layout/LayoutLexer.h"

#include "system/Exception.h"

#include <array>
#include <cctype>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

void LayoutLexer::Fail(const QString& Message) const {
    throw EReadError(QStringLiteral("%1 (line %2)").arg(Message).arg(FLine));
}

// The character at Pos, for a message: a surrogate pair stays whole, and a lone surrogate, which
// no text can show, becomes the replacement character.
QString LayoutLexer::CharacterAt(qsizetype Pos) const {
    const QChar c = FText[Pos];
    if (c.isHighSurrogate() && Pos + 1 < FText.size() && FText[Pos + 1].isLowSurrogate()) {
        return FText.mid(Pos, 2);
    }
    return QString(c.isSurrogate() ? QChar(QChar::ReplacementCharacter) : c);
}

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
    if (FPos >= FText.size()) {
        return token;
    }
    const QChar c = FText[FPos];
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
    if (c == u'\'' || c == u'#') {
        return ReadString();
    }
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
    Fail(QStringLiteral("Unexpected character '%1'").arg(CharacterAt(FPos)));
}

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

LayoutLexer::Token LayoutLexer::ReadNumber() {
    Token token;
    token.Line = FLine;
    const int start = FPos;
    bool negative = false;
    if (FText[FPos] == u'-' || FText[FPos] == u'+') {
        negative = FText[FPos] == u'-';
        ++FPos;
    }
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
        ok = ok && token.Integer >= INT32_MIN && token.Integer <= INT32_MAX;
    }
    if (!ok) {
        Fail(QStringLiteral("Bad number \"%1\"").arg(text));
    }
    return token;
}

namespace {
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

int HexValue(char16_t c) {
    return c < kHexDigits.size() ? kHexDigits[c] : -1;
}

#if defined(__SSE2__)
// Sixteen characters into eight bytes when every one of them is a hex digit; else nothing is
// written. Packing the characters to bytes saturates: any character beyond U+00FF becomes 0 or
// 255, neither of them a digit, so no character outside ASCII passes for one.
bool DecodeSixteenDigits(const char16_t* Digits, char* Out) {
    const __m128i first = _mm_loadu_si128(reinterpret_cast<const __m128i*>(Digits));
    const __m128i second = _mm_loadu_si128(reinterpret_cast<const __m128i*>(Digits + 8));
    const __m128i chars = _mm_packus_epi16(first, second);
    // Unsigned "below n" as "the smaller of it and n - 1 is itself".
    const __m128i decimal = _mm_sub_epi8(chars, _mm_set1_epi8('0'));
    const __m128i isDecimal = _mm_cmpeq_epi8(_mm_min_epu8(decimal, _mm_set1_epi8(9)), decimal);
    const __m128i letter =
        _mm_sub_epi8(_mm_or_si128(chars, _mm_set1_epi8(0x20)), _mm_set1_epi8('a'));
    const __m128i isLetter = _mm_cmpeq_epi8(_mm_min_epu8(letter, _mm_set1_epi8(5)), letter);
    if (_mm_movemask_epi8(_mm_or_si128(isDecimal, isLetter)) != 0xFFFF) {
        return false;
    }
    const __m128i values =
        _mm_or_si128(_mm_and_si128(isDecimal, decimal),
                     _mm_and_si128(isLetter, _mm_add_epi8(letter, _mm_set1_epi8(10))));
    // Each pair of digits, read as a little-endian 16-bit lane: the high digit in its low byte.
    const __m128i highDigits = _mm_slli_epi16(_mm_and_si128(values, _mm_set1_epi16(0x00FF)), 4);
    const __m128i bytes = _mm_or_si128(highDigits, _mm_srli_epi16(values, 8));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(Out), _mm_packus_epi16(bytes, bytes));
    return true;
}
#else
bool DecodeSixteenDigits(const char16_t* /*Digits*/, char* /*Out*/) {
    return false;
}
#endif

// Decodes whole bytes from Pos on, sixteen digits at a time where it can, and stops at the
// first character that does not begin a pair of digits; returns its position.
qsizetype DecodeWholeBytes(const char16_t* Text, qsizetype Pos, qsizetype End, char*& Out) {
    while (End - Pos >= 16 && DecodeSixteenDigits(Text + Pos, Out)) {
        Pos += 16;
        Out += 8;
    }
    while (Pos + 1 < End) {
        const int high = HexValue(Text[Pos]);
        const int low = HexValue(Text[Pos + 1]);
        if ((high | low) < 0) {
            break;
        }
        *Out++ = static_cast<char>((high << 4) | low);
        Pos += 2;
    }
    return Pos;
}
} // namespace

// Decodes in one pass: the photograph makes this the bulk of a layout.
LayoutLexer::Token LayoutLexer::ReadBinary() {
    Token token;
    token.Kind = TokenKind::Binary;
    token.Line = FLine;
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
    while (true) {
        if (high < 0) {
            pos = DecodeWholeBytes(text, pos, end, out);
        }
        if (pos >= end) {
            break;
        }
        // A digit alone (its byte goes on after spaces), a space or line break, or a fault.
        const char16_t c = text[pos];
        const int value = HexValue(c);
        if (value >= 0) {
            if (high < 0) {
                high = value;
            } else {
                *out++ = static_cast<char>((high << 4) | value);
                high = -1;
            }
        } else if (c == u'\n') {
            ++line;
        } else if (!QChar(c).isSpace()) {
            FLine = line;
            Fail(QStringLiteral("Bad character '%1' in binary data").arg(CharacterAt(pos)));
        }
        ++pos;
        // The indentation of the next line, without looking for bytes at every space.
        while (pos < end && text[pos] == u' ') {
            ++pos;
        }
    }
    token.Binary.truncate(out - token.Binary.constData());
    // The bytes may outlive the reading (a picture keeps its stored form): the room that the
    // line breaks and indentation took is given back.
    token.Binary.squeeze();
    FPos = static_cast<int>(end) + 1;
    FLine = line;
    if (high >= 0) {
        Fail(QStringLiteral("Binary data has an odd number of hex digits"));
    }
    return token;
}
