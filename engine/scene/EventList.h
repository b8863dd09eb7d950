// Ordered lists of scene-bound calls (dialog, tap and button events) wired by content.
#pragma once

#include <functional>
#include <vector>

using EventList = std::vector<std::function<void()>>;

// Fires each entry in order; an empty list fires nothing.
inline void fire(const EventList& events) {
    for (size_t i = 0; i < events.size(); ++i)
        if (events[i]) events[i]();
}
