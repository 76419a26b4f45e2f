#pragma once

#include <deque>

#include "engine/ui/Widget.h"

namespace rz::castle {

/// The layer of the hall's pop-ups. Those that come unasked take turns, so that they never pile up.
class PopupQueue : public Widget {
public:
    static inline Ref<PopupQueue> instance;

    PopupQueue() { instance = this; }

    /// Shows a hidden pop-up of this layer as soon as no other one is open.
    void showInTurn(Widget& popup) { waiting_.emplace_back(popup); }
    /// One is open, or about to be.
    bool busy() const { return !waiting_.empty() || anyOpen(); }

private:
    bool anyOpen() const;
    void lateUpdate() override;

    std::deque<Ref<Widget>> waiting_;
};

}  // namespace rz::castle
