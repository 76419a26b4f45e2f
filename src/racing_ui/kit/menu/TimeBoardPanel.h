#pragma once

#include "widgets/Basics.h"
#include "widgets/ScrollView.h"

namespace rz::racing {

/// The best time-trial runs of one track, quickest first.
class TimeBoardPanel : public Plate {
public:
    static constexpr std::size_t MaxScoreDisplay = 50;

    TimeBoardPanel();

    void UpdateLeaderboard(const std::string& scene);

private:
    Label& txt_OnLeaderboard_LCD_Name;
    ScrollView& rows_;
};

}  // namespace rz::racing
