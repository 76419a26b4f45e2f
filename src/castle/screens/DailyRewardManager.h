#pragma once

#include "castle/hall/PopupQueue.h"

namespace rz::castle {

/// Offers the castle's seven-day reward, once a day by the server's calendar.
class DailyRewardManager : public Component {
public:
    explicit DailyRewardManager(PopupQueue& popups) : popups_(popups) {}

private:
    void start() override;
    Routine offerInTurn(int today);
    void claimReward();

    Ref<PopupQueue> popups_;
    std::vector<int> rewardValue_;
};

}  // namespace rz::castle
