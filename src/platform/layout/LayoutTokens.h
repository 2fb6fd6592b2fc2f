#pragma once
// The tokens of a layout being read, with one token of look-ahead, and the reader's way of
// reporting a fault: the component path or property it was reading, the message and the line.

#include "layout/LayoutLexer.h"

#include <QString>

class LayoutTokens {
public:
    using Token = LayoutLexer::Token;

    explicit LayoutTokens(const QString& Text) : FLexer(Text) {}

    Token Take();
    const Token& Peek();
    // Takes the next token, which must be the symbol Symbol.
    void Expect(const QString& Symbol, const QString& Where);
    // The component or property being read, put in front of the lexer's errors, which know
    // only the line.
    QString& Where() { return FWhere; }

    static bool IsSymbol(const Token& Token, const char* Symbol);
    // Words compare without regard to case, as names do everywhere in a layout.
    static bool IsWord(const Token& Token, const char* Word);
    // The token as a message names it: "a number", "end of layout", "'<'"...
    static QString Describe(const Token& Token);
    // Throws EReadError "Where: Message (line Line)"; without Where when it is empty.
    [[noreturn]] static void Fail(const QString& Where, const QString& Message, int Line);

private:
    Token Lex();

    LayoutLexer FLexer;
    Token FPeeked;
    bool FHasPeeked = false;
    QString FWhere;
};
