#pragma once
// A list of items of one class, as a control owns it behind a property such as a status bar's
// Panels. A stored layout writes it as < item ... end item ... end >; the reader clears the
// collection, then adds and fills one item per entry. OnChange follows every change of the
// list or of an item.
//
// Owns its items.

#include "base/Badge.h"
#include "base/TCollectionItem.h"
#include "base/Types.h"

#include <QObject>
#include <memory>
#include <vector>

class TCollection : public QObject {
    Q_OBJECT

public:
    TCollection() = default;
    ~TCollection() override;
    TCollection(const TCollection&) = delete;
    TCollection& operator=(const TCollection&) = delete;

    int Count() const { return static_cast<int>(FItems.size()); }
    TCollectionItem* Items(int Index) const { return FItems.at(Index).get(); }
    // Appends a new item of the collection's class.
    TCollectionItem* Add();
    void Delete(int Index);
    void Clear();
    // Makes this collection a copy of Source, item by item.
    void Assign(const TCollection& Source);

    TNotifyEvent OnChange;
    // An item of this collection changed.
    void ItemChanged(Badge<TCollectionItem>) { Changed(); }

protected:
    virtual std::unique_ptr<TCollectionItem> CreateItem() = 0;

private:
    void Changed();

    std::vector<std::unique_ptr<TCollectionItem>> FItems;
};
