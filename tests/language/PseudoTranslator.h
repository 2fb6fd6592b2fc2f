#pragma once
// A language for finding texts that do not fit: every text about 40 % longer than the English,
// its letters accented and its tail in wide characters, so that a control too narrow for a
// longer translation, or a font without those glyphs, shows at once. Accelerators ("&") and
// placeholders ("%1", "%n") stay where they are.

#include <QTranslator>

class PseudoTranslator : public QTranslator {
public:
    static QString Pseudo(const QString& English);

    bool isEmpty() const override { return false; }
    QString translate(const char* Context, const char* Source, const char* Disambiguation,
                      int N) const override;
};
