#include "layout/LayoutReader.h"

#include "base/TCollection.h"
#include "base/TComponent.h"
#include "graphics/Colors.h"
#include "layout/ClassRegistry.h"
#include "system/Exception.h"

#include <QMetaEnum>
#include <QMetaMethod>
#include <QPointer>
#include <QScopedValueRollback>
#include <map>

using Kind = LayoutLexer::TokenKind;

namespace {

bool IsSymbol(const LayoutLexer::Token& Token, const char* Symbol) {
    return Token.Kind == Kind::Symbol && Token.Text == QLatin1String(Symbol);
}

bool IsWord(const LayoutLexer::Token& Token, const char* Word) {
    return Token.Kind == Kind::Identifier &&
           Token.Text.compare(QLatin1String(Word), Qt::CaseInsensitive) == 0;
}

QString Describe(const LayoutLexer::Token& Token) {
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

// Clears the loading mark of every component read so far if reading stops half way.
struct LoadingGuard {
    std::vector<TComponent*>& Loaded;
    bool Done = false;
    ~LoadingGuard() {
        if (!Done) {
            for (TComponent* c : Loaded) {
                c->SetLoading(false);
            }
        }
    }
};

} // namespace

void LayoutReader::Fail(const QString& Where, const QString& Message, int Line) const {
    const QString prefix = Where.isEmpty() ? QString() : Where + QStringLiteral(": ");
    throw EReadError(QStringLiteral("%1%2 (line %3)").arg(prefix, Message).arg(Line));
}

// The lexer knows the line but not the component; put the path being read in front.
LayoutLexer::Token LayoutReader::Lex() {
    try {
        return FLexer->Next();
    } catch (const EReadError& e) {
        if (FWhere.isEmpty()) {
            throw;
        }
        throw EReadError(FWhere + QStringLiteral(": ") + e.Message());
    }
}
namespace {
// The collection behind a property such as a status bar's Panels, or nullptr.
TCollection* CollectionOf(QObject* Target, const QMetaProperty& Property) {
    if (!Property.metaType().flags().testFlag(QMetaType::PointerToQObject)) {
        return nullptr;
    }
    return qobject_cast<TCollection*>(Property.read(Target).value<QObject*>());
}
} // namespace

LayoutLexer::Token LayoutReader::Take() {
    if (FHasPeeked) {
        FHasPeeked = false;
        return std::move(FPeeked);
    }
    return Lex();
}

const LayoutLexer::Token& LayoutReader::Peek() {
    if (!FHasPeeked) {
        FPeeked = Lex();
        FHasPeeked = true;
    }
    return FPeeked;
}

void LayoutReader::Expect(const QString& Symbol, const QString& Where) {
    const LayoutLexer::Token token = Take();
    if (token.Kind != Kind::Symbol || token.Text != Symbol) {
        Fail(Where, QStringLiteral("expected '%1' but found %2").arg(Symbol, Describe(token)),
             token.Line);
    }
}

void LayoutReader::Read(const QString& Text) {
    LayoutLexer lexer(Text);
    FLexer = &lexer;
    FHasPeeked = false;
    FLoaded.clear();
    FLoadedLines.clear();
    FFixups.clear();
    FWhere.clear();
    LoadingGuard guard{FLoaded};

    LayoutLexer::Token token = Take();
    if (!IsWord(token, "object")) {
        Fail({}, QStringLiteral("a layout starts with \"object\", not %1").arg(Describe(token)),
             token.Line);
    }
    const LayoutLexer::Token name = Take();
    if (name.Kind != Kind::Identifier || name.Text.contains(u'.')) {
        Fail({}, QStringLiteral("expected the root component's name"), name.Line);
    }
    FWhere = name.Text;
    Expect(QStringLiteral(":"), name.Text);
    const LayoutLexer::Token className = Take();
    const QByteArray rootClass(FRoot->metaObject()->className());
    if (className.Kind != Kind::Identifier || className.Text.toLatin1() != rootClass) {
        Fail(name.Text,
             QStringLiteral("the layout is for %1, not for %2")
                 .arg(Describe(className), QString::fromLatin1(rootClass)),
             className.Line);
    }
    try {
        FRoot->SetName(name.Text);
    } catch (const Exception& e) {
        Fail(name.Text, e.Message(), name.Line);
    }
    FRoot->SetLoading(true);
    FLoaded.push_back(FRoot);
    FLoadedLines.push_back(name.Line);
    ReadBody(FRoot, 1);
    const LayoutLexer::Token rest = Take();
    if (rest.Kind != Kind::End) {
        Fail(FRoot->NamePath(),
             QStringLiteral("unexpected %1 after the last \"end\"").arg(Describe(rest)), rest.Line);
    }
    FLexer = nullptr;
    ResolveFixups();
    // A component may refuse what the whole layout gave it (a form that lacks a component
    // its handlers need); the error names it and the line of its object.
    for (std::size_t i = 0; i < FLoaded.size(); ++i) {
        try {
            FLoaded[i]->Loaded();
        } catch (const EReadError& e) {
            Fail(FLoaded[i]->NamePath(), e.Message(), FLoadedLines[i]);
        }
    }
    guard.Done = true;
}

void LayoutReader::ReadBody(TComponent* Component, int Depth) {
    const QScopedValueRollback where(FWhere, Component->NamePath());
    while (true) {
        const LayoutLexer::Token& next = Peek();
        if (next.Kind == Kind::End) {
            Fail(Component->NamePath(), QStringLiteral("\"end\" is missing"), next.Line);
        }
        if (IsWord(next, "end")) {
            Take();
            return;
        }
        if (IsWord(next, "object")) {
            ReadObject(Component, Depth + 1);
            continue;
        }
        if (IsWord(next, "inherited") || IsWord(next, "inline")) {
            Fail(Component->NamePath(), QStringLiteral("inherited layouts are not supported"),
                 next.Line);
        }
        const LayoutLexer::Token name = Take();
        if (name.Kind != Kind::Identifier) {
            Fail(Component->NamePath(),
                 QStringLiteral("expected a property name, found %1").arg(Describe(name)),
                 name.Line);
        }
        ReadProperty(Component, Component, Component->NamePath(), name.Text, name.Line);
    }
}

void LayoutReader::ReadObject(TComponent* Parent, int Depth) {
    const LayoutLexer::Token keyword = Take();
    const QString parentPath = Parent->NamePath();
    if (Depth > kMaxDepth) {
        Fail(parentPath, QStringLiteral("components are nested too deeply"), keyword.Line);
    }
    const LayoutLexer::Token name = Take();
    if (name.Kind != Kind::Identifier || name.Text.contains(u'.')) {
        Fail(parentPath, QStringLiteral("expected a component name after \"object\""), name.Line);
    }
    const QString path = parentPath + u'.' + name.Text;
    const QScopedValueRollback where(FWhere, path);
    Expect(QStringLiteral(":"), path);
    const LayoutLexer::Token className = Take();
    if (className.Kind != Kind::Identifier) {
        Fail(path, QStringLiteral("expected a class name"), className.Line);
    }
    const auto factory = ClassRegistry::Find(className.Text.toLatin1());
    if (!factory) {
        Fail(path, QStringLiteral("unknown class %1").arg(className.Text), className.Line);
    }
    // Owner, then parent, then name.
    TComponent* component = factory(FRoot);
    component->SetLoading(true);
    FLoaded.push_back(component);
    FLoadedLines.push_back(name.Line);
    try {
        component->SetParentComponent(Parent);
        component->SetName(name.Text);
    } catch (const Exception& e) {
        Fail(path, e.Message(), name.Line);
    }
    BindRootMember(component, name.Line);
    ReadBody(component, Depth);
}

// The root's member for a component name: names are compared without regard to case, as
// everywhere else, so that the form's member never stays empty beside a component of its name.
int LayoutReader::RootMemberIndex(const QString& Name) const {
    const QMetaObject* meta = FRoot->metaObject();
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
    if (!member.metaType().flags().testFlag(QMetaType::PointerToQObject)) {
        return;
    }
    if (!member.write(FRoot, QVariant::fromValue(static_cast<QObject*>(Component)))) {
        Fail(Component->NamePath(),
             QStringLiteral("the form's member %1 has another class than %2")
                 .arg(QString::fromLatin1(member.name()),
                      QString::fromLatin1(Component->metaObject()->className())),
             Line);
    }
}

void LayoutReader::ReadProperty(TComponent* Component, QObject* Object, const QString& Path,
                                const QString& Name, int Line) {
    const QString path = Path + u'.' + Name;
    const QScopedValueRollback where(FWhere, path);
    Expect(QStringLiteral("="), path);
    QObject* target = Object;
    const QStringList parts = Name.split(u'.');
    for (int i = 0; i + 1 < parts.size(); ++i) {
        const QVariant sub = target->property(parts[i].toLatin1().constData());
        QObject* next = sub.metaType().flags().testFlag(QMetaType::PointerToQObject)
                            ? sub.value<QObject*>()
                            : nullptr;
        if (next == nullptr) {
            Fail(path,
                 QStringLiteral("%1 has no property %2 with sub-properties")
                     .arg(QString::fromLatin1(target->metaObject()->className()), parts[i]),
                 Line);
        }
        target = next;
    }
    const QByteArray last = parts.last().toLatin1();
    const int index = target->metaObject()->indexOfProperty(last.constData());
    if (index < 0 || !target->metaObject()->property(index).isWritable()) {
        Fail(path,
             QStringLiteral("%1 has no property %2")
                 .arg(QString::fromLatin1(target->metaObject()->className()), parts.last()),
             Line);
    }
    const QMetaProperty property = target->metaObject()->property(index);
    if (auto* collection = CollectionOf(target, property)) {
        ReadCollection(Component, collection, path);
        return;
    }
    const QVariant value = ConvertValue(Component, target, property, path, Line);
    if (!value.isValid()) {
        return; // a reference, resolved later
    }
    bool written = false;
    try {
        written = property.write(target, value);
    } catch (const Exception& e) {
        Fail(path, e.Message(), Line);
    }
    if (!written) {
        Fail(path, QStringLiteral("the value cannot be assigned"), Line);
    }
}

// A collection is filled in place: the reader clears it, then adds one item per entry.
void LayoutReader::ReadCollection(TComponent* Component, TCollection* Collection,
                                  const QString& Path) {
    const LayoutLexer::Token open = Take();
    if (!IsSymbol(open, "<")) {
        Fail(
            Path,
            QStringLiteral("expected a collection in angle brackets, found %1").arg(Describe(open)),
            open.Line);
    }
    Collection->Clear();
    while (true) {
        const LayoutLexer::Token token = Take();
        if (IsSymbol(token, ">")) {
            return;
        }
        if (token.Kind == Kind::End) {
            Fail(Path, QStringLiteral("'>' is missing"), token.Line);
        }
        if (!IsWord(token, "item")) {
            Fail(Path, QStringLiteral("expected \"item\" or '>', found %1").arg(Describe(token)),
                 token.Line);
        }
        const QString itemPath = QStringLiteral("%1[%2]").arg(Path).arg(Collection->Count());
        ReadItem(Component, Collection->Add(), itemPath);
    }
}

void LayoutReader::ReadItem(TComponent* Component, QObject* Item, const QString& Path) {
    while (true) {
        const LayoutLexer::Token& next = Peek();
        if (next.Kind == Kind::End || IsWord(next, "item")) {
            Fail(Path, QStringLiteral("\"end\" is missing"), next.Line);
        }
        if (IsWord(next, "end")) {
            Take();
            return;
        }
        const LayoutLexer::Token name = Take();
        if (name.Kind != Kind::Identifier) {
            Fail(Path, QStringLiteral("expected a property name, found %1").arg(Describe(name)),
                 name.Line);
        }
        ReadProperty(Component, Item, Path, name.Text, name.Line);
    }
}

QVariant LayoutReader::ConvertValue(TComponent* Component, QObject* Target,
                                    const QMetaProperty& Property, const QString& Path, int Line) {
    LayoutLexer::Token token = Take();
    const QMetaType type = Property.metaType();
    const auto wrongType = [&](const char* expected) {
        Fail(Path,
             QStringLiteral("expected %1, found %2").arg(QLatin1String(expected), Describe(token)),
             token.Line);
    };

    if (Property.isFlagType()) {
        if (!IsSymbol(token, "[")) {
            wrongType("a set in brackets");
        }
        const QMetaEnum meta = Property.enumerator();
        int bits = 0;
        LayoutLexer::Token item = Take();
        while (!IsSymbol(item, "]")) {
            if (item.Kind != Kind::Identifier) {
                token = item;
                wrongType("a set element");
            }
            bool ok = false;
            const int value = meta.keyToValue(item.Text.toLatin1().constData(), &ok);
            if (!ok) {
                Fail(Path,
                     QStringLiteral("%1 is not an element of %2")
                         .arg(item.Text, QLatin1String(meta.name())),
                     item.Line);
            }
            bits |= value;
            item = Take();
            if (IsSymbol(item, ",")) {
                item = Take();
            } else if (!IsSymbol(item, "]")) {
                token = item;
                wrongType("',' or ']'");
            }
        }
        return QVariant(type, &bits);
    }
    if (Property.isEnumType()) {
        if (token.Kind != Kind::Identifier) {
            wrongType("an enumeration value");
        }
        bool ok = false;
        const int value = Property.enumerator().keyToValue(token.Text.toLatin1().constData(), &ok);
        if (!ok) {
            Fail(Path,
                 QStringLiteral("%1 is not a value of %2")
                     .arg(token.Text, QLatin1String(Property.enumerator().name())),
                 token.Line);
        }
        return QVariant(type, &value);
    }
    if (type == QMetaType::fromType<TNotifyEvent>()) {
        if (token.Kind != Kind::Identifier) {
            wrongType("a handler name");
        }
        return HandlerFor(token.Text, Path, token.Line);
    }
    if (const TEventBinder* binder = EventBinder(type)) {
        if (token.Kind != Kind::Identifier) {
            wrongType("a handler name");
        }
        return BoundHandler(*binder, token.Text, Path, token.Line);
    }
    if (type.flags().testFlag(QMetaType::PointerToQObject)) {
        if (token.Kind != Kind::Identifier) {
            wrongType("a component name");
        }
        FFixups.push_back({Component, Target, Property, Path, token.Text, token.Line});
        return {};
    }
    switch (type.id()) {
    case QMetaType::Bool:
        if (IsWord(token, "True")) {
            return true;
        }
        if (IsWord(token, "False")) {
            return false;
        }
        wrongType("True or False");
        break;
    case QMetaType::Int:
        if (token.Kind == Kind::Integer) {
            return static_cast<int>(token.Integer);
        }
        if (token.Kind == Kind::Identifier) {
            if (const auto value = IdentToInt(token.Text)) {
                return *value;
            }
            Fail(Path, QStringLiteral("unknown identifier %1").arg(token.Text), token.Line);
        }
        wrongType("an integer");
        break;
    case QMetaType::UChar:
        if (token.Kind == Kind::Integer && token.Integer >= 0 && token.Integer <= 255) {
            return QVariant::fromValue(static_cast<quint8>(token.Integer));
        }
        wrongType("an integer from 0 to 255");
        break;
    case QMetaType::Double:
        if (token.Kind == Kind::Float) {
            return token.Float;
        }
        if (token.Kind == Kind::Integer) {
            return static_cast<double>(token.Integer);
        }
        wrongType("a number");
        break;
    case QMetaType::QString: {
        if (token.Kind != Kind::String) {
            wrongType("a string");
        }
        QString text = token.Text;
        while (IsSymbol(Peek(), "+")) {
            Take();
            const LayoutLexer::Token more = Take();
            if (more.Kind != Kind::String) {
                token = more;
                wrongType("a string after '+'");
            }
            text += more.Text;
        }
        return text;
    }
    case QMetaType::QStringList: {
        if (!IsSymbol(token, "(")) {
            wrongType("a list of strings in parentheses");
        }
        QStringList list;
        for (LayoutLexer::Token item = Take(); !IsSymbol(item, ")"); item = Take()) {
            if (item.Kind != Kind::String) {
                token = item;
                wrongType("a string in the list");
            }
            list.append(item.Text);
        }
        return list;
    }
    case QMetaType::QByteArray:
        if (token.Kind != Kind::Binary) {
            wrongType("binary data in braces");
        }
        return token.Binary;
    default:
        break;
    }
    Fail(Path,
         QStringLiteral("properties of type %1 cannot be stored").arg(QLatin1String(type.name())),
         Line);
}

QVariant LayoutReader::HandlerFor(const QString& Method, const QString& Path, int Line) const {
    const QMetaObject* meta = FRoot->metaObject();
    const QByteArray name = Method.toLatin1();
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.name() != name || method.parameterCount() != 1) {
            continue;
        }
        QPointer<QObject> root(FRoot);
        return QVariant::fromValue(TNotifyEvent([root, method](TObject* Sender) {
            if (root) {
                method.invoke(root.data(), Qt::DirectConnection, Q_ARG(TObject*, Sender));
            }
        }));
    }
    Fail(Path, QStringLiteral("%1 has no handler %2").arg(FRoot->Name(), Method), Line);
}

namespace {
std::map<int, LayoutReader::TEventBinder>& EventBinders() {
    static std::map<int, LayoutReader::TEventBinder> binders;
    return binders;
}
} // namespace

void LayoutReader::RegisterEventBinder(QMetaType Type, TEventBinder Binder) {
    EventBinders()[Type.id()] = std::move(Binder);
}

const LayoutReader::TEventBinder* LayoutReader::EventBinder(QMetaType Type) {
    const auto it = EventBinders().find(Type.id());
    return it == EventBinders().end() ? nullptr : &it->second;
}

QVariant LayoutReader::BoundHandler(const TEventBinder& Binder, const QString& Method,
                                    const QString& Path, int Line) const {
    const QMetaObject* meta = FRoot->metaObject();
    const QByteArray name = Method.toLatin1();
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.name() != name) {
            continue;
        }
        if (QVariant handler = Binder(FRoot, method); handler.isValid()) {
            return handler;
        }
    }
    Fail(Path,
         QStringLiteral("%1 has no handler %2 that takes and returns what this event does")
             .arg(FRoot->Name(), Method),
         Line);
}

void LayoutReader::ResolveFixups() {
    for (const Fixup& fixup : FFixups) {
        TComponent* found = FRoot->Name().compare(fixup.Name, Qt::CaseInsensitive) == 0
                                ? FRoot
                                : FRoot->FindComponent(fixup.Name);
        if (found == nullptr) {
            Fail(fixup.Path, QStringLiteral("no component named \"%1\"").arg(fixup.Name),
                 fixup.Line);
        }
        bool written = false;
        try {
            written = fixup.Property.write(fixup.Target,
                                           QVariant::fromValue(static_cast<QObject*>(found)));
        } catch (const Exception& e) {
            Fail(fixup.Path, e.Message(), fixup.Line);
        }
        if (!written) {
            Fail(fixup.Path,
                 QStringLiteral("%1 is a %2, which does not fit here")
                     .arg(fixup.Name, QString::fromLatin1(found->metaObject()->className())),
                 fixup.Line);
        }
    }
}
