/*
 * Keeps a tree of menu items, each with its ordered children and a widget-set object created along
 * with it. Setters store a value and pass it at once to that object. Insert and Remove update the
 * child list, the parent link and the widget-set tree together. Destroying an item first deletes
 * its children and then detaches the item from its parent. SetParentComponent places a streamed
 * item under a main menu's root or under another item, and Chosen from the widget set runs Click,
 * which calls OnClick.
 */
#include "controls/TMenuItem.h"

#include "base/CallEvent.h"
#include "controls/Accelerators.h"
#include "system/Exception.h"
// A stored layout places an item in a main menu or in another item, as in the classic design.
#include "controls/TMainMenu.h"
#include "ws/WSMenuItem.h"
#include "ws/WidgetSet.h"

#include <algorithm>

TMenuItem::TMenuItem(TComponent* AOwner)
    : TComponent(AOwner), FHandle(WidgetSet::Current().CreateMenuItem(this)) {}

TMenuItem::~TMenuItem() {
    while (!FItems.empty()) {
        TMenuItem* child = FItems.back();
        // Removed before delete, so the child's destructor finds FParent null and does not remove
        // itself a second time.
        Remove(child);
        delete child;
    }
    if (FParent != nullptr) {
        FParent->Remove(this);
    }
}

void TMenuItem::SetCaption(const QString& Value) {
    FCaption = Value;
    FHandle->SetCaption(Value);
}

void TMenuItem::SetChecked(bool Value) {
    FChecked = Value;
    FHandle->SetChecked(Value);
}

void TMenuItem::SetEnabled(bool Value) {
    FEnabled = Value;
    FHandle->SetEnabled(Value);
}

void TMenuItem::SetVisible(bool Value) {
    FVisible = Value;
    FHandle->SetVisible(Value);
}

int TMenuItem::IndexOf(const TMenuItem* Item) const {
    const auto it = std::find(FItems.begin(), FItems.end(), Item);
    return it == FItems.end() ? -1 : static_cast<int>(it - FItems.begin());
}

void TMenuItem::Insert(int Index, TMenuItem* Item) {
    if (Item == nullptr || Item == this) {
        throw EInvalidOperation(QStringLiteral("Menu item cannot be inserted there"));
    }
    // An item has at most one parent; moving it means removing it from the old one first.
    if (Item->FParent != nullptr) {
        throw EInvalidOperation(
            QStringLiteral("Menu item %1 is already in a menu").arg(Item->Name()));
    }
    // Index equal to Count appends, which is how Add calls it.
    if (Index < 0 || Index > Count()) {
        throw EInvalidOperation(QStringLiteral("Menu index %1 out of range").arg(Index));
    }
    FItems.insert(FItems.begin() + Index, Item);
    Item->FParent = this;
    // The widget-set object places the child before its new next sibling. Example: inserting at 1
    // into A, B, C puts it before B, which is now at 2; at the end the sibling is null and the
    // child goes last.
    TMenuItem* before = Index + 1 < Count() ? FItems.at(Index + 1) : nullptr;
    FHandle->InsertChild(Item->Handle(), before != nullptr ? before->Handle() : nullptr);
}

void TMenuItem::Remove(TMenuItem* Item) {
    const auto it = std::find(FItems.begin(), FItems.end(), Item);
    // An item that is not a child is ignored.
    if (it == FItems.end()) {
        return;
    }
    FItems.erase(it);
    Item->FParent = nullptr;
    FHandle->RemoveChild(Item->Handle());
}

TMenuItem* TMenuItem::Find(const QString& ACaption) const {
    const QString caption = WithoutAccelerators(ACaption);
    for (TMenuItem* item : FItems) {
        // Example: "&File" matches "file" and "F&ile"; the first match in order wins.
        if (WithoutAccelerators(item->FCaption).compare(caption, Qt::CaseInsensitive) == 0) {
            return item;
        }
    }
    return nullptr;
}

TMenuItem* TMenuItem::FindExact(const QString& ACaption) const {
    const auto it = std::find_if(FItems.begin(), FItems.end(),
                                 [&](const TMenuItem* item) { return item->FCaption == ACaption; });
    return it == FItems.end() ? nullptr : *it;
}

void TMenuItem::SetParentComponent(TComponent* Value) {
    // A main menu takes the item under its root item, not as a child of the menu component.
    if (auto* menu = qobject_cast<TMainMenu*>(Value)) {
        menu->Items()->Add(this);
    } else if (auto* item = qobject_cast<TMenuItem*>(Value)) {
        item->Add(this);
    } else {
        throw EInvalidOperation(QStringLiteral("a menu item can only be placed in a menu"));
    }
}

// The badge lets only the widget-set object report a choice.
void TMenuItem::Chosen(Badge<WSMenuItem>) {
    Click();
}

void TMenuItem::Click() {
    CallEvent(OnClick, this);
}
