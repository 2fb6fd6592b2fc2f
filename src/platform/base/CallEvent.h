#pragma once
// Calls an event's handler, when it has one. The handler runs from a copy: it may replace or
// clear the event it was called through, or destroy the object that holds it, and a
// std::function must not be replaced or destroyed while it runs.

#include <utility>

template <class Event, class... Args> void CallEvent(const Event& Handlers, Args&&... Arguments) {
    if (Handlers) {
        const Event handler = Handlers;
        handler(std::forward<Args>(Arguments)...);
    }
}
