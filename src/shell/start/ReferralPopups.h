#pragma once

#include "records/replies/JsonRespon.h"
#include "widgets/BannerPopup.h"

namespace rz {

/// Everything about inviting other families that opens over the world choice.
class ReferralPopups : public Widget {
public:
    /// When a bonus or newly-joined notice has been answered, so that the keys can go back to what is beneath.
    std::function<void()> onAnswered;
    ReferralPopups();

    /// How many families were invited; the first time, behind the referral terms.
    void PopuplistDownline(const JsonRespon::DownlineStatus& status);
    /// For a family that registered with another's code.
    void showBonus(const std::string& uplineName, int points);
    void showNewlyJoined(const std::vector<std::string>& names);
    void showBanner(PictureRef picture);

private:
    void addStatus();
    void addTerms();

    Ref<Popup> popupListDownlineGO_, tncRef_;
    Ref<Notice> popupreferralDownline_, popupReferralList_;
    Ref<Button> bonusOk_, joinedOk_;
    Ref<Label> jumlahRefLbl_, jmlhMenyelesaikanLbl_;
    Ref<BannerPopup> banner_;
};

}  // namespace rz
