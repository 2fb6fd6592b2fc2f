/*
 * Reaches the one registered widget set, raising EWidgetSetError when none is, and registers a new
 * one by swapping, which returns the previous one.
 */
#include "WidgetSet.h"

#include "system/Exception.h"

WidgetSet& WidgetSet::Current() {
    if (!FCurrent) {
        throw EWidgetSetError(QStringLiteral(
            "No widget set is registered: the program registers one at start, before it makes "
            "its application object"));
    }
    return *FCurrent;
}

std::unique_ptr<WidgetSet> RegisterWidgetSet(std::unique_ptr<WidgetSet> Set) {
    std::swap(WidgetSet::FCurrent, Set);
    return Set;
}
