#pragma once
// Entry points through which a widget set reports toolkit events take this key. Only a widget
// set can make one (WidgetSet::MakeKey), so the kit cannot call those entry points.

class BackendKey {
    BackendKey() = default;

    friend class WidgetSet;
};
