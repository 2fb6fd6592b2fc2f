/*
 * Turns the tokens of one property value into a QVariant of that property's meta type. Convert
 * picks a reader from the property: sets and enumerations go through the property's QMetaEnum,
 * event handlers through HandlerBinding, and plain values by type id. Component references are not
 * resolved here; only the name and its line are returned. Every fault goes through
 * LayoutTokens::Fail with FPath in front.
 */
#include "layout/ValueConverter.h"

#include "base/TComponent.h"
#include "graphics/Colors.h"
#include "layout/HandlerBinding.h"
#include "system/Exception.h"

#include <QMetaEnum>

using Kind = LayoutLexer::TokenKind;

// Only the first token is taken here. The readers for sets, string lists and joined strings take
// the rest, and the token after the value stays for the caller.
ValueConverter::Value ValueConverter::Convert(const QMetaProperty& Property, int Line) {
    const Token token = FTokens.Take();
    const QMetaType type = Property.metaType();
    // Flags are checked first because Qt also reports a flag property as an enumeration type.
    if (Property.isFlagType()) {
        return {.Converted = SetValue(Property, token)};
    }
    if (Property.isEnumType()) {
        return {.Converted = EnumValue(Property, token)};
    }
    // Event types registered with HandlerBinding are found by meta type before the pointer check.
    if (const auto* binder = HandlerBinding::EventBinder(type)) {
        return {.Converted = HandlerValue(*binder, token)};
    }
    if (type.flags().testFlag(QMetaType::PointerToQObject)) {
        if (token.Kind != Kind::Identifier) {
            WrongType("a component name", token);
        }
        // The caller looks up the named component later, since it may be defined further on in the
        // layout.
        return {.Reference = token.Text, .Line = token.Line};
    }
    return {.Converted = PlainValue(type, token, Line)};
}

void ValueConverter::WrongType(const char* Expected, const Token& Found) const {
    LayoutTokens::Fail(FPath,
                       QStringLiteral("expected %1, found %2")
                           .arg(QLatin1String(Expected), LayoutTokens::Describe(Found)),
                       Found.Line);
}

QVariant ValueConverter::SetValue(const QMetaProperty& Property, const Token& Open) {
    if (!LayoutTokens::IsSymbol(Open, "[")) {
        WrongType("a set in brackets", Open);
    }
    const QMetaEnum meta = Property.enumerator();
    int bits = 0;
    Token item = FTokens.Take();
    // Reads "[A, B]" as the OR of both values and "[]" as 0. After a ',' a ']' also ends the loop,
    // so "[A,]" is accepted.
    while (!LayoutTokens::IsSymbol(item, "]")) {
        if (item.Kind != Kind::Identifier) {
            WrongType("a set element", item);
        }
        bool ok = false;
        const int value = meta.keyToValue(item.Text.toLatin1().constData(), &ok);
        if (!ok) {
            LayoutTokens::Fail(FPath,
                               QStringLiteral("%1 is not an element of %2")
                                   .arg(item.Text, QLatin1String(meta.name())),
                               item.Line);
        }
        bits |= value;
        item = FTokens.Take();
        if (LayoutTokens::IsSymbol(item, ",")) {
            item = FTokens.Take();
        } else if (!LayoutTokens::IsSymbol(item, "]")) {
            WrongType("',' or ']'", item);
        }
    }
    // The int bits become a variant of the property's own flag type, so the setter gets the type
    // it declares.
    return QVariant(Property.metaType(), &bits);
}

QVariant ValueConverter::EnumValue(const QMetaProperty& Property, const Token& Token) {
    if (Token.Kind != Kind::Identifier) {
        WrongType("an enumeration value", Token);
    }
    bool ok = false;
    const int value = Property.enumerator().keyToValue(Token.Text.toLatin1().constData(), &ok);
    if (!ok) {
        LayoutTokens::Fail(FPath,
                           QStringLiteral("%1 is not a value of %2")
                               .arg(Token.Text, QLatin1String(Property.enumerator().name())),
                           Token.Line);
    }
    return QVariant(Property.metaType(), &value);
}

QVariant ValueConverter::HandlerValue(const HandlerBinding::TEventBinder& Binder,
                                      const Token& Token) {
    if (Token.Kind != Kind::Identifier) {
        WrongType("a handler name", Token);
    }
    try {
        // A handler that cannot be bound is reported again with the property path and the token's
        // line.
        return HandlerBinding::BoundHandler(FRoot, Binder, Token.Text);
    } catch (const EReadError& e) {
        LayoutTokens::Fail(FPath, e.Message(), Token.Line);
    }
}

QVariant ValueConverter::PlainValue(QMetaType Type, const Token& Token, int Line) {
    // Every case either returns or ends in a call that throws, so no case falls into the next.
    switch (Type.id()) {
    case QMetaType::Bool:
        if (LayoutTokens::IsWord(Token, "True")) {
            return true;
        }
        if (LayoutTokens::IsWord(Token, "False")) {
            return false;
        }
        WrongType("True or False", Token);
    case QMetaType::Int:
        if (Token.Kind == Kind::Integer) {
            return static_cast<int>(Token.Integer);
        }
        if (Token.Kind == Kind::Identifier) {
            // A name is accepted only where IdentToInt maps it to a number; any other name fails
            // as unknown.
            if (const auto value = IdentToInt(Token.Text)) {
                return *value;
            }
            LayoutTokens::Fail(FPath, QStringLiteral("unknown identifier %1").arg(Token.Text),
                               Token.Line);
        }
        WrongType("an integer", Token);
    case QMetaType::UChar:
        if (Token.Kind == Kind::Integer && Token.Integer >= 0 && Token.Integer <= 255) {
            return QVariant::fromValue(static_cast<quint8>(Token.Integer));
        }
        WrongType("an integer from 0 to 255", Token);
    case QMetaType::Double:
        if (Token.Kind == Kind::Float) {
            return Token.Float;
        }
        if (Token.Kind == Kind::Integer) {
            return static_cast<double>(Token.Integer);
        }
        WrongType("a number", Token);
    case QMetaType::QString:
        return StringValue(Token);
    case QMetaType::QStringList:
        return StringListValue(Token);
    case QMetaType::QByteArray:
        if (Token.Kind != Kind::Binary) {
            WrongType("binary data in braces", Token);
        }
        return Token.Binary;
    default:
        break;
    }
    // Types with no case above fail at Line, the line of the property, rather than at the token's
    // line.
    LayoutTokens::Fail(
        FPath,
        QStringLiteral("properties of type %1 cannot be stored").arg(QLatin1String(Type.name())),
        Line);
}

QVariant ValueConverter::StringValue(const Token& First) {
    if (First.Kind != Kind::String) {
        WrongType("a string", First);
    }
    QString text = First.Text;
    // Strings joined by '+' form one value: 'ab' + 'cd' gives "abcd". Peek leaves the token after
    // the last string unread.
    while (LayoutTokens::IsSymbol(FTokens.Peek(), "+")) {
        FTokens.Take();
        const Token more = FTokens.Take();
        if (more.Kind != Kind::String) {
            WrongType("a string after '+'", more);
        }
        text += more.Text;
    }
    return text;
}

QVariant ValueConverter::StringListValue(const Token& Open) {
    if (!LayoutTokens::IsSymbol(Open, "(")) {
        WrongType("a list of strings in parentheses", Open);
    }
    QStringList list;
    // Items are adjacent strings with no separator: ('a' 'b') gives two items and () an empty
    // list.
    for (Token item = FTokens.Take(); !LayoutTokens::IsSymbol(item, ")"); item = FTokens.Take()) {
        if (item.Kind != Kind::String) {
            WrongType("a string in the list", item);
        }
        list.append(item.Text);
    }
    return list;
}
