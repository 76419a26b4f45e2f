#pragma once

#include <functional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace rz {

/// Calls its listeners in the order they connected. A listener lasts as long as its owner, so none has to disconnect.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    void connect(const Object& owner, Listener listener) { slots_.push_back({owner, std::move(listener)}); }
    void disconnect(const Object& owner) {
        std::erase_if(slots_, [&](const Slot& slot) { return slot.owner == &owner; });
    }

    void operator()(Args... args) {
        std::erase_if(slots_, [](const Slot& slot) { return !slot.owner; });
        // A copy, because a listener may connect or disconnect.
        for (const Slot& slot : std::vector(slots_))
            if (slot.owner) guarded([&] { slot.listener(args...); });
    }

private:
    struct Slot {
        Ref<const Object> owner;
        Listener listener;
    };
    std::vector<Slot> slots_;
};

}  // namespace rz
