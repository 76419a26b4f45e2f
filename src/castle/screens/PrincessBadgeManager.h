#pragma once

#include "castle/screens/BadgeItem.h"
#include "widgets/Popup.h"

namespace rz::castle {

/// The badge screen: the eleven badges with their progress, each claimed once for its reward.
class PrincessBadgeManager : public Widget {
public:
    PrincessBadgeManager();

    /// Tells the backend of a claim, and changes nothing here.
    static void GetScorefromBadge(int badgeID);

private:
    void onEnable() override;
    /// Sends the claimed badges that the backend did not know of at the login.
    void start() override;
    void onDisable() override;

    Routine UnlockedBadge(int badge);
    void ClosePopUpOnline() { PopUpOnlineNotif_->hide(); }
    void announce(int badge);
    /// Once an announcement is closed, goes on to the next badge that is waiting, reward and all.
    void NotifBadgeAchievment();

    std::vector<Ref<BadgeItem>> listBadge_;
    Ref<Popup> PopUpBadge_;
    Ref<Widget> announcedPicture_;
    Ref<Label> uiBadgeDescription_, announcedReward_;
    Ref<Notice> PopUpOnlineNotif_;
};

}  // namespace rz::castle
