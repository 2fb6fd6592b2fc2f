#pragma once
// Reads a stored layout into a root component (a form), in two phases: every component is
// created (owner, then parent, then name) and its properties are applied in stored order
// through the published setters while it is marked as loading; references to other
// components are queued and resolved by name once the whole layout has been read; then
// every component's Loaded runs in creation order. Errors name the component path, the
// property and the line.

#include "LayoutLexer.h"

#include <QMetaProperty>
#include <QString>
#include <vector>

class TCollection;
class TComponent;

class LayoutReader {
public:
    explicit LayoutReader(TComponent* Root) : FRoot(Root) {}
    void Read(const QString& Text);

    static constexpr int kMaxDepth = 32;

private:
    struct Fixup {
        TComponent* Component;
        QObject* Target;
        QMetaProperty Property;
        QString Path;
        QString Name;
        int Line;
    };

    void ReadObject(TComponent* Parent, int Depth);
    void ReadBody(TComponent* Component, int Depth);
    // Reads "Name = value" into Object, a component or an item of one of its collections;
    // Path names Object in messages.
    void ReadProperty(TComponent* Component, QObject* Object, const QString& Path,
                      const QString& Name, int Line);
    void ReadCollection(TComponent* Component, TCollection* Collection, const QString& Path);
    void ReadItem(TComponent* Component, QObject* Item, const QString& Path);
    QVariant ConvertValue(TComponent* Component, QObject* Target, const QMetaProperty& Property,
                          const QString& Path, int Line);
    QVariant HandlerFor(const QString& Method, const QString& Path, int Line) const;
    void ResolveFixups();
    void BindRootMember(TComponent* Component, int Line);

    LayoutLexer::Token Lex();
    LayoutLexer::Token Take();
    const LayoutLexer::Token& Peek();
    void Expect(const QString& Symbol, const QString& Where);
    [[noreturn]] void Fail(const QString& Where, const QString& Message, int Line) const;

    TComponent* FRoot;
    LayoutLexer* FLexer = nullptr;
    LayoutLexer::Token FPeeked;
    bool FHasPeeked = false;
    QString FWhere; // the component or property being read, for the lexer's errors
    std::vector<TComponent*> FLoaded;
    std::vector<Fixup> FFixups;
};
