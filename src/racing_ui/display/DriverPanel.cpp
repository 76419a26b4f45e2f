/*
 * Builds one player's overlay and refreshes it from texts that arrive ready formatted. The
 * constructor creates the widgets and keeps references to them, and the show methods then only
 * change those. Place and lap changes are played as a short swell or pop, while the speed needle
 * eases a little further towards its target at each call, so showSpeed has to be called every
 * frame for smooth motion.
 */
#include "racing_ui/display/DriverPanel.h"

#include "engine/animation/Tween.h"
#include "engine/core/Time.h"
#include "racing_ui/display/RaceSigns.h"
#include "widgets/Basics.h"
#include "widgets/Celebration.h"

namespace rz::racing {

DriverPanel::DriverPanel(bool halfWidth) {
    clips = halfWidth;
    effectBooster = add<BoostStreaks>("effectBooster", fill());
    effectBooster->hide();
    addStanding();
    addSpeedometer();
    // Half a screen has no room for it beside the speedometer.
    notifPitstop = addDamageNotice(*this, halfWidth ? -220 : -84);
    wrongWay = addWrongWaySign(*this);
}

void DriverPanel::addStanding() {
    lap_ = addPill(*this, at(Anchor::TopLeft, {220, -40}, {176, 52}), "prop/chequered-flag", "");
    medal_ = addPicture(*this, at(Anchor::TopLeft, {124, -14}, {104, 104}), "racing/display/medal");
    place_ = addLabel(*medal_, centered({0, 2}, {80, 56}), "", outlinedText(40).onOneLine());
}

void DriverPanel::showPlace(const std::string& text) {
    // An unchanged place stops here, so the medal swells only when the place really changes.
    if (text == place_->text()) return;
    // The text has to begin with the place as a digit: for "2nd", '2' - '0' gives 2.
    medal_->tint = medalColor(text.front() - '0');
    place_->setText(text);
    medal_->run(tween({0.3f, Ease::Out, true}, [this](float t) { medal_->swell = std::lerp(1.25f, 1.f, t); }));
}

void DriverPanel::showLap(const std::string& text) {
    lap_->setText(text);
    popIn(*lap_);
}

void DriverPanel::addSpeedometer() {
    PictureBox& dial = addPicture(*this, at(Anchor::TopRight, {-28, -88}, {176, 120}), "racing/display/dial");
    needle_ = addPicture(dial, centered({0, -22}, {14, 132}), "racing/display/needle");
    speed_ = addLabel(dial, band(Anchor::Bottom, 4, 26, 20), "", TextStyle{22}.onOneLine());
}

void DriverPanel::showSpeed(const std::string& text, float fill) {
    constexpr float sweepDegrees = 164, eagerness = 12;
    speed_->setText(text);
    Quat& needle = needle_->node().localRotation;
    // An empty gauge turns the needle to +82 degrees, a half-full one to 0 and a full one to -82.
    // At 60 frames a second each call covers 12 / 60 = 0.2 of the remaining angle, and the clamp
    // stops a frame longer than 1/12 s from overshooting.
    needle = glm::slerp(needle, turnAbout(axis::forward, (0.5f - clamp01(fill)) * sweepDegrees),
                        clamp01(gameTime().realDelta() * eagerness));
}

}  // namespace rz::racing
