/*
 * Shows waiting pop-ups in order of arrival, one per frame at most, and only while no Veil below
 * is live.
 */
#include "castle/hall/PopupQueue.h"

#include "widgets/Popup.h"

namespace rz::castle {

bool PopupQueue::anyOpen() const { return std::ranges::any_of(node().findAllBelow<Veil>(), &Veil::live); }

void PopupQueue::lateUpdate() {
    if (waiting_.empty() || anyOpen()) return;
    if (waiting_.front()) waiting_.front()->show();
    waiting_.pop_front();
}

}  // namespace rz::castle
