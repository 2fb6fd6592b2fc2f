// Any bytes as a stored layout, converted to text as the program converts its compiled-in
// layout (UTF-8 up to the first NUL byte, invalid sequences included), read with every class
// the program registers. A layout for the main window's class is read into the main window;
// any other into TFuzzForm, a bare form of this target's own that has the main window's
// handlers and takes every class as a child without checks of its own. A layout that loads
// must give a component tree whose references all point into that tree, each to the component
// the text names, and whose names are unique among an owner's components regardless of case;
// a refused one must be refused with EReadError naming a line of the text.

#include "FuzzSupport.h"
#include "SetupCtrls.h"
#include "controls/TControl.h"
#include "controls/TForm.h"
#include "system/Exception.h"
#include "template.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMetaProperty>
#include <QRegularExpression>
#include <exception>
#include <map>
#include <memory>
#include <set>
#include <vector>

class TFuzzForm : public TForm {
    Q_OBJECT

public:
    TFuzzForm(TComponent* AOwner, const QString& LayoutText) : TForm(AOwner) {
        LoadLayout(LayoutText);
    }

    Q_INVOKABLE void FormCreate(TObject*) {}
    Q_INVOKABLE void Exit2Click(TObject*) {}
    Q_INVOKABLE void Howtousethisprogram1Click(TObject*) {}
    Q_INVOKABLE void TechnicalSupport1Click(TObject*) {}
    Q_INVOKABLE void DCInComboChange(TObject*) {}
    Q_INVOKABLE void DCInJumperClick(TObject*) {}
    Q_INVOKABLE QString CardString(TObject*, int CardIndex) { return QString::number(CardIndex); }
    Q_INVOKABLE QString CalibString(TObject*, quint8, bool&) { return {}; }
};

namespace {

void CollectTree(const TComponent* Component, std::set<const QObject*>& Tree) {
    Tree.insert(Component);
    for (int i = 0; i < Component->ComponentCount(); ++i) {
        CollectTree(Component->Components(i), Tree);
    }
}

// Every component-valued property of every component, and every control's parent, is empty
// or a component of the tree. A pointer outside the tree that is no component is one of the
// component's own parts (a font, a picture), which must be alive: the sanitizer sees to that.
void CheckReferences(const TComponent& Root) {
    std::set<const QObject*> tree;
    CollectTree(&Root, tree);
    const auto outside = [&](const QObject* Target) {
        return Target != nullptr && tree.count(Target) == 0 &&
               qobject_cast<const TComponent*>(Target) != nullptr;
    };
    for (const QObject* object : tree) {
        const auto* component = static_cast<const TComponent*>(object);
        const QMetaObject* meta = object->metaObject();
        for (int i = 0; i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            if (!property.metaType().flags().testFlag(QMetaType::PointerToQObject)) {
                continue;
            }
            if (outside(property.read(object).value<QObject*>())) {
                Finding(QStringLiteral("%1.%2 refers to a component outside the layout")
                            .arg(component->NamePath(), QLatin1String(property.name())));
            }
        }
        if (const auto* control = qobject_cast<const TControl*>(object);
            control != nullptr && outside(control->Parent())) {
            Finding(QStringLiteral("%1 has a parent outside the layout").arg(control->NamePath()));
        }
    }
}

// Among the components of each owner, no two names are the same when case is ignored.
void CheckUniqueNames(const TComponent& Owner) {
    std::map<QString, const TComponent*> seen;
    for (int i = 0; i < Owner.ComponentCount(); ++i) {
        const TComponent* component = Owner.Components(i);
        if (!component->Name().isEmpty() &&
            !seen.emplace(component->Name().toCaseFolded(), component).second) {
            Finding(QStringLiteral("%1 owns two components named %2")
                        .arg(Owner.NamePath(), component->Name()));
        }
        CheckUniqueNames(*component);
    }
}

// What the text gives each object's properties as a bare name, read by a small parser of its
// own from the grammar: "object Name: Class", "Property = value" and "end"; values in
// brackets, parentheses and angle brackets (collections) are passed over whole.
class StatedReferences {
public:
    struct Object {
        QString Name;
        std::map<QString, QStringList> Names; // property (maybe dotted) -> the names given
    };

    explicit StatedReferences(const QString& Text) : FText(Text) {}

    // The objects in the order of the text, the root first; empty where the text does not
    // parse (it was accepted, so that is a finding of its own).
    std::vector<Object> Read() {
        std::vector<Object> objects;
        ReadObject(objects);
        return objects;
    }

private:
    enum class Kind { End, Name, Other };
    struct Token {
        Kind What = Kind::End;
        QString Text;
    };

    static bool Is(const Token& T, const char* Word) {
        return T.What == Kind::Name &&
               T.Text.compare(QLatin1String(Word), Qt::CaseInsensitive) == 0;
    }

    QChar At(qsizetype Pos) const { return Pos < FText.size() ? FText[Pos] : QChar(); }

    Token Next() {
        while (FPos < FText.size() && FText[FPos].isSpace()) {
            ++FPos;
        }
        if (FPos >= FText.size()) {
            return {};
        }
        const qsizetype start = FPos;
        const QChar c = FText[FPos];
        if (c.isLetter() || c == u'_') {
            while (At(FPos).isLetterOrNumber() || At(FPos) == u'_' || At(FPos) == u'.') {
                ++FPos;
            }
            return {Kind::Name, FText.mid(start, FPos - start)};
        }
        if (c == u'\'' || c == u'#') {
            SkipString();
        } else if (c == u'{') {
            FPos = FText.indexOf(u'}', FPos);
            FPos = FPos < 0 ? FText.size() : FPos + 1;
        } else if (c == u'$' || ((c == u'-' || c == u'+') && At(FPos + 1) == u'$')) {
            FPos += c == u'$' ? 1 : 2;
            while (At(FPos).isDigit() || QStringLiteral("abcdefABCDEF").contains(At(FPos))) {
                ++FPos;
            }
        } else if (c.isDigit() || ((c == u'-' || c == u'+') && At(FPos + 1).isDigit())) {
            SkipNumber();
        } else {
            ++FPos; // a symbol
        }
        return {Kind::Other, FText.mid(start, FPos - start)};
    }

    // Quoted pieces ('' inside is a quote) and #nn codes, joined.
    void SkipString() {
        while (At(FPos) == u'\'' || At(FPos) == u'#') {
            if (FText[FPos] == u'#') {
                ++FPos;
                while (At(FPos).isDigit()) {
                    ++FPos;
                }
                continue;
            }
            ++FPos;
            while (FPos < FText.size()) {
                if (FText[FPos] == u'\'' && At(FPos + 1) == u'\'') {
                    FPos += 2;
                } else if (FText[FPos++] == u'\'') {
                    break;
                }
            }
        }
    }

    void SkipNumber() {
        ++FPos;
        while (At(FPos).isDigit() || At(FPos) == u'.' || At(FPos) == u'e' || At(FPos) == u'E' ||
               ((At(FPos) == u'-' || At(FPos) == u'+') &&
                (FText[FPos - 1] == u'e' || FText[FPos - 1] == u'E'))) {
            ++FPos;
        }
    }

    void SkipUntil(const QString& Open, const QString& Close) {
        int depth = 1;
        for (Token t = Next(); t.What != Kind::End && depth > 0; t = depth > 0 ? Next() : t) {
            depth += t.Text == Open ? 1 : t.Text == Close ? -1 : 0;
            if (depth == 0) {
                return;
            }
        }
    }

    void ReadObject(std::vector<Object>& Objects) {
        if (!Is(Next(), "object")) {
            return;
        }
        Objects.push_back({Next().Text, {}});
        const std::size_t self = Objects.size() - 1;
        Next(); // ':'
        Next(); // the class
        while (true) {
            const qsizetype before = FPos;
            const Token token = Next();
            if (token.What == Kind::End || Is(token, "end")) {
                return;
            }
            if (Is(token, "object")) {
                FPos = before;
                ReadObject(Objects);
                continue;
            }
            Next(); // '='
            const Token value = Next();
            if (value.What == Kind::Name) {
                Objects[self].Names[token.Text].append(value.Text);
            } else if (value.Text == u'<') {
                SkipUntil(QStringLiteral("<"), QStringLiteral(">"));
            } else if (value.Text == u'(') {
                SkipUntil(QStringLiteral("("), QStringLiteral(")"));
            } else if (value.Text == u'[') {
                SkipUntil(QStringLiteral("["), QStringLiteral("]"));
            }
            SkipJoinedStrings();
        }
    }

    void SkipJoinedStrings() {
        while (true) {
            const qsizetype before = FPos;
            if (Next().Text != u'+') {
                FPos = before;
                return;
            }
            Next();
        }
    }

    const QString& FText;
    qsizetype FPos = 0;
};

// The components a name can mean: the root by its own name, and the root's component of that
// name (all components of a layout belong to its root).
std::set<const QObject*> Named(const TComponent& Root, const QString& Name) {
    std::set<const QObject*> found;
    if (Root.Name().compare(Name, Qt::CaseInsensitive) == 0) {
        found.insert(&Root);
    }
    for (int i = 0; i < Root.ComponentCount(); ++i) {
        if (Root.Components(i)->Name().compare(Name, Qt::CaseInsensitive) == 0) {
            found.insert(Root.Components(i));
        }
    }
    return found;
}

// The object that holds the last part of a dotted property, and that part's meta property.
QObject* Holder(QObject* Object, const QString& Property, QMetaProperty& Meta) {
    const QStringList parts = Property.split(u'.');
    for (int i = 0; Object != nullptr && i < parts.size(); ++i) {
        const int index = Object->metaObject()->indexOfProperty(parts[i].toLatin1().constData());
        if (index < 0) {
            return nullptr;
        }
        Meta = Object->metaObject()->property(index);
        if (i + 1 < parts.size()) {
            Object = Meta.read(Object).value<QObject*>();
        }
    }
    return Object;
}

// A highlight keeps out a panel that a sibling highlight of another title or type already
// shows (a rule of the kit, not of the reader): its panel is the last one it took, or none.
bool RefusesTakenValues(const QObject* Holder, const QMetaProperty& Meta) {
    return QLatin1String(Holder->metaObject()->className()) == QLatin1String("TBoardHighlight") &&
           QLatin1String(Meta.name()) == QLatin1String("RadioPanel");
}

bool HoldsOneOf(const QObject* Holder, const QMetaProperty& Meta, const QObject* Value,
                const TComponent& Root, const QStringList& Names) {
    if (!RefusesTakenValues(Holder, Meta)) {
        return Named(Root, Names.last()).count(Value) > 0;
    }
    if (Value == nullptr) {
        return true;
    }
    for (const QString& name : Names) {
        if (Named(Root, name).count(Value) > 0) {
            return true;
        }
    }
    return false;
}

// Each component property that the text gives a name holds the component of that name.
void CheckStatedReferences(TComponent& Root, const QString& Text) {
    const std::vector<StatedReferences::Object> objects = StatedReferences(Text).Read();
    if (objects.empty()) {
        Finding(QStringLiteral("a layout that does not start with an object was read"));
    }
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const std::set<const QObject*> self = Named(Root, objects[i].Name);
        if (self.size() != 1 && i > 0) {
            Finding(
                QStringLiteral("%1 components are named %2").arg(self.size()).arg(objects[i].Name));
        }
        auto* component = i == 0 ? &Root : const_cast<QObject*>(*self.begin());
        for (const auto& [property, names] : objects[i].Names) {
            QMetaProperty meta;
            QObject* holder = Holder(component, property, meta);
            if (holder == nullptr ||
                !meta.metaType().flags().testFlag(QMetaType::PointerToQObject)) {
                continue; // an enumeration, a boolean, a handler, ...
            }
            const QObject* value = meta.read(holder).value<QObject*>();
            if (!HoldsOneOf(holder, meta, value, Root, names)) {
                Finding(QStringLiteral("%1.%2 names %3 but holds %4")
                            .arg(objects[i].Name, property, names.last(),
                                 value == nullptr
                                     ? QStringLiteral("nothing")
                                     : QLatin1String(value->metaObject()->className())));
            }
        }
    }
}

// The root's own members that name a component hold the component of their name.
void CheckRootMembers(const TComponent& Root) {
    const QMetaObject* meta = Root.metaObject();
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty member = meta->property(i);
        if (!member.metaType().flags().testFlag(QMetaType::PointerToQObject)) {
            continue;
        }
        const QObject* value = member.read(&Root).value<QObject*>();
        const std::set<const QObject*> named = Named(Root, QLatin1String(member.name()));
        if (value != nullptr ? named.count(value) == 0
                             : named.size() > 0 && named.count(&Root) == 0) {
            Finding(QStringLiteral("the root's member %1 does not hold the component of its name")
                        .arg(QLatin1String(member.name())));
        }
    }
}

void CheckLoaded(TComponent& Root, const QString& Text) {
    CheckReferences(Root);
    CheckUniqueNames(Root);
    CheckStatedReferences(Root, Text);
    CheckRootMembers(Root);
}

// The main window's own class when the text names it as the root's class.
bool ForMainWindow(const QString& Text) {
    static const QRegularExpression root(
        QStringLiteral(R"(^\s*object\s+[^\s:]+\s*:\s*TMainForm(?![\w.]))"),
        QRegularExpression::CaseInsensitiveOption);
    return root.match(Text).hasMatch();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    StartApplication();
    RegisterSetupCtrls();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    // The program's layout is a NUL-terminated string.
    const QByteArray bytes(reinterpret_cast<const char*>(Data), static_cast<qsizetype>(Size));
    const QString text = QString::fromUtf8(bytes.constData(), -1);
    try {
        if (ForMainWindow(text)) {
            TMainForm form(nullptr, text);
            CheckLoaded(form, text);
        } else {
            TFuzzForm form(nullptr, text);
            CheckLoaded(form, text);
        }
    } catch (const EReadError& e) {
        const long long line = NumberIn(e.Message(), QStringLiteral(R"(\(line (\d+)\)$)"));
        if (line < 1 || line > text.count(u'\n') + 1) {
            Finding(QStringLiteral("refused without a line of the layout: ") + e.Message());
        }
    } catch (const std::exception& e) {
        Finding(QStringLiteral("refused with another exception than EReadError: ") +
                QString::fromUtf8(e.what()));
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}

#include "layout.moc"
