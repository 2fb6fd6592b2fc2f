/*
 * Menu items form a tree over Qt actions: each item owns a QAction, keeps its children in order
 * and places their actions in its child container, which is an attached widget, nothing for an
 * unattached root, or a submenu made on first need. A triggered action runs Click through Guarded,
 * and Click calls OnClick. Destroying an item deletes its children and leaves its parent.
 */
#include "TMenuItem.h"

#include "Exception.h"
#include "TApplication.h"
#include "TMainMenu.h"

#include <QAction>
#include <QMenu>
#include <algorithm>

TMenuItem::TMenuItem(TComponent* AOwner)
    : TComponent(AOwner), FAction(std::make_unique<QAction>()) {
    QObject::connect(FAction.get(), &QAction::triggered, this,
                     [this] { Guarded(this, [this] { Click(); }); });
}

TMenuItem::~TMenuItem() {
    // Removing before deleting clears the child's FParent, so its own destructor does not call
    // Remove on this item again.
    while (!FItems.empty()) {
        TMenuItem* child = FItems.back();
        Remove(child);
        delete child;
    }
    if (FParent != nullptr) {
        FParent->Remove(this);
    }
    // Qt may still be inside this action's menu; let it finish before the menu goes.
    if (FSubMenu) {
        FSubMenu.release()->deleteLater();
    }
}

void TMenuItem::SetCaption(const QString& Value) {
    FCaption = Value;
    // A caption of a single dash turns the action into a separator.
    FAction->setSeparator(Value == QLatin1String("-"));
    FAction->setText(Value);
    if (FSubMenu) {
        FSubMenu->setTitle(Value);
    }
}

void TMenuItem::SetChecked(bool Value) {
    FChecked = Value;
    // Checking makes the action checkable; unchecking later leaves it checkable.
    FAction->setCheckable(Value || FAction->isCheckable());
    FAction->setChecked(Value);
}

void TMenuItem::SetEnabled(bool Value) {
    FEnabled = Value;
    FAction->setEnabled(Value);
}

void TMenuItem::SetVisible(bool Value) {
    FVisible = Value;
    FAction->setVisible(Value);
}

int TMenuItem::IndexOf(const TMenuItem* Item) const {
    const auto it = std::find(FItems.begin(), FItems.end(), Item);
    return it == FItems.end() ? -1 : static_cast<int>(it - FItems.begin());
}

void TMenuItem::Insert(int Index, TMenuItem* Item) {
    if (Item == nullptr || Item == this) {
        throw EInvalidOperation(QStringLiteral("Menu item cannot be inserted there"));
    }
    if (Item->FParent != nullptr) {
        throw EInvalidOperation(
            QStringLiteral("Menu item %1 is already in a menu").arg(Item->Name()));
    }
    // Index may equal Count, which appends.
    if (Index < 0 || Index > Count()) {
        throw EInvalidOperation(QStringLiteral("Menu index %1 out of range").arg(Index));
    }
    FItems.insert(FItems.begin() + Index, Item);
    Item->FParent = this;
    PlaceChild(Item);
}

void TMenuItem::PlaceChild(TMenuItem* Item) {
    QWidget* container = ChildContainer();
    if (container == nullptr) {
        return;
    }
    const int index = IndexOf(Item);
    // The action goes before the next sibling's; the last item gets nullptr, which appends.
    // Example: with A, B, C and B just inserted at 1, B goes before C's action.
    QAction* before = index + 1 < Count() ? FItems.at(index + 1)->Action() : nullptr;
    container->insertAction(before, Item->Action());
}

void TMenuItem::Remove(TMenuItem* Item) {
    const auto it = std::find(FItems.begin(), FItems.end(), Item);
    if (it == FItems.end()) {
        return;
    }
    FItems.erase(it);
    Item->FParent = nullptr;
    if (QWidget* container = ChildContainer()) {
        container->removeAction(Item->Action());
    }
}

QWidget* TMenuItem::ChildContainer() {
    if (FContainer != nullptr) {
        return FContainer;
    }
    if (FIsRoot) {
        return nullptr; // a main menu not shown on a form
    }
    // Asking a leaf for its container turns it into a submenu titled with the caption.
    if (!FSubMenu) {
        FSubMenu = std::make_unique<QMenu>(FCaption);
        FAction->setMenu(FSubMenu.get());
    }
    return FSubMenu.get();
}

void TMenuItem::AttachContainer(QWidget* Container) {
    // Moves every child action from the old container to the new one, appended in list order; a
    // null Container only detaches them.
    if (FContainer != nullptr) {
        for (TMenuItem* item : FItems) {
            FContainer->removeAction(item->Action());
        }
    }
    FContainer = Container;
    if (Container != nullptr) {
        for (TMenuItem* item : FItems) {
            Container->addAction(item->Action());
        }
    }
}

TMenuItem* TMenuItem::Find(const QString& ACaption) const {
    // Ampersands and case are ignored, so "&File" matches "file"; the first match in list order
    // wins.
    const auto plain = [](QString s) { return s.remove(u'&'); };
    for (TMenuItem* item : FItems) {
        if (plain(item->FCaption).compare(plain(ACaption), Qt::CaseInsensitive) == 0) {
            return item;
        }
    }
    return nullptr;
}

void TMenuItem::SetParentComponent(TComponent* Value) {
    if (auto* menu = qobject_cast<TMainMenu*>(Value)) {
        menu->Items()->Add(this);
    } else if (auto* item = qobject_cast<TMenuItem*>(Value)) {
        item->Add(this);
    } else {
        throw EInvalidOperation(QStringLiteral("a menu item can only be placed in a menu"));
    }
}

void TMenuItem::Click() {
    if (OnClick) {
        OnClick(this);
    }
}
