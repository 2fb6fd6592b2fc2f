/*
 * Finds, places and fills the main menu's per-type menus. AddEntry looks for an entry with
 * FindEntry and reuses or makes the type menu with FindTypeMenu. It places a new type menu with
 * InsertPosition, which follows the table's order, and gives each new item a free name through
 * SmallestFreeName. Every lookup compares captions exactly.
 */
#include "HighlightMenus.h"

#include "base/TComponent.h"
#include "controls/TMainMenu.h"
#include "controls/TMenuItem.h"
#include "system/TextCatalog.h"

namespace HighlightMenus {

QString TypeMenuCaption(THighlightType Type) {
    // The context that the table's captions are marked with for the translators.
    return TextCatalog::Noted("HighlightMenus", HighlightTypeTraits(Type).MenuCaption);
}

QString TypeMenuName(THighlightType Type) {
    return HighlightTypeTraits(Type).MenuName.toString();
}

QStringList InsertBefore(THighlightType Type) {
    QStringList before;
    // The flag turns on at Type's own row, so only the rows after it are collected. For htSettings
    // that gives "&Calibration" and "&Options"; for htOptions it gives none, before "&Help" is
    // added.
    bool after = false;
    for (const THighlightTypeTraits& row : kHighlightTypes) {
        if (after) {
            before.append(QString::fromUtf8(row.MenuCaption));
        }
        // This compares addresses: HighlightTypeTraits returns a reference into kHighlightTypes
        // itself, so a type outside the enumeration matches the htSettings row.
        after = after || &row == &HighlightTypeTraits(Type);
    }
    before.append(QStringLiteral("&Help"));
    return before;
}

int InsertPosition(const TMenuItem& Bar, THighlightType Type) {
    const QStringList before = InsertBefore(Type);
    for (int i = 0; i < Bar.Count(); ++i) {
        // The first item of a later type or of Help marks the slot, whichever menus already exist.
        if (before.contains(Bar.Items(i)->Caption())) {
            return i;
        }
    }
    return Bar.Count();
}

TMenuItem* FindTypeMenu(const TMenuItem& Bar, THighlightType Type) {
    const QString caption = TypeMenuCaption(Type);
    for (int i = 0; i < Bar.Count(); ++i) {
        if (Bar.Items(i)->Caption() == caption) {
            return Bar.Items(i);
        }
    }
    return nullptr;
}

TMenuItem* FindEntry(const TMenuItem& Bar, THighlightType Type, const QString& Caption) {
    const QString typeCaption = TypeMenuCaption(Type);
    for (int i = 0; i < Bar.Count(); ++i) {
        const TMenuItem* typeMenu = Bar.Items(i);
        // Every menu of the bar with the type's caption is searched, not only the first that
        // FindTypeMenu returns.
        if (typeMenu->Caption() != typeCaption) {
            continue;
        }
        for (int j = 0; j < typeMenu->Count(); ++j) {
            if (typeMenu->Items(j)->Caption() == Caption) {
                return typeMenu->Items(j);
            }
        }
    }
    return nullptr;
}

TMenuItem* AddEntry(TMainMenu& Menu, THighlightType Type, const QString& Caption,
                    const QString& NameBase, TNotifyEvent OnClick) {
    TMenuItem* bar = Menu.Items();
    // A caption already listed under the type adds nothing.
    if (FindEntry(*bar, Type, Caption) != nullptr) {
        return nullptr;
    }
    TComponent* owner = Menu.Owner() != nullptr ? Menu.Owner() : &Menu;
    TMenuItem* typeMenu = FindTypeMenu(*bar, Type);
    if (typeMenu == nullptr) {
        typeMenu = new TMenuItem(owner);
        typeMenu->SetName(SmallestFreeName(*owner, TypeMenuName(Type)));
        typeMenu->SetCaption(TypeMenuCaption(Type));
        bar->Insert(InsertPosition(*bar, Type), typeMenu);
    }
    if (Caption.isEmpty()) {
        return nullptr;
    }
    auto* entry = new TMenuItem(owner);
    // A title without any letter has no identifier form; the bare number would not be a
    // valid component name.
    entry->SetName(
        SmallestFreeName(*owner, NameBase.isEmpty() ? QStringLiteral("MenuEntry") : NameBase));
    entry->SetCaption(Caption);
    entry->OnClick = std::move(OnClick);
    typeMenu->Add(entry);
    return entry;
}

QString SmallestFreeName(const TComponent& Owner, const QString& Base) {
    // The search counts up until FindComponent misses. For example, with only Settings2 taken, it
    // returns Settings1.
    for (int n = 1;; ++n) {
        const QString name = Base + QString::number(n);
        if (Owner.FindComponent(name) == nullptr) {
            return name;
        }
    }
}

} // namespace HighlightMenus
