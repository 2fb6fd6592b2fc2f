#pragma once
// Splits a stored layout into tokens: identifiers (possibly dotted), numbers, strings
// ('...' pieces and #nn character codes, joined), hex data in braces, and symbols.

#include <QByteArray>
#include <QString>

class LayoutLexer {
public:
    enum class TokenKind { End, Identifier, Integer, Float, String, Binary, Symbol };
    struct Token {
        TokenKind Kind = TokenKind::End;
        QString Text; // identifier, string value or symbol
        long long Integer = 0;
        double Float = 0.0;
        QByteArray Binary;
        int Line = 1;
    };

    explicit LayoutLexer(const QString& Text) : FText(Text) {}
    // Reads the next token; throws EReadError on malformed input.
    Token Next();
    int Line() const { return FLine; }

private:
    void SkipSpace();
    Token ReadString();
    Token ReadNumber();
    Token ReadBinary();
    QString CharacterAt(qsizetype Pos) const;
    [[noreturn]] void Fail(const QString& Message) const;

    // Read only: a non-const QString would copy the whole layout on its first indexed read.
    const QString FText;
    int FPos = 0;
    int FLine = 1;
};
