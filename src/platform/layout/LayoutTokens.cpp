/*
 * Wraps LayoutLexer with one token of look-ahead and builds the reader's error messages. Peek
 * lexes a token into FPeeked, and Take hands that token out before lexing again, so mixed calls
 * see each token once and in order. Lexer errors pass through Lex, which puts the current Where
 * text in front of them. Fail gives the faults the reader finds itself the same "Where: message
 * (line N)" form.
 */
#include "layout/LayoutTokens.h"

#include "system/Exception.h"

using Kind = LayoutLexer::TokenKind;

bool LayoutTokens::IsSymbol(const Token& Token, const char* Symbol) {
    return Token.Kind == Kind::Symbol && Token.Text == QLatin1String(Symbol);
}

bool LayoutTokens::IsWord(const Token& Token, const char* Word) {
    return Token.Kind == Kind::Identifier &&
           Token.Text.compare(QLatin1String(Word), Qt::CaseInsensitive) == 0;
}

QString LayoutTokens::Describe(const Token& Token) {
    switch (Token.Kind) {
    case Kind::End:
        return QStringLiteral("end of layout");
    case Kind::Identifier:
        return QStringLiteral("\"%1\"").arg(Token.Text);
    case Kind::Integer:
    case Kind::Float:
        return QStringLiteral("a number");
    case Kind::String:
        return QStringLiteral("a string");
    case Kind::Binary:
        return QStringLiteral("binary data");
    case Kind::Symbol:
        return QStringLiteral("'%1'").arg(Token.Text);
    }
    return {};
}

void LayoutTokens::Fail(const QString& Where, const QString& Message, int Line) {
    const QString prefix = Where.isEmpty() ? QString() : Where + QStringLiteral(": ");
    throw EReadError(QStringLiteral("%1%2 (line %3)").arg(prefix, Message).arg(Line));
}

LayoutTokens::Token LayoutTokens::Lex() {
    try {
        return FLexer.Next();
    } catch (const EReadError& e) {
        // Without a Where, the lexer's own message, which already names the line, goes out
        // unchanged.
        if (FWhere.isEmpty()) {
            throw;
        }
        throw EReadError(FWhere + QStringLiteral(": ") + e.Message());
    }
}

LayoutTokens::Token LayoutTokens::Take() {
    if (FHasPeeked) {
        FHasPeeked = false;
        return std::move(FPeeked);
    }
    return Lex();
}

const LayoutTokens::Token& LayoutTokens::Peek() {
    if (!FHasPeeked) {
        FPeeked = Lex();
        FHasPeeked = true;
    }
    return FPeeked;
}

void LayoutTokens::Expect(const QString& Symbol, const QString& Where) {
    const Token token = Take();
    // Unlike IsWord, the symbol must match exactly.
    if (token.Kind != Kind::Symbol || token.Text != Symbol) {
        Fail(Where, QStringLiteral("expected '%1' but found %2").arg(Symbol, Describe(token)),
             token.Line);
    }
}
