/*
 * Builds the referral popups up front, and lets the show methods fill in their contents before
 * opening them. The status popup holds two counters, and the terms popup opens with it until the
 * terms are accepted, which is remembered in prefs(). The bonus and newcomer notices share one
 * answer handler that passes the press on through onAnswered.
 */
#include "shell/start/ReferralPopups.h"

#include "engine/content/Table.h"
#include "engine/core/Text.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Interface.h"
#include "widgets/Basics.h"
#include "widgets/Celebration.h"
#include "widgets/Toggle.h"

namespace rz {
namespace {

// Acceptance is stored under this exact text, so a different key would bring the terms back for
// families that have agreed.
constexpr std::string_view termsAcceptedKey = "referaltnc";

// Returns the label for the figure and not the card, so that the number can be filled in later,
// while the icon and caption stay fixed. The figure is empty until then.
Label& addCounter(Widget& panel, float x, PictureRef icon, std::string caption) {
    Plate& card = addPlate(panel, centered({x, -44}, {300, 250}), wellPlate());
    addPicture(card, at(Anchor::Top, {0, -16}, {96, 96}), std::move(icon));
    addLabel(card, band(Anchor::Bottom, 14, 56, 14), std::move(caption), inkText(24));
    return addLabel(card, band(Anchor::Center, -22, 60, 14), "", inkText(56).colored(theme().secondary));
}

void SetToogleRefSubmit(bool agreed, Button& submit) {
    submit.setLocked(!agreed);
    // Ticking the box is what records the acceptance; the button it unlocks only closes the popup.
    if (agreed) prefs().setInt(termsAcceptedKey, 1);
}

}  // namespace

ReferralPopups::ReferralPopups() {
    addStatus();
    addTerms();

    popupreferralDownline_ = addNotice(*this, "ReferralBonus", "Kejutan Referral!", "prop/wrapped-gift", "");
    // Reads onAnswered at the moment of the press, so the owner can set it after construction or
    // leave it empty.
    const auto answered = [this] {
        if (onAnswered) onAnswered();
    };
    bonusOk_ = popupreferralDownline_->addChoice({"Asyik!", "ui/icon/check"}, answered);
    bonusOk_->answersBack = true;
    addConfetti(*popupreferralDownline_);

    popupReferralList_ = addNotice(*this, "NewlyJoined", "Teman Baru", "prop/party-popper", "");
    joinedOk_ = popupReferralList_->addChoice({"Hore!", "ui/icon/check"}, answered);
    joinedOk_->answersBack = true;

    banner_ = add<BannerPopup>("ReferralBanner", fill());
}

void ReferralPopups::addStatus() {
    popupListDownlineGO_ = addPopup(*this, "ReferralStatus", "Ajak Teman", {720, 450});
    Widget& panel = popupListDownlineGO_->panel();
    addLabel(panel, band(Anchor::Top, -56, 76, 50), "Bagikan kode referralmu supaya teman-temanmu ikut bermain!",
             inkText(28));
    // Cards 300 wide, centred at -164 and 164, leave 28 between them and 46 on either side of the
    // 720-wide panel.
    jumlahRefLbl_ = addCounter(panel, -164, "prop/love-letter", "Teman yang bergabung");
    jmlhMenyelesaikanLbl_ = addCounter(panel, 164, "prop/trophy", "Sudah menyelesaikan misi");
    popupListDownlineGO_->addCloseButton();
}

void ReferralPopups::addTerms() {
    tncRef_ = addPopup(*this, "ReferralTerms", "Syarat Referral", {860, 560});
    Widget& panel = tncRef_->panel();
    const auto terms = loadTable<std::vector<std::string>>("start/referral-terms");
    // One well to a term, as the castle's agreement lays out its own, so that the page reads as a list.
    Grid& rows = addGrid(panel, at(Anchor::Top, {0, -62}, {}), 1, {736, 62}, {0, 8});
    for (const std::string& term : terms)
        addLabel(addPlate(rows, centered({}, rows.cell), wellPlate()), fill({20, 4}), term,
                 inkText(24).aligned(Anchor::Left));
    // Closing the terms with this button also hides the status popup, whereas agreeing leaves it
    // open with its counts.
    tncRef_->addCloseButton([this] { popupListDownlineGO_->hide(); });

    // PopuplistDownline() finds the box by this node name to give it the focus, so the two texts
    // must stay the same.
    Toggle& agreed = addCheckBox(panel, "ReferralTermsBox", at(Anchor::BottomLeft, {56, 44}, {420, 80}),
                                 "Saya menyetujui syarat referral");
    Button& submit = addButton(panel, at(Anchor::BottomRight, {-50, 40}, {270, 88}), {"Setuju", "ui/icon/check"},
                               [this] { tncRef_->hide(); });
    submit.setLocked(true);
    // submit refers to a button that belongs to the panel, not to a local object, so the handler
    // can keep the reference after addTerms() returns.
    agreed.onChange = [&submit](bool on) { SetToogleRefSubmit(on, submit); };
}

void ReferralPopups::PopuplistDownline(const JsonRespon::DownlineStatus& status) {
    jumlahRefLbl_->setText(status.downline);
    jmlhMenyelesaikanLbl_->setText(status.missions);
    popupListDownlineGO_->show();
    // A stored 0 means the terms are still to be accepted. The counts are filled in and shown
    // before this test, so they are ready once the family agrees.
    if (prefs().getInt(termsAcceptedKey) != 0) return;
    tncRef_->show();
    // Agreeing comes before the way on, which stays locked until then.
    ui().focus.select(&tncRef_->panel().node().find("ReferralTermsBox")->get<Toggle>());
}

void ReferralPopups::showBonus(const std::string& uplineName, int points) {
    popupreferralDownline_->text->setText("Kamu diajak oleh {}. Ada bonus {} poin untukmu di kedua dunia!", uplineName,
                                          withThousands(points));
    popupreferralDownline_->show();
    // The focus goes to the notice's only choice here, and the handler behind that button lets the
    // owner take it back.
    ui().focus.select(bonusOk_.get());
    sparkle(*popupreferralDownline_->picture);
}

void ReferralPopups::showNewlyJoined(const std::vector<std::string>& names) {
    // The names Ani and Budi give the second line "Ani, Budi". An empty list would open the notice
    // with its heading alone, which is why debugLogin() tests for one first.
    popupReferralList_->text->setText("Baru bergabung dengan kodemu:\n{}", join(names, ", "));
    popupReferralList_->show();
    ui().focus.select(joinedOk_.get());
}

void ReferralPopups::showBanner(PictureRef picture) {
    banner_->setPicture(std::move(picture));
    banner_->show();
}

}  // namespace rz
