/*
 * Lays out the two world cards with the greeting above and the offers below. The cloud, referral
 * and banner buttons start hidden and appear when the account or a loaded picture calls for them.
 * Focus goes to a card when the panel is enabled, and again once a referral pop-up is answered.
 */
#include "shell/start/WorldChoice.h"

#include "engine/ui/Interface.h"
#include "shell/account/LoginState.h"
#include "widgets/Basics.h"
#include "widgets/Sway.h"

namespace rz {

WorldChoice::WorldChoice() : back(addBackButton(*this, {})) {
    constexpr Vec2 cardSize{500, 440};
    parentTittle_ = addLabel(*this, at(Anchor::Top, {0, -22}, {760, 66}), "", outlinedText(56).onOneLine());
    // The cards are 500 wide with centres at -272 and 272, so they span -522 to -22 and 22 to 522,
    // with a gap of 44.
    castle = add<WorldButton>("CastleWorld", centered({-272, 8}, cardSize), GameType::LumoraCastle,
                              WorldButton::Look{"Lumora Castle", "start/castle-card", palette::pink});
    racing = add<WorldButton>("RacingWorld", centered({272, 8}, cardSize), GameType::Vrumbo,
                              WorldButton::Look{"Turbo Trail", "start/racing-card", palette::orange});

    // Two buttons share this place, so callers must show only one at a time.
    const Layout underTheCards = at(Anchor::Bottom, {0, 22}, {520, 80});
    googleBtn = addButton(*this, underTheCards, {"Simpan progres di awan", "prop/cloud", palette::blue}, {});
    googleBtn->hide();
    // `referrals` is created further down; the callback reads it only at the tap.
    referralCode_ = addButton(*this, underTheCards, {"Referral", "prop/love-letter", palette::purple},
                              [this] { referrals->PopuplistDownline(loginState().account().downline_status); });
    addLabel(*referralCode_, at(Anchor::Top, {0, 17}, {300, 30}), "Kode untuk mengajak teman", outlinedText(22));
    referralCode_->hide();

    bannerGO_ = add<Button>("Banner", at(Anchor::BottomRight, {-22, 18}, {184, 112}),
                            [this] { referrals->showBanner(bannerGO_->icon->picture); });
    addPlate(*bannerGO_, fill(), {.color = white, .corner = 14, .lip = 5, .shadow = true});
    bannerGO_->icon = addPicture(*bannerGO_, fill({7, 8}, {0, 2}), {});
    sway(*bannerGO_, {.rock = 2.5f}).hide();

    referrals = add<ReferralPopups>("Referrals", fill());
    referrals->onAnswered = [this] { takeFocus(); };
}

void WorldChoice::takeFocus() {
    const std::optional<GameType> last = WorldButton::lastEntered();
    // An empty optional never equals a world, so a family that has entered none starts on the
    // castle.
    ui().focus.select(last == GameType::Vrumbo ? racing.get() : castle.get());
}

void WorldChoice::greet(const std::string& name) { parentTittle_->setText(" HAI, {}", name.empty() ? "Teman" : name); }

void WorldChoice::showReferralCode(const std::string& text) {
    referralCode_->label->setText(text);
    referralCode_->show(!text.empty());
}

void WorldChoice::showBanner(PictureRef picture) {
    bannerGO_->icon->picture = std::move(picture);
    bannerGO_->show();
}

}  // namespace rz
