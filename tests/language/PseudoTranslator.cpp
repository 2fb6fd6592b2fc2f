/*
 * Produces pseudo translations: each character is swapped through a fixed accent table, "%"
 * placeholders are copied unchanged, then a space and a tail mixing fullwidth and narrow accented
 * letters are added. translate ignores context, disambiguation and count, so every text the
 * program asks for comes back changed, except an empty one.
 */
#include "PseudoTranslator.h"

#include <QHash>

namespace {

QChar Accented(QChar C) {
    static const QHash<QChar, QChar> accents{
        {u'a', u'á'}, {u'e', u'ê'}, {u'i', u'ï'}, {u'o', u'ö'}, {u'u', u'ü'}, {u'c', u'ç'},
        {u'n', u'ñ'}, {u'y', u'ý'}, {u'A', u'Å'}, {u'E', u'É'}, {u'I', u'Î'}, {u'O', u'Ø'},
        {u'U', u'Û'}, {u'C', u'Ç'}, {u'N', u'Ñ'}, {u'S', u'Š'}, {u'D', u'Ð'}, {u'L', u'Ĺ'}};
    return accents.value(C, C);
}

bool IsPlaceholder(const QString& Text, qsizetype At) {
    // The size check keeps a trailing "%" from reading past the end; only one character after "%"
    // is checked, so "%12" copies "%1" and passes "2" through the table, where it stays the same.
    return Text[At] == u'%' && At + 1 < Text.size() &&
           (Text[At + 1].isDigit() || Text[At + 1] == u'n');
}

} // namespace

QString PseudoTranslator::Pseudo(const QString& English) {
    if (English.isEmpty()) {
        return English;
    }
    QString pseudo;
    for (qsizetype i = 0; i < English.size(); ++i) {
        if (IsPlaceholder(English, i)) {
            pseudo += English[i];
            pseudo += English[++i];
        } else {
            pseudo += Accented(English[i]);
        }
    }
    // Two of every five extra characters wide: a fullwidth letter takes two narrow ones' room.
    const qsizetype extra = (English.size() * 2 + 4) / 5;
    pseudo += u' ';
    for (qsizetype i = 1; i < extra; ++i) {
        pseudo += (i % 5 == 1 || i % 5 == 3) ? QChar(u'ｗ') : QChar(u'ẋ');
    }
    return pseudo;
}

QString PseudoTranslator::translate(const char* /*Context*/, const char* Source,
                                    const char* /*Disambiguation*/, int /*N*/) const {
    return Pseudo(QString::fromUtf8(Source));
}
