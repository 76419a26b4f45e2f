#pragma once

#include "castle/hall/PopupQueue.h"

namespace rz::castle {

/// What the hall and the backend tell each other as it opens: the castle's banner and last month's winners, once a
/// run, and the lists of what the family has scanned.
class HallNews : public Component {
public:
    explicit HallNews(PopupQueue& popups) : popups_(popups) {}

private:
    void start() override;
    Routine fetchBanner();
    void showWinners();
    void checkMarkerLumoraList();
    void checkPackaginglist();

    Ref<PopupQueue> popups_;
};

}  // namespace rz::castle
