/*
 * Offers the day's reward at most once per run, and posts its score when the ladder pop-up is
 * claimed. With nothing to offer it returns an empty Ref, which Hub::answered accepts.
 */
#include "racing_ui/hub/DailyReward.h"

#include "engine/content/Table.h"
#include "engine/ui/Interface.h"
#include "racing/store/SavedScripts.h"
#include "racing_ui/UIScript.h"
#include "racing_ui/hub/OncePerRun.h"
#include "shell/account/LoginState.h"
#include "shell/boards/LadderPopup.h"
#include "shell/clock/DailyLadder.h"

namespace rz::racing {
namespace {

constexpr int rewardArea = 16;

DailyLadder ladder() { return {store().lastDateClaimed, store().dayClaimed}; }

void ClaimReward(int score) {
    UIScript::instance->PostScore(rewardArea, score);
    ladder().climb();
    store().saveData();
}

}  // namespace

Ref<Widget> offerDailyReward(Widget& parent) {
    // exchange marks the run as served whatever the ladder answers, and a second call stops before
    // it reaches offer().
    if (std::exchange(oncePerRun.claimed, true) || !ladder().offer(loginState().currentDate)) return {};
    store().saveData();
    const auto rewardValue = loadTable<std::vector<int>>("racing/rules/daily_reward");
    auto& panel = parent.add<LadderPopup>("RewardUI", fill(), rewardValue, ladder().day, "Hari");
    // The score is read now, before climb() moves the ladder on; day 0 is the table's first entry.
    panel.onClaim = [score = rewardValue.at(ladder().day)] { ClaimReward(score); };
    panel.show();
    // Return takes the day's reward; Escape would put it aside for the day.
    ui().focus.select(&panel.node().find("Ambil")->get<Button>());
    return panel;
}

}  // namespace rz::racing
