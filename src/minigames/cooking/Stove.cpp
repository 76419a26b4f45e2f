/*
 * Runs the cooking stage, where a held finger stirs the utensil and a mortar beside it counts how
 * often it is pounded. CookingStation::update() turns the pointer into stirring steps, and these
 * drive the progress bar and the look of the food. The mortar keeps a count of its own, which
 * done() does not look at. Stirring has no effect until the owner sets canTouch.
 */
#include "minigames/cooking/Stove.h"

#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "minigames/frame/Feedback.h"
#include "minigames/frame/Panels.h"
#include "widgets/Celebration.h"
#include "widgets/Sway.h"

namespace rz::cooking {

RhythmButtonController::RhythmButtonController() {
    // pound() plays a sound itself.
    sound.clear();
    focusable = false;
    onHold = [this](bool down) { pound(down); };
    Light = addPicture(*this, fill({-50, -50}), "fx/glow", rgb(0xffe97a));
    Light->hide();
    addPicture(*this, fill(), "castle/kitchen/mortar");
    pestle_ = addPicture(*this, centered({40, 86}, {150, 150}), "castle/kitchen/pestle");
    spice_ = addSplash(*this, {});
    JumlahTap_Txt = addLabel(*this, at(Anchor::TopLeft, {-16, 30}, {120, 70}), "0x", outlinedText(56).onOneLine());
    towardPortion_ = add<Bar>("towardPortion", band(Anchor::Bottom, -22, 26, 30), palette::gold);
    addPicture(*towardPortion_, at(Anchor::Right, {30, 0}, {54, 54}), "prop/curry-rice");
}

void RhythmButtonController::pound(bool down) {
    Light->show(down);
    pestle_->node().localPosition = down ? Vec3{-18, -40, 0} : Vec3{};
    // The release comes here too. It puts the light and the pestle back but is not counted.
    if (!down) return;
    JumlahTap_Txt->setText("{}x", ++JumlahTap);
    towardPortion_->value = clamp01(float(JumlahTap) / tapsForAPortion);
    minigames::bump(*JumlahTap_Txt);
    playSound("sound/chop", 0.8f, 0.7f + 0.6f * towardPortion_->value);
    splash(*spice_, palette::red);
    // Tests for equality, so the twentieth pound is cheered once and later ones just count on.
    if (JumlahTap != tapsForAPortion) return;
    sparkle(*this);
    // From the bar that it fills, up over the mortar, below its count.
    minigames::floatText(*this, towardPortion_->screenRect().center(), "Porsi ekstra!");
}

CookingStation::CookingStation(const ListMenu& recipe)
    : mortar(add<RhythmButtonController>("Ulekan", centered(workplace + Vec2{460, -60}, {250, 230}))),
      utensil_(add<Utensil>("Utensil", centered(workplace, Utensil::usualSize), recipe.cookedIn)) {
    utensil_->load(recipe);
    sway(addPicture(*this, centered({-450, -100}, {400, 400}), minigames::princessPicture("wave")), {.rock = 2});
    sparkle_ = addTwinkle(*this, centered(workplace + Vec2{0, 60}, {460, 300}));
    addPlate(*this, centered({0, 216}, {520, 68}), {.color = palette::cream, .corner = 34, .shadow = true});
    stirProgresBar = add<Bar>("stirProgresBar", centered({0, 218}, {480, 40}), palette::green);
    addPicture(*stirProgresBar, at(Anchor::Left, {-40, 4}, {64, 64}), "prop/fire");
    addPicture(*stirProgresBar, at(Anchor::Right, {76, 6}, {110, 88}), recipe.dishPicture());
    hint_ = addSwipeHint(*this, workplace + Vec2{0, -60});
}

void CookingStation::update() {
    const Touch& finger = input().pointer();
    // done() is asked before this update's step is added. The update that reaches the goal
    // therefore still gets to the end and plays the ding, while the next one returns early, so it
    // sounds once.
    const bool stirring = canTouch && finger.held && !done();
    utensil_->isOn = stirring;
    sparkle_->show(stirring || done());
    hint_->show(canTouch && !stirring && !done());
    if (!stirring) return;
    if (finger.pressed) log::debug("KLIK");

    const bool moving = finger.pressed || finger.delta != Vec2{};
    // Steps count updates, not seconds: 200 with a resting finger, 100 while it moves over the
    // utensil. A double step from 199 gives 201, which done() and progress() both allow for.
    stirs_ += moving && utensil_->screenRect().contains(finger.position) ? 2 : 1;
    stirProgresBar->value = progress();
    utensil_->setDoneness(progress());
    if (done()) playSound("sound/ding");
}

}  // namespace rz::cooking
