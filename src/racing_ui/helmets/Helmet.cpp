/*
 * Draws a helmet whose visor follows buka: the owner sets the flag, and update moves the visor
 * there over several frames.
 */
#include "racing_ui/helmets/Helmet.h"

#include "engine/animation/Tween.h"
#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "widgets/Basics.h"

namespace rz::racing {
namespace {

constexpr float swingSeconds = 0.22f;
/// The raised visor is seen edge on: this much of its height, this far up.
constexpr float raisedHeight = 0.36f, raisedLift = 128;

}  // namespace

Helmet::Helmet(HelmetLook helmetLook) : look(std::move(helmetLook)) {
    addPicture(*this, fill(), look.picture);
    visor_ = addPicture(*this, fill(), "racing/helmets/visor", look.visor);
    addPicture(*visor_, fill(), "racing/helmets/visor-rim");
}

void Helmet::update() {
    const float target = buka ? 1 : 0;
    // At rest raised_ is exactly 0 or 1, so this holds only as a swing leaves one end. A change of
    // mind halfway makes no second sound.
    if (raised_ == 1 - target) playSound("sound/whoosh", 0.7f, buka ? 1.3f : 1);
    raised_ = moveToward(raised_, target, gameTime().realDelta() / swingSeconds);
    const float t = eased(Ease::InOut, raised_);
    // At t = 0.5 the visor is 64 up and at 0.68 of its height.
    visor_->node().localPosition.y = raisedLift * t;
    visor_->node().localScale.y = std::lerp(1.f, raisedHeight, t);
}

}  // namespace rz::racing
