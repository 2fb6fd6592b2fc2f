/*
 * Each item this collection makes is a TStatusPanel, which Add and Items cast to.
 */
#include "controls/TStatusPanels.h"

std::unique_ptr<TCollectionItem> TStatusPanels::CreateItem() {
    return std::make_unique<TStatusPanel>(this);
}
