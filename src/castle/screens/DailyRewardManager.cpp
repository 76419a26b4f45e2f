/*
 * Checks at the start whether a reward is due today, queues its pop-up and pays when it is
 * claimed. The saved ladder moves on at two moments, when the pop-up is really seen and when the
 * reward is taken, and each is followed by a save.
 */
#include "castle/screens/DailyRewardManager.h"

#include "castle/online/LumoraSendServer.h"
#include "castle/online/TotalScorePlayerOnline.h"
#include "castle/store/PrincessSaveManager.h"
#include "engine/content/Table.h"
#include "shell/account/LoginState.h"
#include "shell/boards/LadderPopup.h"
#include "shell/clock/DailyLadder.h"

namespace rz::castle {
namespace {

constexpr int rewardArea = 10;

// Works on the saved fields themselves, so offer() and climb() on this temporary change the save
// data.
DailyLadder ladder() { return {store().PSD->lastUserClaimReward, store().PSD->dayUserClaimed}; }

}  // namespace

void DailyRewardManager::start() {
    rewardValue_ = loadTable<std::vector<int>>("castle/screens/daily-reward");
    // On copies: other pop-ups may go first and lead out of the hall, which must not use up the day.
    std::string lastOffered = ladder().lastOffered;
    int today = ladder().day;
    if (DailyLadder{lastOffered, today}.offer(loginState().currentDate)) run(offerInTurn(today));
}

Routine DailyRewardManager::offerInTurn(int today) {
    const Ref<LadderPopup> uiRewardPanel = popups_->add<LadderPopup>("DailyReward", fill(), rewardValue_, today, "DAY");
    uiRewardPanel->onClaim = [this] { claimReward(); };
    popups_->showInTurn(*uiRewardPanel);
    // The queue may hold the pop-up back for a while; the day is used up once it is in view.
    co_await until([&] { return uiRewardPanel->shown(); });
    ladder().offer(loginState().currentDate);
    store().PrincessSaveData();
}

void DailyRewardManager::claimReward() {
    constexpr float timeToPost = 1;
    // Has to come before climb(), which changes the day that picks the reward.
    SendScore(rewardArea, rewardValue_.at(ladder().day));
    after(timeToPost, [] { TotalScorePlayerOnline::instance->getScoreOnline(); });
    ladder().climb();
    store().PrincessSaveData();
    store().PrincessLoadData();
}

void DailyRewardManager::SendScore(int area, int score) { LumoraSendServer::rssInstance->SendScore(area, score); }

}  // namespace rz::castle
