/*
 * Builds a component tree on an existing root from a stored layout's tokens. Read checks the
 * header against the root, then ReadBody and ReadObject recurse through nested objects while
 * ReadProperty writes each property, descending into dotted sub-objects and angle-bracket
 * collections. Values naming another component become fixups, written after the whole text is
 * read, and then each component read is told Loaded in reading order. FLoaded, FLoadedLines,
 * FFixups and FNesting are reset by each Read, and every error carries a component path and line.
 */
#include "layout/LayoutReader.h"

#include "base/TCollection.h"
#include "base/TComponent.h"
#include "layout/ClassRegistry.h"
#include "layout/ValueConverter.h"
#include "system/Exception.h"
#include "system/TextCatalog.h"

#include <QScopedValueRollback>

using Kind = LayoutLexer::TokenKind;
using Token = LayoutTokens::Token;

namespace {

// Clears the loading mark of every component read so far if reading stops half way.
struct LoadingGuard {
    std::vector<TComponent*>& Loaded;
    bool Done = false;
    // Done is set only after every Loaded call succeeded; on any throw, each component recorded so
    // far, the root included, has its loading mark cleared.
    ~LoadingGuard() {
        if (!Done) {
            for (TComponent* c : Loaded) {
                c->SetLoading(false);
            }
        }
    }
};

// The collection behind a property such as a status bar's Panels, or nullptr.
TCollection* CollectionOf(QObject* Target, const QMetaProperty& Property) {
    // Only a QObject pointer property can hold a collection; any other property, or a pointer that
    // is null or not a TCollection, gives nullptr.
    if (!Property.metaType().flags().testFlag(QMetaType::PointerToQObject)) {
        return nullptr;
    }
    return qobject_cast<TCollection*>(Property.read(Target).value<QObject*>());
}

// Whether a property holds text that the page shows: a caption, a hint, the lines of a string
// list, or what a class names in its "ShownTexts" class info (names separated by commas).
bool IsShownText(const QObject* Target, const QMetaProperty& Property) {
    const QByteArrayView name(Property.name());
    if (name == "Caption" || name == "Hint" || name == "Strings") {
        return true;
    }
    const QMetaObject* meta = Target->metaObject();
    const int info = meta->indexOfClassInfo("ShownTexts");
    if (info < 0) {
        return false;
    }
    // The list is split on bare commas without trimming, so "Text, Title" yields " Title", which
    // matches no property.
    return QByteArray(meta->classInfo(info).value()).split(',').contains(Property.name());
}

bool IsText(const QVariant& Value) {
    const int type = Value.metaType().id();
    return type == QMetaType::QString || type == QMetaType::QStringList;
}

// The layout keeps its English; the widget set finds the translation under the component's
// path (Nesting joined), which is where a translator sees the text.
void NoteShownText(const QStringList& Nesting, const QObject* Target, const QMetaProperty& Property,
                   const QVariant& Value) {
    if (!IsText(Value) || !IsShownText(Target, Property)) {
        return;
    }
    // For example Nesting {Form1, Panel1, Button1} gives the context "Form1.Panel1.Button1"; a
    // string list is noted line by line under that one context.
    const QString context = Nesting.join(u'.');
    if (Value.metaType().id() == QMetaType::QStringList) {
        for (const QString& line : Value.toStringList()) {
            TextCatalog::Note(context, line);
        }
    } else {
        TextCatalog::Note(context, Value.toString());
    }
}

} // namespace

void LayoutReader::Read(const QString& Text) {
    // Each Read starts a fresh token stream and empties the state of any earlier read, including
    // one that stopped with an error.
    FTokens.emplace(Text);
    FLoaded.clear();
    FLoadedLines.clear();
    FFixups.clear();
    FNesting.clear();
    // Made before the root is marked loading, so the root's mark is cleared too if anything below
    // throws.
    LoadingGuard guard{FLoaded};

    const Token token = FTokens->Take();
    // The header must be "object Name : Class", where Name has no dots and Class equals the root's
    // own meta class name; a layout for another form class is refused here.
    if (!LayoutTokens::IsWord(token, "object")) {
        LayoutTokens::Fail({},
                           QStringLiteral("a layout starts with \"object\", not %1")
                               .arg(LayoutTokens::Describe(token)),
                           token.Line);
    }
    const Token name = FTokens->Take();
    if (name.Kind != Kind::Identifier || name.Text.contains(u'.')) {
        LayoutTokens::Fail({}, QStringLiteral("expected the root component's name"), name.Line);
    }
    // Where() now holds the root's name; the readers below replace it with deeper paths for their
    // extent and restore it on return.
    FTokens->Where() = name.Text;
    FTokens->Expect(QStringLiteral(":"), name.Text);
    const Token className = FTokens->Take();
    const QByteArray rootClass(FRoot->metaObject()->className());
    if (className.Kind != Kind::Identifier || className.Text.toLatin1() != rootClass) {
        LayoutTokens::Fail(
            name.Text,
            QStringLiteral("the layout is for %1, not for %2")
                .arg(LayoutTokens::Describe(className), QString::fromLatin1(rootClass)),
            className.Line);
    }
    // A name the root refuses becomes a read error at the name's line.
    try {
        FRoot->SetName(name.Text);
    } catch (const Exception& e) {
        LayoutTokens::Fail(name.Text, e.Message(), name.Line);
    }
    // Recorded first, so the root is first in FLoaded and therefore first to get Loaded.
    FRoot->SetLoading(true);
    FLoaded.push_back(FRoot);
    FLoadedLines.push_back(name.Line);
    FNesting = QStringList{name.Text};
    ReadBody(FRoot, 1);
    const Token rest = FTokens->Take();
    if (rest.Kind != Kind::End) {
        LayoutTokens::Fail(FRoot->NamePath(),
                           QStringLiteral("unexpected %1 after the last \"end\"")
                               .arg(LayoutTokens::Describe(rest)),
                           rest.Line);
    }
    // The token stream is dropped before fixups run; every error after this passes its own path
    // and line to the static LayoutTokens::Fail.
    FTokens.reset();
    // References are resolved only now, when every component exists, so a property may name one
    // declared further down.
    ResolveFixups();
    // A component may refuse what the whole layout gave it (a form that lacks a component
    // its handlers need); the error names it and the line of its object.
    for (std::size_t i = 0; i < FLoaded.size(); ++i) {
        try {
            // Called in reading order, parents before children, and only after all fixups are
            // written.
            FLoaded[i]->Loaded();
        } catch (const EReadError& e) {
            // Only EReadError is translated; other exceptions from Loaded pass through unchanged,
            // with the guard still clearing loading marks.
            LayoutTokens::Fail(FLoaded[i]->NamePath(), e.Message(), FLoadedLines[i]);
        }
    }
    guard.Done = true;
}

void LayoutReader::ReadBody(TComponent* Component, int Depth) {
    // Errors inside this body name the component's path; the enclosing path returns when the body
    // ends.
    const QScopedValueRollback where(FTokens->Where(), Component->NamePath());
    while (true) {
        const Token& next = FTokens->Peek();
        if (next.Kind == Kind::End) {
            LayoutTokens::Fail(Component->NamePath(), QStringLiteral("\"end\" is missing"),
                               next.Line);
        }
        if (LayoutTokens::IsWord(next, "end")) {
            FTokens->Take();
            return;
        }
        if (LayoutTokens::IsWord(next, "object")) {
            ReadObject(Component, Depth + 1);
            continue;
        }
        if (LayoutTokens::IsWord(next, "inherited") || LayoutTokens::IsWord(next, "inline")) {
            LayoutTokens::Fail(Component->NamePath(),
                               QStringLiteral("inherited layouts are not supported"), next.Line);
        }
        const Token name = FTokens->Take();
        if (name.Kind != Kind::Identifier) {
            LayoutTokens::Fail(Component->NamePath(),
                               QStringLiteral("expected a property name, found %1")
                                   .arg(LayoutTokens::Describe(name)),
                               name.Line);
        }
        // In a body the component is both the owner recorded with fixups and the object written
        // to; ReadItem passes a collection item instead.
        ReadProperty(Component, Component, Component->NamePath(), name.Text, name.Line);
    }
}

void LayoutReader::ReadObject(TComponent* Parent, int Depth) {
    const Token keyword = FTokens->Take();
    const QString parentPath = Parent->NamePath();
    // Example: a child of the root is read with Depth 2 and its own children with Depth 3; the
    // check comes before anything is created.
    if (Depth > kMaxDepth) {
        LayoutTokens::Fail(parentPath, QStringLiteral("components are nested too deeply"),
                           keyword.Line);
    }
    const Token name = FTokens->Take();
    if (name.Kind != Kind::Identifier || name.Text.contains(u'.')) {
        LayoutTokens::Fail(parentPath, QStringLiteral("expected a component name after \"object\""),
                           name.Line);
    }
    const QString path = parentPath + u'.' + name.Text;
    const QScopedValueRollback where(FTokens->Where(), path);
    FTokens->Expect(QStringLiteral(":"), path);
    const Token className = FTokens->Take();
    if (className.Kind != Kind::Identifier) {
        LayoutTokens::Fail(path, QStringLiteral("expected a class name"), className.Line);
    }
    const auto factory = ClassRegistry::Find(className.Text.toLatin1());
    // Only classes registered with ClassRegistry can appear; an empty factory means the name is
    // unknown.
    if (!factory) {
        LayoutTokens::Fail(path, QStringLiteral("unknown class %1").arg(className.Text),
                           className.Line);
    }
    // Owner, then parent, then name.
    TComponent* component = factory(FRoot);
    // Every component's owner is the root, whatever object encloses it; the enclosing component
    // becomes only its parent. It is marked loading and recorded before the parent and name are
    // set, so the guard clears the mark if either setter throws.
    component->SetLoading(true);
    FLoaded.push_back(component);
    FLoadedLines.push_back(name.Line);
    try {
        component->SetParentComponent(Parent);
        component->SetName(name.Text);
    } catch (const Exception& e) {
        LayoutTokens::Fail(path, e.Message(), name.Line);
    }
    BindRootMember(component, name.Line);
    // FNesting mirrors the object path for shown-text context; it is not popped when an error
    // escapes, and the next Read clears it.
    FNesting.push_back(name.Text);
    ReadBody(component, Depth);
    FNesting.pop_back();
}

// The root's member for a component name: names are compared without regard to case, as
// everywhere else, so that the form's member never stays empty beside a component of its name.
int LayoutReader::RootMemberIndex(const QString& Name) const {
    const QMetaObject* meta = FRoot->metaObject();
    // An exact name wins; otherwise every property, inherited ones included, is scanned
    // case-insensitively and the first match is taken.
    const int exact = meta->indexOfProperty(Name.toLatin1().constData());
    if (exact >= 0) {
        return exact;
    }
    for (int i = 0; i < meta->propertyCount(); ++i) {
        if (Name.compare(QLatin1String(meta->property(i).name()), Qt::CaseInsensitive) == 0) {
            return i;
        }
    }
    return -1;
}

void LayoutReader::BindRootMember(TComponent* Component, int Line) {
    const int index = RootMemberIndex(Component->Name());
    if (index < 0) {
        return;
    }
    const QMetaProperty member = FRoot->metaObject()->property(index);
    // A matching property that is not a QObject pointer, such as a string named like the
    // component, is left alone.
    if (!member.metaType().flags().testFlag(QMetaType::PointerToQObject)) {
        return;
    }
    // A false write is reported as a class mismatch between the member and the component.
    if (!member.write(FRoot, QVariant::fromValue(static_cast<QObject*>(Component)))) {
        LayoutTokens::Fail(Component->NamePath(),
                           QStringLiteral("the form's member %1 has another class than %2")
                               .arg(QString::fromLatin1(member.name()),
                                    QString::fromLatin1(Component->metaObject()->className())),
                           Line);
    }
}

void LayoutReader::ReadProperty(TComponent* Component, QObject* Object, const QString& Path,
                                const QString& Name, int Line) {
    // Example: Path "Form1.Button1" and Name "Font.Style" give "Form1.Button1.Font.Style".
    const QString path = Path + u'.' + Name;
    const QScopedValueRollback where(FTokens->Where(), path);
    FTokens->Expect(QStringLiteral("="), path);
    QObject* target = Object;
    const QStringList parts = Name.split(u'.');
    // Every part but the last must name a non-null QObject pointer property; an unknown name reads
    // as an invalid QVariant and fails the same check. For "Font.Style" the target becomes the
    // Font object.
    for (int i = 0; i + 1 < parts.size(); ++i) {
        const QVariant sub = target->property(parts[i].toLatin1().constData());
        QObject* next = sub.metaType().flags().testFlag(QMetaType::PointerToQObject)
                            ? sub.value<QObject*>()
                            : nullptr;
        if (next == nullptr) {
            LayoutTokens::Fail(
                path,
                QStringLiteral("%1 has no property %2 with sub-properties")
                    .arg(QString::fromLatin1(target->metaObject()->className()), parts[i]),
                Line);
        }
        target = next;
    }
    const QByteArray last = parts.last().toLatin1();
    const int index = target->metaObject()->indexOfProperty(last.constData());
    // The property must be writable even when it holds a collection, though a collection is then
    // filled in place, not written.
    if (index < 0 || !target->metaObject()->property(index).isWritable()) {
        LayoutTokens::Fail(
            path,
            QStringLiteral("%1 has no property %2")
                .arg(QString::fromLatin1(target->metaObject()->className()), parts.last()),
            Line);
    }
    const QMetaProperty property = target->metaObject()->property(index);
    if (auto* collection = CollectionOf(target, property)) {
        ReadCollection(Component, collection, path);
        return;
    }
    const ValueConverter::Value value =
        ValueConverter(*FTokens, FRoot, path).Convert(property, Line);
    // A value naming a component is deferred, since that component may not exist yet; the fixup
    // keeps owner, object, property and the reference's line.
    if (!value.Reference.isEmpty()) {
        FFixups.push_back({Component, target, property, path, value.Reference, value.Line});
        return;
    }
    // Noted before it is written: a control may show its text at once.
    NoteShownText(FNesting, target, property, value.Converted);
    bool written = false;
    try {
        // Setter exceptions become read errors at the property's line; a false return, such as a
        // value of the wrong type, is reported separately.
        written = property.write(target, value.Converted);
    } catch (const Exception& e) {
        LayoutTokens::Fail(path, e.Message(), Line);
    }
    if (!written) {
        LayoutTokens::Fail(path, QStringLiteral("the value cannot be assigned"), Line);
    }
}

// A collection is filled in place: the reader clears it, then adds one item per entry.
void LayoutReader::ReadCollection(TComponent* Component, TCollection* Collection,
                                  const QString& Path) {
    const Token open = FTokens->Take();
    if (!LayoutTokens::IsSymbol(open, "<")) {
        LayoutTokens::Fail(Path,
                           QStringLiteral("expected a collection in angle brackets, found %1")
                               .arg(LayoutTokens::Describe(open)),
                           open.Line);
    }
    // Items already present are dropped before the first entry, so the layout's list replaces
    // them.
    Collection->Clear();
    while (true) {
        const Token token = FTokens->Take();
        if (LayoutTokens::IsSymbol(token, ">")) {
            return;
        }
        if (token.Kind == Kind::End) {
            LayoutTokens::Fail(Path, QStringLiteral("'>' is missing"), token.Line);
        }
        if (!LayoutTokens::IsWord(token, "item")) {
            LayoutTokens::Fail(Path,
                               QStringLiteral("expected \"item\" or '>', found %1")
                                   .arg(LayoutTokens::Describe(token)),
                               token.Line);
        }
        // The index is taken before Add, so it is the new item's zero-based position, e.g.
        // Form1.StatusBar1.Panels[0] for the first.
        const QString itemPath = QStringLiteral("%1[%2]").arg(Path).arg(Collection->Count());
        // Item texts are noted under the owning component's nesting, since FNesting is not
        // extended for items.
        ReadItem(Component, Collection->Add(), itemPath);
    }
}

void LayoutReader::ReadItem(TComponent* Component, QObject* Item, const QString& Path) {
    while (true) {
        const Token& next = FTokens->Peek();
        // Peeked, not taken: another "item" or the end of text before this item's "end" means it
        // was left open.
        if (next.Kind == Kind::End || LayoutTokens::IsWord(next, "item")) {
            LayoutTokens::Fail(Path, QStringLiteral("\"end\" is missing"), next.Line);
        }
        if (LayoutTokens::IsWord(next, "end")) {
            FTokens->Take();
            return;
        }
        const Token name = FTokens->Take();
        if (name.Kind != Kind::Identifier) {
            LayoutTokens::Fail(Path,
                               QStringLiteral("expected a property name, found %1")
                                   .arg(LayoutTokens::Describe(name)),
                               name.Line);
        }
        // Properties land on the item, while Component stays the owner recorded with any fixup.
        ReadProperty(Component, Item, Path, name.Text, name.Line);
    }
}

void LayoutReader::ResolveFixups() {
    for (const Fixup& fixup : FFixups) {
        // The root is matched by its own name first, case-insensitively like other names, before
        // FindComponent is asked.
        TComponent* found = FRoot->Name().compare(fixup.Name, Qt::CaseInsensitive) == 0
                                ? FRoot
                                : FRoot->FindComponent(fixup.Name);
        if (found == nullptr) {
            LayoutTokens::Fail(fixup.Path,
                               QStringLiteral("no component named \"%1\"").arg(fixup.Name),
                               fixup.Line);
        }
        bool written = false;
        try {
            written = fixup.Property.write(fixup.Target,
                                           QVariant::fromValue(static_cast<QObject*>(found)));
        } catch (const Exception& e) {
            LayoutTokens::Fail(fixup.Path, e.Message(), fixup.Line);
        }
        if (!written) {
            LayoutTokens::Fail(
                fixup.Path,
                QStringLiteral("%1 is a %2, which does not fit here")
                    .arg(fixup.Name, QString::fromLatin1(found->metaObject()->className())),
                fixup.Line);
        }
    }
}
