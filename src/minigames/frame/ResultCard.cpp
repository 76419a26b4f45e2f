/*
 * Builds the card that closes a minigame and fills it in through its setters. These must run
 * before the card is shown, since onEnable picks the sound from the flags they leave behind. The
 * opening sound and animations play again whenever the card is enabled, for instance on the way
 * back from the selfie offer.
 */
#include "minigames/frame/ResultCard.h"

#include "engine/audio/Audio.h"
#include "widgets/Basics.h"
#include "widgets/Celebration.h"
#include "widgets/Sway.h"

namespace rz::minigames {

// Wide enough that each of the three choices along the bottom has room for two words beside its icon.
ResultCard::ResultCard() : Popup("Hebat!", {940, 540}) {
    confetti_ = addConfetti(*this);
    // The confetti was added after the panel and would fall in front of it; this puts the panel
    // back on top.
    panel().node().bringToFront();

    Widget& left = panel().addGroup("hero", at(Anchor::TopLeft, {44, -50}, {340, 360}));
    addRays(left, centered({0, 30}, {330, 330}));
    hero = sway(addPicture(left, centered({0, 34}, {290, 290}), {}), {.bob = 6, .rock = 3, .period = 1.4f});
    level_ = left.addGroup("level", band(Anchor::Bottom, 0, 66, 30));
    levelText_ = addLabel(*level_, band(Anchor::Top, 0, 36), "", inkText(26));
    experience_ = level_->add<Bar>("experience", band(Anchor::Bottom, 4, 24), palette::gold);
    // Stays hidden until setLevel is called, so a game without a pet record shows no empty bar.
    level_->hide();

    Widget& right = panel().addGroup("earnings", at(Anchor::TopRight, {-52, -54}, {470, 356}));
    Plate& well = addPlate(right, band(Anchor::Top, 0, 160), wellPlate());
    addLabel(well, band(Anchor::Top, -8, 40), "Score", inkText(30));
    score_ = addLabel(well, band(Anchor::Bottom, 10, 106, 110), "", {92, palette::gold, palette::plum});
    for (const float side : {-1.f, 1.f})
        stars_.emplace_back(sway(addPicture(well, centered({side * 172, -4}, {92, 92}), "prop/star"), {.rock = 10}));
    // Left empty for the game to fill. It spans 168 to 280 from the top of the 356-high group,
    // between the score well, which ends at 160, and the reward plate, which begins at 286.
    details = right.addGroup("details", band(Anchor::Top, -168, 112));
    Plate& reward = addPlate(right, band(Anchor::Bottom, 2, 68, 40), cardPlate(rgb(0xdcf8e2)));
    rewardIcon_ = sway(addPicture(reward, at(Anchor::Left, {18, 2}, {52, 52}), {}), {.pulse = 0.08f});
    reward_ = addLabel(reward, fill({56, 6}, {26, 2}), "", inkText(34));
}

// The flag, title, confetti and stars all follow earnedPoints, so a later call with the other
// value switches the whole mood of the card back.
void ResultCard::setScore(std::string text, bool earnedPoints) {
    score_->setText(std::move(text));
    celebrates_ = earnedPoints;
    title->setText(earnedPoints ? "Hebat!" : "Coba Lagi, Yuk!");
    confetti_->show(earnedPoints);
    for (const Ref<Widget>& star : stars_) star->grey = !earnedPoints;
}

void ResultCard::setReward(PictureRef icon, std::string text) {
    rewardIcon_->picture = std::move(icon);
    reward_->setText(std::move(text));
}

void ResultCard::setLevel(int level, float progress, bool risen) {
    level_->show();
    levelText_->setText("{} {}", risen ? "Naik ke Level" : "Level", level);
    // The clamp keeps the bar within its frame if the experience lies outside the range for the
    // level.
    experience_->value = clamp01(progress);
    levelRose_ = risen;
}

void ResultCard::onEnable() {
    Popup::onEnable();
    // A risen level outranks the score, so its sound plays even on a card without points.
    playSound(levelRose_ ? "sound/level-up" : celebrates_ ? "sound/win" : "sound/lose");
    popIn(*score_, 0.2f);
    float delay = 0.3f;
    // The delay grows before it is used, so the stars follow the score at 0.45 and 0.6 seconds.
    for (const Ref<Widget>& star : stars_) popIn(*star, delay += 0.15f);
}

}  // namespace rz::minigames
