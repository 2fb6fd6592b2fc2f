/*
 * Keeps its owned items in a vector of unique pointers and calls OnChange after each Add, Delete,
 * non-empty Clear and Assign, while items report their own changes through ItemChanged. Assign
 * silences OnChange while it rebuilds, so a copy of any length raises one notification.
 */
#include "base/TCollection.h"

#include "base/CallEvent.h"
#include "system/Exception.h"

#include <QScopedValueRollback>

TCollection::~TCollection() {
    OnChange = nullptr;
}

TCollectionItem* TCollection::Add() {
    FItems.push_back(CreateItem());
    Changed();
    return FItems.back().get();
}

void TCollection::Delete(int Index) {
    // Index must lie in 0..Count()-1; with 3 items, Delete(3) throws and leaves both the list and
    // OnChange untouched.
    if (Index < 0 || Index >= Count()) {
        throw EInvalidOperation(QStringLiteral("List index out of bounds (%1)").arg(Index));
    }
    FItems.erase(FItems.begin() + Index);
    Changed();
}

void TCollection::Clear() {
    // An empty Clear changes nothing, so it raises no OnChange.
    if (FItems.empty()) {
        return;
    }
    FItems.clear();
    Changed();
}

void TCollection::Assign(const TCollection& Source) {
    // Assigning to itself would clear the very items it is about to read, so it returns at once.
    if (&Source == this) {
        return;
    }
    {
        // One notification for the whole copy.
        const QScopedValueRollback quiet(OnChange, TNotifyEvent());
        FItems.clear();
        for (const auto& item : Source.FItems) {
            FItems.push_back(CreateItem());
            FItems.back()->Assign(*item);
        }
    }
    Changed();
}

void TCollection::Changed() {
    CallEvent(OnChange, this);
}
