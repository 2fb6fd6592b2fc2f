#pragma once
// The panels of a status bar, left to right.

#include "base/TCollection.h"
#include "controls/TStatusPanel.h"

class TStatusPanels : public TCollection {
    Q_OBJECT

public:
    TStatusPanels() = default;

    TStatusPanel* Add() { return static_cast<TStatusPanel*>(TCollection::Add()); }
    TStatusPanel* Items(int Index) const {
        return static_cast<TStatusPanel*>(TCollection::Items(Index));
    }

protected:
    std::unique_ptr<TCollectionItem> CreateItem() override;
};
