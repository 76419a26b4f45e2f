#pragma once

#include "castle/hall/PopupQueue.h"
#include "shell/backend/Fetch.h"

namespace rz::castle {

/// Offers the castle's seven-day reward, once a day by the server's calendar.
class DailyRewardManager : public Component {
public:
    explicit DailyRewardManager(PopupQueue& popups) : popups_(popups) {}

    static void SendScore(int area, int score);
    /// The time by a public web site, which the ladder does not go by.
    static Task<std::optional<DateTime>> GetNetTime() { return backend::fetchWebTime(); }

private:
    void start() override;
    Routine offerInTurn(int today);
    void claimReward();

    Ref<PopupQueue> popups_;
    std::vector<int> rewardValue_;
};

}  // namespace rz::castle
