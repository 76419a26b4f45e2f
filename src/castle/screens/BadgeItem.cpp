/*
 * Builds the badge cards, their medals and the dot that counts waiting rewards, taking each
 * badge's emblem and ribbon colour from a table. A card is laid out once with empty texts, and
 * display() then fills in whatever depends on the player's record, so it has to be called again
 * after that record changes. The dot works the other way: it polls the saved badge list in
 * update() and touches its widgets when the count differs from the one last shown.
 */
#include "castle/screens/BadgeItem.h"

#include "castle/store/PrincessSaveManager.h"
#include "engine/content/Table.h"
#include "widgets/Basics.h"
#include "widgets/Celebration.h"
#include "widgets/Sway.h"

namespace rz::castle {
namespace {

struct BadgeLook {
    std::string emblem;
    Color ribbon;
    RZ_FIELDS(emblem, ribbon)
};

const BadgeLook& lookOf(int badge) {
    // Loaded at the first call and kept from then on. A badge number beyond the table makes at()
    // throw.
    static const auto looks = loadTable<std::vector<BadgeLook>>("castle/screens/badges");
    return looks.at(badge);
}

void addEmblem(Widget& medal, int badge) {
    addPicture(medal, {.anchor = {0.5f, 0.66f}, .stretch = Vec2(0.42f)}, lookOf(badge).emblem);
}

}  // namespace

Widget& addBadgePicture(Widget& parent, Layout place, int badge) {
    Widget& picture = parent.addGroup("badge", place);
    addPicture(picture, fill(), "castle/screens/badge-ribbon", lookOf(badge).ribbon);
    addPicture(picture, fill(), "castle/screens/badge-medal");
    addEmblem(picture, badge);
    return picture;
}

BadgeItem::BadgeItem(int badge, std::function<void()> onClaim)
    : Plate(cardPlate(mix(lookOf(badge).ribbon, white, 0.84f))) {
    constexpr float textLeft = 140, textWidth = 274;
    const Layout left = at(Anchor::Left, {10, 2}, {128, 128});
    medal_ = addBadgePicture(*this, left, badge);
    addEmblem(addGroup("emblem", left), badge);  // in colour even while the medal is grey, to show what it is for
    name_ = addLabel(*this, at(Anchor::TopLeft, {textLeft, -12}, {textWidth, 36}), "",
                     inkText(28).aligned(Anchor::Left).onOneLine());
    description_ = addLabel(*this, at(Anchor::TopLeft, {textLeft, -46}, {textWidth, 52}), "",
                            inkText(21).aligned(Anchor::TopLeft));
    description_->opacity = 0.8f;
    bar_ = add<Bar>("progress", at(Anchor::BottomLeft, {textLeft, 20}, {textWidth, 30}), palette::gold);
    progress_ = addLabel(*bar_, fill(), "", outlinedText(21));

    const Layout right = at(Anchor::Right, {-18, 2}, {116, 112});
    claim = addTileButton(*this, right, {"Ambil", "prop/wrapped-gift", palette::green}, std::move(onClaim));
    claim->node().name = fmt::format("Claim{}", badge);
    tick_ = addPicture(*this, at(right.anchor, {-36, 2}, {80, 80}), "ui/icon/check", palette::green);
}

void BadgeItem::display(const PrincessBadgeInfo& badge) {
    // Unlocked alone means that the reward is still waiting; both flags together mean that it was
    // taken.
    const bool claimed = badge.BadgeUnlocked && badge.BadgeAchieveNotified;
    // Progress may run past the goal: 12 of 10 is shown as "10 / 10" with a full bar.
    const int progress = std::min(badge.currentProgress, badge.MaxProgress);
    name_->setText(badge.BadgeName);
    description_->setText(badge.BadgeDescription);
    progress_->setText("{} / {}", progress, badge.MaxProgress);
    // The floor of 1 keeps a goal of 0 from dividing by zero; the bar is then 0 / 1, empty.
    bar_->value = float(progress) / float(std::max(badge.MaxProgress, 1));
    medal_->grey = !claimed;
    style.border = claimed ? palette::gold : badge.BadgeUnlocked ? palette::green : white;
    claim->setLocked(!badge.BadgeUnlocked);
    // Until there is something to take, the button says what there will be.
    claim->label->setText(badge.BadgeUnlocked ? "Ambil" : withThousands(badge.badgeReward));
    claim->opacity = badge.BadgeUnlocked ? 1 : 0.7f;
    // The button and the tick share one corner, so they are shown by opposite conditions.
    claim->show(!claimed);
    tick_->show(claimed);
}

BadgesWaiting::BadgesWaiting() {
    // The dot comes and goes; this widget stays, to keep counting.
    dot_ = sway(addPlate(*this, fill(), {.color = palette::red, .corner = 24, .lip = 3, .border = white}),
                {.pulse = 0.08f, .period = 0.8f});
    count_ = addLabel(*dot_, fill({2, 2}, {0, 2}), "", outlinedText(28).onOneLine());
    dot_->hide();
}

void BadgesWaiting::update() {
    const auto& badges = store().PSD->listPrincessBadge;
    // Counted by earned(), not by the flag alone, so a goal reached in play shows up before the
    // badge screen has been opened to mark it.
    const int waiting = int(std::ranges::count_if(
        badges, [](const PrincessBadgeInfo& badge) { return earned(badge) && !badge.BadgeAchieveNotified; }));
    if (waiting == shown_) return;
    count_->setText("{}", waiting);
    dot_->show(waiting > 0);
    // Pops on a rise, as from 2 to 3, but not when a claim brings 3 down to 2. The old count is
    // needed here, so shown_ is updated last.
    if (waiting > shown_) popIn(*dot_);
    shown_ = waiting;
}

}  // namespace rz::castle
