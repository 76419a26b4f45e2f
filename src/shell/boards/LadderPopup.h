#pragma once

#include "widgets/Popup.h"

namespace rz {

/// The seven days of a daily reward, with today's waiting to be claimed. It closes by itself after the claim.
class LadderPopup : public Popup {
public:
    /// Each day's caption is `dayWord` and its number. `today` counts from 0.
    LadderPopup(const std::vector<int>& rewardValue, int today, std::string_view dayWord);

    /// Once, however fast the player taps.
    std::function<void()> onClaim;

private:
    void addDay(int day, int daysAhead, std::string caption, int points);
    void claim();

    Ref<Button> claim_, today_;
};

}  // namespace rz
