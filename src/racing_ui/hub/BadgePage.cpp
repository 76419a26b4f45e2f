/*
 * Shows the badges on a carousel and lets the child claim the reward of the centred one. Each
 * opening recounts the progress, builds the medals anew and centres the first badge that can be
 * claimed. Centring leads to PreviewBadge, which sets badgeSelected, and the claim and its button
 * work from that number. Whether a badge is earned or claimed is read from the store each time and
 * not kept here.
 */
#include "racing_ui/hub/BadgePage.h"

#include "engine/audio/Audio.h"
#include "racing_ui/PostToDatabase.h"
#include "racing_ui/hub/BadgeStatus.h"
#include "racing_ui/hub/Cards.h"
#include "racing_ui/hub/Hub.h"
#include "racing_ui/hub/Showroom.h"
#include "widgets/Celebration.h"
#include "widgets/Sway.h"

namespace rz::racing {
namespace {

bool earned(int badge) {
    // The saved list and the badge table share one numbering, so the table needs an entry for
    // every badge number in use.
    return store().badgesList[badge].badgeProgress >= listDeskripsiBadge()[badge].completeProgress;
}
bool claimed(int badge) { return store().badgesList[badge].badgeClaim; }
bool claimable(int badge) { return earned(badge) && !claimed(badge); }

Widget& addMedal(Widget& parent, int badge, float side) {
    const BadgeStatus& status = listDeskripsiBadge()[badge];
    Widget& medal = parent.addGroup("medal", centered({}, Vec2(side)));
    // Depends on earned alone, so a medal keeps its colours after its reward has been claimed.
    medal.grey = !earned(badge);
    addPicture(medal, fill(), "racing/hub/medal");
    addPlate(medal, centered({0, side * 0.09f}, Vec2(side * 0.54f)),
             {.color = status.color, .corner = side, .gloss = true});
    addPicture(medal, centered({0, side * 0.09f}, Vec2(side * 0.38f)), status.icon);
    return medal;
}

}  // namespace

BadgePage::BadgePage(Hub& hub) : Page(hub) {
    rays_ = addRays(*this, centered({-330, 50}, {560, 560}));
    previewBadge = sway(addGroup("previewBadge", centered({-330, 30}, {})), {.bob = 5, .rock = 2});
    addHeader("Lencana", to(&Hub::MainMenu));

    Plate& panel = addPlate(*this, centered({230, 30}, {640, 370}), boardPlate());
    tittleBadge = addLabel(panel, band(Anchor::Top, -22, 62, 34), "", {48, palette::gold});
    descBadge = addLabel(panel, band(Anchor::Top, -88, 84, 34), "", {.size = 29});
    progress_ = addBoardBar(panel, band(Anchor::Top, -186, 44, 50), palette::green);
    progressTxt = panel.add<Label>("progressTxt", band(Anchor::Top, -186, 44), "", outlinedText(30));
    rewardBadge = addPill(panel, at(Anchor::Bottom, {0, 62}, {400, 62}), "prop/coin", "");
    failure_ = addLabel(panel, band(Anchor::Bottom, 18, 36, 24), "Hadiah belum bisa diambil. Coba lagi nanti, ya.",
                        {24, palette::pink});

    carousel_ = addCardCarousel(*this, "BadgeCollection");
    carousel_->onCentred = [this](int number) { PreviewBadge(number); };
    // The claim belongs to the hub, so that its reply counts after the page has been left.
    buttonClaim = addForwardButton({"REDEEM REWARD", "prop/wrapped-gift"}, [this] { this->hub.run(BadgeClaim()); });
    buttonClaim->node().name = "buttonClaim";
    // Found by its node name, so the button must already exist below this page, and renaming it
    // would break the lookup.
    moveRight_ = node().find("MoveRight")->get<Button>();
}

void BadgePage::opened() {
    hub.showroom->showScenery("garage", true);
    // Must run before the loop, because both the medals' grey and the search for a claimable badge
    // read the counted progress.
    countBadgeProgress(store());
    carousel_->clear();
    int first = -1;
    for (int badge = 0; badge < SavedScripts::badgeCount; ++badge) {
        addMedal(carousel_->addItem(fmt::format("badge{}", badge)), badge, 130);
        if (first < 0 && claimable(badge)) first = badge;
    }
    // If badges 2 and 5 can be claimed, the row starts at 2. If none can, first is still -1 and
    // the row starts at 0.
    carousel_->startAt(std::max(first, 0));
    // Return alone takes a reward that waits; otherwise the keys start on the row.
    firstFocus = first >= 0 ? buttonClaim : moveRight_;
}

void BadgePage::PreviewBadge(int number) {
    badgeSelected = number;
    const BadgeStatus& status = listDeskripsiBadge()[number];
    const int progress = store().badgesList[number].badgeProgress;
    // The group stays and keeps its sway; only the medal inside is replaced. Without this the
    // medals would pile up on one another.
    previewBadge->node().destroyChildren();
    popIn(addMedal(*previewBadge, number, 360));
    rays_->show(earned(number));
    tittleBadge->setText(status.nama);
    descBadge->setText(status.deskripsi);
    rewardBadge->setText("Reward score : {}", status.reward);
    // The collector's count starts below zero, as the first three cards do not count; a child sees none yet.
    progressTxt->setText("{}/{}", std::max(progress, 0), status.completeProgress);
    // The bar is held between 0 and 1, while the text shows any surplus: 15 of 10 fills the bar
    // and reads "15/10". The table must not give 0 as the goal, since it is the divisor.
    progress_->value = clamp01(float(progress) / float(status.completeProgress));
    failure_->hide();
    showClaimButton();
}

void BadgePage::showClaimButton() {
    buttonClaim->label->setText(claimed(badgeSelected) ? "CLAIMED" : "REDEEM REWARD");
    // isProses stands for the whole page, so a running claim locks the button for every badge, not
    // only for the one being claimed.
    buttonClaim->setLocked(isProses || !claimable(badgeSelected));
}

Routine BadgePage::BadgeClaim() {
    // Tests and sets the flag in one step, so a second press during a claim ends here without
    // another request.
    if (std::exchange(isProses, true)) co_return;
    showClaimButton();
    const bool granted = co_await PostToDatabase::PostBadge(badgeSelected);
    isProses = false;
    // The carousel can turn while the reply is awaited, so the button is worked out again for the
    // badge that is centred now.
    showClaimButton();
    failure_->show(!granted);
    // The flag and the button are already up to date here, so a page left during the claim is not
    // locked at the next visit. Only the sound and the sparkle are dropped.
    if (!granted || !live()) co_return;
    playSound("sound/badge");
    sparkle(*previewBadge);
}

}  // namespace rz::racing
