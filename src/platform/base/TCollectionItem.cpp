#include "base/TCollectionItem.h"

// An item and its collection know each other, as in the classic design.
#include "base/TCollection.h"

int TCollectionItem::Index() const {
    for (int i = 0; i < FCollection->Count(); ++i) {
        if (FCollection->Items(i) == this) {
            return i;
        }
    }
    return -1;
}

void TCollectionItem::Changed() {
    FCollection->ItemChanged({});
}
