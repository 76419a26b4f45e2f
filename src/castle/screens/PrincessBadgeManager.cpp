/*
 * Shows the badges as cards and carries out their claims. A claim probes the network, marks the
 * badge in the saved list, redraws its card, adds the reward, saves, tells the backend and opens
 * the announcement. Closing the announcement starts the claim of the next waiting badge, so one
 * tap can work through them all. Claims that the account data from the login lacks are sent again
 * in start().
 */
#include "castle/screens/PrincessBadgeManager.h"

#include "castle/online/LumoraSendServer.h"
#include "castle/online/TotalScorePlayerOnline.h"
#include "castle/store/PrincessSaveManager.h"
#include "engine/audio/Audio.h"
#include "shell/account/LoginState.h"
#include "shell/backend/Request.h"
#include "widgets/Basics.h"
#include "widgets/Celebration.h"
#include "widgets/ScrollView.h"

namespace rz::castle {
namespace {

// Holds as long as Photos is the last badge and the numbering starts at 0. A badge added after it
// would get no card.
constexpr int badgeCount = int(CastleBadge::Photos) + 1;

PrincessBadgeInfo& entry(int badge) { return store().PSD->listPrincessBadge.at(badge); }
bool awaitsClaim(int badge) { return entry(badge).BadgeUnlocked && !entry(badge).BadgeAchieveNotified; }

}  // namespace

PrincessBadgeManager::PrincessBadgeManager() {
    addBackdrop(*this, "castle/hall/throne-room-day");
    Plate& panel = addPlate(*this, {Anchor::Center, {0, -52}, {1210, -144}, {0, 1}}, panelPlate());
    addRibbon(*this, at(Anchor::Top, {0, -20}, {460, 84}), "Lencana Istana");
    ScrollView& list = addScrollView(panel, "Badges", fill({16, 16}, {0, 4}), 2, {566, 150}, {14, 12});
    // The number is captured by value, since the loop is long over when the button is tapped.
    for (int badge = 0; badge < badgeCount; ++badge)
        listBadge_.emplace_back(list.content().add<BadgeItem>(fmt::format("Badge{}", badge), {}, badge,
                                                              [this, badge] { run(UnlockedBadge(badge)); }));

    PopUpBadge_ = addPopup(*this, "PopUpBadge", "Lencana Baru!", {620, 560});
    addConfetti(*PopUpBadge_);
    addRays(PopUpBadge_->panel(), centered({0, 104}, {400, 400}));
    announcedPicture_ = PopUpBadge_->panel().addGroup("announced", centered({0, 96}, {250, 250}));
    uiBadgeDescription_ = addLabel(PopUpBadge_->panel(), band(Anchor::Center, -62, 54, 40), "", inkText(42));
    announcedReward_ =
        addLabel(PopUpBadge_->panel(), band(Anchor::Center, -114, 44, 40), "", inkText(32).colored(theme().secondary));
    PopUpBadge_->addChoice({"Hore!", "ui/icon/check"}, [this] { NotifBadgeAchievment(); }).answersBack = true;

    PopUpOnlineNotif_ = addNotice(*this, "PopUpOnlineNotif", "Perlu Internet", "prop/satellite-antenna",
                                  "Sambungkan ke internet untuk mengambil hadiah lencana ini. Lencanamu tetap aman!");
    PopUpOnlineNotif_->addChoice({"Oke", "ui/icon/check"}, [this] { ClosePopUpOnline(); }).answersBack = true;
}

void PrincessBadgeManager::onEnable() {
    for (int badge = 0; badge < badgeCount; ++badge) {
        // earned() accepts a badge that is already unlocked, so the mark stays even if the
        // progress later drops below the goal.
        entry(badge).BadgeUnlocked = earned(entry(badge));
        listBadge_[badge]->display(entry(badge));
    }
}

void PrincessBadgeManager::start() {
    const std::vector<Loose<int>>& known = loginState().account().castle_badge;
    // The account's list may be shorter than the badge count, or empty; the smaller size bounds
    // the loop.
    for (int badge = 0; badge < std::min(badgeCount, int(known.size())); ++badge)
        if (entry(badge).BadgeAchieveNotified && known[badge] == 0) GetScorefromBadge(badge);
}

void PrincessBadgeManager::onDisable() {
    PopUpBadge_->hide();
    ClosePopUpOnline();
}

Routine PrincessBadgeManager::UnlockedBadge(int badge) {
    const bool reachable = co_await backend::probe();
    co_await seconds(backend::pauseAfterProbe);
    // Checked after the waits, because a second tap can start this routine again during them.
    // Nothing waits between here and the mark below, so one run alone gets through.
    if (!awaitsClaim(badge)) co_return;  // a second tap, overtaken by the first
    // Offline nothing is marked, and the reward can still be claimed later.
    if (!reachable) co_return PopUpOnlineNotif_->show();

    entry(badge).BadgeAchieveNotified = true;
    listBadge_[badge]->display(entry(badge));
    TotalScorePlayerOnline::instance->addScoreOnline(entry(badge).badgeReward);
    // Saved before the backend is told. If that message is lost, start() can find the badge
    // claimed here but 0 in the account, and send it again.
    store().PrincessSaveData();
    GetScorefromBadge(badge);
    announce(badge);
}

void PrincessBadgeManager::announce(int badge) {
    announcedPicture_->node().destroyChildren();
    addBadgePicture(*announcedPicture_, fill(), badge);
    uiBadgeDescription_->setText(entry(badge).BadgeName);
    // Points are promised to a player with an access token; others get praise without a number.
    announcedReward_->setText(loginState().hasAccessToken()
                                  ? fmt::format("Hadiah {} poin", withThousands(entry(badge).badgeReward))
                                  : "Kamu hebat!");
    PopUpBadge_->show();
    popIn(*announcedPicture_, 0.15f);
    playSound("sound/badge");
}

void PrincessBadgeManager::NotifBadgeAchievment() {
    constexpr float pause = 0.5f;
    after(pause, [this] {
        // Takes the lowest waiting number and stops, as that claim brings its own announcement.
        // With 2 and 5 waiting, closing the pop-up of 2 claims 5, and closing that one finds
        // nothing more.
        for (int badge = 0; badge < badgeCount; ++badge)
            if (awaitsClaim(badge)) return void(run(UnlockedBadge(badge)));
    });
}

void PrincessBadgeManager::GetScorefromBadge(int badgeID) {
    LumoraSendServer::rssInstance->SendScorefromBadge(badgeID);
}

}  // namespace rz::castle
