/*
 * Shows the sorcerer beside the board and moves him to its middle for a shuffle. Short reactions
 * return to idle by a timer, while a shuffle lasts from beginShuffle until endShuffle. The visible
 * popup is also the sign that he is busy, and keeps reactions out.
 */
#include "minigames/study/SorcererCorner.h"

#include "engine/animation/Tween.h"
#include "engine/audio/Audio.h"
#include "widgets/Basics.h"
#include "widgets/Celebration.h"
#include "widgets/Sway.h"

namespace rz::study {
namespace {

constexpr Vec2 restingPlace{-505, -130};

}  // namespace

SorcererCorner::SorcererCorner(Vec2 boardCenter, std::function<void()> onTap) : boardCenter_(boardCenter) {
    shufflePopUp_ = addGroup("ShufflePopUp");
    shufflePopUp_->add<ColorBox>("gloom", fill(), rgb(0x7a3cff, 0.14f));
    Widget& spell = shufflePopUp_->addGroup("spell", centered(boardCenter, {560, 560}));
    sway(addPicture(spell, fill(), "fx/rays", rgb(0xb77bff)), {.pulse = 0.08f, .spin = 90});
    addTwinkle(spell, fill());
    sway(*addRibbon(spell, at(Anchor::Bottom, {0, -30}, {600, 76}), "Penyihir mengacak kartu!").parent(), {.rock = 2});
    shufflePopUp_->hide();

    seat_ = add<Button>("Sorcerer", centered(restingPlace, {190, 320}), std::move(onTap));
    seat_->sound = "sound/sorcerer-laugh";
    view_ = seat_->add<CameraView>("view", centered({0, 10}, {380, 420}));
    view_->aim({0, 1.5f, -5.2f}, {0, 1.12f, 0});
}

void SorcererCorner::play(const char* state) const {
    // The figure is put on the stage from outside, so it is looked up at each call, and nothing
    // plays until it is there.
    if (auto* figure = place().findBelow<castle::Figure>()) figure->animator().play(state);
}

void SorcererCorner::react(const char* state) {
    if (shufflePopUp_->shown()) return;
    play(state);
    // The timer starts afresh: with reactions at 0 and 1 second, he calms at 2.2 seconds and not
    // at 1.2.
    calming_.stop();
    calming_ = after(1.2f, [this] { play("idle"); });
}

void SorcererCorner::beginShuffle() {
    // A pending return to idle would break into the shuffle.
    calming_.stop();
    shufflePopUp_->show();
    play("SorcererShuffle");
    playSound("sound/sorcerer-laugh");
    // The offset counts from his resting place: a board centre of (110, -22) gives (615, 108).
    floatTo(boardCenter_ - restingPlace, 1.1f);
}

void SorcererCorner::endShuffle() {
    shufflePopUp_->hide();
    play("idle");
    playSound("sound/poof");
    floatTo({}, 1);
}

void SorcererCorner::floatTo(Vec2 offset, float scale) {
    run(moveTo(seat_->node(), {offset, 0}, {0.5f}));
    run(scaleTo(seat_->node(), Vec3(scale), {0.5f}));
}

}  // namespace rz::study
