/*
 * Finds an item's index by linear search of its collection, returning -1 when absent, and forwards
 * item changes to the collection.
 */
#include "TCollectionItem.h"

#include "TCollection.h"

int TCollectionItem::Index() const {
    for (int i = 0; i < FCollection->Count(); ++i) {
        if (FCollection->Items(i) == this) {
            return i;
        }
    }
    return -1;
}

void TCollectionItem::Changed() {
    FCollection->Changed();
}
