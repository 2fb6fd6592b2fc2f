#pragma once
// Turns the tokens of one stored property value into what the property's setter takes:
// numbers, strings (pieces joined by '+'), string lists, sets, enumeration values, binary data,
// colour and other identifiers, handlers of the root form, and names of components, which the
// reader resolves once every component exists.

#include "layout/HandlerBinding.h"
#include "layout/LayoutTokens.h"

#include <QMetaProperty>
#include <QString>
#include <QVariant>

class TComponent;

class ValueConverter {
public:
    // The value, or for a reference to a component the name it gives and the line of that name.
    struct Value {
        QVariant Converted = {};
        QString Reference = {};
        int Line = 0;
    };

    // Path names the property in errors.
    ValueConverter(LayoutTokens& Tokens, TComponent* Root, const QString& Path)
        : FTokens(Tokens), FRoot(Root), FPath(Path) {}

    // Reads the value of Property, whose name stands on Line.
    Value Convert(const QMetaProperty& Property, int Line);

private:
    using Token = LayoutTokens::Token;

    QVariant SetValue(const QMetaProperty& Property, const Token& Open);
    QVariant EnumValue(const QMetaProperty& Property, const Token& Token);
    QVariant HandlerValue(const HandlerBinding::TEventBinder& Binder, const Token& Token);
    // Values of the plain types: booleans, numbers, strings, string lists and binary data.
    QVariant PlainValue(QMetaType Type, const Token& Token, int Line);
    QVariant StringValue(const Token& First);
    QVariant StringListValue(const Token& Open);
    [[noreturn]] void WrongType(const char* Expected, const Token& Found) const;

    LayoutTokens& FTokens;
    TComponent* const FRoot;
    const QString FPath;
};
