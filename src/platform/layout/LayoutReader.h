#pragma once
// Reads a stored layout into a root component (a form), in two phases: every component is
// created (owner, then parent, then name) and its properties are applied in stored order
// through the published setters while it is marked as loading; references to other
// components are queued and resolved by name once the whole layout has been read; then
// every component's Loaded runs in creation order. Errors name the component path, the
// property and the line.

#include "layout/HandlerBinding.h"
#include "layout/LayoutTokens.h"

#include <QMetaProperty>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class TCollection;
class TComponent;

class LayoutReader {
public:
    explicit LayoutReader(TComponent* Root) : FRoot(Root) {}
    void Read(const QString& Text);

    static constexpr int kMaxDepth = 32;

    // Makes event properties of type TEvent, a std::function<R(TObject* Sender, A...)>,
    // storable (see HandlerBinding). TNotifyEvent is from the start.
    template <class TEvent> static void RegisterEventType() {
        HandlerBinding::RegisterEventType<TEvent>();
    }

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
    void ResolveFixups();
    int RootMemberIndex(const QString& Name) const;
    void BindRootMember(TComponent* Component, int Line);

    TComponent* FRoot;
    std::optional<LayoutTokens> FTokens; // while the text is read
    std::vector<TComponent*> FLoaded;
    std::vector<int> FLoadedLines; // where each component's object begins
    std::vector<Fixup> FFixups;
    // The names from the root to the component being read, as the layout nests them.
    QStringList FNesting;
};
