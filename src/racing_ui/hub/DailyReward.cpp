#include "racing_ui/hub/DailyReward.h"

#include "engine/audio/Audio.h"
#include "engine/content/Table.h"
#include "racing/store/SavedScripts.h"
#include "racing_ui/UIScript.h"
#include "racing_ui/hub/OncePerRun.h"
#include "shell/account/LoginState.h"
#include "shell/clock/DailyLadder.h"
#include "widgets/Basics.h"
#include "widgets/Celebration.h"
#include "widgets/Popup.h"
#include "widgets/Sway.h"

namespace rz::racing {
namespace {

constexpr int rewardArea = 16;
constexpr float secondsUntilClosed = 1;

DailyLadder ladder() { return {store().lastDateClaimed, store().dayClaimed}; }

class RewardPanel : public Popup {
public:
    RewardPanel() : Popup("Hadiah Harian", {1120, 500}) {
        addLabel(panel(), band(Anchor::Top, -56, 44, 40), "Datang setiap hari, hadiahnya makin besar!", inkText(30));
        for (int day = 0; day < DailyLadder::days; ++day) addDay(day, day - ladder().day);
        claim_ = addButton(panel(), at(Anchor::Bottom, {0, 34}, {300, 92}), {"Ambil", "prop/wrapped-gift"},
                           [this] { ClaimReward(); });
        addCloseButton();
    }

private:
    void addDay(int day, int daysAhead) {
        const Vec2 place{float(day - 3) * 150, 8};
        const Color color = daysAhead < 0 ? palette::green : daysAhead == 0 ? palette::orange : palette::blue;
        Button& card = panel().add<Button>(fmt::format("day{}", day + 1), centered(place, {136, 216}));
        card.touchable = card.focusable = daysAhead == 0;
        addPlate(card, fill(), cardPlate(color));
        addLabel(card, band(Anchor::Top, -14, 36), fmt::format("Hari {}", day + 1), outlinedText(27));
        if (daysAhead == 0) addRays(card, centered({0, 6}, {190, 190}));
        const char* cover = day == DailyLadder::days - 1 ? "prop/trophy" : "prop/wrapped-gift";
        card.icon = addPicture(card, centered({0, 6}, Vec2(daysAhead < 0 ? 64 : 88)),
                               daysAhead < 0    ? "ui/icon/check"
                               : daysAhead == 0 ? "prop/coin"
                                                : cover);
        addLabel(card, band(Anchor::Bottom, 18, 44), std::to_string(rewardValue_.at(day)), outlinedText(34));
        if (daysAhead != 0) return;
        card.onClick = [this] { ClaimReward(); };
        today_ = sway(card, {.bob = 5, .pulse = 0.03f, .period = 1.2f});
    }

    void ClaimReward() {
        if (claim_->locked()) return;
        claim_->setLocked(true);
        playSound("sound/coins");
        sparkle(*today_);
        today_->icon->picture = "ui/icon/check";
        UIScript::instance->PostScore(rewardArea, rewardValue_.at(ladder().day));
        ladder().climb();
        store().saveData();
        after(secondsUntilClosed, [this] { hide(); });
    }

    const std::vector<int> rewardValue_ = loadTable<std::vector<int>>("racing/rules/daily_reward");
    Ref<Button> claim_, today_;
};

}  // namespace

void offerDailyReward(Widget& parent) {
    if (std::exchange(oncePerRun.claimed, true) || !ladder().offer(loginState().currentDate)) return;
    store().saveData();
    parent.add<RewardPanel>("RewardUI", fill()).show();
}

}  // namespace rz::racing
